// The model window on a small model of its own (circlemodel.h): each kind of control
// driven by real keys and clicks, a value typed out of its range, the presets, the
// reset, the exercise mode, the ruler dragged over a known length, the run's keys,
// the Tab order, both languages, the trace kept across a resize, the same trace at
// every pace and step by step, the CSV export through the save dialog, and the
// formatter of the readouts.

#include "circlemodel.h"
#include "filedialogkit.h"
#include "testkit.h"

#include <platform/core/timer_p.h>
#include <platform/model/modelwindow.h>
#include <platform/model/quantityformat.h>
#include <platform/system/language.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using platform::ModelWindow;
using testkit::CircleModel;
using testkit::CircleScene;

namespace {

const QChar kNbsp(0x00A0);

// A model window on the circle, its clock driven by hand, shown and active.
struct Window {
    Window()
    {
        auto circle = std::make_unique<CircleModel>();
        model = circle.get();
        auto scene = std::make_unique<CircleScene>(*circle);
        window = std::make_unique<ModelWindow>(std::move(circle), std::move(scene));
        platform::driveByHand(window->timer());
    }

    [[nodiscard]] bool open() { return testkit::showAndActivate(*window); }

    template <class T>
    T* find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    void ticks(int count) const { testkit::ticks(&window->timer(), count); }

    // The drawing's pixel where the particle stood after `step` steps.
    QPoint pixelOf(int step) const
    {
        const QRectF area(QPointF(0, 0), QSizeF(window->drawing()->size()));
        return CircleScene::transform(area).map(model->position(step)).toPoint();
    }

    CircleModel* model = nullptr;
    std::unique_ptr<ModelWindow> window;
};

// Whether some pixel within `radius` of `at` has the colour `colour`.
bool colourNear(const QImage& image, QPoint at, const QColor& colour, int radius = 1)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

QImage drawingImage(ModelWindow& window)
{
    QImage image = window.drawing()->grab().toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QColor traceColour(ModelWindow& window)
{
    const QRectF area(QPointF(0, 0), QSizeF(window.drawing()->size()));
    return platform::SceneStyle::forArea(area, ModelWindow::lightBackground()).particle(0);
}

auto languageGuard()
{
    return qScopeGuard([] { platform::installLanguage(platform::sourceLanguage()); });
}

} // namespace

class ModelWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installLanguage(QStringLiteral("fr"))); }

    void formatsQuantities_data();
    void formatsQuantities();
    void typedNumber_data();
    void typedNumber();
    void sliderByKeys();
    void choiceSwitchAndList();
    void presetsAndReset();
    void exerciseHidesAnswers();
    void rulerMeasuresKnownLength_data();
    void rulerMeasuresKnownLength();
    void clickAndKeysRun();
    void tabReachesEveryControl();
    void bothLanguages();
    void resizeKeepsTrace();
    void narrowWindowPutsControlsUnderTheDrawing();
    void samePictureAtEveryPaceAndByStep();
    void ctrlEWritesCsv();
    void lightBackgroundForTheSession();
};

void ModelWindowTest::formatsQuantities_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("significant");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("a cyclotron's frequency in MHz") << 22.87e6 << "Hz" << 3 << "22,9 MHz"
                                                    << "22.9 MHz";
    QTest::newRow("a radius below a metre in cm") << 0.016 << "m" << 3 << "1,60 cm"
                                                  << "1.60 cm";
    QTest::newRow("an energy in MeV") << 4.3e6 << "eV" << 3 << "4,30 MeV"
                                      << "4.30 MeV";
    QTest::newRow("a time in µs") << 1.234e-6 << "s" << 3 << "1,23 µs"
                                  << "1.23 µs";
    QTest::newRow("a field in mT") << 0.25 << "T" << 2 << "250 mT"
                                   << "250 mT";
    QTest::newRow("rounding carries into the next prefix") << 999.96e3 << "V" << 3 << "1,00 MV"
                                                           << "1.00 MV";
    QTest::newRow("a metre and more stays in metres") << 1.5 << "m" << 3 << "1,50 m"
                                                      << "1.50 m";
    QTest::newRow("a millimetre") << 0.0042 << "m" << 2 << "4,2 mm"
                                  << "4.2 mm";
    QTest::newRow("a mass takes a power of ten") << 3.3210e-26 << "kg" << 3 << "3,32 × 10⁻²⁶ kg"
                                                 << "3.32 × 10⁻²⁶ kg";
    QTest::newRow("a speed takes a power of ten") << 2.19e5 << "m/s" << 3 << "2,19 × 10⁵ m/s"
                                                  << "2.19 × 10⁵ m/s";
    QTest::newRow("a modest speed is written out") << 12.5 << "m/s" << 3 << "12,5 m/s"
                                                   << "12.5 m/s";
    QTest::newRow("a ratio has no unit") << 1.0488 << "" << 4 << "1,049"
                                         << "1.049";
    QTest::newRow("a percentage") << 0.5 << "%" << 2 << "0,50 %"
                                  << "0.50 %";
    QTest::newRow("zero") << 0.0 << "s" << 3 << "0 s"
                          << "0 s";
    QTest::newRow("an orbit's altitude in km") << 35786.04e3 << "m" << 5 << "35786 km"
                                               << "35786 km";
    QTest::newRow("the Moon's distance in km") << 384.4e6 << "m" << 4 << "384400 km"
                                               << "384400 km";
    QTest::newRow("a period in s, hours and minutes") << 5578.2 << "s" << 4 << "5578 s (1 h 33 min)"
                                                      << "5578 s (1 h 33 min)";
    QTest::newRow("a day in s") << 110430.0 << "s" << 4 << "1,104 × 10⁵ s (30 h 41 min)"
                                << "1.104 × 10⁵ s (30 h 41 min)";
    QTest::newRow("a few seconds") << 2.5 << "s" << 3 << "2,50 s"
                                   << "2.50 s";
}

void ModelWindowTest::formatsQuantities()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(int, significant);
    QFETCH(QString, french);
    QFETCH(QString, english);
    const auto plain = [](QString text) { return text.replace(kNbsp, QLatin1Char(' ')); };
    QCOMPARE(plain(platform::formatQuantity(value, unit, significant, QLocale(QLocale::French))),
             french);
    QCOMPARE(plain(platform::formatQuantity(value, unit, significant, QLocale(QLocale::English))),
             english);
}

void ModelWindowTest::typedNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("status");
    QTest::newRow("in the shown unit, a comma") << "20,5" << 0.205 << "";
    QTest::newRow("in the shown unit, a point") << "75.5" << 0.755 << "";
    QTest::newRow("the lowest end") << "1" << 0.01 << "";
    QTest::newRow("with a unit of its own") << "250 mm" << 0.25 << "";
    QTest::newRow("above the range keeps the old value")
        << "150" << 0.5
        << "Rayon R : 150,0 cm est hors de l'intervalle, de 1,0 cm à 100,0 cm ; "
           "la valeur reste 50,0 cm.";
    QTest::newRow("below the range keeps the old value")
        << "0,5" << 0.5
        << "Rayon R : 0,5 cm est hors de l'intervalle, de 1,0 cm à 100,0 cm ; "
           "la valeur reste 50,0 cm.";
    QTest::newRow("a word the model cannot read") << "abc" << 0.5 << "valeur illisible « abc »";
}

void ModelWindowTest::typedNumber()
{
    QFETCH(QString, typed);
    QFETCH(double, radius);
    QFETCH(QString, status);
    Window w;
    QVERIFY(w.open());
    w.ticks(3);
    QCOMPARE(w.model->steps(), 15);
    auto* edit = w.find<QLineEdit>(QStringLiteral("edit_R"));
    QVERIFY(edit);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w.model->radius(), radius);
    QCOMPARE(w.window->status().replace(kNbsp, QLatin1Char(' ')), status);
    QCOMPARE(w.find<QLabel>(QStringLiteral("modelStatus"))->isVisible(), !status.isEmpty());
    // The control shows the value the model holds; a new value starts the run again.
    QCOMPARE(edit->text(), platform::numberText(radius * 100, 1, QLocale(QLocale::French)));
    QCOMPARE(w.model->steps(), status.isEmpty() ? 0 : 15);
}

void ModelWindowTest::sliderByKeys()
{
    Window w;
    QVERIFY(w.open());
    auto* slider = w.find<QSlider>(QStringLiteral("slider_R"));
    auto* edit = w.find<QLineEdit>(QStringLiteral("edit_R"));
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    const int before = slider->value();
    w.ticks(2);
    // The arrows are the slider's while it has the focus, not the step's.
    testkit::key(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), before + 10);
    QVERIFY(w.model->radius() > 0.5);
    QCOMPARE(w.model->steps(), 0);
    QCOMPARE(edit->text(),
             platform::numberText(w.model->radius() * 100, 1, QLocale(QLocale::French)));
    testkit::key(slider, Qt::Key_End);
    QCOMPARE(w.model->radius(), 1.0);
    testkit::key(slider, Qt::Key_Home);
    QCOMPARE(w.model->radius(), 0.01);
    // The speed's slider is linear: its middle is the middle of its range.
    auto* speed = w.find<QSlider>(QStringLiteral("slider_v"));
    speed->setFocus();
    QTRY_VERIFY(speed->hasFocus());
    speed->setValue(500);
    QCOMPARE(w.model->number(QStringLiteral("v")), 10.5);
}

void ModelWindowTest::choiceSwitchAndList()
{
    Window w;
    QVERIFY(w.open());
    auto* way = w.find<QComboBox>(QStringLiteral("combo_way"));
    way->setFocus();
    QTRY_VERIFY(way->hasFocus());
    w.ticks(2);
    testkit::key(way, Qt::Key_Down);
    QCOMPARE(w.model->value(QStringLiteral("way")), QStringLiteral("indirect"));
    QCOMPARE(w.model->steps(), 0);

    auto* half = w.find<QCheckBox>(QStringLiteral("check_half"));
    QTest::mouseClick(half, Qt::LeftButton, {}, QPoint(8, half->height() / 2));
    QCOMPARE(w.model->value(QStringLiteral("half")), QStringLiteral("on"));
    half->setFocus();
    QTRY_VERIFY(half->hasFocus());
    // Space is the check box's while it has the focus, not the run's.
    const bool wasRunning = w.window->running();
    testkit::key(half, Qt::Key_Space);
    QCOMPARE(w.model->value(QStringLiteral("half")), QStringLiteral("off"));
    QCOMPARE(w.window->running(), wasRunning);

    auto* marks = w.find<QComboBox>(QStringLiteral("combo_marks"));
    QVERIFY(marks->isEditable());
    // The sets of the presets are offered.
    QVERIFY(marks->findText(QStringLiteral("0,180")) >= 0);
    marks->lineEdit()->setFocus();
    QTRY_VERIFY(marks->lineEdit()->hasFocus());
    marks->lineEdit()->selectAll();
    QTest::keyClicks(marks->lineEdit(), QStringLiteral("90,270"));
    QTest::keyClick(marks->lineEdit(), Qt::Key_Return);
    QCOMPARE(w.model->value(QStringLiteral("marks")), QStringLiteral("90,270"));
    marks->lineEdit()->selectAll();
    QTest::keyClicks(marks->lineEdit(), QStringLiteral("90,45"));
    QTest::keyClick(marks->lineEdit(), Qt::Key_Return);
    QCOMPARE(w.model->value(QStringLiteral("marks")), QStringLiteral("90,270"));
    QCOMPARE(w.window->status(), QStringLiteral("repère inconnu « 45 »"));
    QCOMPARE(marks->currentText(), QStringLiteral("90,270"));
}

void ModelWindowTest::presetsAndReset()
{
    Window w;
    QVERIFY(w.open());
    auto* presets = w.find<QComboBox>(QStringLiteral("modelPresets"));
    auto* question = w.find<QLabel>(QStringLiteral("modelQuestion"));
    QCOMPARE(presets->count(), 4);
    QVERIFY(!question->isVisible());
    presets->setFocus();
    QTRY_VERIFY(presets->hasFocus());
    testkit::key(presets, Qt::Key_Down);
    QCOMPARE(w.window->preset(), QStringLiteral("small"));
    QCOMPARE(w.model->radius(), 0.1);
    QCOMPARE(w.model->number(QStringLiteral("v")), 2.0);
    QVERIFY(question->isVisible());
    QCOMPARE(question->text(), QStringLiteral("Quelle est la période ?"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edit_R"))->text(), QStringLiteral("10,0"));
    // A preset sets every quantity: those it does not name go back to their defaults.
    testkit::key(presets, Qt::Key_Down);
    QCOMPARE(w.window->preset(), QStringLiteral("large"));
    QCOMPARE(w.model->radius(), 1.0);
    QCOMPARE(w.model->number(QStringLiteral("v")), 10.0);
    QCOMPARE(w.find<QComboBox>(QStringLiteral("combo_marks"))->currentText(),
             QStringLiteral("0,180"));
    // A quantity changed by hand leaves the preset.
    w.window->findChild<QSlider*>(QStringLiteral("slider_v"))->setValue(0);
    QCOMPARE(w.window->preset(), QString());
    QCOMPARE(presets->currentIndex(), 0);
    QVERIFY(!question->isVisible());

    w.ticks(4);
    auto* reset = w.find<QPushButton>(QStringLiteral("modelReset"));
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(w.model->radius(), 0.5);
    QCOMPARE(w.model->number(QStringLiteral("v")), 10.0);
    QCOMPARE(w.model->value(QStringLiteral("marks")), QStringLiteral("0"));
    QCOMPARE(w.model->steps(), 0);
}

void ModelWindowTest::exerciseHidesAnswers()
{
    Window w;
    QVERIFY(w.open());
    auto* exercise = w.find<QCheckBox>(QStringLiteral("modelExercise"));
    auto* answer = w.find<QPushButton>(QStringLiteral("modelAnswer"));
    QVERIFY(w.window->choosePreset(QStringLiteral("small")));
    QString period = w.window->shownReadout(QStringLiteral("T"));
    QCOMPARE(period.replace(kNbsp, QLatin1Char(' ')), QStringLiteral("314 ms"));
    QVERIFY(!answer->isVisible());
    QTest::mouseClick(exercise, Qt::LeftButton, {}, QPoint(8, exercise->height() / 2));
    QVERIFY(w.window->exercise());
    QCOMPARE(w.window->shownReadout(QStringLiteral("T")), QStringLiteral("?"));
    // What does not answer the question stays shown, and goes on with the run.
    w.ticks(2);
    QCOMPARE(w.window->shownReadout(QStringLiteral("t")).replace(kNbsp, QLatin1Char(' ')),
             QStringLiteral("10,00 ms"));
    QVERIFY(answer->isVisible());
    QTest::mouseClick(answer, Qt::LeftButton);
    QCOMPARE(w.window->shownReadout(QStringLiteral("T")).replace(kNbsp, QLatin1Char(' ')),
             QStringLiteral("314 ms"));
    QVERIFY(!answer->isVisible());
    // The next preset's answer is hidden again.
    QVERIFY(w.window->choosePreset(QStringLiteral("large")));
    QCOMPARE(w.window->shownReadout(QStringLiteral("T")), QStringLiteral("?"));
    QVERIFY(answer->isVisible());
    // Out of the exercise, everything shows.
    QTest::mouseClick(exercise, Qt::LeftButton, {}, QPoint(8, exercise->height() / 2));
    QVERIFY(w.window->shownReadout(QStringLiteral("T")).endsWith(QStringLiteral("s")));
    QVERIFY(!answer->isVisible());
}

void ModelWindowTest::rulerMeasuresKnownLength_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the centre to the circle (R = 50 cm)")
        << QPointF(0, 0) << QPointF(0.5, 0) << "50,0 cm";
    QTest::newRow("a diameter across") << QPointF(-0.5, 0) << QPointF(0.5, 0) << "1,00 m";
    QTest::newRow("a slanted 30 cm") << QPointF(0, 0) << QPointF(0.18, 0.24) << "30,0 cm";
}

void ModelWindowTest::rulerMeasuresKnownLength()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, shown);
    Window w;
    QVERIFY(w.open());
    QWidget* drawing = w.window->drawing();
    const QRectF area(QPointF(0, 0), QSizeF(drawing->size()));
    const QTransform t = CircleScene::transform(area);
    const QPoint a = t.map(from).toPoint();
    const QPoint b = t.map(to).toPoint();
    const bool running = w.window->running();
    testkit::press(drawing, a);
    QTest::mouseMove(testkit::windowOf(drawing), testkit::inWindow(drawing, (a + b) / 2));
    QTest::mouseMove(testkit::windowOf(drawing), testkit::inWindow(drawing, b));
    testkit::release(drawing, b);
    // Pixels are whole: the ends are within half a pixel of the points.
    const double tolerance = 1.0 / (0.4 * std::min(area.width(), area.height()));
    const QString text = w.window->rulerText().replace(kNbsp, QLatin1Char(' '));
    QVERIFY2(text == shown || tolerance > 0.001, qPrintable(text));
    QCOMPARE(text, shown);
    // A drag is no click: the run goes on as it went.
    QCOMPARE(w.window->running(), running);
    // The ruler is drawn on the drawing, in the accent colour.
    const QImage image = drawingImage(*w.window);
    const QColor accent = platform::SceneStyle::forArea(area, false).accent;
    QVERIFY(colourNear(image, (a + b) / 2 + QPoint(0, 0), accent, 2));
}

void ModelWindowTest::clickAndKeysRun()
{
    Window w;
    QVERIFY(w.open());
    QWidget* drawing = w.window->drawing();
    QVERIFY(w.window->running());
    w.ticks(2);
    QCOMPARE(w.model->steps(), 10);
    testkit::click(drawing, QPoint(30, 30));
    QVERIFY(!w.window->running());
    w.ticks(2);
    QCOMPARE(w.model->steps(), 10);
    // Page Down and the right arrow show one tick of the paused run.
    testkit::key(drawing, Qt::Key_PageDown);
    QCOMPARE(w.model->steps(), 15);
    testkit::key(drawing, Qt::Key_Right);
    QCOMPARE(w.model->steps(), 20);
    testkit::key(drawing, Qt::Key_Space);
    QVERIFY(w.window->running());
    // Step does nothing while the run goes.
    testkit::key(drawing, Qt::Key_PageDown);
    QCOMPARE(w.model->steps(), 20);
    testkit::key(drawing, Qt::Key_Minus);
    QCOMPARE(w.window->pace(), platform::Pace::Slow);
    testkit::key(drawing, Qt::Key_F8);
    QCOMPARE(w.window->pace(), platform::Pace::Normal);
    testkit::key(drawing, Qt::Key_Plus);
    QCOMPARE(w.window->pace(), platform::Pace::Fast);
    // Twice the frames of the normal pace.
    QCOMPARE(w.window->timer().clockInterval(), 1000 / platform::kFramesPerSecond / 2);
    testkit::key(drawing, Qt::Key_F7);
    QCOMPARE(w.window->pace(), platform::Pace::Normal);
    // The run's end stops the clock; the next start begins again from time 0.
    w.ticks(1000);
    QVERIFY(w.model->finished());
    QVERIFY(!w.window->running());
    QCOMPARE(w.model->steps(), w.model->totalSteps());
    testkit::click(drawing, QPoint(30, 30));
    QVERIFY(w.window->running());
    QCOMPARE(w.model->steps(), 0);
    // The run button does as the click.
    auto* run = w.find<QPushButton>(QStringLiteral("modelRun"));
    QCOMPARE(run->text(), QStringLiteral("Pause"));
    QTest::mouseClick(run, Qt::LeftButton);
    QVERIFY(!w.window->running());
    QCOMPARE(run->text(), QStringLiteral("Lancer"));
}

void ModelWindowTest::tabReachesEveryControl()
{
    Window w;
    QVERIFY(w.open());
    QWidget* drawing = w.window->drawing();
    drawing->setFocus();
    QTRY_VERIFY(drawing->hasFocus());
    // The focus is seen on the drawing: a frame in the accent colour along its edge.
    const QRectF area(QPointF(0, 0), QSizeF(drawing->size()));
    const platform::SceneStyle style = platform::SceneStyle::forArea(area, false);
    QTRY_VERIFY(
        colourNear(drawingImage(*w.window), QPoint(drawing->width() / 3, 1), style.accent, 1));
    // Tab goes round every control once and comes back to the drawing.
    QSet<QWidget*> reached;
    for (int k = 0; k < 60; ++k) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.insert(focus);
        testkit::key(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == drawing)
            break;
    }
    QCOMPARE(QApplication::focusWidget(), drawing);
    const QList<QWidget*> controls = w.window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool takesFocus = control->focusPolicy() & Qt::TabFocus;
        const bool interesting = qobject_cast<QSlider*>(control)
            || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QAbstractButton*>(control);
        if (!interesting || !takesFocus || !control->isVisibleTo(w.window.get())
            || !control->isEnabled())
            continue;
        // An editable list takes the focus in its line.
        QWidget* focusOf = control->focusProxy() ? control->focusProxy() : control;
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
            focusOf = combo->lineEdit();
        QVERIFY2(reached.contains(focusOf) || reached.contains(control),
                 qPrintable(control->objectName()));
    }
}

void ModelWindowTest::bothLanguages()
{
    const auto restore = languageGuard();
    for (const QString& language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        QVERIFY(platform::installLanguage(language));
        Window w;
        QVERIFY(w.open());
        const bool english = language == QLatin1String("en");
        // "Pause" is the same word in both.
        QCOMPARE(w.find<QPushButton>(QStringLiteral("modelRun"))->text(), QStringLiteral("Pause"));
        w.window->setRunning(false);
        QCOMPARE(w.find<QPushButton>(QStringLiteral("modelRun"))->text(),
                 english ? QStringLiteral("Start") : QStringLiteral("Lancer"));
        QCOMPARE(w.find<QPushButton>(QStringLiteral("modelReset"))->text(),
                 english ? QStringLiteral("Default values") : QStringLiteral("Valeurs par défaut"));
        QCOMPARE(w.find<QCheckBox>(QStringLiteral("modelExercise"))->text(),
                 english ? QStringLiteral("Exercise") : QStringLiteral("Exercice"));
        QCOMPARE(w.find<QLineEdit>(QStringLiteral("edit_R"))->text(),
                 english ? QStringLiteral("50.0") : QStringLiteral("50,0"));
        QCOMPARE(w.find<QLabel>(QStringLiteral("range_R"))->text().replace(kNbsp, QLatin1Char(' ')),
                 english ? QStringLiteral("from 1.0 cm to 100.0 cm")
                         : QStringLiteral("de 1,0 cm à 100,0 cm"));
        QCOMPARE(w.window->shownReadout(QStringLiteral("T")).replace(kNbsp, QLatin1Char(' ')),
                 QStringLiteral("314 ms"));
        QCOMPARE(w.window->shownReadout(QStringLiteral("t")).replace(kNbsp, QLatin1Char(' ')),
                 QStringLiteral("0 s"));
        w.window->setRunning(true);
        w.ticks(3);
        QCOMPARE(w.window->shownReadout(QStringLiteral("t")).replace(kNbsp, QLatin1Char(' ')),
                 english ? QStringLiteral("15.00 ms") : QStringLiteral("15,00 ms"));
        auto* edit = w.find<QLineEdit>(QStringLiteral("edit_R"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("500"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.window->status().replace(kNbsp, QLatin1Char(' ')),
                 english ? QStringLiteral("Rayon R: 500.0 cm is out of range, from 1.0 cm to "
                                          "100.0 cm; the value stays 50.0 cm.")
                         : QStringLiteral("Rayon R : 500,0 cm est hors de l'intervalle, de 1,0 "
                                          "cm à 100,0 cm ; la valeur reste 50,0 cm."));
        // The ruler writes its length with the language's decimal separator.
        QWidget* drawing = w.window->drawing();
        const QTransform t = CircleScene::transform(QRectF(QPointF(0, 0), QSizeF(drawing->size())));
        testkit::press(drawing, t.map(QPointF(0, 0)).toPoint());
        QTest::mouseMove(testkit::windowOf(drawing),
                         testkit::inWindow(drawing, t.map(QPointF(0.5, 0)).toPoint()));
        testkit::release(drawing, t.map(QPointF(0.5, 0)).toPoint());
        QCOMPARE(w.window->rulerText().replace(kNbsp, QLatin1Char(' ')),
                 english ? QStringLiteral("50.0 cm") : QStringLiteral("50,0 cm"));
    }
}

void ModelWindowTest::resizeKeepsTrace()
{
    Window w;
    w.window->resize(900, 600);
    QVERIFY(w.open());
    w.ticks(40); // 200 steps: two thirds of the turn
    const QColor trace = traceColour(*w.window);
    const QImage before = drawingImage(*w.window);
    for (const int step : {20, 80, 150})
        QVERIFY2(colourNear(before, w.pixelOf(step), trace), qPrintable(QString::number(step)));
    // Not yet traced: the end of the turn.
    QVERIFY(!colourNear(before, w.pixelOf(290), trace, 0));

    w.window->resize(1500, 1000);
    QTRY_COMPARE(w.window->size(), QSize(1500, 1000));
    const QImage after = drawingImage(*w.window);
    QVERIFY(after.size() != before.size());
    // The whole trace is there at the new scale, drawn as wide as the new lines.
    for (const int step : {20, 80, 150, 190}) {
        QVERIFY2(colourNear(after, w.pixelOf(step), trace), qPrintable(QString::number(step)));
    }
    const QRectF area(QPointF(0, 0), QSizeF(w.window->drawing()->size()));
    const qreal line = platform::SceneStyle::forArea(area, false).line;
    QVERIFY(line > 3);
    // Across the trace at step 80 (where it runs about along a diagonal), the trace's
    // colour spans about the new line's width.
    const QPoint centre = w.pixelOf(80);
    int wide = 0;
    for (int dx = -10; dx <= 10; ++dx)
        wide += after.pixelColor(centre + QPoint(dx, 0)).rgb() == trace.rgb() ? 1 : 0;
    QVERIFY2(wide >= static_cast<int>(line) - 1, qPrintable(QString::number(wide)));
    // The run goes on and adds to the trace at the new size.
    w.ticks(10);
    QVERIFY(colourNear(drawingImage(*w.window), w.pixelOf(240), trace));
}

void ModelWindowTest::samePictureAtEveryPaceAndByStep()
{
    QImage reference;
    for (const QString& how : {QStringLiteral("normal"), QStringLiteral("slow"),
                               QStringLiteral("fast"), QStringLiteral("stepped")}) {
        Window w;
        w.window->resize(800, 500);
        QVERIFY(w.open());
        if (how == QLatin1String("slow"))
            w.window->setPace(platform::Pace::Slow);
        if (how == QLatin1String("fast"))
            w.window->setPace(platform::Pace::Fast);
        // Drawn after each tick, as on the screen: the trace grows in the same pieces.
        if (how == QLatin1String("stepped")) {
            testkit::click(w.window->drawing(), QPoint(30, 30));
            for (int k = 0; k < 25; ++k) {
                testkit::key(w.window->drawing(), Qt::Key_PageDown);
                drawingImage(*w.window);
            }
            testkit::key(w.window->drawing(), Qt::Key_Space);
        } else {
            for (int k = 0; k < 25; ++k) {
                w.ticks(1);
                drawingImage(*w.window);
            }
        }
        QCOMPARE(w.model->steps(), 125);
        w.window->setRunning(true);
        w.window->drawing()->clearFocus();
        const QImage image = drawingImage(*w.window);
        if (reference.isNull())
            reference = image;
        else
            QVERIFY2(image == reference, qPrintable(how));
    }
}

void ModelWindowTest::ctrlEWritesCsv()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Window w;
    QVERIFY(w.open());
    w.ticks(4);
    const QString path = folder.filePath(QStringLiteral("course"));
    testkit::FileDialogDriver driver(testkit::typeNameToSave(path));
    testkit::key(w.window->drawing(), Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(driver.done());
    QCOMPARE(driver.dialogName(), QStringLiteral("modelExport"));
    QVERIFY(driver.shownName().startsWith(QStringLiteral("cercle-")));
    QVERIFY(driver.shownName().endsWith(QStringLiteral(".csv")));
    // A name typed without its suffix gets .csv.
    QFile file(path + QStringLiteral(".csv"));
    QTRY_VERIFY(file.exists());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.first(), QByteArray("t (s),x (m),y (m)"));
    // One row per step from the start, the start included.
    QCOMPARE(lines.size(), 1 + 20 + 1);
    const QList<QByteArray> last = lines.last().split(',');
    QCOMPARE(last.at(0).toDouble(), 0.02);
    QCOMPARE(last.at(1).toDouble(), w.model->position(20).x());
}

void ModelWindowTest::lightBackgroundForTheSession()
{
    const auto dark = qScopeGuard([] {
        Window w;
        w.window->setLightBackground(false);
    });
    Window w;
    QVERIFY(w.open());
    QWidget* drawing = w.window->drawing();
    const QRectF area(QPointF(0, 0), QSizeF(drawing->size()));
    const QPoint corner(drawing->width() - 20, drawing->height() / 2);
    QCOMPARE(drawingImage(*w.window).pixelColor(corner).rgb(),
             platform::SceneStyle::forArea(area, false).background.rgb());
    auto* light = w.find<QCheckBox>(QStringLiteral("modelLight"));
    QTest::mouseClick(light, Qt::LeftButton, {}, QPoint(8, light->height() / 2));
    QVERIFY(ModelWindow::lightBackground());
    QTRY_COMPARE(drawingImage(*w.window).pixelColor(corner).rgb(), qRgb(255, 255, 255));
    // Another model window of the session opens light.
    Window other;
    QVERIFY(other.find<QCheckBox>(QStringLiteral("modelLight"))->isChecked());
    QVERIFY(other.open());
    QCOMPARE(drawingImage(*other.window).pixelColor(corner).rgb(), qRgb(255, 255, 255));
}

QTEST_MAIN(ModelWindowTest)
// A phone held upright: the controls go under the drawing, as wide as the window,
// and back beside it once the window is wide again.
void ModelWindowTest::narrowWindowPutsControlsUnderTheDrawing()
{
    Window shown;
    QVERIFY(shown.open());
    auto* panel = shown.find<QWidget>(QStringLiteral("modelPanel"));
    QVERIFY(panel != nullptr);
    QWidget* drawing = shown.window->drawing();

    shown.window->resize(412, 800);
    QTRY_COMPARE(shown.window->size(), QSize(412, 800));
    QTRY_VERIFY(panel->geometry().top() >= drawing->geometry().bottom());
    QCOMPARE(panel->width(), 412);
    QVERIFY(drawing->height() > 300);
    QVERIFY(drawing->width() == 412);

    shown.window->resize(1100, 720);
    QTRY_COMPARE(shown.window->size(), QSize(1100, 720));
    QTRY_VERIFY(panel->geometry().left() >= drawing->geometry().right());
    QCOMPARE(panel->height(), 720);
}

#include "tst_modelwindow.moc"

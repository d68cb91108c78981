// The window itself: when it is activated, how its traces are lost to hiding and
// showing (or, where the compositor places the windows, to a repaint in place) and
// where they lie between its controls, how they are kept and drawn again sharp at
// another scale, hints that fall back to it, key preview,
// being shown once created, a label's colour changed under a trace, moving it, and
// the platform plugin the start-up chooses.

#include "platformkit.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/drawing/bitmap.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/drawing/tracelayer_p.h>
#include <platform/widgets/edit.h>
#include <platform/widgets/form.h>
#include <platform/widgets/label.h>
#include <platform/widgets/picturebutton.h>

#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <tuple>

using namespace platform;

using testkit::DrawingSheet;
using testkit::MouseSheet;

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Activation.
    void activationRaisedOnceWhenShown();
    void neverActivatedFormIsActivatedByFirstClick();
    void formShownWhenCreated_data();
    void formShownWhenCreated();

    // Traces on the window.
    void hideAndShowClearsTraces();
    void hideFormClearsTracesWhereverWindowsArePlaced_data();
    void hideFormClearsTracesWhereverWindowsArePlaced();
    void shownWindowMovedOnlyWhereProgramPlacesIt_data();
    void shownWindowMovedOnlyWhereProgramPlacesIt();
    void tracesLieBetweenGraphicAndWindowedControls();
    void labelColourSetByHandlerShowsUnderTrace();
    void scaleChangeDrawsWhatRemainsAgain_data();
    void scaleChangeDrawsWhatRemainsAgain();
    void movingTheWindowKeepsTracesHidingDoesNot();

    // Hints and keys.
    void hintsFallBackToTheWindow_data();
    void hintsFallBackToTheWindow();
    void keyPreview_data();
    void keyPreview();

    // Start-up.
    void x11PreferredWhereReachable_data();
    void x11PreferredWhereReachable();
};

void TestForm::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

// ---------------------------------------------------------------------------------
// Activation

void TestForm::activationRaisedOnceWhenShown()
{
    MouseSheet sheet;
    QVERIFY(!sheet.form.activated());
    QVERIFY(testkit::showAndActivate(sheet.form));
    QVERIFY(sheet.form.activated());
    QCOMPARE(sheet.log, QStringList{"activate"});

    sheet.form.hide();
    QVERIFY(testkit::showAndActivate(sheet.form));
    testkit::click(&sheet.form, sheet.background());
    QCOMPARE(sheet.log, (QStringList{"activate", "form:down(L)", "form:click", "form:up(L)"}));
}

void TestForm::neverActivatedFormIsActivatedByFirstClick()
{
    MouseSheet sheet;
    testkit::ActivationSwallower swallower;
    sheet.form.installEventFilter(&swallower);
    sheet.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.form));
    QVERIFY(!sheet.form.activated());
    QCOMPARE(sheet.log, QStringList());

    testkit::click(sheet.bound, sheet.bound->rect().center());
    QVERIFY(sheet.form.activated());
    testkit::click(&sheet.form, sheet.background());
    QCOMPARE(sheet.log,
             (QStringList{"activate", "label:down(L)", "label:click", "label:up(L)", "form:down(L)",
                          "form:click", "form:up(L)"}));
}

void TestForm::formShownWhenCreated_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("layout says shown: visible once created") << true;
    QTest::newRow("default: hidden until the program shows it") << false;
}

void TestForm::formShownWhenCreated()
{
    QFETCH(bool, shown);
    Form form;
    QVERIFY(!form.shownWhenCreated());
    form.setShownWhenCreated(shown);
    QVERIFY(!form.isVisible());
    form.finishCreation();
    QCOMPARE(form.isVisible(), shown);
}

// ---------------------------------------------------------------------------------
// Traces on the window

void TestForm::hideAndShowClearsTraces()
{
    DrawingSheet sheet;
    QVERIFY(testkit::showAndActivate(sheet.form));
    Canvas* formCanvas = sheet.form.canvas();
    formCanvas->brush.color = clBlue;
    formCanvas->pen.color = clBlue;
    formCanvas->Ellipse(160, 120, 180, 140);
    sheet.canvas()->pen.color = clRed;
    sheet.canvas()->pen.width = 4;
    sheet.canvas()->Ellipse(50, 50, 51, 51);

    QVERIFY(testkit::sameColour(sheet.form.trace().pixel(170, 130), clBlue));
    QVERIFY(testkit::isRed(sheet.trace().pixel(50, 50)));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {170, 130}), clBlue));
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, {20 + 50, 10 + 50})));

    sheet.form.hide();
    QVERIFY(testkit::showAndActivate(sheet.form));
    QVERIFY(sheet.form.trace().isEmpty());
    QVERIFY(sheet.trace().isEmpty());
    QVERIFY(testkit::isTransparent(sheet.form.trace().pixel(170, 130)));
    QVERIFY(testkit::isTransparent(sheet.trace().pixel(50, 50)));
    const QImage shown = testkit::screen(&sheet.form);
    QCOMPARE(testkit::countColour(shown, shown.rect(), clBlue), 0);
    QCOMPARE(testkit::countColour(shown, shown.rect(), clRed), 0);
}

void TestForm::hideFormClearsTracesWhereverWindowsArePlaced_data()
{
    QTest::addColumn<bool>("compositorPlaces");
    QTest::newRow("the program places its windows: hidden and shown") << false;
    QTest::newRow("the compositor places them: repainted where it is") << true;
}

void TestForm::hideFormClearsTracesWhereverWindowsArePlaced()
{
    QFETCH(bool, compositorPlaces);
    const testkit::CompositorPlacesWindows compositor(compositorPlaces);

    DrawingSheet sheet;
    QStringList activations;
    sheet.form.onActivate = [&](QObject*) { activations << QStringLiteral("activate"); };
    testkit::HideCounter counter;
    sheet.form.installEventFilter(&counter);
    QVERIFY(testkit::showAndActivate(sheet.form));
    const QImage before = testkit::screen(&sheet.form);
    const QPoint where = sheet.form.pos();
    Canvas* formCanvas = sheet.form.canvas();
    formCanvas->brush.color = clBlue;
    formCanvas->pen.color = clBlue;
    formCanvas->Ellipse(160, 120, 180, 140);
    sheet.canvas()->pen.color = clRed;
    sheet.canvas()->pen.width = 4;
    sheet.canvas()->Ellipse(50, 50, 51, 51);
    QVERIFY(testkit::screen(&sheet.form) != before);

    sheet.form.hideForm();
    sheet.form.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.form));
    // The same window on the screen as before anything was drawn.
    QCOMPARE(counter.hides, compositorPlaces ? 0 : 1);
    QCOMPARE(sheet.form.hideCount(), counter.hides);
    QVERIFY(sheet.form.isVisible());
    QCOMPARE(sheet.form.pos(), where);
    QVERIFY(sheet.form.trace().isEmpty());
    QVERIFY(sheet.trace().isEmpty());
    QCOMPARE(testkit::screen(&sheet.form), before);
    QCOMPARE(activations, QStringList{"activate"});

    // Drawings made after it stay, as after a real hide and show.
    formCanvas->Ellipse(160, 120, 180, 140);
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {170, 130}), clBlue));
}

void TestForm::shownWindowMovedOnlyWhereProgramPlacesIt_data()
{
    QTest::addColumn<bool>("compositorPlaces");
    QTest::newRow("the program places its windows: moved") << false;
    QTest::newRow("the compositor places them: left where it is") << true;
}

void TestForm::shownWindowMovedOnlyWhereProgramPlacesIt()
{
    QFETCH(bool, compositorPlaces);
    const testkit::CompositorPlacesWindows compositor(compositorPlaces);

    Form form;
    form.resize(200, 100);
    // A window not yet shown takes its stored place anyway: the compositor may
    // take it as a hint.
    form.setOuterPos({200, 156});
    QCOMPARE(form.outerPos(), QPoint(200, 156));
    QVERIFY(testkit::showAndActivate(form));
    QCOMPARE(form.pos(), QPoint(200, 156));

    form.setOuterPos({200, 2});
    const QPoint expected = compositorPlaces ? QPoint(200, 156) : QPoint(200, 2);
    QCOMPARE(form.outerPos(), expected);
    QCOMPARE(form.pos(), expected);
}

void TestForm::tracesLieBetweenGraphicAndWindowedControls()
{
    // A label and a button side by side, and a blue band drawn across both.
    Form form;
    form.resize(240, 120);
    auto* label = new Label(&form);
    label->setColor(clLime);
    label->setCaption(QStringLiteral("                    "));
    label->move(10, 40);
    auto* button = new PictureButton(&form);
    button->setGeometry(120, 20, 100, 80);
    QVERIFY(testkit::showAndActivate(form));
    Canvas* canvas = form.canvas();
    canvas->pen.color = clBlue;
    canvas->brush.color = clBlue;
    canvas->Ellipse(0, 30, 240, 90);

    // Over the label the band shows; over the button it does not.
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {20, 45}), clBlue));
    QVERIFY(!testkit::sameColour(testkit::screenPixel(&form, {170, 60}), clBlue));

    // Hiding the button uncovers the window there, repainted without the band; the
    // rest of the band stays.
    button->hide();
    QVERIFY(testkit::isTransparent(form.trace().pixel(170, 60)));
    QVERIFY(!testkit::sameColour(testkit::screenPixel(&form, {170, 60}), clBlue));
    QVERIFY(testkit::sameColour(form.trace().pixel(100, 60), clBlue));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {20, 45}), clBlue));
    QVERIFY(testkit::sameColour(form.trace().pixel(230, 60), clBlue));
}

void TestForm::labelColourSetByHandlerShowsUnderTrace()
{
    // A green label with a blue band drawn across it; a click turns it red.
    MouseSheet sheet;
    Label* label = sheet.bound;
    label->setColor(clGreen);
    label->mouse.onClick = [label](QObject*) { label->setColor(clRed); };
    QVERIFY(testkit::showAndActivate(sheet.form));
    Canvas* canvas = sheet.form.canvas();
    canvas->pen.color = clBlue;
    canvas->pen.width = 2;
    const int y = label->geometry().center().y();
    canvas->MoveTo(0, y);
    canvas->LineTo(239, y);
    const QPoint clear = label->geometry().topLeft() + QPoint(label->width() - 2, 1);
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, clear), clGreen));

    testkit::click(label, label->rect().center());
    QVERIFY(testkit::isRed(testkit::screenPixel(&sheet.form, clear)));
    // The band stays over the label, where the label repainted, and beside it.
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {clear.x(), y}), clBlue));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.form, {235, y}), clBlue));
    const QImage shown = testkit::screen(&sheet.form);
    QCOMPARE(testkit::countColour(shown, label->geometry(), clGreen), 0);
}

namespace {

// A window and its paint box with drawings of every kind, and a button over part of
// the window's drawings that is hidden in the middle of them: the window is
// repainted under it and what was drawn there is lost, wholly or in part.
struct WipedSheet {
    DrawingSheet sheet;
    PictureButton* button = nullptr;

    explicit WipedSheet(qreal scale)
    {
        sheet.form.setDrawingScale(scale);
        button = new PictureButton(&sheet.form);
        button->setGeometry(130, 40, 60, 50);
    }

    void draw()
    {
        Canvas* canvas = sheet.form.canvas();
        canvas->pen.color = clBlue;
        canvas->pen.width = 2;
        canvas->brush.color = clFuchsia;
        canvas->Ellipse(110, 30, 160, 80); // partly under the button
        canvas->pen.color = clRed;
        canvas->pen.width = 3;
        canvas->Ellipse(150, 60, 154, 64); // wholly under it
        canvas->MoveTo(0, 150);
        canvas->LineTo(199, 60);
        canvas->pen.width = 1;
        canvas->LineTo(100, 0);
        canvas->brush.color = clSilver;
        canvas->font.size = 10;
        canvas->TextOut(95, 80, QStringLiteral("Orvik"));
        canvas->Draw(170, 100, Bitmap(testkit::picture({12, 8}, clGreen, {{{1, 1}, clRed}})));

        Canvas* box = sheet.canvas();
        box->pen.color = clRed;
        box->pen.width = 4;
        box->Ellipse(30, 30, 31, 31);
        box->MoveTo(5, 90);
        box->LineTo(110, 20);
        box->brush.color = clWhite;
        box->TextOut(10, 5, QStringLiteral("B"));

        button->hide();
        // Drawn after the repaint, over the place the button left: it stays.
        canvas->pen.color = clLime;
        canvas->brush.color = clLime;
        canvas->Ellipse(140, 50, 144, 54);
        canvas->Ellipse(140, 50, 144, 54);
    }
};

} // namespace

void TestForm::scaleChangeDrawsWhatRemainsAgain_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("twice the size") << 2.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("full screen on 1920 x 1080 (fractional)") << 3.2142857;
    QTest::newRow("smaller than the window") << 0.75;
}

void TestForm::scaleChangeDrawsWhatRemainsAgain()
{
    QFETCH(qreal, scale);

    WipedSheet moved(1.0);
    QVERIFY(testkit::showAndActivate(moved.sheet.form));
    moved.draw();
    const QImage formAtOne = moved.sheet.form.trace().image().copy();
    const QImage boxAtOne = moved.sheet.trace().image().copy();
    QVERIFY(testkit::isTransparent(moved.sheet.form.trace().pixel(152, 62)));
    QVERIFY(testkit::sameColour(moved.sheet.form.trace().pixel(142, 52), clLime));
    // The dot drawn wholly where the button lay is forgotten; the wipe is kept after
    // the drawings it took a part of, and the lime dot drawn twice is kept once.
    const KeptDrawings kept = keptDrawings(moved.sheet.form.trace());
    QCOMPARE(kept.drawings, std::size_t{7});
    QCOMPARE(kept.wipes, std::size_t{1});

    // At the new scale, the pixels that drawing at that scale from the start gives:
    // what was wiped stays wiped, parts of drawings included, and nothing is an
    // enlarged copy of the pixels at scale 1.
    moved.sheet.form.setDrawingScale(scale);
    WipedSheet direct(scale);
    QVERIFY(testkit::showAndActivate(direct.sheet.form));
    direct.draw();
    for (auto [layer, reference, atOne] :
         {std::tuple{&moved.sheet.form.trace(), &direct.sheet.form.trace(), &formAtOne},
          std::tuple{&moved.sheet.trace(), &direct.sheet.trace(), &boxAtOne}}) {
        const QImage& redrawn = layer->image();
        QCOMPARE(redrawn.devicePixelRatio(), scale * moved.sheet.form.devicePixelRatioF());
        QCOMPARE(redrawn, reference->image());
        QVERIFY(redrawn
                != atOne->scaled(redrawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QVERIFY(testkit::isTransparent(moved.sheet.form.trace().pixel(152, 62)));
    QVERIFY(testkit::sameColour(moved.sheet.form.trace().pixel(142, 52), clLime));
    QVERIFY(testkit::sameColour(moved.sheet.form.trace().pixel(120, 55), clFuchsia));

    // And back: exactly the pixels drawn at scale 1.
    moved.sheet.form.setDrawingScale(1.0);
    QCOMPARE(moved.sheet.form.trace().image(), formAtOne);
    QCOMPARE(moved.sheet.trace().image(), boxAtOne);
}

void TestForm::movingTheWindowKeepsTracesHidingDoesNot()
{
    // The classroom moves the window into its enlarged stage and back by hiding and
    // showing it: the drawings of the window and of its paint boxes stay, and so does
    // the part of them that a control hidden meanwhile would otherwise wipe.
    WipedSheet sheet(1.0);
    QVERIFY(testkit::showAndActivate(sheet.sheet.form));
    sheet.draw();
    sheet.button->show();
    const QImage form = sheet.sheet.form.trace().image().copy();
    const QImage box = sheet.sheet.trace().image().copy();
    const int hidden = sheet.sheet.form.hideCount();
    {
        const Form::TracesKept kept(sheet.sheet.form);
        sheet.sheet.form.hide();
        QVERIFY(testkit::showAndActivate(sheet.sheet.form));
        sheet.button->hide();
    }
    QCOMPARE(sheet.sheet.form.hideCount(), hidden + 1);
    QCOMPARE(sheet.sheet.form.trace().image(), form);
    QCOMPARE(sheet.sheet.trace().image(), box);
    QVERIFY(testkit::sameColour(testkit::screenPixel(&sheet.sheet.form, {142, 52}), clLime));

    // Any other hiding wipes them, and no later change of scale brings them back.
    sheet.sheet.form.hide();
    QVERIFY(testkit::showAndActivate(sheet.sheet.form));
    QVERIFY(sheet.sheet.form.trace().isEmpty());
    QVERIFY(sheet.sheet.trace().isEmpty());
    QCOMPARE(keptDrawings(sheet.sheet.form.trace()).drawings, std::size_t{0});
    sheet.sheet.form.setDrawingScale(2.0);
    QVERIFY(sheet.sheet.form.trace().isEmpty());
    QVERIFY(testkit::isTransparent(sheet.sheet.form.trace().pixel(142, 52)));
    QVERIFY(testkit::isTransparent(sheet.sheet.trace().pixel(30, 30)));
}

// ---------------------------------------------------------------------------------
// Hints and keys

void TestForm::hintsFallBackToTheWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    QTest::newRow("window's free area: the window's hint") << "form"
                                                           << "pôle";
    QTest::newRow("label without a hint: the window's") << "bare"
                                                        << "pôle";
    QTest::newRow("label with its own hint: its own") << "bound"
                                                      << "un autre point";
}

void TestForm::hintsFallBackToTheWindow()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);

    MouseSheet sheet;
    sheet.form.setHint(QStringLiteral("pôle"));
    sheet.form.setShowHint(true);
    sheet.bound->setHint(QStringLiteral("un autre point"));
    sheet.bound->setShowHint(true);
    QVERIFY(testkit::showAndActivate(sheet.form));

    QWidget* widget = target == QLatin1String("form") ? static_cast<QWidget*>(&sheet.form)
        : target == QLatin1String("bare")             ? sheet.bare
                                                      : sheet.bound;
    const QPoint at = target == QLatin1String("form") ? sheet.background() : QPoint(2, 2);
    // The help request goes to the widget under the pointer and climbs to its
    // parents until one has a hint to show.
    QHelpEvent request(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    QTRY_COMPARE(QToolTip::text(), expected);
    QToolTip::hideText();
}

void TestForm::keyPreview_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("swallow");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("typed");

    QTest::newRow("no preview: the edit box alone")
        << false << false << Qt::Key_X << QStringList() << "x";
    QTest::newRow("preview: the window first, then the edit box")
        << true << false << Qt::Key_X << QStringList{"down", "press:x", "up"} << "x";
    QTest::newRow("preview, key swallowed by the window")
        << true << true << Qt::Key_X << QStringList{"down", "up"} << "";
    // The edit box leaves F2 to its parents: with preview the window sees it once,
    // without it not at all, as it was not meant for the window.
    QTest::newRow("preview, a key the edit box passes on")
        << true << false << Qt::Key_F2 << QStringList{"down", "up"} << "";
    QTest::newRow("no preview, a key the edit box passes on")
        << false << false << Qt::Key_F2 << QStringList() << "";
}

void TestForm::keyPreview()
{
    QFETCH(bool, preview);
    QFETCH(bool, swallow);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, log);
    QFETCH(QString, typed);

    Form form;
    form.resize(200, 100);
    auto* edit = new Edit(&form);
    edit->setGeometry(10, 10, 100, 21);
    QStringList seen;
    form.keys.onKeyDown = [&](QObject* sender, int& key, ShiftState) {
        QCOMPARE(sender, &form);
        seen << QStringLiteral("down");
        if (swallow)
            key = 0;
    };
    form.keys.onKeyPress = [&](QObject*, QChar& key) { seen << QStringLiteral("press:") + key; };
    form.keys.onKeyUp = [&](QObject*, int&, ShiftState) { seen << QStringLiteral("up"); };
    form.setKeyPreview(preview);
    QCOMPARE(form.keyPreview(), preview);
    QVERIFY(testkit::showAndActivate(form));
    edit->setFocus();
    QTRY_VERIFY(edit->lineEdit()->hasFocus());

    testkit::key(&form, key);
    QCOMPARE(seen, log);
    QCOMPARE(edit->text(), typed);

    // With nothing focused the key reaches the window itself, once.
    seen.clear();
    delete edit;
    QTRY_COMPARE(QApplication::focusWidget(), nullptr);
    testkit::key(&form, Qt::Key_X);
    QCOMPARE(seen, swallow ? (QStringList{"down", "up"}) : (QStringList{"down", "press:x", "up"}));
}

// ---------------------------------------------------------------------------------
// Start-up

void TestForm::x11PreferredWhereReachable_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    const QStringList x11{"-platform", "xcb"};
    const QStringList x11ThenWayland{"-platform", "xcb;wayland"};
    // clang-format off
    QTest::newRow("X display only") << "" << ":0" << "" << none << x11;
    QTest::newRow("X and Wayland displays: X, Wayland if X fails") << "" << ":0" << "wayland-0" << none << x11ThenWayland;
    QTest::newRow("Wayland display only: Qt's own choice") << "" << "" << "wayland-0" << none << none;
    QTest::newRow("no display: Qt's own choice") << "" << "" << "" << none << none;
    QTest::newRow("the user's platform wins") << "wayland" << ":0" << "wayland-0" << none << none;
    QTest::newRow("the user's -platform wins") << "" << ":0" << "wayland-0" << QStringList{"-platform", "wayland"} << QStringList{"-platform", "wayland"};
    QTest::newRow("the program's own arguments follow") << "" << ":0" << "" << QStringList{"-x", "y"} << (x11 + QStringList{"-x", "y"});
    // clang-format on
}

void TestForm::x11PreferredWhereReachable()
{
    QFETCH(QString, chosen);
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    // The test's own environment is put back once it is read.
    struct Variable {
        const char* name;
        QString value;
    };
    const Variable variables[]{{"QT_QPA_PLATFORM", chosen},
                               {"DISPLAY", x11},
                               {"WAYLAND_DISPLAY", wayland}};
    std::vector<std::optional<QByteArray>> saved;
    saved.reserve(std::size(variables));
    for (const Variable& variable : variables) {
        saved.push_back(qEnvironmentVariableIsSet(variable.name)
                            ? std::optional(qgetenv(variable.name))
                            : std::nullopt);
        if (variable.value.isEmpty())
            qunsetenv(variable.name);
        else
            qputenv(variable.name, variable.value.toUtf8());
    }

    std::vector<QByteArray> texts{QByteArray("programme")};
    texts.reserve(size_t(arguments.size()) + 1);
    for (const QString& argument : arguments)
        texts.push_back(argument.toUtf8());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    ApplicationArguments made(int(texts.size()), argv.data());

    for (size_t k = 0; k < saved.size(); ++k) {
        if (saved[k])
            qputenv(variables[k].name, *saved[k]);
        else
            qunsetenv(variables[k].name);
    }

    QStringList got;
    for (int k = 1; k < made.argc(); ++k)
        got << QString::fromUtf8(made.argv()[k]);
    QCOMPARE(got, expected);
    QCOMPARE(QString::fromUtf8(made.argv()[0]), QStringLiteral("programme"));
    QCOMPARE(made.argv()[made.argc()], nullptr);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"

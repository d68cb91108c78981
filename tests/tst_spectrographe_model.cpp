// The spectrograph's model window with its real model and scene: the textbook case
// drawn to scale (each impact where the plate's graduation puts 2R, the ruler from
// the slit reading the readout's 2R), the velocity filter drawn when it is on, a
// spread widening the impacts, and the whole run drawn again after a resize.

#include "modelkit.h"
#include "modelwindowkit.h"
#include "testkit.h"

#include "SpectrographModel.h"
#include "SpectrographScene.h"

#include <platform/core/timer_p.h>
#include <platform/model/modelwindow.h>
#include <platform/model/quantityformat.h>
#include <platform/system/language.h>

#include <QScreen>
#include <QTest>

using modelwindowkit::colourNear;
using platform::ModelWindow;
using spectrographe::SpectrographModel;
using spectrographe::SpectrographScene;

namespace {

const QChar kNbsp(0x00A0);

struct Window : modelwindowkit::Window<SpectrographModel, SpectrographScene> {
    Window()
        : modelwindowkit::Window<SpectrographModel, SpectrographScene>(QSize(1200, 800))
    {
    }

    SpectrographScene::Layout layout() const { return scene->layout(area(), style()); }

    double readout(const QString& name) const { return modelkit::readout(*model, name); }
};

// Drags the ruler between two points of the drawing, in metres of the field region.
void measure(Window& w, QPointF from, QPointF to)
{
    QWidget* drawing = w.window->drawing();
    const QTransform t = w.layout().metres;
    const QPoint a = t.map(from).toPoint();
    const QPoint b = t.map(to).toPoint();
    testkit::press(drawing, a);
    QTest::mouseMove(testkit::windowOf(drawing), testkit::inWindow(drawing, (a + b) / 2));
    QTest::mouseMove(testkit::windowOf(drawing), testkit::inWindow(drawing, b));
    testkit::release(drawing, b);
}

} // namespace

class SpectrographWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::installLanguage(QStringLiteral("fr"))); }
    void neonDrawnToScale();
    void rulerReadsTheImpacts();
    void filterDrawnWhenOn();
    void spreadWidensTheImpacts();
    void ticksRepaintNoMoreThanTheyChange_data();
    void ticksRepaintNoMoreThanTheyChange();
    void resizeDrawsTheWholeRunAgain();
};

void SpectrographWindowTest::neonDrawnToScale()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("neon")));
    // Half-way through the lighter ion's half-turn: its trace reaches the top of its
    // circle, the particle is there, and nothing has landed yet.
    const double halfTurn = w.model->trajectories().at(0).landing;
    while (w.model->time() < halfTurn / 2)
        w.window->timer().tick();
    QImage shot = w.image();
    const QTransform t = w.layout().metres;
    const double r1 = w.model->trajectories().at(0).radius;
    const double r2 = w.model->trajectories().at(1).radius;
    const QColor first = w.style().particle(0);
    const QColor second = w.style().particle(1);
    QVERIFY(colourNear(shot, t.map(QPointF(r1 * (1 - std::cos(1.2)), r1 * std::sin(1.2))), first));
    QVERIFY(colourNear(shot, t.map(QPointF(r2 * (1 - std::cos(1.2)), r2 * std::sin(1.2))), second));
    QVERIFY(!colourNear(shot, t.map(QPointF(2 * r1, 0)) + QPointF(0, 3 * w.style().line), first));

    QVERIFY(w.runToEnd());
    shot = w.image();
    // The half-circles, to scale, and each impact marked at 2R on the plate.
    for (const auto& [index, colour] : {std::pair{0, first}, std::pair{1, second}}) {
        const double r = w.model->trajectories().at(index).radius;
        QVERIFY(colourNear(shot, t.map(QPointF(r, r)), colour));
        QVERIFY(
            colourNear(shot, t.map(QPointF(r * (1 + std::sin(0.5)), r * std::cos(0.5))), colour));
        QVERIFY(
            colourNear(shot, t.map(QPointF(2 * r, 0)) + QPointF(0, 3 * w.style().line), colour, 2));
    }
    QVERIFY(w.window->shownReadout(QStringLiteral("D1")).endsWith(QStringLiteral("cm")));
}

void SpectrographWindowTest::rulerReadsTheImpacts()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("neon")));
    QVERIFY(w.runToEnd());
    // From the slit to each impact, the ruler reads the readout's 2R, to the
    // drawing's pixel: three figures at this size.
    for (const QString& name : {QStringLiteral("D1"), QStringLiteral("D2")}) {
        const double distance = w.readout(name);
        measure(w, QPointF(0, 0), QPointF(distance, 0));
        QCOMPARE(w.window->rulerText(),
                 platform::formatQuantity(distance, QStringLiteral("m"), 3,
                                          QLocale(QLocale::French)));
    }
    // Between the two impacts: their gap.
    measure(w, QPointF(w.readout(QStringLiteral("D1")), 0),
            QPointF(w.readout(QStringLiteral("D2")), 0));
    const double gap = w.readout(QStringLiteral("D2")) - w.readout(QStringLiteral("D1"));
    const QString shown = w.window->rulerText();
    const double read = platform::numberFromText(shown.section(kNbsp, 0, 0)).value_or(0);
    const double pixel = 1 / w.layout().metres.m11();
    QVERIFY2(std::abs(read * (shown.endsWith(QStringLiteral("mm")) ? 1e-3 : 1e-2) - gap)
                 < 2 * pixel,
             qPrintable(shown));
}

void SpectrographWindowTest::filterDrawnWhenOn()
{
    Window w;
    QVERIFY(w.open());
    const QImage without = w.image();
    QVERIFY(w.window->choosePreset(QStringLiteral("chlorine")));
    QCOMPARE(w.model->value(QStringLiteral("filter")), QStringLiteral("on"));
    const QImage with = w.image();
    // The filter's plates stand either side of the ions' way, between the slit and
    // the accelerating plates.
    const SpectrographScene::Layout place = w.layout();
    const QPointF slit = place.metres.map(QPointF(0, 0));
    const qreal h = place.lineHeight;
    const QPointF plate(slit.x() + 1.2 * h, place.panel.bottom() + 3.7 * h);
    QVERIFY(colourNear(with, plate, w.style().ink, 2));
    QVERIFY(!colourNear(without, plate, w.style().ink, 2));
    // With the filter, R ∝ m: the radii's ratio is the masses'.
    const double r1 = w.model->trajectories().at(0).radius;
    const double r2 = w.model->trajectories().at(1).radius;
    QVERIFY(w.runToEnd());
    const QImage shot = w.image();
    QVERIFY(colourNear(shot, place.metres.map(QPointF(r1, r1)), w.style().particle(0)));
    QVERIFY(colourNear(shot, place.metres.map(QPointF(r2, r2)), w.style().particle(1)));
}

void SpectrographWindowTest::spreadWidensTheImpacts()
{
    Window w;
    QVERIFY(w.open());
    // Neon's impacts, widened by a 2 % spread of the ions' energy, stay apart.
    QVERIFY(w.window->choosePreset(QStringLiteral("neon")));
    QVERIFY(w.model->set(QStringLiteral("spread"), QStringLiteral("2%"), nullptr));
    w.window->restart();
    QVERIFY(w.runToEnd());
    const QImage shot = w.image();
    const QTransform t = w.layout().metres;
    // Each band runs from the slowest ions' impact to the fastest ones'.
    for (int ion = 0; ion < 2; ++ion) {
        double low = 1e9;
        double high = 0;
        for (const SpectrographModel::Trajectory& path : w.model->trajectories()) {
            if (path.ion == ion) {
                low = std::min(low, 2 * path.radius);
                high = std::max(high, 2 * path.radius);
            }
        }
        QVERIFY(high - low > 0);
        const QColor colour = w.style().particle(ion);
        for (const double x : {low, (low + high) / 2, high})
            QVERIFY(colourNear(shot, t.map(QPointF(x, 0)), colour, 1));
    }
}

void SpectrographWindowTest::resizeDrawsTheWholeRunAgain()
{
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("hydrogen")));
    QVERIFY(w.runToEnd());
    const double r2 = w.model->trajectories().at(1).radius;
    const QPointF topBefore = w.layout().metres.map(QPointF(r2, r2));
    QVERIFY(colourNear(w.image(), topBefore, w.style().particle(1)));
    w.window->resize(1700, 1050);
    QTRY_COMPARE(w.window->size(), QSize(1700, 1050));
    const QPointF topAfter = w.layout().metres.map(QPointF(r2, r2));
    QVERIFY(topAfter != topBefore);
    const QImage shot = w.image();
    QVERIFY(colourNear(shot, topAfter, w.style().particle(1)));
    QVERIFY(colourNear(shot,
                       w.layout().metres.map(QPointF(2 * r2, 0)) + QPointF(0, 3 * w.style().line),
                       w.style().particle(1), 2));
}

void SpectrographWindowTest::ticksRepaintNoMoreThanTheyChange_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("unfocused") << false;
    // The focus's dashed frame, drawn only where a repaint reaches it.
    QTest::newRow("focused") << true;
}

void SpectrographWindowTest::ticksRepaintNoMoreThanTheyChange()
{
    // Each tick repaints only what it changes: what the screen shows after many of
    // them, each painted as it came, is the drawing painted whole.
    QFETCH(bool, focused);
    Window w;
    QVERIFY(w.open());
    QVERIFY(w.window->choosePreset(QStringLiteral("neon")));
    QWidget* drawing = w.window->drawing();
    if (focused) {
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        drawing->setFocus();
        QVERIFY(drawing->hasFocus());
    }
    for (int k = 0; k < 60 && !w.model->finished(); ++k) {
        w.window->timer().tick();
        QCoreApplication::processEvents();
    }
    // The focus's frame, in pieces along the edge.
    if (focused)
        testkit::repaintAcrossTheEdges(drawing);
    QCoreApplication::processEvents();
    QCOMPARE(testkit::differingPixels(testkit::shownOnScreen(drawing), w.image()), 0);
}

QTEST_MAIN(SpectrographWindowTest)
#include "tst_spectrographe_model.moc"

// The orbit-insertion window, created for real on the offscreen platform and driven
// by mouse events sent through its window. The clock is stepped with
// Timer::tick(); what is drawn is read from the window canvas's call record, its
// trace and the composed screen image.

#include "testkit.h"

#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/pixel.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/edit.h>
#include <platform/widgets/label.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <cmath>

using orbites::TForm1;
using platform::clBlue;
using platform::clLime;
using platform::clRed;

namespace {

const QString kTitle = QStringLiteral("   Mise   en   orbite    géostationnaire           Orvik");
const QString kExplanation = QStringLiteral("On a représenté un pôle et un point de l'équateur");
const QString kEarthDisc = QStringLiteral("Ellipse(179,130,222,173)");
const QString kPole = QStringLiteral("Ellipse(200,150,201,152)");

// A point of the window's own surface, clear of the labels, of Edit1 and of every
// orbit.
const QPoint kFreeArea(40, 40);
// A point of the window inside Edit1's area, which is free while Edit1 is hidden.
const QPoint kUnderEdit(300, 112);

// The box of a dot placed around (bx, by) at an offset of (rx cos a, ry sin a).
QString dotAt(int bx, int by, int rx, int ry, long double a)
{
    const double dx = static_cast<double>(rx * std::cos(a));
    const double dy = static_cast<double>(ry * std::sin(a));
    using platform::pixelCoord;
    return QStringLiteral("Ellipse(%1,%2,%3,%4)")
        .arg(pixelCoord(bx, dx))
        .arg(pixelCoord(by, dy))
        .arg(pixelCoord(bx + 1, dx))
        .arg(pixelCoord(by + 2, dy));
}

QString lowDot(long double a)
{
    return dotAt(200, 150, 26, 26, a);
}
QString equatorDot(long double earth)
{
    return dotAt(200, 150, 20, 20, earth - 1.7L);
}
QString geoDot(long double geo)
{
    return dotAt(200, 150, 150, 150, geo + 0.1L);
}
QString transferDot(long double phase)
{
    return dotAt(201, 210, 40, 90, phase - 1);
}

// Shows the window as the program does and takes the clock away from the event loop.
bool open(TForm1& form)
{
    return testkit::open<orbites::Driver>(form);
}

// Starts the animation with a click on the window's free area and runs `count` ticks.
bool runTicks(TForm1& form, int count)
{
    if (!form.Timer1->enabled())
        testkit::click(&form, kFreeArea);
    return form.Timer1->enabled() && testkit::ticks(form.Timer1, count) == count;
}

// Where a test points the mouse: the window's free area, the window inside Edit1's
// area, or a point of one of the labels, named as in the layout.
struct Spot {
    QWidget* widget;
    QPoint at;
};

Spot spotOn(TForm1& form, const QString& target)
{
    if (target == QLatin1String("window"))
        return {&form, kFreeArea};
    if (target == QLatin1String("window under Edit1"))
        return {&form, kUnderEdit};
    return {form.findChild<platform::Label*>(target), QPoint(10, 6)};
}

// Whether the spot really is on the widget it names and not on something over it.
bool isUnderPointer(TForm1& form, const Spot& spot)
{
    if (!spot.widget)
        return false;
    QWidget* found = form.childAt(testkit::inWindow(spot.widget, spot.at));
    return found == (spot.widget == &form ? nullptr : spot.widget);
}

// The model right after a reset.
bool isReset(const TForm1& form)
{
    return form.lowOrbitAngle() == -1.5 && form.earthAngle() == 0 && form.geoAngle() == 1.5
        && form.transferPhase() == 0;
}

// Red, blue or lime pixels on screen, leaving out the two coloured labels.
int drawnOnScreen(TForm1& form)
{
    QImage shown = testkit::screen(&form);
    {
        QPainter wipe(&shown);
        for (platform::Label* label : {form.Label1, form.Label2})
            wipe.fillRect(label->geometry(), Qt::black);
    }
    int n = 0;
    for (const QColor& c : {clRed, clBlue, clLime})
        n += testkit::countColour(shown, shown.rect(), c);
    return n;
}

} // namespace

class TestOrbites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpLayout();
    void firstTickAfterReset();
    void phasesFromReset();
    void orbitsOnScreen();
    void clicksPauseAndResume_data();
    void clicksPauseAndResume();
    void doubleClicks_data();
    void doubleClicks();
    void doubleClickWhereCompositorPlacesWindow();
    void heldButtonShowsExplanation_data();
    void heldButtonShowsExplanation();
    void hidingEditErasesTraceUnderIt_data();
    void hidingEditErasesTraceUnderIt();
    void hints_data();
    void hints();
    void hideAndShowClearsTrace();
    void icon();
    void clockRunsTheAnimation();
};

void TestOrbites::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
}

void TestOrbites::startUpLayout()
{
    TForm1 form;
    // Before the window first becomes active, Label1 is hidden and white.
    QVERIFY(!form.Label1->isVisibleTo(&form));
    QCOMPARE(form.Label1->color(), platform::clWhite);
    QVERIFY(!form.Edit1->isVisibleTo(&form));
    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(form.Timer1->interval(), 10);
    QVERIFY(!form.started());
    QCOMPARE(form.lowOrbitAngle(), 0.0);
    QCOMPARE(form.earthAngle(), 0.0);
    QCOMPARE(form.geoAngle(), 0.0);
    QCOMPARE(form.transferPhase(), 0.0);

    QVERIFY(testkit::showAndActivate(form));
    QCOMPARE(form.windowTitle(), kTitle);
    QCOMPARE(form.outerPos(), QPoint(-3, 1));
    QCOMPARE(form.size(), QSize(355, 336));
    QCOMPARE(form.minimumSize(), QSize(355, 336));
    QCOMPARE(form.maximumSize(), QSize(355, 336));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, kFreeArea), platform::clBlack));
    const QFontInfo face(form.font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), 11);
    QVERIFY(!face.bold());

    // Activation shows Label1 in red.
    QVERIFY(form.Label1->isVisible());
    QCOMPARE(form.Label1->color(), clRed);
    QCOMPARE(form.Label1->pos(), QPoint(291, 316));
    QCOMPARE(form.Label1->caption(), QStringLiteral("  Cliquez  !  "));
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, form.Label1->geometry().topLeft())));
    QCOMPARE(form.Label1->height(), 13);

    QCOMPARE(form.Label2->pos(), QPoint(-5, 316));
    QCOMPARE(form.Label2->caption(),
             QStringLiteral(" 3 orbites :  basse,  elliptique,  géostationnaire  "));
    QCOMPARE(form.Label2->color(), clLime);
    QVERIFY(QFontInfo(form.Label2->font()).bold());
    QCOMPARE(QFontInfo(form.Label2->font()).pixelSize(), 11);
    QCOMPARE(form.Label2->palette().color(QPalette::WindowText), platform::clBlack);
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {1, 317}), clLime));

    // Label3 and Label4 are left on the window's own background.
    for (platform::Label* label : {form.Label3, form.Label4}) {
        QVERIFY(label->isVisible());
        QVERIFY(!label->color().isValid());
        QCOMPARE(label->caption(), label->objectName());
        QCOMPARE(label->palette().color(QPalette::WindowText), platform::clWindowText());
    }
    QCOMPARE(form.Label3->pos(), QPoint(312, 72));
    QCOMPARE(form.Label4->pos(), QPoint(320, 8));

    // The explanation waits, hidden, for a press on the window.
    QVERIFY(!form.Edit1->isVisible());
    QCOMPARE(form.Edit1->geometry(), QRect(88, 102, 241, 21));
    QCOMPARE(form.Edit1->text(), kExplanation);
    QCOMPARE(form.Edit1->color(), clBlue);
    QCOMPARE(form.Edit1->fontColor(), platform::clWhite);
    const QFontInfo editFace(form.Edit1->lineEdit()->font());
    QCOMPARE(editFace.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(editFace.pixelSize(), 11);
    QVERIFY(form.Edit1->focusPolicy() & Qt::TabFocus);
    QVERIFY(!form.Edit1->hasFocus());

    QVERIFY(form.trace().isEmpty());
    QCOMPARE(drawnOnScreen(form), 0);
}

void TestOrbites::firstTickAfterReset()
{
    TForm1 form;
    QVERIFY(open(form));
    testkit::click(&form, kFreeArea);
    QVERIFY(form.Timer1->enabled());
    QVERIFY(isReset(form));
    QVERIFY(!form.started());
    QCOMPARE(form.canvas()->takeRecord(), QStringList());

    QVERIFY(form.Timer1->tick());
    QVERIFY(form.started());
    // The disc, the low-orbit dot at -1.5 just above the Earth, the equator point
    // at -1.7 near the top of the disc, and the pole.
    QCOMPARE(form.canvas()->takeRecord(),
             (QStringList{kEarthDisc, "Ellipse(202,124,203,126)", "Ellipse(197,130,198,132)",
                          kPole}));
    QCOMPARE(form.canvas()->pen.width, 2);
    QCOMPARE(form.canvas()->pen.color, clRed);
    QCOMPARE(form.canvas()->brush.color, clBlue);

    // Nothing else on screen: the red dot, the lime points and the blue disc.
    const QImage shown = testkit::screen(&form);
    const QRect lowDotArea(199, 121, 6, 7);
    const QRect equatorArea(195, 127, 5, 7);
    const QRect poleArea(198, 147, 5, 7);
    QVERIFY(testkit::countColour(shown, lowDotArea, clRed) > 0);
    QCOMPARE(testkit::countColour(shown, shown.rect().adjusted(0, 0, 0, -30), clRed),
             testkit::countColour(shown, lowDotArea, clRed));
    QVERIFY(testkit::countColour(shown, equatorArea, clLime) > 0);
    QVERIFY(testkit::countColour(shown, poleArea, clLime) > 0);
    QCOMPARE(testkit::countColour(shown, shown.rect().adjusted(0, 0, 0, -30), clLime),
             testkit::countColour(shown, equatorArea, clLime)
                 + testkit::countColour(shown, poleArea, clLime));
    QVERIFY(testkit::sameColour(shown.pixelColor(185, 151), clBlue));
    QVERIFY(testkit::sameColour(shown.pixelColor(216, 151), clBlue));
    QVERIFY(testkit::sameColour(shown.pixelColor(176, 151), platform::clBlack));
    QVERIFY(testkit::sameColour(shown.pixelColor(224, 151), platform::clBlack));
}

void TestOrbites::phasesFromReset()
{
    TForm1 form;
    QVERIFY(open(form));
    testkit::click(&form, kFreeArea);
    platform::Canvas* canvas = form.canvas();

    QMap<qsizetype, int> ticksWithCalls;
    QString restingLowDot;
    QString restingTransferDot;
    for (int n = 1; n <= 420; ++n) {
        const double low = form.lowOrbitAngle();
        const double earth = form.earthAngle();
        const double geo = form.geoAngle();
        const double phase = form.transferPhase();
        const QString at = QStringLiteral("tick %1").arg(n);
        QVERIFY2(form.Timer1->tick(), qPrintable(at));
        const QStringList calls = canvas->takeRecord();
        ++ticksWithCalls[calls.size()];

        QVERIFY2(calls.size() >= 4, qPrintable(at));
        QCOMPARE(calls[0], kEarthDisc);
        QCOMPARE(calls[1], lowDot(low));
        QCOMPARE(calls[2], equatorDot(earth));
        QCOMPARE(calls[3], kPole);
        // The Earth turns by 0.01 a tick in every phase.
        QVERIFY2(std::abs(form.earthAngle() - 0.01 * n) < 1e-9, qPrintable(at));

        if (n <= 39) {
            // Low orbit: -1.5, -1.3, ..., 6.1, with the transfer held at its start.
            QVERIFY2(calls.size() == 4, qPrintable(at));
            QVERIFY2(std::abs(low - (-1.5 + 0.2 * (n - 1))) < 1e-9, qPrintable(at));
            QCOMPARE(form.transferPhase(), 0.1);
        } else if (n <= 364) {
            // Transfer: the satellite's dot, from the phase at the start of the tick.
            QVERIFY2(calls.size() == 5, qPrintable(at));
            QCOMPARE(calls[4], transferDot(phase));
            QVERIFY2(phase < 9.36, qPrintable(at));
            QCOMPARE(form.geoAngle(), 1.5);
        } else {
            // Geostationary: the dot on the big circle, then the transfer dot at rest.
            QVERIFY2(calls.size() == 6, qPrintable(at));
            QCOMPARE(calls[4], geoDot(geo));
            QVERIFY2(std::abs(geo - (1.5 + 0.01 * (n - 365))) < 1e-9, qPrintable(at));
            QCOMPARE(form.transferPhase(), phase);
            // The satellite and the equator point keep their angle between them.
            QVERIFY2(std::abs((earth - geo) - (3.64 - 1.5)) < 1e-9, qPrintable(at));
        }
        if (n >= 40) {
            // The low-orbit dot rests where the low orbit ended, at 6.3.
            if (restingLowDot.isEmpty())
                restingLowDot = calls[1];
            QCOMPARE(calls[1], restingLowDot);
            QVERIFY(std::abs(low - 6.3) < 1e-9);
        }
        if (n == 40)
            QCOMPARE(calls[4], QStringLiteral("Ellipse(226,140,227,142)"));
        if (n == 364) {
            // The tick that carries the phase past 9.36 puts no dot on the big circle.
            QVERIFY(phase > 9.3517 && phase < 9.3519);
            QVERIFY(form.transferPhase() > 9.3704 && form.transferPhase() < 9.3706);
        }
        if (n == 365) {
            // The first geostationary dot, at the bottom of the big circle.
            QCOMPARE(geo, 1.5);
            QCOMPARE(calls[4], QStringLiteral("Ellipse(196,300,197,302)"));
            restingTransferDot = calls[5];
        }
        if (n > 365)
            QCOMPARE(calls[5], restingTransferDot);
    }
    QCOMPARE(restingLowDot, QStringLiteral("Ellipse(226,150,227,152)"));
    QCOMPARE(ticksWithCalls, (QMap<qsizetype, int>{{4, 39}, {5, 325}, {6, 56}}));
}

void TestOrbites::orbitsOnScreen()
{
    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(runTicks(form, 700));
    const platform::TraceLayer& trace = form.trace();
    const QImage shown = testkit::screen(&form);

    // Every red pixel lies on one of the three orbits, taking each dot's box centre
    // (half a pixel right and one pixel down of its corner), and each orbit has some.
    auto near = [](double x, double y, double cx, double cy, double rx, double ry) {
        const double ex = (x - cx) / rx, ey = (y - cy) / ry;
        return std::abs(std::hypot(ex, ey) - 1) * std::min(rx, ry) < 3;
    };
    int low = 0, geo = 0, transfer = 0, red = 0;
    for (int y = 0; y < 316; ++y) {
        for (int x = 0; x < form.width(); ++x) {
            if (!testkit::isRed(trace.pixel(x, y)))
                continue;
            ++red;
            QVERIFY2(testkit::isRed(shown.pixelColor(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            const double px = x + 0.5, py = y + 0.5;
            const bool onLow = near(px, py, 200.5, 151, 26, 26);
            const bool onGeo = near(px, py, 200.5, 151, 150, 150);
            const bool onTransfer = near(px, py, 201.5, 211, 40, 90);
            QVERIFY2(onLow || onGeo || onTransfer,
                     qPrintable(QStringLiteral("stray red pixel at %1,%2").arg(x).arg(y)));
            low += onLow ? 1 : 0;
            geo += onGeo ? 1 : 0;
            transfer += onTransfer ? 1 : 0;
        }
    }
    QVERIFY(low > 0 && geo > 0 && transfer > 0);
    // The transfer orbit's far end lies on the geostationary circle, 150 pixels
    // below the centre; its near end grazes the low orbit.
    QVERIFY(testkit::countColour(trace, QRect(196, 298, 10, 6), clRed) > 0);
    // The top of the transfer ellipse reaches into Edit1's area.
    QVERIFY(testkit::countColour(trace, form.Edit1->geometry(), clRed) > 0);

    // The disc hides the equator point's old places, even where a dot reached past
    // its rim: lime shows only at the pole and at the current point, 20 pixels out.
    const double a = form.earthAngle() - 0.01 - 1.7;
    const QPointF equator(200.5 + 20 * std::cos(a), 151 + 20 * std::sin(a));
    int lime = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 170; x < 230; ++x) {
            if (!testkit::sameColour(trace.pixel(x, y), clLime))
                continue;
            ++lime;
            const bool atPole = std::hypot(x + 0.5 - 200.5, y + 0.5 - 151) < 3;
            const bool atPoint = std::hypot(x + 0.5 - equator.x(), y + 0.5 - equator.y()) < 3;
            QVERIFY2(atPole || atPoint, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    QVERIFY(lime > 0);
    QVERIFY(red > 0);
}

void TestOrbites::clicksPauseAndResume_data()
{
    QTest::addColumn<QString>("target");

    QTest::newRow("on the window") << "window";
    QTest::newRow("on Label1") << "Label1";
}

void TestOrbites::clicksPauseAndResume()
{
    QFETCH(QString, target);

    TForm1 form;
    QVERIFY(open(form));
    const auto [widget, at] = spotOn(form, target);
    QVERIFY(isUnderPointer(form, {widget, at}));

    // The very first click rewinds the model and starts.
    testkit::click(widget, at);
    QVERIFY(form.Timer1->enabled());
    QVERIFY(isReset(form));
    QCOMPARE(testkit::ticks(form.Timer1, 5), 5);

    // A click while running pauses, changing nothing else.
    const double low = form.lowOrbitAngle();
    const double earth = form.earthAngle();
    form.canvas()->takeRecord();
    testkit::click(widget, at);
    QVERIFY(!form.Timer1->enabled());
    QVERIFY(!form.Timer1->tick());
    QCOMPARE(form.canvas()->takeRecord(), QStringList());
    QCOMPARE(form.lowOrbitAngle(), low);
    QCOMPARE(form.earthAngle(), earth);

    // The next click resumes where it stopped: a tick has run, so no rewind.
    testkit::click(widget, at);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.lowOrbitAngle(), low);
    QVERIFY(form.Timer1->tick());
    QCOMPARE(form.canvas()->takeRecord().value(1), lowDot(low));
    QVERIFY(std::abs(form.earthAngle() - 0.06) < 1e-9);
}

void TestOrbites::doubleClicks_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("runningAfter");

    // The first release clicks, so the double click always follows a click: a
    // running animation is paused then reset; a stopped one started then reset.
    for (const char* target : {"window", "window under Edit1", "Label1"}) {
        QTest::addRow("not yet started, %s: reset, cleared, running", target)
            << "start-up" << target << true;
        QTest::addRow("running, %s: reset, cleared, paused", target)
            << "running" << target << false;
        QTest::addRow("paused, %s: reset, cleared, running", target) << "paused" << target << true;
    }
}

void TestOrbites::doubleClicks()
{
    QFETCH(QString, state);
    QFETCH(QString, target);
    QFETCH(bool, runningAfter);

    TForm1 form;
    QVERIFY(open(form));
    if (state != "start-up") {
        QVERIFY(runTicks(form, 420));
        QVERIFY(drawnOnScreen(form) > 0);
    }
    if (state == "paused")
        testkit::click(form.Label1, {5, 5});
    QCOMPARE(form.Timer1->enabled(), state == "running");

    const auto [widget, at] = spotOn(form, target);
    QVERIFY(isUnderPointer(form, {widget, at}));
    testkit::doubleClick(widget, at);

    QCOMPARE(form.Timer1->enabled(), runningAfter);
    QVERIFY(isReset(form));
    QCOMPARE(form.started(), state != "start-up");
    // Shown again, repainted without a single dot; the explanation is put away.
    QVERIFY(form.isVisible());
    QVERIFY(form.trace().isEmpty());
    QCOMPARE(drawnOnScreen(form), 0);
    QVERIFY(!form.Edit1->isVisible());
    QVERIFY(form.Label1->isVisible());
    QCOMPARE(form.Label1->color(), clRed);

    // The next tick, whenever it comes, starts the low orbit again on a clean window.
    if (!runningAfter)
        testkit::click(&form, kFreeArea);
    QVERIFY(!form.Edit1->isVisible());
    form.canvas()->takeRecord();
    QVERIFY(form.Timer1->tick());
    QCOMPARE(form.canvas()->takeRecord(),
             (QStringList{kEarthDisc, "Ellipse(202,124,203,126)", "Ellipse(197,130,198,132)",
                          kPole}));
}

// Natively on Wayland the window is not hidden, which would let the compositor put
// it anywhere: it is repainted where it is, and the screen shows what a hide and
// show leaves.
void TestOrbites::doubleClickWhereCompositorPlacesWindow()
{
    QImage shown[2];
    for (const bool compositorPlaces : {false, true}) {
        const testkit::CompositorPlacesWindows compositor(compositorPlaces);
        TForm1 form;
        testkit::HideCounter counter;
        form.installEventFilter(&counter);
        QVERIFY(open(form));
        const QPoint where = form.pos();
        QVERIFY(runTicks(form, 420));
        QVERIFY(drawnOnScreen(form) > 0);

        testkit::doubleClick(&form, kFreeArea);
        QCOMPARE(counter.hides, compositorPlaces ? 0 : 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), where);
        QVERIFY(isReset(form));
        QVERIFY(form.trace().isEmpty());
        QCOMPARE(drawnOnScreen(form), 0);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        shown[compositorPlaces ? 1 : 0] = testkit::screen(&form);
    }
    QCOMPARE(shown[1], shown[0]);
}

void TestOrbites::heldButtonShowsExplanation_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("starts");

    QTest::newRow("left button on the window: shown, and the click starts")
        << "window" << Qt::LeftButton << true << true;
    QTest::newRow("right button on the window: shown, no click")
        << "window" << Qt::RightButton << true << false;
    QTest::newRow("middle button on the window: shown, no click")
        << "window" << Qt::MiddleButton << true << false;
    QTest::newRow("left button on Label1: not shown, the click starts")
        << "Label1" << Qt::LeftButton << false << true;
    QTest::newRow("right button on Label1: nothing")
        << "Label1" << Qt::RightButton << false << false;
    QTest::newRow("left button on Label2: nothing") << "Label2" << Qt::LeftButton << false << false;
    QTest::newRow("left button on Label3: nothing") << "Label3" << Qt::LeftButton << false << false;
    QTest::newRow("right button on Label4: nothing")
        << "Label4" << Qt::RightButton << false << false;
}

void TestOrbites::heldButtonShowsExplanation()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, shown);
    QFETCH(bool, starts);

    TForm1 form;
    QVERIFY(open(form));
    const auto [widget, at] = spotOn(form, target);
    QVERIFY(isUnderPointer(form, {widget, at}));

    testkit::press(widget, at, button);
    QCOMPARE(form.Edit1->isVisible(), shown);
    // Shown, the box does not take the keyboard: nothing can be typed into it.
    QVERIFY(!form.Edit1->lineEdit()->hasFocus());
    if (shown) {
        // The explanation in white on blue, inside its sunken border.
        const QImage box = testkit::screen(&form).copy(form.Edit1->geometry());
        QVERIFY(testkit::sameColour(box.pixelColor(120, 17), clBlue));
        QVERIFY(testkit::countColour(box, box.rect(), clBlue) > 241 * 21 / 2);
        int light = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 3; x < 200; ++x)
                light += qGray(box.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY(light > 100);
    }
    testkit::release(widget, at, button);
    QVERIFY(!form.Edit1->isVisible());
    QCOMPARE(form.Timer1->enabled(), starts);
    QCOMPARE(form.canvas()->takeRecord(), QStringList());
}

void TestOrbites::hidingEditErasesTraceUnderIt_data()
{
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("a plain click, which also pauses") << Qt::LeftButton;
    QTest::newRow("the right button held and let go") << Qt::RightButton;
}

void TestOrbites::hidingEditErasesTraceUnderIt()
{
    QFETCH(Qt::MouseButton, button);

    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(runTicks(form, 380));
    const QRect editArea = form.Edit1->geometry();
    const QRect belowEdit(0, editArea.bottom() + 1, form.width(), 316 - editArea.bottom() - 1);
    const int redUnder = testkit::countColour(form.trace(), editArea, clRed);
    const int redBelow = testkit::countColour(form.trace(), belowEdit, clRed);
    QVERIFY(redUnder > 0);
    QCOMPARE(testkit::countColour(testkit::screen(&form), editArea, clRed), redUnder);

    testkit::press(&form, kFreeArea, button);
    QVERIFY(form.Edit1->isVisible());
    // The box covers the dots; they are still held under it.
    QCOMPARE(testkit::countColour(testkit::screen(&form), editArea, clRed), 0);
    QCOMPARE(testkit::countColour(form.trace(), editArea, clRed), redUnder);

    testkit::release(&form, kFreeArea, button);
    QVERIFY(!form.Edit1->isVisible());
    QCOMPARE(form.Timer1->enabled(), button != Qt::LeftButton);
    // The window repainted the box's area: those dots are gone, the others stay.
    QCOMPARE(testkit::countColour(form.trace(), editArea, clRed), 0);
    QCOMPARE(testkit::countColour(testkit::screen(&form), editArea, clRed), 0);
    QCOMPARE(testkit::countColour(form.trace(), belowEdit, clRed), redBelow);

    // Later ticks draw only the current figures, none of which lies in that area.
    if (!form.Timer1->enabled())
        testkit::click(form.Label1, {5, 5});
    QCOMPARE(testkit::ticks(form.Timer1, 20), 20);
    QCOMPARE(testkit::countColour(form.trace(), editArea, clRed), 0);
}

void TestOrbites::hints_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the window's free area") << "window"
                                            << "pôle";
    QTest::newRow("Label1: the window's hint") << "Label1"
                                               << "pôle";
    QTest::newRow("Label3: the window's hint") << "Label3"
                                               << "pôle";
    QTest::newRow("Label4: the window's hint") << "Label4"
                                               << "pôle";
    QTest::newRow("Label2: its own hint")
        << "Label2"
        << "Sur la terre, sont représentés un pôle et un autre point";
}

void TestOrbites::hints()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);

    TForm1 form;
    QVERIFY(open(form));
    const auto [widget, at] = spotOn(form, target);
    QVERIFY(isUnderPointer(form, {widget, at}));
    QToolTip::hideText();
    // The pointer comes to rest there; the platform asks for the hint after a pause.
    QTest::mouseMove(testkit::windowOf(&form), testkit::inWindow(widget, at) + QPoint(1, 0));
    QTest::mouseMove(testkit::windowOf(&form), testkit::inWindow(widget, at));
    QTRY_COMPARE(QToolTip::text(), expected);
    QToolTip::hideText();
}

void TestOrbites::hideAndShowClearsTrace()
{
    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(runTicks(form, 60));
    QVERIFY(drawnOnScreen(form) > 0);
    const double low = form.lowOrbitAngle();
    const double phase = form.transferPhase();

    form.hide();
    QVERIFY(testkit::showAndActivate(form));
    QVERIFY(form.trace().isEmpty());
    QCOMPARE(drawnOnScreen(form), 0);
    // Only the drawing is lost: the animation goes on from where it was.
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(form.lowOrbitAngle(), low);
    QCOMPARE(form.transferPhase(), phase);
    QVERIFY(form.Label1->isVisible());

    form.canvas()->takeRecord();
    QVERIFY(form.Timer1->tick());
    const QStringList calls = form.canvas()->takeRecord();
    QCOMPARE(calls.size(), 5);
    QCOMPARE(calls.last(), transferDot(phase));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {200, 140}), clBlue));
}

void TestOrbites::icon()
{
    TForm1 form;
    QVERIFY(testkit::showAndActivate(form));
    const QIcon icon = form.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage picture = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(32, 32));

    // A red frame round a blue field, and on it a dish in white and greys.
    for (const QPoint& p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31),
                            QPoint(1, 16), QPoint(16, 30)})
        QVERIFY2(testkit::isRed(picture.pixelColor(p)),
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(testkit::sameColour(picture.pixelColor(3, 3), clBlue));
    QVERIFY(testkit::sameColour(picture.pixelColor(28, 28), clBlue));
    const QRect field(2, 2, 28, 28);
    QVERIFY(testkit::countColour(picture, field, clBlue) > 28 * 28 / 2);
    QVERIFY(testkit::countColour(picture, field, platform::clWhite) > 20);
    QVERIFY(testkit::countColour(picture, field, QColor(128, 128, 128))
                + testkit::countColour(picture, field, platform::clSilver)
            > 20);
}

void TestOrbites::clockRunsTheAnimation()
{
    // The real clock, a tick every 10 ms, from the event loop.
    TForm1 form;
    QVERIFY(testkit::showAndActivate(form));
    testkit::click(&form, kFreeArea);
    QVERIFY(form.Timer1->enabled());
    QTRY_VERIFY(form.earthAngle() >= 0.05);
    testkit::click(&form, kFreeArea);
    QVERIFY(!form.Timer1->enabled());
    const double earth = form.earthAngle();
    QTest::qWait(50);
    QCOMPARE(form.earthAngle(), earth);
}

QTEST_MAIN(TestOrbites)
#include "tst_orbites.moc"

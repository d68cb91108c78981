// The spectrograph window, created for real on the offscreen platform (or on an X
// server, see tests/CMakeLists.txt) and driven by mouse and keyboard events sent
// through its window. The clock is stepped with Timer::tick(); what is drawn is
// read from the window canvas's record, its trace and the composed screen image.

#include "testkit.h"

#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/fpmode.h>
#include <platform/drawing/tracelayer.h>
#include <platform/widgets/label.h>

#include <QFontInfo>
#include <QTest>
#include <cmath>

using spectrographe::TForm1;

namespace {

const QString kTitle = QStringLiteral("Particules dans un champ magnétique B")
    + QString(27, QLatin1Char(' ')) + QStringLiteral("Orvik");

// A point of the window's own surface, clear of every label.
const QPoint kBackground(420, 120);

// Ticks of a first run: the straight run, then both half-circles; from tick 131
// on nothing is drawn.
constexpr int kFirstRunTicks = 130;

QStringList lineCalls(int x)
{
    return {QStringLiteral("MoveTo(0,50)"), QStringLiteral("LineTo(%1,50)").arg(x)};
}

QString box(int x1, int y1, int x2, int y2)
{
    return QStringLiteral("Ellipse(%1,%2,%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
}

// The dot of a particle on a circle around (cx, cy) at angle `angle`, worked out in
// plain double arithmetic, which lands on the same pixels.
QString dotAt(int cx, int cy, double radius, double angle)
{
    const double dx = radius * std::cos(angle);
    const double dy = radius * std::sin(angle);
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return box(round(cx + dx), round(cy + dy), round(cx + 2 + dx), round(cy + 2 + dy));
}

// Counts the activation events the form raises, and still runs its handler.
struct ActivationCounter {
    int count = 0;

    explicit ActivationCounter(TForm1& form)
    {
        form.onActivate = [this, &form](QObject* sender) {
            ++count;
            form.FormActivate(sender);
        };
    }
};

// Shows the window as the program does and takes the clock away from the event loop.
bool open(TForm1& form)
{
    return testkit::open<spectrographe::Driver>(form);
}

QWidget* target(TForm1& form, const QString& where)
{
    if (where == QLatin1String("Label5"))
        return form.Label5;
    if (where == QLatin1String("Label6"))
        return form.Label6;
    return &form;
}

QPoint pointOn(TForm1& form, const QString& where)
{
    return where == QLatin1String("window") ? kBackground : target(form, where)->rect().center();
}

void click(TForm1& form, const QString& where = QStringLiteral("window"))
{
    testkit::click(target(form, where), pointOn(form, where));
}

void doubleClick(TForm1& form, const QString& where = QStringLiteral("window"))
{
    testkit::doubleClick(target(form, where), pointOn(form, where));
    // On a real X server the window comes back asynchronously after being hidden.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Delivers `count` ticks and forgets what they drew.
void tickAway(TForm1& form, int count)
{
    QCOMPARE(testkit::ticks(form.Timer1, count), count);
    form.canvas()->takeRecord();
}

// What the next tick draws.
QStringList nextTick(TForm1& form)
{
    if (!form.Timer1->tick())
        return {QStringLiteral("no tick")};
    return form.canvas()->takeRecord();
}

// Red pixels on screen away from the source label, which turns red itself.
int redOnScreen(TForm1& form)
{
    const QImage shown = testkit::screen(&form);
    return testkit::countColour(shown, shown.rect(), platform::clRed)
        - testkit::countColour(shown, form.Label5->geometry(), platform::clRed);
}

// A point inside the source label, right of its text.
QPoint inSource(TForm1& form)
{
    return form.Label5->geometry().topRight() + QPoint(-1, 1);
}

} // namespace

class TestSpectrographe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpState();
    void labelsAsLaidOut_data();
    void labelsAsLaidOut();

    void runDrawsEveryPhase_data();
    void runDrawsEveryPhase();
    void runOnScreen();
    void clickPausesAndResumes();
    void clickWhenFinishedReplaysOnClearedWindow_data();
    void clickWhenFinishedReplaysOnClearedWindow();

    void doubleClicks_data();
    void doubleClicks();
    void clearingWhereCompositorPlacesWindow_data();
    void clearingWhereCompositorPlacesWindow();
    void activationRaisedOnce();
    void windowNotActiveAtStartIsActivatedByFirstClick();

    void labelsWithoutHandlersSwallowClicks_data();
    void labelsWithoutHandlersSwallowClicks();
    void keysDoNothing_data();
    void keysDoNothing();
    void clockRunsTheAnimation();
};

void TestSpectrographe::initTestCase()
{
    platform::setFloatingPointMode();
    platform::prepareApplication();
}

void TestSpectrographe::startUpState()
{
    TForm1 form;
    // The layout asks for the window to be shown as soon as it is made.
    QVERIFY(form.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), kTitle);
    QCOMPARE(form.size(), QSize(440, 274));
    QCOMPARE(form.minimumSize(), QSize(440, 274));
    QCOMPARE(form.maximumSize(), QSize(440, 274));
    QCOMPARE(form.outerPos(), QPoint(4, 26));
    QCOMPARE(form.borderStyle(), platform::Form::bsDialog);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.keyPreview());
    QVERIFY(testkit::sameColour(form.color(), platform::clBtnFace()));
    QVERIFY(testkit::sameColour(form.fontColor(), platform::clWindowText()));
    const QFontInfo face(form.font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), 11);
    QVERIFY(!face.bold() && !face.italic());

    // The program's own icon, a grey cog wheel on a transparent ground.
    const QImage icon(QStringLiteral(":/MAINICON"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(testkit::isTransparent(icon.pixelColor(0, 0)));
    QVERIFY(testkit::sameColour(icon.pixelColor(16, 5), platform::clSilver));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));

    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(form.Timer1->interval(), 5);
    QVERIFY(form.trace().isEmpty());
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, kBackground), platform::clBtnFace()));
}

void TestSpectrographe::labelsAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("bold");

    const QColor none;
    QTest::newRow("Label1: title line, bold")
        << "Label1" << QPoint(0, 5)
        << "  Particules différentes , de même vitesse , dans un champ  uniforme   " << none
        << true;
    QTest::newRow("Label2: green mark under the field's entry")
        << "Label2" << QPoint(219, 59) << "" << platform::clGreen << false;
    QTest::newRow("Label3") << "Label3" << QPoint(352, 168) << "  Champ B " << none << false;
    QTest::newRow("Label4") << "Label4" << QPoint(46, 165)
                            << (QStringLiteral(" Champ nul") + QString(22, QLatin1Char(' '))
                                + "Détecteur  ")
                            << none << false;
    QTest::newRow("Label5: the source, green, bold")
        << "Label5" << QPoint(-3, 53) << " Source " << platform::clGreen << true;
    QTest::newRow("Label6") << "Label6" << QPoint(7, 22) << "Marche - arrêt : cliquez !" << none
                            << false;
}

void TestSpectrographe::labelsAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QPoint, pos);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QFETCH(bool, bold);

    TForm1 form;
    QVERIFY(open(form));
    auto* label = form.findChild<platform::Label*>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), pos);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->height(), 13);
    if (caption.isEmpty())
        QCOMPARE(label->width(), 3);
    QVERIFY(label->isVisible());
    QCOMPARE(QFontInfo(label->font()).bold(), bold);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
    if (bold)
        QVERIFY(testkit::sameColour(label->fontColor(), platform::clBlack));
    if (background.isValid()) {
        QVERIFY(testkit::sameColour(label->color(), background));
        // Inside the label, clear of its text: the label's own background.
        const QPoint inside = label->geometry().topLeft() + QPoint(label->width() - 1, 1);
        QVERIFY(testkit::sameColour(testkit::screenPixel(&form, inside), background));
    } else {
        QVERIFY(!label->color().isValid());
    }
}

void TestSpectrographe::runDrawsEveryPhase_data()
{
    QTest::addColumn<bool>("replay");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("lineTicks");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("inWindowTick");

    // From 0 the run ends at x = 230 on tick 101: a hundred steps of 0.1 stay just
    // below 10. From 1.4 it starts 42 pixels further on.
    QTest::newRow("first run, from 0") << false << 0.0 << 101 << -70 << 25;
    QTest::newRow("replay after the end, from 1.4") << true << 1.4 << 87 << -28 << 11;
}

void TestSpectrographe::runDrawsEveryPhase()
{
    QFETCH(bool, replay);
    QFETCH(double, start);
    QFETCH(int, lineTicks);
    QFETCH(int, firstX);
    QFETCH(int, inWindowTick);

    TForm1 form;
    QVERIFY(open(form));
    click(form);
    if (replay) {
        tickAway(form, kFirstRunTicks + 5);
        click(form);
        QVERIFY(form.Timer1->enabled());
    }
    QVERIFY(form.Timer1->enabled());

    double progress = start;
    QStringList largeDots, smallDots;
    QList<int> largeTicks, smallTicks;
    int lastLineX = 0;
    int firstInWindow = -1;
    for (int tick = 1; tick <= lineTicks + 40; ++tick) {
        const QString at = QStringLiteral("tick %1").arg(tick);
        const QStringList calls = nextTick(form);
        if (tick <= lineTicks) {
            const int x = firstX + 3 * (tick - 1);
            QVERIFY2(calls == lineCalls(x), qPrintable(at + ": " + calls.join(' ')));
            lastLineX = x;
            if (x > 0 && firstInWindow < 0)
                firstInWindow = tick;
        } else if (!calls.isEmpty()) {
            QVERIFY2(calls.size() <= 2, qPrintable(at));
            QCOMPARE(calls.first(), dotAt(220, 150, 100, progress - 5));
            largeDots << calls.first();
            largeTicks << tick;
            if (calls.size() == 2) {
                QCOMPARE(calls.last(), dotAt(220, 100, 50, 2 * (progress - 1.3)));
                smallDots << calls.last();
                smallTicks << tick;
            }
        }
        progress += 0.1;
    }
    QCOMPARE(lastLineX, 230);
    QCOMPARE(firstInWindow, inWindowTick);
    // Both circles start on the very tick after the straight run and go on one dot
    // a tick, the small one for 16 ticks, the large one for 29.
    auto span = [](int first, int count) {
        QList<int> ticks;
        for (int k = 0; k < count; ++k)
            ticks << first + k;
        return ticks;
    };
    QCOMPARE(largeTicks, span(lineTicks + 1, 29));
    QCOMPARE(smallTicks, span(lineTicks + 1, 16));
    QCOMPARE(largeDots.first(), box(258, 57, 260, 59));
    QCOMPARE(largeDots.last(), box(215, 250, 217, 252));
    QCOMPARE(smallDots.first(), box(236, 53, 238, 55));
    QCOMPARE(smallDots.last(), box(211, 149, 213, 151));
    QVERIFY(testkit::sameColour(form.Label5->color(), platform::clRed));
    // Finished: the timer runs on and its ticks draw nothing.
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(nextTick(form), QStringList());
}

void TestSpectrographe::runOnScreen()
{
    TForm1 form;
    QVERIFY(open(form));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, inSource(form)), platform::clGreen));

    click(form);
    tickAway(form, 1);
    // The source label turns red at the first tick, before anything is in sight.
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, inSource(form))));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {10, 50}), platform::clBtnFace()));

    tickAway(form, kFirstRunTicks);
    const platform::TraceLayer& trace = form.trace();
    // The source path along y = 50, two pixels thick, up to its end at x = 230.
    for (int x = 0; x < 230; x += 23)
        QVERIFY2(testkit::isRed(trace.pixel(x, 50)), qPrintable(QString::number(x)));
    QVERIFY(testkit::isTransparent(trace.pixel(236, 50)));
    QCOMPARE(testkit::countColour(trace, {100, 45, 1, 11}, platform::clRed), 2);
    // The first and last dots of each circle.
    for (QPoint dot : {QPoint(258, 57), QPoint(215, 250), QPoint(236, 53), QPoint(211, 149)})
        QVERIFY2(testkit::isRed(trace.pixel(dot.x(), dot.y())),
                 qPrintable(QStringLiteral("%1,%2").arg(dot.x()).arg(dot.y())));
    // Inside the circles and beyond the last dots nothing is drawn.
    QVERIFY(testkit::isTransparent(trace.pixel(220, 150)));
    QVERIFY(testkit::isTransparent(trace.pixel(200, 250)));
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, {258, 57})));
    QVERIFY(testkit::isRed(testkit::screenPixel(&form, {150, 50})));
    // The green mark below the entry point stays green.
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, {220, 68}), platform::clGreen));
}

void TestSpectrographe::clickPausesAndResumes()
{
    TForm1 form;
    QVERIFY(open(form));
    click(form, QStringLiteral("Label6"));
    tickAway(form, 40);

    click(form);
    QVERIFY(!form.Timer1->enabled());
    QCOMPARE(nextTick(form), QStringList{"no tick"});

    // Resumed where it stood: tick 41 of the run.
    click(form, QStringLiteral("Label5"));
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(nextTick(form), lineCalls(-70 + 3 * 40));

    // A pause among the dots resumes among them too.
    tickAway(form, 70);
    click(form);
    QVERIFY(!form.Timer1->enabled());
    click(form);
    QCOMPARE(nextTick(form),
             (QStringList{dotAt(220, 150, 100, 11.1 - 5), dotAt(220, 100, 50, 2 * (11.1 - 1.3))}));
}

void TestSpectrographe::clickWhenFinishedReplaysOnClearedWindow_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("replays");

    // The last dot is drawn at tick 130; up to then a click only pauses.
    QTest::newRow("before the last dot: pauses") << kFirstRunTicks - 1 << false;
    QTest::newRow("right after the last dot: replays") << kFirstRunTicks << true;
    QTest::newRow("long after the end: replays") << kFirstRunTicks + 20 << true;
}

void TestSpectrographe::clickWhenFinishedReplaysOnClearedWindow()
{
    QFETCH(int, ticks);
    QFETCH(bool, replays);

    TForm1 form;
    QVERIFY(open(form));
    click(form);
    tickAway(form, ticks);
    const int drawn = redOnScreen(form);
    QVERIFY(drawn > 0);

    click(form);
    QVERIFY(form.isVisible());
    QVERIFY(testkit::sameColour(form.Label5->color(), platform::clRed));
    if (!replays) {
        QVERIFY(!form.Timer1->enabled());
        QCOMPARE(redOnScreen(form), drawn);
        click(form);
        QCOMPARE(nextTick(form), (QStringList{dotAt(220, 150, 100, 12.9 - 5)}));
        return;
    }
    // Cleared at once, before any tick, and running again from 1.4.
    QVERIFY(form.trace().isEmpty());
    QCOMPARE(redOnScreen(form), 0);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(nextTick(form), lineCalls(-28));
}

void TestSpectrographe::doubleClicks_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("runningAfter");
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QStringList>("afterPause");

    // `then` is what the animation draws next: the next tick if the double click
    // left the timer running, else the first tick after one more click. By then a
    // tick has made the run resumable again: `afterPause` is what the tick after a
    // pause and a resume draws.
    const QStringList fromSource = lineCalls(-70);
    const QStringList fromReplay = lineCalls(-28);
    const QStringList goesOn = lineCalls(-70 + 3 * 30);
    const QStringList dotsGoOn{dotAt(220, 150, 100, 11.0 - 5),
                               dotAt(220, 100, 50, 2 * (11.0 - 1.3))};
    const QStringList dotsGoOnAfter{dotAt(220, 150, 100, 11.1 - 5),
                                    dotAt(220, 100, 50, 2 * (11.1 - 1.3))};
    for (const QString where : {"window", "Label5", "Label6"}) {
        const QByteArray on = " on " + where.toLatin1();
        QTest::newRow(QByteArray("not started: runs from 0" + on).constData())
            << "not started" << where << true << fromSource << lineCalls(-67);
        QTest::newRow(QByteArray("running: paused, next click rewinds to 1.4" + on).constData())
            << "running" << where << false << fromReplay << lineCalls(-25);
        QTest::newRow(QByteArray("paused: resumes where it stood" + on).constData())
            << "paused" << where << true << goesOn << lineCalls(-70 + 3 * 31);
        QTest::newRow(QByteArray("finished: replays from 1.4" + on).constData())
            << "finished" << where << true << fromReplay << lineCalls(-25);
    }
    QTest::newRow("paused among the dots: resumes there")
        << "paused on dots"
        << "window" << true << dotsGoOn << dotsGoOnAfter;
    QTest::newRow("running among the dots: next click rewinds to 1.4")
        << "running on dots"
        << "window" << false << fromReplay << lineCalls(-25);
}

void TestSpectrographe::doubleClicks()
{
    QFETCH(QString, state);
    QFETCH(QString, where);
    QFETCH(bool, runningAfter);
    QFETCH(QStringList, then);
    QFETCH(QStringList, afterPause);

    TForm1 form;
    QVERIFY(open(form));
    const bool onDots = state.endsWith(QLatin1String("on dots"));
    if (state != QLatin1String("not started")) {
        click(form);
        tickAway(form, onDots ? 110 : state == QLatin1String("finished") ? kFirstRunTicks + 3 : 30);
    }
    if (state.startsWith(QLatin1String("paused")))
        click(form);
    const bool drawn = !form.trace().isEmpty();
    QCOMPARE(drawn, state != QLatin1String("not started"));

    doubleClick(form, where);

    QVERIFY(form.isVisible());
    QVERIFY(form.trace().isEmpty());
    QCOMPARE(redOnScreen(form), 0);
    // The source label keeps its colour.
    QVERIFY(testkit::sameColour(form.Label5->color(), drawn ? platform::clRed : platform::clGreen));
    QVERIFY(testkit::sameColour(testkit::screenPixel(&form, inSource(form)), form.Label5->color()));
    QCOMPARE(form.Timer1->enabled(), runningAfter);
    QCOMPARE(form.canvas()->takeRecord(), QStringList());
    if (!runningAfter) {
        QCOMPARE(nextTick(form), QStringList{"no tick"});
        click(form);
        QVERIFY(form.Timer1->enabled());
    }
    QCOMPARE(nextTick(form), then);

    click(form);
    QVERIFY(!form.Timer1->enabled());
    click(form);
    QCOMPARE(nextTick(form), afterPause);
}

void TestSpectrographe::clearingWhereCompositorPlacesWindow_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("double click during the run") << "double click";
    QTest::newRow("click once the run is complete: replay") << "replay";
}

// Natively on Wayland the window is not hidden, which would let the compositor put
// it anywhere: it is repainted where it is, and the screen shows what a hide and
// show leaves; the activation is not raised again.
void TestSpectrographe::clearingWhereCompositorPlacesWindow()
{
    QFETCH(QString, gesture);
    QImage shown[2];
    for (const bool compositorPlaces : {false, true}) {
        const testkit::CompositorPlacesWindows compositor(compositorPlaces);
        TForm1 form;
        ActivationCounter activations(form);
        testkit::HideCounter counter;
        form.installEventFilter(&counter);
        QVERIFY(open(form));
        const QPoint where = form.pos();
        click(form);
        tickAway(form, gesture == "replay" ? 130 : 60);
        QVERIFY(redOnScreen(form) > 0);

        if (gesture == "replay")
            click(form);
        else
            doubleClick(form);
        QCOMPARE(counter.hides, compositorPlaces ? 0 : 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), where);
        QVERIFY(form.trace().isEmpty());
        QCOMPARE(redOnScreen(form), 0);
        QCOMPARE(activations.count, 1);
        shown[compositorPlaces ? 1 : 0] = testkit::screen(&form);
    }
    QCOMPARE(shown[1], shown[0]);
}

void TestSpectrographe::activationRaisedOnce()
{
    TForm1 form;
    ActivationCounter activations(form);
    QVERIFY(open(form));
    QCOMPARE(activations.count, 1);

    // Hidden and shown by a double click, by a replay, and by hand: never again.
    click(form);
    tickAway(form, 20);
    doubleClick(form);
    click(form);
    tickAway(form, kFirstRunTicks);
    click(form);
    QVERIFY(form.Timer1->enabled());
    form.hide();
    QVERIFY(testkit::showAndActivate(form));
    QCOMPARE(activations.count, 1);

    // Had the window's return raised it, the double click's rewind would be lost
    // and the run would go on from where it stood instead of from 1.4.
    tickAway(form, 10);
    doubleClick(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations.count, 1);
    QVERIFY(!form.Timer1->enabled());
    click(form);
    QCOMPARE(nextTick(form), lineCalls(-28));
    QCOMPARE(activations.count, 1);
}

void TestSpectrographe::windowNotActiveAtStartIsActivatedByFirstClick()
{
    TForm1 form;
    ActivationCounter activations(form);
    testkit::ActivationSwallower swallower;
    form.installEventFilter(&swallower);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    spectrographe::Driver driver(form);
    testkit::takeClock(driver);
    QCOMPARE(activations.count, 0);

    // Activation comes with the first click, before the click: the first run starts
    // from 0, not from 1.4.
    click(form, QStringLiteral("Label5"));
    QCOMPARE(activations.count, 1);
    QVERIFY(form.Timer1->enabled());
    QCOMPARE(nextTick(form), lineCalls(-70));
    click(form);
    click(form);
    QCOMPARE(activations.count, 1);
    QCOMPARE(nextTick(form), lineCalls(-67));
}

void TestSpectrographe::labelsWithoutHandlersSwallowClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Label1") << "Label1";
    QTest::newRow("Label2") << "Label2";
    QTest::newRow("Label3") << "Label3";
    QTest::newRow("Label4") << "Label4";
}

void TestSpectrographe::labelsWithoutHandlersSwallowClicks()
{
    QFETCH(QString, name);

    TForm1 form;
    QVERIFY(open(form));
    auto* label = form.findChild<platform::Label*>(name);
    QVERIFY(label);
    const QPoint at = label->rect().center();

    testkit::click(label, at);
    QVERIFY(!form.Timer1->enabled());
    click(form);
    tickAway(form, 30);
    testkit::click(label, at);
    QVERIFY(form.Timer1->enabled());
    testkit::doubleClick(label, at);
    QVERIFY(form.Timer1->enabled());
    QVERIFY(!form.trace().isEmpty());
    QCOMPARE(nextTick(form), lineCalls(-70 + 3 * 30));
}

void TestSpectrographe::keysDoNothing_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("while stopped") << false;
    QTest::newRow("while running") << true;
}

void TestSpectrographe::keysDoNothing()
{
    QFETCH(bool, running);

    TForm1 form;
    QVERIFY(open(form));
    if (running) {
        click(form);
        tickAway(form, 30);
    }
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_F1})
        testkit::key(&form, key);
    QVERIFY(form.isVisible());
    QCOMPARE(form.Timer1->enabled(), running);
    QCOMPARE(form.canvas()->takeRecord(), QStringList());
    QCOMPARE(form.trace().isEmpty(), !running);
    if (running)
        QCOMPARE(nextTick(form), lineCalls(-70 + 3 * 30));
}

void TestSpectrographe::clockRunsTheAnimation()
{
    TForm1 form;
    QVERIFY(testkit::showAndActivate(form));
    click(form);
    // The 5 ms clock draws the straight run out to the field's edge, then the dots.
    QTRY_VERIFY_WITH_TIMEOUT(testkit::isRed(form.trace().pixel(215, 250)), 20000);
    QVERIFY(testkit::isRed(form.trace().pixel(200, 50)));
    // Finished, the clock still runs; a click clears the window and replays.
    QVERIFY(form.Timer1->enabled());
    click(form);
    QVERIFY(form.trace().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(testkit::isRed(form.trace().pixel(100, 50)), 20000);
}

QTEST_MAIN(TestSpectrographe)
#include "tst_spectrographe.moc"

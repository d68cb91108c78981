// The classroom keys and options on the programs' real windows, on the offscreen
// platform: the paces, the single step while paused, the enlarged and full-screen
// window taking clicks as the window shown as it is, the trace kept across a change
// of scale and drawn again sharp at the new one, the help, and the keys left to the
// focused control. The window's pictures (Ctrl+C, Ctrl+S) are tst_pictures', the
// command line's reading tests/platform/classroom/tst_commandline's, and the
// executables' start tst_startup's. CTest gives it an offscreen screen of
// 1920 x 1080 (tests/common/offscreen-1920x1080.json).

#include "lesson.h"
#include "testkit.h"

#include "demos.h"

#include <platform/classroom/classroom.h>
#include <platform/core/timer.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/colors.h>
#include <platform/drawing/tracelayer.h>
#include <platform/drawing/tracelayer_p.h>
#include <platform/widgets/form.h>

#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <functional>

using platform::Classroom;
using platform::ClassroomOptions;
using platform::Pace;
using platform::ProgramKind;
using testkit::differingPixels;
using testkit::Lesson;

namespace {

// The calls each of the first `count` ticks draws, taken tick by tick.
class TickRecorder {
public:
    TickRecorder(platform::Demonstration& demo, int count)
        : m_demo(demo)
        , m_count(count)
    {
        m_original = demo.timer().onTimer;
        demo.timer().onTimer = [this](QObject* sender) {
            m_demo.canvas().takeRecord();
            m_original(sender);
            if (m_ticks.size() < m_count)
                m_ticks.append(m_demo.canvas().takeRecord().join(QLatin1Char(' ')));
        };
    }
    ~TickRecorder() { m_demo.timer().onTimer = m_original; }
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    const QStringList& ticks() const { return m_ticks; }
    bool done() const { return m_ticks.size() >= m_count; }

private:
    platform::Demonstration& m_demo;
    int m_count;
    platform::NotifyEvent m_original;
    QStringList m_ticks;
};

// What a user sees of a program's state after an action: the model in words, the
// clock, how often the program hid its window since `hidden` times, and what the next
// tick draws.
QString stateOf(platform::Demonstration& demo, int hidden = 0)
{
    demo.canvas().takeRecord();
    const QString before = QStringLiteral("%1 | clock %2 | hidden %3")
                               .arg(demo.state())
                               .arg(demo.timer().enabled())
                               .arg(demo.form().hideCount() - hidden);
    demo.timer().tick();
    return before + QStringLiteral(" | tick: ") + demo.canvas().takeRecord().join(QLatin1Char(' '));
}

// The device pixel of the stage whose centre lies in the logical pixel `at` of the
// form: its first one or, with `last`, its last one.
QPoint devicePixel(QGraphicsView* stage, QPoint at, bool last)
{
    const QTransform toView = stage->viewportTransform();
    if (!last) {
        const QPointF corner = toView.map(QPointF(at));
        return {static_cast<int>(std::floor(corner.x() - 0.5)) + 1,
                static_cast<int>(std::floor(corner.y() - 0.5)) + 1};
    }
    const QPointF end = toView.map(QPointF(at) + QPointF(1, 1));
    return {static_cast<int>(std::ceil(end.x() - 0.5)) - 1,
            static_cast<int>(std::ceil(end.y() - 0.5)) - 1};
}

// The click that pauses a running program, as its user makes it.
platform::Spot pauseSpot(platform::Demonstration& demo)
{
    if (demo.name() == QLatin1String("cyclotron"))
        return {demo.form().findChild<QWidget*>(QStringLiteral("Label5")), QPoint(10, 6)};
    return demo.startSpot();
}

// Starts a lesson's run as its user does, and delivers `ticks` ticks of it.
void play(Lesson& lesson, int ticks)
{
    testkit::click(lesson.demo->startSpot());
    testkit::ticks(&lesson.demo->timer(), ticks);
}

int drawnPixels(const QImage& trace)
{
    int n = 0;
    for (int y = 0; y < trace.height(); ++y)
        for (int x = 0; x < trace.width(); ++x)
            n += qAlpha(trace.pixel(x, y)) != 0 ? 1 : 0;
    return n;
}

// The drawn pixels of a program's trace that its window, shown as it is, does not
// show: those under a windowed control aside, which lies above the drawings.
int tracedButNotShown(platform::Demonstration& demo)
{
    QWidget& form = demo.form();
    QWidget& surface = demo.surface();
    const QImage screen = testkit::screen(&form);
    auto covered = [&](QPoint at) {
        for (QWidget* w = form.childAt(at); w != nullptr && w != &form; w = w->parentWidget()) {
            if (w == &surface)
                return false;
            if (w->property("windowed").toBool())
                return true;
        }
        return false;
    };
    int missing = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const QColor drawn = demo.trace().pixel(x, y);
            const QPoint at = surface.mapTo(&form, QPoint(x, y));
            if (!testkit::isTransparent(drawn) && !covered(at)
                && !testkit::sameColour(screen.pixelColor(at), drawn))
                ++missing;
        }
    }
    return missing;
}

} // namespace

class TestClassroom : public QObject {
    Q_OBJECT

private slots:
    void sameTraceAtEveryPace_data();
    void sameTraceAtEveryPace();
    void paceFromCommandLineSurvivesRestart_data();
    void paceFromCommandLineSurvivesRestart();
    void noticeWipesNoTrace();
    void stepWhilePaused_data();
    void stepWhilePaused();
    void enlargedWindowTakesClicksAsTheNormalOne_data();
    void enlargedWindowTakesClicksAsTheNormalOne();
    void fullScreenKeysKeepTheRunGoing();
    void scaleChangesKeepTheTrace_data();
    void scaleChangesKeepTheTrace();
    void wipedPartStaysWipedAtEveryScale();
    void keysLeaveControlsTheirOwn();
    void zoomHeldToTheScreen_data();
    void zoomHeldToTheScreen();
    void helpLists();
    void helpOpensOverTheWindowShown_data();
    void helpOpensOverTheWindowShown();
    void launcherHasOnlyTheWindowKeys();
};

void TestClassroom::sameTraceAtEveryPace_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("ticks");
    // Enough ticks to reach each program's drawings, few enough that the slow pace,
    // on the real clock, takes a few seconds at most.
    QTest::newRow("globerond") << "globerond" << 2;
    QTest::newRow("orbites") << "orbites" << 45;
    QTest::newRow("spectrographe") << "spectrographe" << 110;
    QTest::newRow("cyclotron") << "cyclotron" << 7;
}

void TestClassroom::sameTraceAtEveryPace()
{
    QFETCH(QString, program);
    QFETCH(int, ticks);

    QList<QStringList> traces;
    const QList<QList<Qt::Key>> keys{{Qt::Key_Minus}, {}, {Qt::Key_Plus}};
    const QList<int> factors{4, 1, 0};
    for (int k = 0; k < keys.size(); ++k) {
        Lesson lesson(program, false);
        QVERIFY(lesson.open());
        for (Qt::Key key : keys[k])
            lesson.key(key);
        platform::Timer& timer = lesson.demo->timer();
        const int interval = timer.interval();
        // The clock waits four times, once or half as long between its ticks (an odd
        // interval, which has no half in milliseconds, brings two ticks at a time).
        if (factors[k] == 4)
            QCOMPARE(timer.clockInterval(), 4 * interval);
        else if (factors[k] == 1)
            QCOMPARE(timer.clockInterval(), interval);
        else if (interval % 2 == 0)
            QCOMPARE(timer.clockInterval(), interval / 2);
        else
            QCOMPARE(timer.clockInterval() * 2 / timer.ticksPerDelivery(), interval);

        // The ticks counted are those of the run the click starts (the cyclotron's
        // clock ticks before it, idle, as many times as the pace allows).
        testkit::click(lesson.demo->startSpot());
        TickRecorder recorder(*lesson.demo, ticks);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.done(), 20000);
        traces.append(recorder.ticks());
    }
    QCOMPARE(traces[0], traces[1]);
    QCOMPARE(traces[2], traces[1]);
    QVERIFY(!traces[1].join(QString()).isEmpty());
}

void TestClassroom::paceFromCommandLineSurvivesRestart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("speed");
    QTest::newRow("globerond, slow") << "globerond"
                                     << "slow";
    QTest::newRow("orbites, fast") << "orbites"
                                   << "fast";
    QTest::newRow("spectrographe, slow") << "spectrographe"
                                         << "slow";
    QTest::newRow("cyclotron, fast") << "cyclotron"
                                     << "fast";
}

void TestClassroom::paceFromCommandLineSurvivesRestart()
{
    QFETCH(QString, program);
    QFETCH(QString, speed);
    const platform::CommandLine line =
        platform::readCommandLine({program, QStringLiteral("--speed"), speed}, program,
                                  ProgramKind::Animation);
    QVERIFY(line.proceed);
    Lesson lesson(program);
    QVERIFY(lesson.open(line.options));
    platform::Timer& timer = lesson.demo->timer();
    const Pace expected = speed == QLatin1String("slow") ? Pace::Slow : Pace::Fast;
    QCOMPARE(timer.pace(), expected);
    const int paced = timer.clockInterval();
    QVERIFY(paced != timer.interval());

    // The program's own clicks start, stop and start the run again, hiding and
    // showing its window where it does; the pace stays.
    testkit::click(lesson.demo->startSpot());
    testkit::ticks(&timer, 3);
    testkit::click(pauseSpot(*lesson.demo));
    testkit::click(lesson.demo->startSpot());
    testkit::ticks(&timer, 3);
    QVERIFY(timer.enabled());
    QCOMPARE(timer.pace(), expected);
    QCOMPARE(timer.clockInterval(), paced);
}

void TestClassroom::noticeWipesNoTrace()
{
    // The spectrograph's half-circles reach down to where the notice shows.
    Lesson lesson(QStringLiteral("spectrographe"));
    QVERIFY(lesson.open());
    testkit::click(lesson.demo->startSpot());
    testkit::ticks(&lesson.demo->timer(), 130);
    const QImage before = lesson.demo->trace().image().copy();

    lesson.key(Qt::Key_Minus);
    QLabel* notice = lesson.classroom.notice();
    QVERIFY(notice != nullptr);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Vitesse : lente (× 1/4)"));
    QCOMPARE(lesson.demo->timer().pace(), Pace::Slow);
    lesson.key(Qt::Key_Plus);
    QCOMPARE(notice->text(), QStringLiteral("Vitesse : normale"));
    lesson.key(Qt::Key_F8);
    QCOMPARE(notice->text(), QStringLiteral("Vitesse : rapide (× 2)"));
    lesson.key(Qt::Key_F8);
    QCOMPARE(lesson.demo->timer().pace(), Pace::Fast);

    // It goes by itself, and the drawings under it stay, on screen too.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 5000);
    QCOMPARE(differingPixels(lesson.demo->trace().image(), before), 0);
    const QRect area = notice->geometry();
    const QImage screen = testkit::screen(&lesson.demo->form());
    int traced = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!testkit::isTransparent(lesson.demo->trace().pixel(x, y))) {
                ++traced;
                QVERIFY(
                    testkit::sameColour(screen.pixelColor(x, y), lesson.demo->trace().pixel(x, y)));
            }
    QVERIFY2(traced > 0, "the notice lay over no drawing");
}

void TestClassroom::stepWhilePaused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Qt::Key>("stepKey");
    QTest::newRow("globerond, Page Down") << "globerond" << 4 << Qt::Key_PageDown;
    QTest::newRow("globerond, Right") << "globerond" << 4 << Qt::Key_Right;
    QTest::newRow("orbites, Page Down") << "orbites" << 50 << Qt::Key_PageDown;
    QTest::newRow("orbites, Right") << "orbites" << 50 << Qt::Key_Right;
    QTest::newRow("spectrographe, Page Down") << "spectrographe" << 105 << Qt::Key_PageDown;
    QTest::newRow("cyclotron, Page Down") << "cyclotron" << 8 << Qt::Key_PageDown;
}

void TestClassroom::stepWhilePaused()
{
    QFETCH(QString, program);
    QFETCH(int, ticks);
    QFETCH(Qt::Key, stepKey);

    // One window steps; its twin resumes with the program's own click and ticks once.
    Lesson stepped(program);
    Lesson resumed(program);
    QVERIFY(stepped.open());

    // Before the first start the key does nothing.
    const QString idle = stepped.demo->state();
    stepped.demo->canvas().takeRecord();
    stepped.key(stepKey);
    QVERIFY(stepped.demo->canvas().takeRecord().isEmpty());
    QCOMPARE(stepped.demo->state(), idle);
    QVERIFY(!stepped.demo->paused());

    testkit::click(stepped.demo->startSpot());
    testkit::ticks(&stepped.demo->timer(), ticks);
    testkit::click(pauseSpot(*stepped.demo));
    QVERIFY(stepped.demo->paused());
    stepped.demo->canvas().takeRecord();
    stepped.key(stepKey);
    const QStringList step = stepped.demo->canvas().takeRecord();
    QVERIFY(!step.isEmpty());
    QVERIFY(!stepped.demo->timer().enabled());
    QVERIFY(stepped.demo->paused());
    const QString afterStep = stepped.demo->state();
    stepped.demo->form().hide();

    QVERIFY(resumed.open());
    testkit::click(resumed.demo->startSpot());
    testkit::ticks(&resumed.demo->timer(), ticks);
    testkit::click(pauseSpot(*resumed.demo));
    testkit::click(pauseSpot(*resumed.demo));
    resumed.demo->canvas().takeRecord();
    QCOMPARE(testkit::ticks(&resumed.demo->timer(), 1), 1);
    QCOMPARE(step, resumed.demo->canvas().takeRecord());
    QCOMPARE(afterStep, resumed.demo->state());
}

void TestClassroom::enlargedWindowTakesClicksAsTheNormalOne_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QList<QPoint>>("clicks");
    // Points of the form, one action each: a click, then a double click, then a
    // press held over a tick and released, turn about. Points on either side of a
    // control's edge tell a pixel from its neighbour.
    const QList<QPoint> globerond{{21, 140}, {29, 60}, {28, 60}, {29, 60}, {28, 61}, {21, 140}};
    const QList<QPoint> orbites{{40, 40}, {300, 250}, {150, 300}, {40, 40}, {88, 102}, {87, 101}};
    const QList<QPoint> spectrographe{{300, 200}, {100, 230}, {300, 200}, {20, 100}};
    const QList<QPoint> cyclotron{{126, 105}, {125, 38}, {115, 105},
                                  {116, 105}, {125, 38}, {119, 38}};
    for (bool full : {false, true}) {
        const char* how = full ? "full screen" : "zoom 2";
        QTest::addRow("globerond, %s", how) << "globerond" << full << globerond;
        QTest::addRow("orbites, %s", how) << "orbites" << full << orbites;
        QTest::addRow("spectrographe, %s", how) << "spectrographe" << full << spectrographe;
        QTest::addRow("cyclotron, %s", how) << "cyclotron" << full << cyclotron;
    }
}

void TestClassroom::enlargedWindowTakesClicksAsTheNormalOne()
{
    QFETCH(QString, program);
    QFETCH(bool, fullScreen);
    QFETCH(QList<QPoint>, clicks);

    Lesson normal(program);
    QVERIFY(normal.open());
    Lesson large(program);
    ClassroomOptions options;
    options.zoom = 2;
    options.fullScreen = fullScreen;
    QVERIFY(large.open(options));
    auto* stage = qobject_cast<QGraphicsView*>(large.classroom.stage());
    QVERIFY(stage != nullptr);
    if (fullScreen) {
        QVERIFY(large.classroom.isFullScreen());
        QVERIFY(large.classroom.scale() > 1);
    } else {
        QCOMPARE(large.classroom.scale(), 2.0);
    }
    QCOMPARE(large.demo->form().drawingScale(), large.classroom.scale());
    // A window shown as soon as it is created (the spectrograph's) was hidden once
    // to go into the stage.
    QCOMPARE(stateOf(*large.demo, large.demo->form().hideCount()),
             stateOf(*normal.demo, normal.demo->form().hideCount()));

    // The same actions on each window in turn, at matching points, and what each
    // leaves: the held press too, while it is held.
    auto play = [&](Lesson& lesson, const std::function<QPoint(QPoint, int)>& where) {
        QStringList states;
        const int hidden = lesson.demo->form().hideCount();
        QWindow* window = testkit::windowOf(lesson.window());
        for (int k = 0; k < clicks.size(); ++k) {
            const QPoint at = where(clicks[k], k);
            switch (k % 3) {
            case 0:
                QTest::mouseClick(window, Qt::LeftButton, {}, at);
                break;
            case 1:
                QTest::mouseDClick(window, Qt::LeftButton, {}, at);
                break;
            default: {
                QTest::mousePress(window, Qt::LeftButton, {}, at);
                QStringList shown;
                for (QWidget* control : lesson.demo->form().findChildren<QWidget*>())
                    if (!control->objectName().isEmpty() && control->isVisible())
                        shown << control->objectName();
                states << QStringLiteral("held: ") + stateOf(*lesson.demo, hidden)
                        + shown.join(QLatin1Char(' '));
                QTest::mouseRelease(window, Qt::LeftButton, {}, at);
                break;
            }
            }
            states << QStringLiteral("%1 at (%2,%3): ").arg(k).arg(clicks[k].x()).arg(clicks[k].y())
                    + stateOf(*lesson.demo, hidden);
        }
        return states;
    };
    const QStringList expected = play(normal, [](QPoint at, int) { return at; });
    // The first or the last device pixel of each logical pixel, in turn.
    const QStringList got =
        play(large, [&](QPoint at, int k) { return devicePixel(stage, at, k % 2 == 1); });
    QCOMPARE(got, expected);
}

void TestClassroom::fullScreenKeysKeepTheRunGoing()
{
    Lesson lesson(QStringLiteral("cyclotron"));
    QVERIFY(lesson.open());
    testkit::click(lesson.demo->startSpot());
    testkit::ticks(&lesson.demo->timer(), 10);
    const QString before = lesson.demo->state();

    lesson.key(Qt::Key_F11);
    QTRY_VERIFY(lesson.classroom.isFullScreen());
    QWidget* stage = lesson.classroom.stage();
    QVERIFY(QTest::qWaitForWindowExposed(stage));
    // The window fills the screen, the form as large as fits, at its resolution.
    QCOMPARE(stage->size(), stage->screen()->geometry().size());
    const qreal scale = lesson.classroom.scale();
    const QSize form = lesson.demo->form().size();
    QVERIFY(qFuzzyCompare(scale,
                          std::min(stage->width() / qreal(form.width()),
                                   stage->height() / qreal(form.height()))));
    QCOMPARE(lesson.demo->trace().ratio(), scale * lesson.demo->form().devicePixelRatioF());
    // The model and the clock went on across the switch.
    QVERIFY(lesson.demo->timer().enabled());
    QCOMPARE(lesson.demo->state(), before);
    testkit::ticks(&lesson.demo->timer(), 5);
    QCOMPARE(lesson.demo->state(), QStringLiteral("step 14"));

    lesson.key(Qt::Key_Escape);
    QTRY_VERIFY(lesson.classroom.stage() == nullptr);
    QVERIFY(!lesson.classroom.isFullScreen());
    QVERIFY(QTest::qWaitForWindowExposed(&lesson.demo->form()));
    QCOMPARE(lesson.demo->form().drawingScale(), 1.0);
    QCOMPARE(lesson.demo->trace().ratio(), lesson.demo->form().devicePixelRatioF());
    QVERIFY(lesson.demo->timer().enabled());
    testkit::ticks(&lesson.demo->timer(), 5);
    QCOMPARE(lesson.demo->state(), QStringLiteral("step 19"));

    // F11 twice: in and out again.
    lesson.key(Qt::Key_F11);
    QTRY_VERIFY(lesson.classroom.isFullScreen());
    lesson.key(Qt::Key_F11);
    QTRY_VERIFY(lesson.classroom.stage() == nullptr);
    QVERIFY(lesson.demo->form().isVisible());
}

void TestClassroom::scaleChangesKeepTheTrace_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("ticks");
    // Far enough into each run for dots, lines, text and pictures, whichever the
    // program draws: orbites into its geostationary orbit, the globe's whole day.
    QTest::newRow("globerond") << "globerond" << 15;
    QTest::newRow("orbites") << "orbites" << 400;
    QTest::newRow("spectrographe") << "spectrographe" << 90;
    QTest::newRow("cyclotron") << "cyclotron" << 30;
}

void TestClassroom::scaleChangesKeepTheTrace()
{
    QFETCH(QString, program);
    QFETCH(int, ticks);
    // A browser window made smaller, or a phone turned: the stage fits the form anew.
    const QSize smallerStage(1000, 640);
    // The trace of a window shown full screen from the start, after the same ticks.
    auto drawnFullScreenFromTheStart = [&](bool smaller) {
        Lesson lesson(program);
        ClassroomOptions options;
        options.fullScreen = true;
        if (!lesson.open(options))
            return QImage();
        if (smaller)
            lesson.classroom.stage()->resize(smallerStage);
        play(lesson, ticks);
        return lesson.demo->trace().image().copy();
    };

    Lesson moved(program);
    QVERIFY(moved.open());
    play(moved, ticks);
    const QImage atOne = moved.demo->trace().image().copy();
    QVERIFY(drawnPixels(atOne) > 0);

    // F11: the trace is drawn again at the full screen's resolution, exactly as the
    // window shown full screen from the start draws it.
    moved.key(Qt::Key_F11);
    QTRY_VERIFY(moved.classroom.isFullScreen());
    const QImage full = drawnFullScreenFromTheStart(false);
    QVERIFY(!full.isNull());
    QVERIFY(full.devicePixelRatio() > 2);
    QCOMPARE(moved.demo->trace().image(), full);

    const qreal fullScale = moved.classroom.scale();
    moved.classroom.stage()->resize(smallerStage);
    QTRY_VERIFY(moved.classroom.scale() < fullScale);
    const QImage smaller = drawnFullScreenFromTheStart(true);
    QCOMPARE(smaller.devicePixelRatio(), moved.classroom.scale());
    QCOMPARE(moved.demo->trace().image(), smaller);

    // The stage so resized is no longer full screen: F11 makes it so again, and once
    // more leaves it for the window as it is, with the very pixels drawn before the
    // switch, shown on the screen.
    moved.key(Qt::Key_F11);
    QTRY_VERIFY(moved.classroom.isFullScreen());
    QCOMPARE(moved.demo->trace().image(), full);
    moved.key(Qt::Key_F11);
    QTRY_VERIFY(moved.classroom.stage() == nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&moved.demo->form()));
    QCOMPARE(moved.demo->trace().image(), atOne);
    QCOMPARE(tracedButNotShown(*moved.demo), 0);

    // Hidden and shown, the window is repainted and its trace goes; no later change
    // of scale brings any of it back.
    moved.demo->form().hide();
    QVERIFY(testkit::showAndActivate(moved.demo->form()));
    QVERIFY(moved.demo->trace().isEmpty());
    QCOMPARE(platform::keptDrawings(moved.demo->trace()).drawings, std::size_t{0});
    moved.key(Qt::Key_F11);
    QTRY_VERIFY(moved.classroom.isFullScreen());
    QVERIFY(moved.demo->trace().isEmpty());
}

void TestClassroom::wipedPartStaysWipedAtEveryScale()
{
    // A held press over orbites' window shows its line of explanation, an edit box,
    // over the orbits; the release hides it, and the window is repainted there.
    const QPoint held(150, 300);
    auto pressAndRelease = [&](Lesson& lesson) {
        auto* stage = qobject_cast<QGraphicsView*>(lesson.classroom.stage());
        const QPoint at = stage ? devicePixel(stage, held, false) : held;
        QWindow* window = testkit::windowOf(lesson.window());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    };
    Lesson moved(QStringLiteral("orbites"));
    QVERIFY(moved.open());
    play(moved, 700);
    QWidget* line = moved.control("Edit1");
    const QRect area = line->geometry();
    QVERIFY(testkit::countColour(moved.demo->trace(), area, platform::clRed) > 0);
    pressAndRelease(moved);
    QVERIFY(!line->isVisible());
    QCOMPARE(testkit::countColour(moved.demo->trace(), area, platform::clRed), 0);

    // Full screen: the dots it wiped, whole or in part, stay wiped, and the pixels are
    // those of a window full screen from the start that went through the same.
    moved.key(Qt::Key_F11);
    QTRY_VERIFY(moved.classroom.isFullScreen());
    Lesson direct(QStringLiteral("orbites"));
    ClassroomOptions options;
    options.fullScreen = true;
    QVERIFY(direct.open(options));
    play(direct, 700);
    pressAndRelease(direct);
    QVERIFY(!direct.control("Edit1")->isVisible());
    QCOMPARE(moved.demo->trace().image(), direct.demo->trace().image());
    QCOMPARE(testkit::countColour(moved.demo->trace(), area, platform::clRed), 0);
    QVERIFY(platform::keptDrawings(moved.demo->trace()).wipes > 0);
}

void TestClassroom::keysLeaveControlsTheirOwn()
{
    // The cyclotron's edit box, with the focus, takes characters and arrows; the
    // classroom keys that collide have stand-ins that reach the window.
    Lesson cyclotron(QStringLiteral("cyclotron"));
    QVERIFY(cyclotron.open());
    testkit::ticks(&cyclotron.demo->timer(), 1);
    auto* edit = cyclotron.demo->form().findChild<QLineEdit*>();
    QVERIFY(edit != nullptr && edit->isVisible());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("12"));
    edit->setCursorPosition(0);
    cyclotron.key(Qt::Key_Minus);
    cyclotron.key(Qt::Key_Plus);
    cyclotron.key(Qt::Key_Right);
    QCOMPARE(edit->text(), QStringLiteral("-+12"));
    QCOMPARE(edit->cursorPosition(), 3);
    QCOMPARE(cyclotron.demo->timer().pace(), Pace::Normal);
    cyclotron.key(Qt::Key_F7);
    QCOMPARE(cyclotron.demo->timer().pace(), Pace::Slow);
    cyclotron.key(Qt::Key_F8);
    cyclotron.key(Qt::Key_F8);
    QCOMPARE(cyclotron.demo->timer().pace(), Pace::Fast);
    QCOMPARE(edit->text(), QStringLiteral("-+12"));

    // A run paused while the edit box has the focus steps with Page Down.
    testkit::click(cyclotron.demo->startSpot());
    testkit::ticks(&cyclotron.demo->timer(), 3);
    testkit::click(pauseSpot(*cyclotron.demo));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    cyclotron.key(Qt::Key_Right);
    QCOMPARE(cyclotron.demo->state(), QStringLiteral("step 2"));
    cyclotron.key(Qt::Key_PageDown);
    QCOMPARE(cyclotron.demo->state(), QStringLiteral("step 3"));
    // Ctrl+C copies the selected text, and the window's picture when none is.
    QGuiApplication::clipboard()->clear();
    edit->selectAll();
    cyclotron.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    edit->deselect();
    cyclotron.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), cyclotron.demo->form().size());
    cyclotron.demo->form().hide();

    // The globe's button keeps Space, Enter and its letter, and the classroom keys
    // reach the window while it has the focus.
    Lesson globe(QStringLiteral("globerond"));
    QVERIFY(globe.open());
    QWidget* button = globe.control("WorldButton");
    QTRY_VERIFY(button->hasFocus());
    globe.key(Qt::Key_Space);
    QVERIFY(globe.demo->timer().enabled());
    globe.key(Qt::Key_Minus);
    QCOMPARE(globe.demo->timer().pace(), Pace::Slow);
    testkit::ticks(&globe.demo->timer(), 2);
    globe.key(Qt::Key_Return);
    QVERIFY(!globe.demo->timer().enabled());
    QVERIFY(globe.demo->paused());
    globe.key(Qt::Key_PageDown);
    QCOMPARE(globe.demo->state(), QStringLiteral(" t= 180min"));
    globe.key(Qt::Key_D, Qt::AltModifier);
    QVERIFY(globe.demo->timer().enabled());
    QVERIFY(button->hasFocus());

    // The same through the full-screen window, whose focus is the embedded button.
    globe.key(Qt::Key_F11);
    QTRY_VERIFY(globe.classroom.isFullScreen());
    QVERIFY(QTest::qWaitForWindowActive(globe.classroom.stage()));
    globe.key(Qt::Key_Space);
    QVERIFY(!globe.demo->timer().enabled());
    globe.key(Qt::Key_PageDown);
    QCOMPARE(globe.demo->state(), QStringLiteral(" t= 180min"));
    globe.key(Qt::Key_Plus);
    QCOMPARE(globe.demo->timer().pace(), Pace::Normal);
}

void TestClassroom::zoomHeldToTheScreen_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("fits");
    // Too large for a screen of 1080 pixels, or of 768.
    QTest::newRow("cyclotron at 4") << "cyclotron" << 4.0 << false;
    QTest::newRow("orbites at 4") << "orbites" << 4.0 << false;
    QTest::newRow("spectrographe at 4") << "spectrographe" << 4.0 << false;
    QTest::newRow("globerond at 1.5, which fits") << "globerond" << 1.5 << true;
}

void TestClassroom::zoomHeldToTheScreen()
{
    QFETCH(QString, program);
    QFETCH(qreal, zoom);
    QFETCH(bool, fits);
    Lesson lesson(program);
    platform::Form& form = lesson.demo->form();
    // A form placed near the bottom right corner, as a stored layout may have it.
    const QRect room = form.screen()->availableGeometry();
    form.move(room.right() - 100, room.bottom() - 100);
    ClassroomOptions options;
    options.zoom = zoom;
    QVERIFY(lesson.open(options));
    QWidget* stage = lesson.classroom.stage();
    QVERIFY(stage != nullptr);
    const QRect window = stage->frameGeometry();
    // Whole on the screen, frame included.
    QVERIFY2(room.contains(window),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())
                            .arg(room.width())
                            .arg(room.height())));
    const qreal scale = lesson.classroom.scale();
    if (fits) {
        QCOMPARE(scale, zoom);
        return;
    }
    // At the largest scale that fits: one side takes the screen, frame aside.
    QVERIFY2(scale < zoom && scale >= 1.0, qPrintable(QString::number(scale)));
    QVERIFY(room.width() - window.width() < 40 || room.height() - window.height() < 40);
    // The form fills the window at that scale, and is drawn at it.
    const QSize client = stage->size();
    QVERIFY2(
        std::abs(client.width() - form.width() * scale) <= 1
            && std::abs(client.height() - form.height() * scale) <= 1,
        qPrintable(
            QStringLiteral("%1x%2 at %3").arg(client.width()).arg(client.height()).arg(scale)));
    QCOMPARE(form.drawingScale(), scale);
}

void TestClassroom::helpLists()
{
    Lesson lesson(QStringLiteral("orbites"));
    QVERIFY(lesson.open());
    QVERIFY(lesson.classroom.helpWindow() == nullptr);
    lesson.key(Qt::Key_F1);
    QTRY_VERIFY(lesson.classroom.helpWindow() != nullptr
                && lesson.classroom.helpWindow()->isVisible());
    auto* text = lesson.classroom.helpWindow()->findChild<QLabel*>();
    QVERIFY(text != nullptr);
    for (const char* word : {"F11", "Échap", "F7", "F8", "Page suivante", "Flèche droite", "Ctrl+C",
                             "Ctrl+S", "F1", "--zoom", "--fullscreen", "--speed"})
        QVERIFY2(text->text().contains(QString::fromUtf8(word)), word);
    // The cyclotron's edit box is the cyclotron's alone: orbites' help says nothing of it.
    QVERIFY(!text->text().contains(QStringLiteral("zone de saisie")));
    // A window of its own: the program's window keeps its place and its drawings.
    QVERIFY(lesson.classroom.helpWindow()->isWindow());
    QVERIFY(lesson.demo->form().isVisible());
}

void TestClassroom::helpOpensOverTheWindowShown_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("globerond as it is") << "globerond" << 1.0 << false;
    QTest::newRow("cyclotron at zoom 2.5") << "cyclotron" << 2.5 << false;
    QTest::newRow("orbites in full screen") << "orbites" << 1.0 << true;
    QTest::newRow("spectrographe in full screen, zoom 2") << "spectrographe" << 2.0 << true;
}

// Where the help stands: a window transient for the one shown, whole on the screen
// and active, or, over a full-screen window, drawn whole inside it.
QString helpPlaceFault(QWidget* help, QWidget* shown, bool fullScreen)
{
    if (!help->isVisible())
        return QStringLiteral("hidden");
    if (fullScreen) {
        if (help->isWindow() || help->parentWidget() != shown)
            return QStringLiteral("not inside the full-screen window");
        if (!shown->rect().contains(help->geometry()))
            return QStringLiteral("not whole inside the window");
        return {};
    }
    if (help->windowHandle() == nullptr
        || help->windowHandle()->transientParent() != shown->windowHandle())
        return QStringLiteral("not transient for the window shown");
    if (!shown->screen()->availableGeometry().contains(help->frameGeometry()))
        return QStringLiteral("not whole on the screen");
    if (QApplication::activeWindow() != help)
        return QStringLiteral("not active");
    return {};
}

void TestClassroom::helpOpensOverTheWindowShown()
{
    QFETCH(QString, program);
    QFETCH(qreal, zoom);
    QFETCH(bool, fullScreen);
    Lesson lesson(program);
    ClassroomOptions options;
    options.zoom = zoom;
    options.fullScreen = fullScreen;
    QVERIFY(lesson.open(options));
    QWidget* shown = lesson.window();
    QCOMPARE(lesson.classroom.isFullScreen(), fullScreen);

    lesson.key(Qt::Key_F1);
    QTRY_VERIFY(lesson.classroom.helpWindow() != nullptr);
    QWidget* help = lesson.classroom.helpWindow();
    QTRY_COMPARE(helpPlaceFault(help, shown, fullScreen), QString());

    // Escape closes it and the program's window has the keys again, still in full
    // screen if it was.
    QTest::keyClick(help->isWindow() ? help->windowHandle() : testkit::windowOf(shown),
                    Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), shown);
    QCOMPARE(lesson.classroom.isFullScreen(), fullScreen);
    lesson.key(Qt::Key_F7);
    QCOMPARE(lesson.demo->timer().pace(), Pace::Slow);

    // Opened again and the window switched under it, it follows the window shown.
    lesson.key(Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    lesson.classroom.setFullScreen(!fullScreen);
    QTRY_COMPARE(helpPlaceFault(help, lesson.window(), !fullScreen), QString());
}

void TestClassroom::launcherHasOnlyTheWindowKeys()
{
    // The launcher's window, as the launcher starts it: with a zoom, F11 and F1.
    const platform::CommandLine line =
        platform::readCommandLine({QStringLiteral("lanceval"), QStringLiteral("--zoom=1.5")},
                                  QStringLiteral("lanceval"), ProgramKind::Launcher);
    QVERIFY(line.proceed);
    QCOMPARE(line.options.zoom, 1.5);
    platform::Form form;
    form.resize(200, 100);
    Classroom classroom(form, ProgramKind::Launcher);
    classroom.show(line.options);
    QVERIFY(classroom.stage() != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(classroom.stage()));
    QCOMPARE(classroom.scale(), 1.5);
    QCOMPARE(classroom.stage()->size(), QSize(300, 150));
    // The launcher's file dialog comes up over the enlarged window, not inside it.
    QCOMPARE(platform::desktopWindow(&form), classroom.stage());
    QTest::keyClick(classroom.stage()->windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(classroom.isFullScreen());
    QTest::keyClick(classroom.stage()->windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(!classroom.isFullScreen());
    QCOMPARE(classroom.scale(), 1.5);
    QTest::keyClick(classroom.stage()->windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(classroom.helpWindow() != nullptr);
    auto* text = classroom.helpWindow()->findChild<QLabel*>();
    QVERIFY(text->text().contains(QStringLiteral("F11")));
    QVERIFY(!text->text().contains(QStringLiteral("--speed")));
    QVERIFY(!text->text().contains(QStringLiteral("Ctrl+C")));
}

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"

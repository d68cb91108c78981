// The timer: nothing while it is disabled, ticks stepped by hand and from the event
// loop, a handler that switches its own timer off, and the hand-driven mode that
// tests and tools use.

#include "testkit.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/core/timer_p.h>
#include <platform/drawing/fpmode.h>

#include <QTest>

using namespace platform;

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void disabledTimerDeliversNothing();
    void enabledTimerTicksFromEventLoop();
    void handDrivenTimerTicksOnlyWhenAsked_data();
    void handDrivenTimerTicksOnlyWhenAsked();
    void paceSetsTheClock_data();
    void paceSetsTheClock();
    void fastOddIntervalTicksInPairs();
    void stepRunsOnlyWhileOff();
};

void TestTimer::initTestCase()
{
    setFloatingPointMode();
    prepareApplication();
}

void TestTimer::disabledTimerDeliversNothing()
{
    Timer timer;
    int count = 0;
    timer.onTimer = [&](QObject* sender) {
        QCOMPARE(sender, &timer);
        ++count;
    };
    QVERIFY(timer.enabled());
    QCOMPARE(timer.interval(), 1000);
    timer.setEnabled(false);
    QVERIFY(!timer.tick());
    QCOMPARE(testkit::ticks(&timer, 3), 0);
    QCOMPARE(count, 0);

    timer.setEnabled(true);
    QVERIFY(timer.tick());
    QCOMPARE(count, 1);

    // A handler that switches its timer off ends the ticks.
    timer.onTimer = [&](QObject*) {
        if (++count == 3)
            timer.setEnabled(false);
    };
    QCOMPARE(testkit::ticks(&timer, 5), 2);
    QCOMPARE(count, 3);
    QVERIFY(!timer.enabled());
}

void TestTimer::enabledTimerTicksFromEventLoop()
{
    Timer timer;
    timer.setEnabled(false);
    int count = 0;
    timer.onTimer = [&](QObject*) { ++count; };
    timer.setInterval(5);
    QCoreApplication::processEvents();
    QCOMPARE(count, 0);

    timer.setEnabled(true);
    QTRY_VERIFY(count >= 3);

    // Switched off from its own handler.
    timer.onTimer = [&](QObject*) {
        ++count;
        timer.setEnabled(false);
    };
    QTRY_VERIFY(!timer.enabled());
    QVERIFY(!timer.tick());
}

void TestTimer::handDrivenTimerTicksOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("runningWhenTaken");
    QTest::newRow("taken while running") << true;
    QTest::newRow("taken while off, then enabled") << false;
}

// Once driven by hand, an enabled timer with a short interval never ticks from the
// event loop, keeps its interval, and still ticks exactly once per tick() while it
// is enabled and not at all while it is off.
void TestTimer::handDrivenTimerTicksOnlyWhenAsked()
{
    QFETCH(bool, runningWhenTaken);
    Timer timer;
    int count = 0;
    timer.onTimer = [&](QObject*) { ++count; };
    timer.setInterval(2);
    timer.setEnabled(runningWhenTaken);
    driveByHand(timer);
    timer.setEnabled(true);
    timer.setInterval(1);
    QTest::qWait(50);
    QCOMPARE(count, 0);
    QCOMPARE(timer.interval(), 1);

    QCOMPARE(testkit::ticks(&timer, 3), 3);
    QCOMPARE(count, 3);
    timer.setEnabled(false);
    QVERIFY(!timer.tick());
    QCOMPARE(count, 3);
}

void TestTimer::paceSetsTheClock_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("pace");
    QTest::addColumn<int>("clockInterval");
    QTest::addColumn<int>("ticksPerDelivery");
    const int slow = static_cast<int>(Pace::Slow);
    const int normal = static_cast<int>(Pace::Normal);
    const int fast = static_cast<int>(Pace::Fast);
    QTest::newRow("300 ms, slow") << 300 << slow << 1200 << 1;
    QTest::newRow("300 ms, normal") << 300 << normal << 300 << 1;
    QTest::newRow("300 ms, fast") << 300 << fast << 150 << 1;
    QTest::newRow("5 ms, slow") << 5 << slow << 20 << 1;
    QTest::newRow("5 ms, fast: two ticks every 5 ms") << 5 << fast << 5 << 2;
    QTest::newRow("1 ms, fast") << 1 << fast << 1 << 2;
}

// The pace changes how often the clock delivers, never the interval the program set.
void TestTimer::paceSetsTheClock()
{
    QFETCH(int, interval);
    QFETCH(int, pace);
    QFETCH(int, clockInterval);
    QFETCH(int, ticksPerDelivery);
    Timer timer;
    timer.setInterval(interval);
    QCOMPARE(timer.pace(), Pace::Normal);
    timer.setPace(static_cast<Pace>(pace));
    QCOMPARE(timer.interval(), interval);
    QCOMPARE(timer.clockInterval(), clockInterval);
    QCOMPARE(timer.ticksPerDelivery(), ticksPerDelivery);
    // The program's own settings keep the pace. (Doubled, an odd interval is even,
    // and a fast clock then halves it instead of bringing two ticks at a time.)
    timer.setEnabled(false);
    timer.setInterval(interval * 2);
    timer.setEnabled(true);
    QCOMPARE(timer.pace(), static_cast<Pace>(pace));
    QCOMPARE(timer.clockInterval(), clockInterval * 2 / (interval % 2 == 0 ? 1 : ticksPerDelivery));
}

void TestTimer::fastOddIntervalTicksInPairs()
{
    Timer timer;
    timer.setEnabled(false);
    timer.setInterval(5);
    timer.setPace(Pace::Fast);
    int count = 0;
    timer.onTimer = [&](QObject*) { ++count; };
    timer.setEnabled(true);
    QTRY_VERIFY(count >= 4);
    timer.setEnabled(false);
    // Each delivery brings two ticks.
    QCOMPARE(count % 2, 0);

    // A handler that switches its timer off ends the pair there.
    count = 0;
    timer.onTimer = [&](QObject*) {
        ++count;
        timer.setEnabled(false);
    };
    timer.setEnabled(true);
    QTRY_VERIFY(!timer.enabled());
    QTest::qWait(30);
    QCOMPARE(count, 1);
}

void TestTimer::stepRunsOnlyWhileOff()
{
    Timer timer;
    int count = 0;
    timer.onTimer = [&](QObject* sender) {
        QCOMPARE(sender, &timer);
        ++count;
    };
    driveByHand(timer);
    QVERIFY(timer.enabled());
    QVERIFY(!timer.step());
    QCOMPARE(count, 0);
    timer.setEnabled(false);
    QVERIFY(timer.step());
    QVERIFY(timer.step());
    QCOMPARE(count, 2);
    QVERIFY(!timer.enabled());
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"

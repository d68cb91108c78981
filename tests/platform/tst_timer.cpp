// The timer: nothing while it is disabled, ticks stepped by hand and from the event
// loop, a handler that switches its own timer off, and the hand-driven mode that
// tests and tools use.

#include "testkit.h"

#include <platform/app.h>
#include <platform/fpmode.h>
#include <platform/timer.h>
#include <platform/timer_p.h>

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

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"

// The timer: nothing while it is disabled, ticks stepped by hand and from the event
// loop, and a handler that switches its own timer off.

#include "testkit.h"

#include <platform/app.h>
#include <platform/fpmode.h>
#include <platform/timer.h>

#include <QtTest>

using namespace platform;

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void disabledTimerDeliversNothing();
    void enabledTimerTicksFromEventLoop();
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

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"

#pragma once

#include "platform/core/events.h"

#include <QObject>
#include <QTimer>

namespace platform {

// How fast a timer ticks compared with its interval: a quarter of the rate, the rate
// itself, or twice the rate. The tick handler still advances its model by one fixed
// step per tick, so an animation draws the same figures at every pace, only sooner
// or later.
enum class Pace { Slow, Normal, Fast };

// A pace's word, as --speed and a page's ?speed= spell it.
inline const char* paceWord(Pace pace)
{
    switch (pace) {
    case Pace::Slow:
        return "slow";
    case Pace::Fast:
        return "fast";
    case Pace::Normal:
        break;
    }
    return "normal";
}

// A clock that raises its tick handler every `interval` milliseconds while it is
// enabled. Ticks are messages of the GUI thread's loop, so a tick never overlaps
// another handler. Enabling a running timer changes nothing; changing the interval
// of a running one starts its period again.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    NotifyEvent onTimer;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    // Delivers one tick now, as the loop would, if the timer is enabled. Lets tests
    // and tools step an animation without waiting for the clock. Returns whether
    // a tick was delivered.
    bool tick();

    // The pace of the clock; Normal unless a user asked for another.
    Pace pace() const { return m_pace; }
    void setPace(Pace pace);

    // How long the clock waits between two of its deliveries at the current pace,
    // and how many ticks each delivery brings: twice as fast halves an even interval
    // and brings two ticks at a time for an odd one (5 ms has no half in whole ms).
    int clockInterval() const;
    int ticksPerDelivery() const;

    // Raises the tick handler once while the timer is disabled: a paused animation
    // shown step by step. Returns whether the handler ran.
    bool step();

private:
    friend void driveByHand(Timer& timer);

    void sync();

    QTimer m_clock;
    bool m_enabled = true;
    int m_interval = 1000;
    bool m_byHand = false;
    Pace m_pace = Pace::Normal;
};

} // namespace platform

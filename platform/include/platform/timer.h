#pragma once

#include "platform/mouse.h"

#include <QObject>
#include <QTimer>

namespace platform {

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

private:
    friend void driveByHand(Timer& timer);

    void sync();

    QTimer m_clock;
    bool m_enabled = true;
    int m_interval = 1000;
    bool m_byHand = false;
};

} // namespace platform

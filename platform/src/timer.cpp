#include "platform/timer.h"

#include "platform/timer_p.h"

namespace platform {

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, [this] { tick(); });
    sync();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    sync();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    m_clock.stop();
    sync();
}

void driveByHand(Timer& timer)
{
    timer.m_byHand = true;
    timer.sync();
}

void Timer::sync()
{
    if (m_enabled && m_interval > 0 && !m_byHand) {
        if (!m_clock.isActive())
            m_clock.start(m_interval);
    } else {
        m_clock.stop();
    }
}

bool Timer::tick()
{
    if (!m_enabled)
        return false;
    if (onTimer)
        onTimer(this);
    return true;
}

} // namespace platform

#include "platform/core/timer.h"

#include "platform/core/timer_p.h"

namespace platform {

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        // A tick that switches the timer off ends the delivery.
        const int count = ticksPerDelivery();
        for (int k = 0; k < count; ++k) {
            if (!tick())
                break;
        }
    });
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

void Timer::setPace(Pace pace)
{
    if (pace == m_pace)
        return;
    m_pace = pace;
    m_clock.stop();
    sync();
}

int Timer::clockInterval() const
{
    switch (m_pace) {
    case Pace::Slow:
        return m_interval * 4;
    case Pace::Fast:
        return m_interval % 2 == 0 ? m_interval / 2 : m_interval;
    case Pace::Normal:
        break;
    }
    return m_interval;
}

int Timer::ticksPerDelivery() const
{
    return m_pace == Pace::Fast && m_interval % 2 != 0 ? 2 : 1;
}

bool Timer::step()
{
    if (m_enabled || !onTimer)
        return false;
    onTimer(this);
    return true;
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
            m_clock.start(clockInterval());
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

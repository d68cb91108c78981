#pragma once

// Start-up measurement, opt-in. With ORVIK_FIRST_FRAME set in its environment, a
// program writes one line, "first-frame <nanoseconds>", read from the monotonic
// clock just after its main window has been painted for the first time, and then
// ends. The benchmark that started it subtracts the moment it started the process.
// This piece is header-only and needs nothing but Qt, so that a bare Qt program can
// be timed by the very same code.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

class FirstFrameReporter : public QObject {
public:
    explicit FirstFrameReporter(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == m_window) {
                m_seen = true;
                // The paint event is delivered before the window's surface is
                // flushed to the screen; the clock is read once the loop has
                // finished both.
                QTimer::singleShot(0, this, [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("first-frame %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_seen = false;
};

// Arms the report for `window` when the environment asks for it. Call it before the
// window is first shown.
inline void reportFirstFrameWhenAsked(QWidget* window)
{
    const char* asked = std::getenv("ORVIK_FIRST_FRAME");
    if (asked == nullptr || *asked == '\0')
        return;
    QCoreApplication::instance()->installEventFilter(new FirstFrameReporter(window));
}

} // namespace platform

#include "measure.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <sys/resource.h>

namespace bench {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double loopShare(double seconds)
{
    using Clock = std::chrono::steady_clock;
    const double cpu0 = cpuSeconds();
    const Clock::time_point wall0 = Clock::now();
    QEventLoop loop;
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    stop.start(static_cast<int>(seconds * 1000));
    loop.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    return (cpuSeconds() - cpu0) / wall;
}

double floorShare(int interval, double seconds)
{
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.setInterval(interval);
    QObject::connect(&bare, &QTimer::timeout, [] {});
    bare.start();
    return loopShare(seconds);
}

} // namespace bench

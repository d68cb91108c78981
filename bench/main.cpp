// The benchmarks of the animation programs, one program per run:
//   bench_animation PROGRAM tick N       N ticks of the shown window, each timed with its repaint
//   bench_animation PROGRAM cpu SECONDS  the real clock and loop: processor share and real period
//   bench_animation PROGRAM endurance N  N ticks without a window; memory stays flat
// Each mode prints one row of a Markdown table.

#include "demos.h"
#include "endurance.h"
#include "measure.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/core/timer.h>
#include <platform/core/timer_p.h>
#include <platform/drawing/fpmode.h>
#include <platform/widgets/form.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// The value below which a fraction q of the sorted samples lie.
double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at =
        static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)));
    return values[at];
}

// Counts the paint events that reach the window, to show each timed tick really
// repainted what it drew.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One tick as the loop runs it: the handler, its drawing into the back buffer,
// then the repaint of the changed rectangles that the drawing asked for. Kept out
// of line so that an instruction counter can collect exactly this.
extern "C" __attribute__((noinline)) void bench_measured_tick(platform::Timer* timer)
{
    timer->tick();
    QCoreApplication::processEvents();
}

// The processor time this thread has used: unlike the wall clock, it does not run
// on while other processes of a busy machine have the processor.
double threadCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

bool open(platform::Demonstration& animation)
{
    return testkit::showAndActivate(animation.form());
}

// Starts a run with the real click and waits until the window is back on screen,
// since a restart may hide and show it.
bool startRun(platform::Demonstration& animation)
{
    const platform::Spot spot = animation.startSpot();
    testkit::click(spot.widget, spot.at);
    const bool shown = QTest::qWaitForWindowExposed(&animation.form());
    QCoreApplication::processEvents();
    return shown;
}

int tickBench(platform::Demonstration& animation, long count)
{
    if (!open(animation))
        return 1;
    platform::driveByHand(animation.timer());
    PaintCounter painted;
    QApplication::instance()->installEventFilter(&painted);

    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(count));
    std::vector<double> cpuCosts;
    cpuCosts.reserve(static_cast<std::size_t>(count));
    std::vector<double> firsts;
    int runs = 0;
    long tickPaints = 0;
    bool first = true;
    if (!startRun(animation))
        return 1;
    ++runs;
    while (static_cast<long>(costs.size()) < count) {
        if (animation.runEnded()) {
            if (!startRun(animation))
                return 1;
            ++runs;
            first = true;
        }
        const long paintsBefore = painted.paints;
        const double cpu0 = threadCpuMicros();
        const Clock::time_point t0 = Clock::now();
        bench_measured_tick(&animation.timer());
        const double cost = micros(Clock::now() - t0);
        cpuCosts.push_back(threadCpuMicros() - cpu0);
        tickPaints += painted.paints - paintsBefore;
        costs.push_back(cost);
        if (first)
            firsts.push_back(cost);
        first = false;
    }
    QApplication::instance()->removeEventFilter(&painted);
    // The process's very first tick makes the trace's image and the first glyphs;
    // it is shown on its own.
    std::printf(
        "| %s | %.0f | %ld | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n",
        qPrintable(animation.name()), animation.form().devicePixelRatioF(), count, runs,
        static_cast<double>(tickPaints) / static_cast<double>(count), quantile(costs, 0.5),
        quantile(costs, 0.99), *std::max_element(costs.begin() + 1, costs.end()),
        quantile(cpuCosts, 0.5), *std::max_element(cpuCosts.begin() + 1, cpuCosts.end()),
        costs.front(), quantile(firsts, 0.5));
    return 0;
}

int cpuBench(platform::Demonstration& animation, double seconds)
{
    if (!open(animation))
        return 1;
    // The floor: the same loop, the window shown and idle, woken by a bare timer of
    // the same interval and kind whose handler does nothing. What is above it is
    // the program's own work.
    const double floor = bench::floorShare(animation.timer().interval(), seconds);

    // The real clock at the program's own interval; each tick's moment is noted
    // before the program's handler runs.
    std::vector<Clock::time_point> moments;
    moments.reserve(100000);
    platform::NotifyEvent handler = animation.timer().onTimer;
    animation.timer().onTimer = [&moments, handler](QObject* sender) {
        moments.push_back(Clock::now());
        handler(sender);
    };
    const platform::Spot spot = animation.startSpot();
    testkit::click(spot.widget, spot.at);
    const double share = bench::loopShare(seconds);

    std::vector<double> periods;
    for (std::size_t k = 1; k < moments.size(); ++k)
        periods.push_back(micros(moments[k] - moments[k - 1]) / 1000.0);
    std::printf("| %s | %d | %zu | %.2f | %.2f | %.3f | %.3f | %.3f | %.3f | %.3f |\n",
                qPrintable(animation.name()), animation.timer().interval(), moments.size(),
                100.0 * share, 100.0 * floor, quantile(periods, 0.5), quantile(periods, 0.1),
                quantile(periods, 0.9),
                periods.empty() ? 0.0 : *std::min_element(periods.begin(), periods.end()),
                periods.empty() ? 0.0 : *std::max_element(periods.begin(), periods.end()));
    return 0;
}

int enduranceBench(platform::Demonstration& animation, long ticks)
{
    const bench::EnduranceReport r = bench::runEndurance(animation, ticks, ticks / 10);
    std::printf(
        "| %s | %ld | %d | %.1f | %ld | %ld | %ld | %+ld | %d -> %d | %ld -> %ld -> %ld%s | "
        "%.0f / %.0f | %.1f | %s | %s |\n",
        qPrintable(animation.name()), r.ticks, r.runs, r.seconds, r.rssWarmKiB, r.rssPeakKiB,
        r.rssEndKiB, r.growthKiB(), r.objectsWarm, r.objectsEnd, r.keptWarm, r.keptMost, r.keptEnd,
        r.keptFlattened ? " (filled up)" : "", r.keptKiBEnd, r.keptHeapKiB, r.redrawMs,
        qPrintable(r.state), r.flat() ? "flat" : "GROWS");
    return r.flat() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM tick|cpu|endurance COUNT\n", argv[0]);
        return 2;
    }
    platform::setFloatingPointMode();
    QApplication application(argc, argv);
    platform::prepareApplication();
    auto animation = demos::create(QString::fromLocal8Bit(argv[1]));
    if (!animation) {
        std::fprintf(stderr, "%s: unknown program %s\n", argv[0], argv[1]);
        return 2;
    }
    const char* mode = argv[2];
    if (std::strcmp(mode, "tick") == 0)
        return tickBench(*animation, std::max(2L, std::atol(argv[3])));
    if (std::strcmp(mode, "cpu") == 0)
        return cpuBench(*animation, std::atof(argv[3]));
    if (std::strcmp(mode, "endurance") == 0)
        return enduranceBench(*animation, std::atol(argv[3]));
    std::fprintf(stderr, "%s: unknown mode %s\n", argv[0], mode);
    return 2;
}

// A program's model window against its demonstration, each in a process of its own
// so that each has its own peak memory:
//   bench_model PROGRAM demonstration   the demonstration's whole run, as a user plays it
//   bench_model PROGRAM model           the model window opened from the demonstration's
//                                       window, and one whole run of the model at the
//                                       normal pace (BENCH_MODEL_TICKS=N: its first N
//                                       ticks only)
// Both create the program's real window, driver and classroom, as the program does,
// and run the real event loop and clocks. Each prints one row of a Markdown table:
// the run's wall time and ticks, the processor share over the run, the time from
// asking for the window to its first painted frame, the peak and final resident
// memory.

#include "demos.h"
#include "endurance.h"
#include "measure.h"
#include "testkit.h"

#include <platform/app/app.h>
#include <platform/classroom/classroom.h>
#include <platform/drawing/fpmode.h>
#include <platform/model/modelwindow.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs the loop until the run is over, as a tick of `timer` finds it, and gives its
// wall time, the ticks counted in `ticks`. Nothing else wakes the loop, so that the
// processor share is the program's alone.
double runToEnd(platform::Timer& timer, const std::function<bool()>& over, long* ticks)
{
    const Clock::time_point start = Clock::now();
    QEventLoop loop;
    platform::NotifyEvent handler = timer.onTimer;
    timer.onTimer = [&](QObject* sender) {
        ++*ticks;
        handler(sender);
        if (over())
            loop.quit();
    };
    loop.exec();
    timer.onTimer = handler;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts the paints of a window's widgets, and the moment of the first.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window)
        : m_window(window)
    {
    }
    bool painted = false;
    Clock::time_point first;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!painted && event->type() == QEvent::Paint && widget != nullptr
            && widget->window() == m_window) {
            painted = true;
            first = Clock::now();
        }
        return false;
    }

private:
    QWidget* m_window;
};

void row(const QString& what, int interval, double wall, long ticks, double share,
         double firstFrameMs)
{
    const long peak = peakKiB();
    const long resident = bench::residentKiB();
    // The floor: the same loop afterwards, the windows shown and idle.
    const double floor = bench::floorShare(interval, 5);
    std::printf("| %s | %d | %.1f | %ld | %.2f | %.2f | %.1f | %.1f | %.1f |\n", qPrintable(what),
                interval, wall, ticks, 100.0 * share, 100.0 * floor, firstFrameMs,
                static_cast<double>(peak) / 1024.0, static_cast<double>(resident) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    const QString program = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc != 3 || !demos::names().contains(program)
        || (std::strcmp(argv[2], "demonstration") != 0 && std::strcmp(argv[2], "model") != 0)) {
        std::fprintf(stderr, "usage: %s %s demonstration|model\n", argv[0],
                     qPrintable(demos::names().join(QLatin1Char('|'))));
        return 2;
    }
    const bool model = std::strcmp(argv[2], "model") == 0;
    platform::setFloatingPointMode();
    QApplication application(argc, argv);
    platform::prepareApplication();
    std::unique_ptr<platform::Demonstration> driver = demos::create(program);
    platform::Form& form = driver->form();
    platform::Classroom classroom(form, platform::ProgramKind::Animation, driver.get());
    demos::attachModel(program, classroom);
    classroom.show({});
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QCoreApplication::processEvents();

    if (!model) {
        // The demonstration's whole run, started by the real click on its window.
        long ticks = 0;
        const double cpu0 = bench::cpuSeconds();
        testkit::click(driver->startSpot());
        const double wall = runToEnd(
            driver->timer(), [&] { return driver->complete(); }, &ticks);
        const double share = (bench::cpuSeconds() - cpu0) / wall;
        // A clock that goes on after the run: held for the floor.
        driver->timer().setEnabled(false);
        row(program + QStringLiteral(" demonstration: its whole run"), driver->timer().interval(),
            wall, ticks, share, 0);
        return driver->complete() ? 0 : 1;
    }

    // The model window as the key M opens it, its run starting at once.
    const double cpu0 = bench::cpuSeconds();
    const Clock::time_point asked = Clock::now();
    classroom.showModel();
    auto* window = qobject_cast<platform::ModelWindow*>(classroom.modelWindow());
    if (window == nullptr)
        return 1;
    // A model whose burns wait for the student's key (the transfer) is set to fire
    // them by itself, as a teacher shows the whole transfer: its run then has an end.
    if (auto* automatic =
            window->findChild<QAbstractButton*>(QStringLiteral("sceneAction_automatic"))) {
        automatic->click();
    }
    PaintWatch painted(window);
    QApplication::instance()->installEventFilter(&painted);
    // BENCH_MODEL_TICKS, for a shorter trial, ends the run after that many ticks.
    const long most = qEnvironmentVariableIntValue("BENCH_MODEL_TICKS");
    long ticks = 0;
    const double wall = runToEnd(
        window->timer(), [&] { return window->model().finished() || (most > 0 && ticks >= most); },
        &ticks);
    QApplication::instance()->removeEventFilter(&painted);
    const bool finished = window->model().finished();
    // Stopped for the floor, where the run was cut short.
    window->setRunning(false);
    const double firstFrame = painted.painted
        ? std::chrono::duration<double, std::milli>(painted.first - asked).count()
        : -1;
    row(program + QStringLiteral(" model window: opened, and one whole run"),
        window->timer().interval(), wall, ticks, (bench::cpuSeconds() - cpu0) / wall, firstFrame);
    return finished || most > 0 ? 0 : 1;
}

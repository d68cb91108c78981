#include "endurance.h"

#include <platform/core/timer.h>
#include <platform/core/timer_p.h>
#include <platform/drawing/canvas.h>
#include <platform/drawing/tracelayer.h>
#include <platform/drawing/tracelayer_p.h>
#include <platform/widgets/form.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace bench {
namespace {

// Every object that the form owns, and every top-level widget: a handler that
// made an object per tick and kept it would show here.
int liveObjects(platform::Form& form)
{
    return static_cast<int>(form.findChildren<QObject*>().size()
                            + QApplication::topLevelWidgets().size());
}

int drawnPixels(platform::Demonstration& animation)
{
    const platform::TraceLayer& layer = animation.trace();
    int drawn = 0;
    const QSize size = animation.form().size();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (layer.pixel(x, y).alpha() != 0)
                ++drawn;
        }
    }
    return drawn;
}

double heapInUse()
{
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks);
}

void serveEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

long residentKiB()
{
    long size = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

EnduranceReport runEndurance(platform::Demonstration& animation, long ticks, long warmup)
{
    EnduranceReport report;
    platform::Timer& timer = animation.timer();
    platform::driveByHand(timer);
    const long sampleEvery = std::max(1L, (ticks - warmup) / 200);

    QElapsedTimer clock;
    clock.start();
    animation.callStart();
    report.runs = 1;
    for (long k = 1; k <= ticks; ++k) {
        if (animation.runEnded()) {
            animation.callStart();
            ++report.runs;
        }
        if (timer.tick())
            ++report.ticks;
        serveEvents();
        const auto kept = static_cast<long>(platform::keptDrawings(animation.trace()).drawings);

        if (k == warmup) {
            report.keptWarm = kept;
            report.keptMost = kept;
            report.rssWarmKiB = residentKiB();
            report.rssPeakKiB = report.rssWarmKiB;
            report.objectsWarm = liveObjects(animation.form());
        } else if (k > warmup) {
            report.keptMost = std::max(report.keptMost, kept);
        }
        if (k > warmup && (k - warmup) % sampleEvery == 0) {
            report.rssPeakKiB = std::max(report.rssPeakKiB, residentKiB());
            ++report.samples;
        }
    }
    report.rssEndKiB = residentKiB();
    report.rssPeakKiB = std::max(report.rssPeakKiB, report.rssEndKiB);
    report.objectsEnd = liveObjects(animation.form());
    report.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    report.recordedCalls = static_cast<int>(animation.canvas().takeRecord().size());
    report.tracePixels = drawnPixels(animation);
    report.state = animation.state();
    const platform::KeptDrawings kept = platform::keptDrawings(animation.trace());
    report.keptEnd = static_cast<long>(kept.drawings);
    report.keptWipesEnd = static_cast<long>(kept.wipes);
    report.keptKiBEnd = static_cast<double>(kept.bytes) / 1024.0;
    report.keptFlattened = kept.flattened;
    QElapsedTimer redraw;
    redraw.start();
    animation.form().setDrawingScale(3.0);
    report.redrawMs = static_cast<double>(redraw.nsecsElapsed()) / 1e6;
    // Clearing the layer keeps its image and gives back the list alone.
    const double before = heapInUse();
    animation.trace().clear();
    report.keptHeapKiB = (before - heapInUse()) / 1024.0;
    return report;
}

} // namespace bench

#pragma once

#include <platform/classroom/demonstration.h>

#include <QString>

namespace bench {

// How far the resident memory may rise above its level at the end of the warm-up,
// at any later sample, before the endurance check fails. The allocator hands pages
// back and takes them again in steps; a leak of a few dozen bytes per tick over
// the bounded check's tens of thousands of ticks already exceeds this.
constexpr long kFlatToleranceKiB = 512;

struct EnduranceReport {
    long ticks = 0;        // ticks delivered
    int runs = 0;          // runs started: the first start and every restart
    long rssWarmKiB = 0;   // resident memory at the end of the warm-up
    long rssPeakKiB = 0;   // the highest later sample
    long rssEndKiB = 0;    // at the last tick
    int samples = 0;       // memory samples taken after the warm-up
    int objectsWarm = 0;   // objects alive at the end of the warm-up
    int objectsEnd = 0;    // and at the last tick
    int recordedCalls = 0; // drawing calls kept by the canvas's recorder
    int tracePixels = 0;   // pixels drawn on the surface at the end
    // The drawing calls the surface's trace layer keeps to draw them again at another
    // scale: at the end of the warm-up, the most at any later tick, at the end; the
    // heap they take at the end, as the layer estimates it and as measured (the heap
    // in use that clearing the layer gives back); whether the list once filled up.
    long keptWarm = 0;
    long keptMost = 0;
    long keptEnd = 0;
    long keptWipesEnd = 0;
    double keptKiBEnd = 0;
    double keptHeapKiB = 0;
    bool keptFlattened = false;
    // Milliseconds to draw the trace again at three times the scale, once the drive
    // is over, as full screen on a projector does.
    double redrawMs = 0;
    double seconds = 0; // wall time of the whole drive
    QString state;      // the model's state at the end

    long growthKiB() const { return rssPeakKiB - rssWarmKiB; }
    bool flat() const { return growthKiB() <= kFlatToleranceKiB && objectsEnd == objectsWarm; }
};

// The process's resident memory, from /proc/self/statm.
long residentKiB();

// Drives `animation` for `ticks` ticks with its window not shown: its timer is
// driven by hand, the tick handler is called through Timer::tick() and draws as
// usual, and whenever a run ends by itself the start handler is called, as a user's
// click would. Events that
// the ticks post are served after each tick, as the loop would. Memory and the
// number of live objects are sampled over the ticks after the first `warmup`.
EnduranceReport runEndurance(platform::Demonstration& animation, long ticks, long warmup);

} // namespace bench

#pragma once

#include <platform/canvas.h>
#include <platform/form.h>
#include <platform/timer.h>
#include <platform/tracelayer.h>

#include <QString>
#include <memory>

namespace bench {

// One animation program's real window, as the benchmarks and the endurance check
// drive it. Each program's implementation lives in its own library, since the
// programs' forms cannot share one executable.
class Animation {
public:
    virtual ~Animation() = default;

    virtual QString name() const = 0;
    virtual platform::Form& form() = 0;
    virtual platform::Timer& timer() = 0;
    // The surface the ticks draw on, and what has been drawn on it.
    virtual platform::Canvas& canvas() = 0;
    virtual const platform::TraceLayer& trace() = 0;

    // Starts a run with a real click sent through the shown window, at the place a
    // user clicks to start or restart the demonstration.
    virtual void clickStart() = 0;
    // Starts a run by calling the handler that such a click raises, for a window
    // that is not shown.
    virtual void callStart() = 0;
    // Whether the current run has come to its end by itself, so that a user would
    // start it again. `orbites` never ends.
    virtual bool runEnded() = 0;
    // The model's state in a few words, for reports.
    virtual QString state() = 0;
};

// The animation of the program this library was built for.
std::unique_ptr<Animation> makeAnimation();

// A clock period long enough that only Timer::tick() advances the animation.
constexpr int kNoClock = 24 * 60 * 60 * 1000;

} // namespace bench

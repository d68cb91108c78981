#pragma once

// For tests and tools that play an animation themselves; the programs never use it.

#include "platform/core/timer.h"

namespace platform {

// Takes the timer's clock away from the event loop for good: from now on ticks come
// only from Timer::tick(), one per call, exactly as the clock would deliver them.
// Enabling and disabling keep their meaning, and the interval stays the program's
// own, so a tool can still read the pace the animation is meant to run at.
void driveByHand(Timer& timer);

} // namespace platform

#pragma once

namespace platform {

// Puts the processor's floating-point unit into the mode the animations are
// computed in: 64-bit mantissa for x87 arithmetic, rounding to nearest with
// ties to even for every unit. Called once before the application object exists.
void setFloatingPointMode();

} // namespace platform

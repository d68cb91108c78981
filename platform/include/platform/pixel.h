#pragma once

#include <cmath>

namespace platform {

// A drawing coordinate is an integer base plus a real offset (such as 100 * cos a).
// The sum is formed in extended precision, held as a double, and that double is
// rounded to the nearest integer with ties going to the even neighbour. Every
// coordinate of a drawing call goes through here on its own, so two corners that
// share an offset are rounded separately.
inline int pixelCoord(int base, double offset)
{
    const long double sum = static_cast<long double>(base) + static_cast<long double>(offset);
    const double held = static_cast<double>(sum);
    // nearbyint follows the current rounding mode, which the start-up sets to
    // round-to-nearest-even and nothing changes afterwards.
    return static_cast<int>(std::nearbyint(held));
}

} // namespace platform

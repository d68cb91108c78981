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

// How far a point lies from a centre, held as doubles.
struct Offset {
    double dx;
    double dy;
};

// The offset of the point at angle `a` (radians) on an ellipse of half-axes rx and
// ry: rx cos a and ry sin a, each product worked out in extended precision and held
// as a double. Screen y runs downwards, so a growing angle turns clockwise.
inline Offset onEllipse(long double rx, long double ry, long double a)
{
    return {static_cast<double>(rx * std::cos(a)), static_cast<double>(ry * std::sin(a))};
}

inline Offset onCircle(long double radius, long double a)
{
    return onEllipse(radius, radius, a);
}

// The corners of a box to draw, in pixels.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

// The box of a dot: the box from (x, y) to (x + width, y + height) moved by `at`,
// each of its four coordinates rounded on its own, so that its two corners, which
// share the offset, may still round apart.
inline PixelBox dotBox(int x, int y, int width, int height, Offset at)
{
    return {pixelCoord(x, at.dx), pixelCoord(y, at.dy), pixelCoord(x + width, at.dx),
            pixelCoord(y + height, at.dy)};
}

} // namespace platform

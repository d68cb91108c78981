// The spectrograph's icon: a grey cog wheel with eight teeth, its face marked with
// concentric rings around a dark hub, on a transparent ground.
#include "ico.h"
#include "icons.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace icons {
namespace {

constexpr double kCentre = 16.0;
constexpr double kRimRadius = 11.0;
constexpr double kToothTip = 15.5;
constexpr int kTeeth = 8;
// Teeth have parallel sides, this far from their middle line.
constexpr double kToothHalfWidth = 2.8;

// Whether the point (x, y) of the icon's grid belongs to the wheel.
bool onWheel(double x, double y)
{
    const double dx = x - kCentre;
    const double dy = y - kCentre;
    const double r = std::hypot(dx, dy);
    if (r <= kRimRadius)
        return true;
    if (r > kToothTip)
        return false;
    // Measured across the middle line of the nearest tooth.
    const double pitch = 2 * std::numbers::pi / kTeeth;
    const double axis = std::round(std::atan2(dy, dx) / pitch) * pitch;
    const double across = -dx * std::sin(axis) + dy * std::cos(axis);
    return std::abs(across) <= kToothHalfWidth;
}

// The wheel's colour at the point (x, y) of the grid, transparent off the wheel.
// The wheel's edge, teeth included, is dark, one grid unit wide; inside it the face
// carries rings in alternating greys around a black hub.
QColor colourAt(double x, double y)
{
    const QColor& black = palette[0];
    const QColor& silver = palette[7];
    const QColor& grey = palette[8];
    const QColor& white = palette[15];

    if (!onWheel(x, y))
        return Qt::transparent;
    if (!onWheel(x - 1, y) || !onWheel(x + 1, y) || !onWheel(x, y - 1) || !onWheel(x, y + 1))
        return black;
    const double r = std::hypot(x - kCentre, y - kCentre);
    if (r < 2.5)
        return black;
    if (r < 4.0)
        return grey;
    if (r < 5.0)
        return white;
    if (r < 6.5)
        return silver;
    if (r < 7.5)
        return grey;
    if (r < 9.0)
        return silver;
    if (r < 10.0)
        return grey;
    return silver;
}

} // namespace

// The wheel is worked out point by point: each pixel of the picture takes the
// colour at its centre, or at 32 pixels exactly that; at other sizes the mean of a
// few points spread over it, so that the edges come out smooth.
void drawSpectrographeIcon(IconPainter& painter)
{
    const int size = painter.size();
    const double unit = 1.0 / painter.pixelsPerUnit();
    const int samples = size == kIconGrid ? 1 : 4;
    painter.save();
    painter.resetTransform();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const QColor c = colourAt((x + (i + 0.5) / samples) * unit,
                                              (y + (j + 0.5) / samples) * unit);
                    red += c.redF() * c.alphaF();
                    green += c.greenF() * c.alphaF();
                    blue += c.blueF() * c.alphaF();
                    alpha += c.alphaF();
                }
            }
            if (alpha == 0)
                continue;
            QColor colour;
            colour.setRgbF(float(red / alpha), float(green / alpha), float(blue / alpha),
                           float(alpha / (samples * samples)));
            painter.fillRect(QRect(x, y, 1, 1), colour);
        }
    }
    painter.restore();
}

} // namespace icons

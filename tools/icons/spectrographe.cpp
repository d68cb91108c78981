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

// Whether the pixel whose centre is (x + 0.5, y + 0.5) belongs to the wheel.
bool onWheel(int x, int y)
{
    const double dx = x + 0.5 - kCentre;
    const double dy = y + 0.5 - kCentre;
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

} // namespace

QImage paintSpectrographeIcon()
{
    const QColor& black = palette[0];
    const QColor& silver = palette[7];
    const QColor& grey = palette[8];
    const QColor& white = palette[15];

    QImage picture = blankIcon();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!onWheel(x, y))
                continue;
            // The wheel's edge, teeth included, is drawn dark; inside it the face
            // carries rings in alternating greys around a black hub.
            const bool edge =
                !onWheel(x - 1, y) || !onWheel(x + 1, y) || !onWheel(x, y - 1) || !onWheel(x, y + 1);
            const double r = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
            QColor colour = silver;
            if (edge)
                colour = black;
            else if (r < 2.5)
                colour = black;
            else if (r < 4.0)
                colour = grey;
            else if (r < 5.0)
                colour = white;
            else if (r < 6.5)
                colour = silver;
            else if (r < 7.5)
                colour = grey;
            else if (r < 9.0)
                colour = silver;
            else if (r < 10.0)
                colour = grey;
            painter.setPen(colour);
            painter.drawPoint(x, y);
        }
    }
    painter.end();
    return picture;
}

} // namespace icons

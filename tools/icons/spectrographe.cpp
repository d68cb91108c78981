// The spectrograph's icon: a grey cog wheel with eight teeth, its face marked with
// concentric rings around a dark hub, on a transparent ground.
#include "ico.h"
#include "icons.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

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

// The palette entries the wheel is painted with.
constexpr std::size_t kBlack = 0;
constexpr std::size_t kSilver = 7;
constexpr std::size_t kGrey = 8;
constexpr std::size_t kWhite = 15;

// The colour of the face at distance r from the centre: rings from the hub
// outwards, each up to its outer radius, then silver out to the rim.
std::size_t ringColour(double r)
{
    constexpr std::array<std::pair<double, std::size_t>, 7> rings{{
        {2.5, kBlack},
        {4.0, kGrey},
        {5.0, kWhite},
        {6.5, kSilver},
        {7.5, kGrey},
        {9.0, kSilver},
        {10.0, kGrey},
    }};
    for (const auto& [outer, colour] : rings) {
        if (r < outer)
            return colour;
    }
    return kSilver;
}

} // namespace

QImage paintSpectrographeIcon()
{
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
            painter.setPen(palette[edge ? kBlack : ringColour(r)]);
            painter.drawPoint(x, y);
        }
    }
    painter.end();
    return picture;
}

} // namespace icons

#include "ico.h"
#include "icons.h"

#include <QPainter>

namespace icons {
namespace {

const QColor& black()
{
    return palette[0];
}
const QColor& olive()
{
    return palette[3];
}
const QColor& yellow()
{
    return palette[11];
}
const QColor& white()
{
    return palette[15];
}

// One coin lying flat, seen from slightly above: its edge, `thickness` pixels
// high, with a black contour, and its face on top with an olive rim. Stacked, the
// rims show as the lines between the coins.
void coin(IconPainter& painter, int left, int top, int width, int height, int thickness)
{
    painter.setPen(black());
    painter.setBrush(yellow());
    painter.drawEllipse(left, top + thickness, width, height);
    painter.setPen(Qt::NoPen);
    painter.drawRect(left + 1, top + height / 2, width - 1, thickness + 1);
    painter.setPen(black());
    painter.drawLine(left, top + height / 2, left, top + height / 2 + thickness);
    painter.drawLine(left + width, top + height / 2, left + width, top + height / 2 + thickness);
    painter.setPen(olive());
    painter.drawEllipse(left, top, width, height);
}

// `count` coins piled up from the lowest, whose face's box starts at (left, top);
// the top coin's face gets a black contour and a glint of light.
void stack(IconPainter& painter, int left, int top, int width, int count, int thickness)
{
    constexpr int faceHeight = 6;
    for (int k = 0; k < count; ++k)
        coin(painter, left, top - (thickness + 1) * k, width, faceHeight, thickness);
    const int upper = top - (thickness + 1) * (count - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(black());
    painter.drawEllipse(left, upper, width, faceHeight);
    painter.setPen(white());
    painter.drawLine(left + width / 4, upper + 2, left + width / 2 - 1, upper + 2);
}

} // namespace

// A tall stack of gold coins, a shorter one behind it and a coin lying in front.
void drawCyclotronIcon(IconPainter& painter)
{
    stack(painter, 15, 17, 15, 4, 2);
    stack(painter, 2, 23, 17, 7, 2);
    stack(painter, 14, 24, 15, 1, 1);
}

} // namespace icons

#include "ico.h"
#include "icons.h"

#include <QPainter>
#include <QPolygon>

namespace icons {

// The launcher: a teal disc struck by a yellow lightning bolt, and standing in
// front of it an upright bar of coloured stripes under a red cap, like a test tube
// of layered liquids with its stopper.
void drawLancevalIcon(IconPainter& painter)
{
    const QColor black = palette[0];
    const QColor maroon = palette[1];
    const QColor teal = palette[6];
    const QColor red = palette[9];
    const QColor lime = palette[10];
    const QColor yellow = palette[11];
    const QColor blue = palette[12];
    const QColor fuchsia = palette[13];
    const QColor aqua = palette[14];
    const QColor white = palette[15];

    // The disc, outlined in black.
    painter.setPen(black);
    painter.setBrush(teal);
    painter.drawEllipse(QRect(1, 2, 23, 23));

    // The bolt, from the disc's upper right to its lower left, its tip inside the disc.
    const QPolygon bolt({{17, 2}, {7, 14}, {12, 14}, {6, 22}, {18, 11}, {13, 11}, {21, 3}});
    painter.setPen(black);
    painter.setBrush(yellow);
    painter.drawPolygon(bolt);

    // The striped bar in front, bottom to top, with a black edge.
    const QRect bar(19, 11, 8, 20);
    const QColor stripes[] = {blue, lime, yellow, fuchsia, aqua};
    const int stripeHeight = bar.height() / 5;
    for (int k = 0; k < 5; ++k)
        painter.fillRect(QRect(bar.left(), bar.bottom() + 1 - (k + 1) * stripeHeight, bar.width(),
                               stripeHeight),
                         stripes[k]);
    painter.setPen(black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    // A glint down the bar's left side.
    painter.setPen(white);
    painter.drawLine(bar.left() + 1, bar.top() + 1, bar.left() + 1, bar.bottom() - 2);

    // The red cap, a little wider than the bar, with a darker rim.
    painter.setPen(maroon);
    painter.setBrush(red);
    painter.drawRect(QRect(18, 5, 9, 6));
}

} // namespace icons

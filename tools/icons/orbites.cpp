#include "ico.h"
#include "icons.h"

#include <QPainter>
#include <QPolygon>

namespace icons {

// A dish antenna on its stand, turned up towards the sky on the left: a white bowl
// with a grey inside and rim, the feed held at its focus by a grey arm, on a grey
// pedestal; all on a blue field inside a red frame.
void drawOrbitesIcon(IconPainter& painter)
{
    const QColor red = palette[9];
    const QColor blue = palette[12];
    const QColor white = palette[15];
    const QColor silver = palette[7];
    const QColor grey = palette[8];

    painter.fillRect(0, 0, 32, 32, red);
    painter.fillRect(2, 2, 28, 28, blue);

    // The pedestal and its foot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey);
    painter.drawPolygon(QPolygon({QPoint(12, 20), QPoint(15, 20), QPoint(17, 26), QPoint(10, 26)}));
    painter.fillRect(6, 26, 16, 2, silver);
    painter.fillRect(6, 27, 16, 1, grey);

    // The bowl, drawn tilted: the lower half of an ellipse turned by 40 degrees anticlockwise
    // about the dish's centre, so that it opens towards the upper left.
    painter.save();
    painter.translate(14, 15);
    painter.rotate(-40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    painter.drawChord(QRect(-11, -7, 22, 14), 180 * 16, 180 * 16);
    painter.setBrush(silver);
    painter.drawChord(QRect(-9, -4, 18, 8), 180 * 16, 180 * 16);
    painter.setPen(QPen(grey, 1));
    painter.drawLine(-11, 0, 10, 0);
    // The feed arm from the bottom of the bowl to the focus, and the feed.
    painter.drawLine(0, 0, 0, -9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    painter.drawRect(-1, -11, 2, 2);
    painter.restore();
}

} // namespace icons

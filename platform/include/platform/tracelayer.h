#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

namespace platform {

// What has been drawn on a surface since the surface was last repainted. The
// programs draw straight onto their windows and never redraw old figures, so the
// pictures are kept here, at the owner's device pixel ratio so that they stay sharp
// at any scale, and copied to the screen whenever Qt paints the owner. Clearing
// the layer is what a repaint of the original surface did: the trace is gone.
class TraceLayer {
public:
    explicit TraceLayer(QWidget* owner);

    // The image to draw into, sized to the owner and at its pixel ratio. Drawings
    // already made survive a change of size or ratio.
    QImage& image();

    void clear();
    void clear(const QRect& area);
    bool isEmpty() const;

    void paint(QPainter& painter, const QRect& exposed) const;

    // The colour drawn at a logical pixel, or a transparent colour where nothing is.
    QColor pixel(int x, int y) const;

    // The device pixels per logical pixel that drawings are made at: the owner's
    // screen's, times the scale its window is shown at.
    qreal ratio() const;

private:
    QWidget* m_owner;
    QImage m_image;
    bool m_empty = true;
};

} // namespace platform

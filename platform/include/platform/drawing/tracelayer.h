#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>

class QPainter;
class QWidget;

namespace platform {

struct Drawing;
struct KeptDrawings;

// What has been drawn on a surface since the surface was last repainted. The
// programs draw straight onto their windows and never redraw old figures, so the
// pictures are kept here, at the owner's device pixel ratio so that they stay sharp
// at any scale, and copied to the screen whenever Qt paints the owner. Clearing
// the layer is what a repaint of the original surface did: the trace is gone.
//
// A change of scale is no such repaint: the surface is the same, only shown larger
// or smaller. Beside its pixels the layer keeps the calls that drew them (a display
// list, in logical pixels, bounded: see displaylist.h), and at a new ratio it draws
// them again into a fresh image with the same code as a live call, so that the
// trace is as sharp as if it had been drawn at that scale from the start.
class TraceLayer {
public:
    explicit TraceLayer(QWidget* owner);
    ~TraceLayer();
    TraceLayer(const TraceLayer&) = delete;
    TraceLayer& operator=(const TraceLayer&) = delete;

    // The image to draw into, sized to the owner and at its pixel ratio. Drawings
    // already made survive a change of size, and those made through draw() a
    // change of ratio. Pixels set straight into the image are not kept across a
    // change of ratio: their owner draws them again (a shape does).
    QImage& image();

    // Draws a canvas's call into the image and keeps it, to be drawn again at another
    // ratio. Returns the logical rectangle it may have changed.
    QRect draw(Drawing&& drawing);
    // Whether the last draw() was the same call made again in the same place, whose
    // rectangle the layer shows again itself once control returns to the event loop,
    // and only where its pixels then differ from what they were before: a program
    // that draws the same figure at every tick has nothing repainted while nothing
    // changes. Other drawings are for the caller to show.
    bool lastDrawDeferred() const;

    void clear();
    void clear(const QRect& area);
    bool isEmpty() const;

    // Brings the image to the owner's size and ratio now rather than at the next
    // drawing, drawing what it holds again at a new ratio. The form calls it when
    // its scale changes; until then the layer shows what it holds as it is.
    void refresh();

    void paint(QPainter& painter, const QRect& exposed) const;

    // The colour drawn at a logical pixel, or a transparent colour where nothing is.
    QColor pixel(int x, int y) const;

    // The device pixels per logical pixel that drawings are made at: the owner's
    // screen's, times the scale its window is shown at.
    qreal ratio() const;

    // The scale the owner's window is shown at, 1 unless it is enlarged. The window's
    // form sets it on each of its layers; refresh() then draws them again at it.
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

private:
    struct Kept;
    friend KeptDrawings keptDrawings(const TraceLayer& layer);

    void fit();
    void replayInto(QImage& fresh);
    void keepBefore(const QRect& logical);
    void showDeferred();

    QWidget* m_owner;
    qreal m_scale = 1.0;
    QImage m_image;
    bool m_empty = true;
    std::unique_ptr<Kept> m_kept;
};

} // namespace platform

#pragma once

#include "platform/drawing/colors.h"
#include "platform/drawing/pen.h"
#include "platform/drawing/pixel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

class Bitmap;
class TraceLayer;

// The font of a canvas is its surface's font; a program may set its size in points.
struct CanvasFont {
    std::optional<int> size;
};

// The drawing surface of a window or a paint box. Calls draw at once into the
// surface's trace layer and ask Qt to show the changed rectangle; nothing is
// erased between calls, so figures accumulate until the surface is repainted. The
// layer keeps each call as it was made, pen, brush and font included, to draw it
// again should the surface be shown at another scale.
// Box and line coordinates follow the classic convention: an Ellipse box includes
// its left and top edges and excludes its right and bottom ones, and a wide pen is
// centred on the outline with round ends. A line of a one-pixel pen leaves out its
// last pixel; a wider pen's round ends cover both ends.
class Canvas {
public:
    Canvas(QWidget* surface, TraceLayer* layer);

    Pen pen;
    Brush brush;
    CanvasFont font;

    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const PixelBox& box) { Ellipse(box.left, box.top, box.right, box.bottom); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text);
    void Draw(int x, int y, const Bitmap& picture);

    QPoint penPos() const { return m_penPos; }

    // A list of the drawing calls made, for tests. Off unless switched on, so that
    // a program left running for a whole lesson keeps a flat memory.
    void setRecording(bool on);
    QStringList takeRecord();

private:
    void finish(const QRect& changed);
    void record(const QString& call);

    QWidget* m_surface;
    TraceLayer* m_layer;
    QPoint m_penPos;
    bool m_recording = false;
    QStringList m_record;
};

} // namespace platform

#pragma once

// One drawing call of a canvas, as it was made, and the code that puts it into a
// trace layer's image. A live call and the replay of a kept one at another ratio
// go through the very same code, so that drawing again at a new scale gives the
// pixels that drawing at that scale from the start gives.

#include "platform/drawing/pen.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace platform {

// Everything a call needs to be made again: its points in logical pixels, and the
// pen, brush, font and colours, text or picture as they were at the call.
struct Drawing {
    enum class Kind : std::uint8_t {
        // An ellipse in the box from `a` (left, top) to `b` (right, bottom), the
        // right and bottom edges excluded; a box one pixel wide or high is the pen's
        // round-ended stroke.
        Ellipse,
        // A segment from `a` to `b`, `a` != `b`.
        Line,
        // `text`'s cell at `a`, in `face`, `ink` on the brush's colour.
        Text,
        // `picture` with its top-left corner at `a`.
        Picture,
        // Not drawn by a canvas: the area `bounds` cleared, as a repaint of it does.
        Wipe,
    };

    Kind kind = Kind::Ellipse;
    QPoint a;
    QPoint b;
    Pen pen;
    Brush brush;
    QColor ink;
    QString text;
    std::optional<QFont> face;
    QImage picture;
    // The logical pixels the drawing may have touched, at any ratio: the rectangle
    // shown again after it. For a wipe, the area wiped.
    QRect bounds;

    // Two drawings are the same call when they would set the same pixels: the same
    // kind, points, pen, brush, font, colours and text, and the same picture (the
    // same image data, not merely equal pixels).
    bool sameCall(const Drawing& other) const;
    std::size_t hash() const;
};

// The cells of text last set by TextOut, kept for the next time the same words are
// written in the same font and colours at the same ratio. An animation writes the
// same few words at every tick.
class TextCells {
public:
    struct Cell {
        QString text;
        QFont face;
        QRgb ink;
        QRgb paper;
        qreal ratio;
        QSize size;
        QImage picture;
    };

    const Cell& find(const Drawing& text, qreal ratio);

private:
    static constexpr std::size_t kKept = 8;
    std::vector<Cell> m_cells;
};

// Draws `picture` over `image` from its top-left corner, each at its own device
// pixel ratio: the same logical pixels, enlarged or reduced between the two.
void paintPictureAt(QImage& image, const QImage& picture);

// Draws `drawing` into `image`, at the image's device pixel ratio, and returns the
// logical rectangle it may have changed. A wipe clears its area.
QRect paintDrawing(QImage& image, const Drawing& drawing, TextCells& cells);

} // namespace platform

#include "drawing/drawing.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Wide pens draw with round ends and joins, centred on the figure's outline.
QPen strokeFor(const Pen& pen)
{
    return QPen(pen.color, std::max(1, pen.width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A pixel (x, y) covers the square from (x, y) to (x + 1, y + 1); outlines run
// through pixel centres.
QPointF centreOf(QPoint pixel)
{
    return {pixel.x() + 0.5, pixel.y() + 0.5};
}

// Calls `paint(x, y, pixel)` for every device pixel of `image` that the device-space
// rectangle `area` touches, clipped to the image. Figures that must come out the same
// at every scale are set pixel by pixel through here.
template <class Paint>
void forEachPixel(QImage& image, const QRectF& area, Paint paint)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(area.left())));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(area.right())));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.top())));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(area.bottom())));
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x)
            paint(x, y, line[x]);
    }
}

QRect around(QRect box, int penWidth)
{
    const int margin = penWidth / 2 + 2;
    return box.normalized().adjusted(-margin, -margin, margin, margin);
}

void beginOn(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    // QPainter applies an image's device pixel ratio only from 1 up; a smaller one,
    // a window shown smaller than its size, is applied here.
    if (const qreal ratio = image.devicePixelRatio(); ratio < 1)
        painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void fillEllipse(QImage& image, const Pen& pen, const Brush& brush, int left, int top, int right,
                 int bottom)
{
    // The outline runs through the centres of the box's edge pixels, and the pen is
    // centred on it: a pixel whose centre lies within half the pen's width of the
    // outline (measured along the axes) takes the pen's colour, one inside that
    // ring the brush's. A one-pixel pen thus covers the box exactly, its right and
    // bottom edges excluded. An even pen has no middle pixel: around a figure larger
    // than the pen it is centred, like the stroke of a one-pixel box, on the edge
    // pixels' top-left corners, and reaches half a pixel further out. The figure
    // then covers its box and one more pixel up and to the left, and a disc covers
    // whatever dots were drawn inside its box with the same pen. A box no larger
    // than the pen stays a blob within its box. Pixels are set one by one, in
    // device pixels, so the figure is the same at any scale.
    const qreal ratio = image.devicePixelRatio();
    const int width = std::max(1, pen.width);
    const qreal half = width / 2.0;
    const bool evenPenAroundFigure =
        width % 2 == 0 && right - left > width + 1 && bottom - top > width + 1;
    const qreal shift = evenPenAroundFigure ? -0.5 : 0.0;
    const qreal grow = evenPenAroundFigure ? 0.5 : 0.0;
    const qreal cx = ((left + right) / 2.0 + shift) * ratio;
    const qreal cy = ((top + bottom) / 2.0 + shift) * ratio;
    const qreal a = (right - left - 1) / 2.0;
    const qreal b = (bottom - top - 1) / 2.0;
    const qreal outerA = (a + half + grow) * ratio, outerB = (b + half + grow) * ratio;
    const qreal innerA = (a - half) * ratio, innerB = (b - half) * ratio;
    const bool hollow = innerA > 0 && innerB > 0;
    const QRgb ink = pen.color.rgba();
    const QRgb fill = brush.color.rgba();
    const QRectF area(cx - outerA, cy - outerB, 2 * outerA, 2 * outerB);
    // The Earth disc of an animation is filled again at every tick: the terms of
    // each column are worked out once per figure and those of each row once per
    // row, the very same operations as pixel by pixel, so the same pixels come out.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.left())));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(area.right())));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.top())));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(area.bottom())));
    if (x0 > x1 || y0 > y1)
        return;
    QVarLengthArray<qreal, 256> outerColumn(x1 - x0 + 1);
    QVarLengthArray<qreal, 256> innerColumn(hollow ? x1 - x0 + 1 : 0);
    for (int px = x0; px <= x1; ++px) {
        const qreal dx = px + 0.5 - cx;
        outerColumn[px - x0] = (dx * dx) / (outerA * outerA);
        if (hollow)
            innerColumn[px - x0] = (dx * dx) / (innerA * innerA);
    }
    for (int py = y0; py <= y1; ++py) {
        const qreal dy = py + 0.5 - cy;
        const qreal outerRow = (dy * dy) / (outerB * outerB);
        const qreal innerRow = hollow ? (dy * dy) / (innerB * innerB) : 0;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = x0; px <= x1; ++px) {
            if (outerColumn[px - x0] + outerRow >= 1)
                continue;
            const bool inside = hollow && innerColumn[px - x0] + innerRow < 1;
            line[px] = inside ? fill : ink;
        }
    }
}

void stampPenStroke(QImage& image, const Pen& pen, QPoint from, QPoint to)
{
    // A box one pixel wide or high flattens the ellipse to a point or a segment, and
    // the pen leaves a round-ended stroke of its own width along it: the pixels whose
    // centres lie closer than half the width to it. Around a point that is, for a
    // width of 4, the 4 x 4 pixels from (x - 2, y - 2) less their corners, and for a
    // width of 3 the full 3 x 3 square centred on the pixel. Pixels are set one by
    // one, in device pixels, so the stroke is exact at any scale.
    const qreal ratio = image.devicePixelRatio();
    const int width = std::max(1, pen.width);
    const qreal shift = width % 2 == 1 ? 0.5 : 0.0;
    const QPointF a((from.x() + shift) * ratio, (from.y() + shift) * ratio);
    const QPointF b((to.x() + shift) * ratio, (to.y() + shift) * ratio);
    const qreal radius = width / 2.0 * ratio;
    // A one-pixel pen covers its pixels whole; wider ones cover the pixels whose
    // centres lie within the pen's radius of the segment.
    const qreal limit = width == 1 ? radius * radius * 2 : radius * radius;
    const QRgb colour = pen.color.rgba();
    const QPointF along = b - a;
    const qreal length2 = QPointF::dotProduct(along, along);
    const QRectF area = QRectF(a, b).normalized().adjusted(-radius, -radius, radius, radius);
    forEachPixel(image, area, [&](int px, int py, QRgb& pixel) {
        const QPointF centre(px + 0.5, py + 0.5);
        qreal t = length2 > 0 ? QPointF::dotProduct(centre - a, along) / length2 : 0;
        t = std::clamp<qreal>(t, 0, 1);
        const QPointF gap = centre - (a + t * along);
        if (QPointF::dotProduct(gap, gap) < limit)
            pixel = colour;
    });
}

QRect paintEllipse(QImage& image, const Drawing& drawing)
{
    const int left = drawing.a.x(), top = drawing.a.y();
    const int right = drawing.b.x(), bottom = drawing.b.y();
    if (right - left <= 1 || bottom - top <= 1) {
        stampPenStroke(image, drawing.pen, drawing.a,
                       QPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
    } else {
        fillEllipse(image, drawing.pen, drawing.brush, left, top, right, bottom);
    }
    return around(QRect(left, top, right - left + 1, bottom - top + 1), drawing.pen.width);
}

QRect paintLine(QImage& image, const Drawing& drawing)
{
    if (drawing.pen.width > 1) {
        // A wide pen leaves the same round-ended stroke as around the point of a
        // one-pixel ellipse box, both ends included: an odd width is centred on the
        // pixels of the line, an even one on their top-left corners.
        stampPenStroke(image, drawing.pen, drawing.a, drawing.b);
    } else {
        QPainter painter;
        beginOn(painter, image);
        painter.setPen(strokeFor(drawing.pen));
        painter.drawLine(centreOf(drawing.a), centreOf(drawing.b));
        painter.end();
    }
    return around(QRect(drawing.a, drawing.b), drawing.pen.width);
}

void paintTextCell(QPainter& painter, const QRect& cell, const Drawing& text)
{
    painter.fillRect(cell, text.brush.color);
    painter.setFont(*text.face);
    painter.setPen(text.ink);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.text);
}

QRect paintText(QImage& image, const Drawing& drawing, TextCells& cells)
{
    // An animation writes the same few words at every tick. Their opaque cell is
    // set once into a small picture and then copied, which gives the very same
    // pixels wherever a cell starts on a whole device pixel.
    const qreal ratio = image.devicePixelRatio();
    const bool wholePixels = ratio == std::floor(ratio);
    if (wholePixels && drawing.brush.color.alpha() == 255) {
        const TextCells::Cell& cell = cells.find(drawing, ratio);
        QPainter painter;
        beginOn(painter, image);
        painter.drawImage(drawing.a, cell.picture);
        painter.end();
        return {drawing.a, cell.size};
    }

    const QFontMetrics metrics(*drawing.face);
    const QRect cell(drawing.a.x(), drawing.a.y(), metrics.horizontalAdvance(drawing.text),
                     metrics.height());
    QPainter painter;
    beginOn(painter, image);
    paintTextCell(painter, cell, drawing);
    painter.end();
    return cell;
}

QRect paintPicture(QImage& image, const Drawing& drawing)
{
    QPainter painter;
    beginOn(painter, image);
    painter.drawImage(drawing.a, drawing.picture);
    painter.end();
    return {drawing.a, drawing.picture.size()};
}

QRect wipe(QImage& image, const QRect& area)
{
    QPainter painter;
    beginOn(painter, image);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
    return area;
}

} // namespace

bool Drawing::sameCall(const Drawing& other) const
{
    return kind == other.kind && a == other.a && b == other.b && pen.width == other.pen.width
        && pen.color == other.pen.color && brush.color == other.brush.color && ink == other.ink
        && text == other.text && face == other.face
        && picture.cacheKey() == other.picture.cacheKey();
}

std::size_t Drawing::hash() const
{
    // Worked out at every call of every tick: the points and the pen's width tell
    // nearly all calls apart, and the colours are left to sameCall().
    std::size_t seed = static_cast<std::size_t>(kind);
    for (const int value : {a.x(), a.y(), b.x(), b.y(), pen.width})
        seed ^= static_cast<std::size_t>(value) + 0x9e3779b97f4a7c15U + (seed << 6) + (seed >> 2);
    if (kind == Kind::Text)
        seed = qHashMulti(seed, text, face.value_or(QFont()));
    if (kind == Kind::Picture)
        seed = qHashMulti(seed, picture.cacheKey());
    return seed;
}

const TextCells::Cell& TextCells::find(const Drawing& text, qreal ratio)
{
    const QFont& face = *text.face;
    const QRgb ink = text.ink.rgba();
    const QRgb paper = text.brush.color.rgba();
    for (const Cell& cell : m_cells) {
        if (cell.text == text.text && cell.face == face && cell.ink == ink && cell.paper == paper
            && cell.ratio == ratio)
            return cell;
    }
    // A program that kept writing new words would not make the cache grow.
    if (m_cells.size() >= kKept)
        m_cells.erase(m_cells.begin());
    const QFontMetrics metrics(face);
    Cell cell{text.text, face,  ink,
              paper,     ratio, QSize(metrics.horizontalAdvance(text.text), metrics.height()),
              {}};
    const QSize device(static_cast<int>(cell.size.width() * ratio),
                       static_cast<int>(cell.size.height() * ratio));
    cell.picture = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    cell.picture.setDevicePixelRatio(ratio);
    cell.picture.fill(Qt::transparent);
    QPainter painter(&cell.picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    paintTextCell(painter, QRect(QPoint(0, 0), cell.size), text);
    painter.end();
    m_cells.push_back(std::move(cell));
    return m_cells.back();
}

void paintPictureAt(QImage& image, const QImage& picture)
{
    QPainter painter;
    beginOn(painter, image);
    const qreal ratio = picture.devicePixelRatio();
    painter.drawImage(QRectF(0, 0, picture.width() / ratio, picture.height() / ratio), picture);
}

QRect paintDrawing(QImage& image, const Drawing& drawing, TextCells& cells)
{
    switch (drawing.kind) {
    case Drawing::Kind::Ellipse:
        return paintEllipse(image, drawing);
    case Drawing::Kind::Line:
        return paintLine(image, drawing);
    case Drawing::Kind::Text:
        return paintText(image, drawing, cells);
    case Drawing::Kind::Picture:
        return paintPicture(image, drawing);
    case Drawing::Kind::Wipe:
        return wipe(image, drawing.bounds);
    }
    return {};
}

} // namespace platform

#include "platform/canvas.h"

#include "platform/bitmap.h"
#include "platform/tracelayer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVarLengthArray>
#include <QWidget>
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
QPointF centreOf(int x, int y)
{
    return {x + 0.5, y + 0.5};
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

} // namespace

Canvas::Canvas(QWidget* surface, TraceLayer* layer)
    : m_surface(surface)
    , m_layer(layer)
{
}

void Canvas::begin(QPainter& painter)
{
    painter.begin(&m_layer->image());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Canvas::finish(const QRect& changed)
{
    m_surface->update(changed);
}

// Callers spell a call out only while recording: formatting it costs more than
// drawing a small dot, at every tick of an animation.
void Canvas::record(const QString& call)
{
    m_record.append(call);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (m_recording)
        record(QStringLiteral("Ellipse(%1,%2,%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2));
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const QRect changed = around(QRect(left, top, right - left + 1, bottom - top + 1), pen.width);
    if (right - left <= 1 || bottom - top <= 1) {
        stampPenStroke(left, top, std::max(left, right - 1), std::max(top, bottom - 1));
    } else {
        fillEllipse(left, top, right, bottom);
    }
    finish(changed);
}

void Canvas::fillEllipse(int left, int top, int right, int bottom)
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
    QImage& image = m_layer->image();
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

void Canvas::stampPenStroke(int x1, int y1, int x2, int y2)
{
    // A box one pixel wide or high flattens the ellipse to a point or a segment, and
    // the pen leaves a round-ended stroke of its own width along it: the pixels whose
    // centres lie closer than half the width to it. Around a point that is, for a
    // width of 4, the 4 x 4 pixels from (x - 2, y - 2) less their corners, and for a
    // width of 3 the full 3 x 3 square centred on the pixel. Pixels are set one by
    // one, in device pixels, so the stroke is exact at any scale.
    QImage& image = m_layer->image();
    const qreal ratio = image.devicePixelRatio();
    const int width = std::max(1, pen.width);
    const qreal shift = width % 2 == 1 ? 0.5 : 0.0;
    const QPointF a((x1 + shift) * ratio, (y1 + shift) * ratio);
    const QPointF b((x2 + shift) * ratio, (y2 + shift) * ratio);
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

void Canvas::MoveTo(int x, int y)
{
    if (m_recording)
        record(QStringLiteral("MoveTo(%1,%2)").arg(x).arg(y));
    m_penPos = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    if (m_recording)
        record(QStringLiteral("LineTo(%1,%2)").arg(x).arg(y));
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    if (from == m_penPos)
        return;
    if (pen.width > 1) {
        // A wide pen leaves the same round-ended stroke as around the point of a
        // one-pixel ellipse box, both ends included: an odd width is centred on the
        // pixels of the line, an even one on their top-left corners.
        stampPenStroke(from.x(), from.y(), x, y);
    } else {
        QPainter painter;
        begin(painter);
        painter.setPen(strokeFor(pen));
        painter.drawLine(centreOf(from.x(), from.y()), centreOf(x, y));
        painter.end();
    }
    finish(around(QRect(from, m_penPos), pen.width));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (m_recording)
        record(QStringLiteral("TextOut(%1,%2,%3)").arg(x).arg(y).arg(text));
    QFont face = m_surface->font();
    if (font.size)
        face.setPixelSize(static_cast<int>(std::lround(*font.size * 96.0 / 72.0)));
    const QColor ink = m_surface->palette().color(QPalette::WindowText);
    QImage& image = m_layer->image();
    const qreal ratio = image.devicePixelRatio();

    // An animation writes the same few words at every tick. Their opaque cell is
    // set once into a small picture and then copied, which gives the very same
    // pixels wherever a cell starts on a whole device pixel.
    const bool wholePixels = ratio == std::floor(ratio);
    if (wholePixels && brush.color.alpha() == 255) {
        const TextCell& cell = textCell(text, face, ink, ratio);
        QPainter painter;
        begin(painter);
        painter.drawImage(QPoint(x, y), cell.picture);
        painter.end();
        m_penPos = QPoint(x + cell.size.width(), y);
        finish(QRect(QPoint(x, y), cell.size));
        return;
    }

    const QFontMetrics metrics(face);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter;
    begin(painter);
    paintTextCell(painter, cell, face, ink, text);
    painter.end();
    m_penPos = QPoint(x + cell.width(), y);
    finish(cell);
}

void Canvas::paintTextCell(QPainter& painter, const QRect& cell, const QFont& face,
                           const QColor& ink, const QString& text) const
{
    painter.fillRect(cell, brush.color);
    painter.setFont(face);
    painter.setPen(ink);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

const Canvas::TextCell& Canvas::textCell(const QString& text, const QFont& face, const QColor& ink,
                                         qreal ratio)
{
    const QRgb paper = brush.color.rgba();
    for (const TextCell& cell : m_textCells) {
        if (cell.text == text && cell.face == face && cell.ink == ink.rgba() && cell.paper == paper
            && cell.ratio == ratio)
            return cell;
    }
    // A program that kept writing new words would not make the cache grow.
    if (m_textCells.size() >= kTextCellsKept)
        m_textCells.erase(m_textCells.begin());
    const QFontMetrics metrics(face);
    TextCell cell{text,  face,  ink.rgba(),
                  paper, ratio, QSize(metrics.horizontalAdvance(text), metrics.height()),
                  {}};
    const QSize device(static_cast<int>(cell.size.width() * ratio),
                       static_cast<int>(cell.size.height() * ratio));
    cell.picture = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    cell.picture.setDevicePixelRatio(ratio);
    cell.picture.fill(Qt::transparent);
    QPainter painter(&cell.picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    paintTextCell(painter, QRect(QPoint(0, 0), cell.size), face, ink, text);
    painter.end();
    m_textCells.push_back(std::move(cell));
    return m_textCells.back();
}

void Canvas::Draw(int x, int y, const Bitmap& picture)
{
    if (m_recording)
        record(QStringLiteral("Draw(%1,%2,%3)").arg(x).arg(y).arg(picture.name()));
    if (picture.isEmpty())
        return;
    QPainter painter;
    begin(painter);
    painter.drawImage(QPoint(x, y), picture.drawable());
    painter.end();
    finish(QRect(QPoint(x, y), picture.drawable().size()));
}

void Canvas::setRecording(bool on)
{
    m_recording = on;
    if (!on)
        m_record.clear();
}

QStringList Canvas::takeRecord()
{
    QStringList calls;
    calls.swap(m_record);
    return calls;
}

} // namespace platform

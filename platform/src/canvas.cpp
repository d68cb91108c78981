#include "platform/canvas.h"

#include "platform/bitmap.h"
#include "platform/tracelayer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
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

void Canvas::record(const QString& call)
{
    if (m_recording)
        m_record.append(call);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    record(QStringLiteral("Ellipse(%1,%2,%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2));
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const QRect changed = around(QRect(left, top, right - left + 1, bottom - top + 1), pen.width);
    const QRectF outline(centreOf(left, top), centreOf(right - 1, bottom - 1));
    if (outline.width() <= 0 || outline.height() <= 0) {
        stampPenStroke(left, top, std::max(left, right - 1), std::max(top, bottom - 1));
    } else {
        QPainter painter;
        begin(painter);
        painter.setPen(strokeFor(pen));
        painter.setBrush(brush.color);
        painter.drawEllipse(outline);
    }
    finish(changed);
}

void Canvas::stampPenStroke(int x1, int y1, int x2, int y2)
{
    // A box one pixel wide or high flattens the ellipse to a point or a segment, and
    // the pen leaves a round-ended stroke of its own width along it: for a width of
    // 4 around a point, the 4 x 4 pixels from (x - 2, y - 2) less their corners; for
    // an odd width, the square centred on the pixel less its corners. Pixels are set
    // one by one, in device pixels, so the stroke is exact at any scale.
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
    const int px0 = std::max(0, static_cast<int>(std::floor(std::min(a.x(), b.x()) - radius)));
    const int px1 = std::min(image.width() - 1, static_cast<int>(std::ceil(std::max(a.x(), b.x()) + radius)));
    const int py0 = std::max(0, static_cast<int>(std::floor(std::min(a.y(), b.y()) - radius)));
    const int py1 = std::min(image.height() - 1, static_cast<int>(std::ceil(std::max(a.y(), b.y()) + radius)));
    for (int py = py0; py <= py1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = px0; px <= px1; ++px) {
            const QPointF centre(px + 0.5, py + 0.5);
            qreal t = length2 > 0 ? QPointF::dotProduct(centre - a, along) / length2 : 0;
            t = std::clamp<qreal>(t, 0, 1);
            const QPointF gap = centre - (a + t * along);
            if (QPointF::dotProduct(gap, gap) < limit)
                line[px] = colour;
        }
    }
}

void Canvas::MoveTo(int x, int y)
{
    record(QStringLiteral("MoveTo(%1,%2)").arg(x).arg(y));
    m_penPos = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    record(QStringLiteral("LineTo(%1,%2)").arg(x).arg(y));
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    if (from == m_penPos)
        return;
    QPainter painter;
    begin(painter);
    painter.setPen(strokeFor(pen));
    painter.drawLine(centreOf(from.x(), from.y()), centreOf(x, y));
    painter.end();
    finish(around(QRect(from, m_penPos), pen.width));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    record(QStringLiteral("TextOut(%1,%2,%3)").arg(x).arg(y).arg(text));
    QFont face = m_surface->font();
    if (font.size)
        face.setPixelSize(static_cast<int>(std::lround(*font.size * 96.0 / 72.0)));
    const QFontMetrics metrics(face);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter;
    begin(painter);
    painter.fillRect(cell, brush.color);
    painter.setFont(face);
    painter.setPen(m_surface->palette().color(QPalette::WindowText));
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.end();
    m_penPos = QPoint(x + cell.width(), y);
    finish(cell);
}

void Canvas::Draw(int x, int y, const Bitmap& picture)
{
    record(QStringLiteral("Draw(%1,%2,%3)").arg(x).arg(y).arg(picture.name()));
    if (picture.isEmpty())
        return;
    QPainter painter;
    begin(painter);
    painter.drawImage(QPoint(x, y), picture.image());
    painter.end();
    finish(QRect(QPoint(x, y), picture.image().size()));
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

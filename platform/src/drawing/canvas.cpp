#include "platform/drawing/canvas.h"

#include "drawing/drawing.h"

#include "platform/drawing/bitmap.h"
#include "platform/drawing/tracelayer.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

Canvas::Canvas(QWidget* surface, TraceLayer* layer)
    : m_surface(surface)
    , m_layer(layer)
{
}

void Canvas::finish(const QRect& changed)
{
    if (!m_layer->lastDrawDeferred())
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
    Drawing ellipse;
    ellipse.kind = Drawing::Kind::Ellipse;
    ellipse.a = QPoint(std::min(x1, x2), std::min(y1, y2));
    ellipse.b = QPoint(std::max(x1, x2), std::max(y1, y2));
    ellipse.pen = pen;
    ellipse.brush = brush;
    finish(m_layer->draw(std::move(ellipse)));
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
    Drawing line;
    line.kind = Drawing::Kind::Line;
    line.a = from;
    line.b = m_penPos;
    line.pen = pen;
    finish(m_layer->draw(std::move(line)));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (m_recording)
        record(QStringLiteral("TextOut(%1,%2,%3)").arg(x).arg(y).arg(text));
    QFont face = m_surface->font();
    if (font.size)
        face.setPixelSize(static_cast<int>(std::lround(*font.size * 96.0 / 72.0)));
    Drawing cell;
    cell.kind = Drawing::Kind::Text;
    cell.a = QPoint(x, y);
    cell.brush = brush;
    cell.ink = m_surface->palette().color(QPalette::WindowText);
    cell.text = text;
    cell.face = std::move(face);
    const QRect changed = m_layer->draw(std::move(cell));
    m_penPos = QPoint(x + changed.width(), y);
    finish(changed);
}

void Canvas::Draw(int x, int y, const Bitmap& picture)
{
    if (m_recording)
        record(QStringLiteral("Draw(%1,%2,%3)").arg(x).arg(y).arg(picture.name()));
    if (picture.isEmpty())
        return;
    Drawing placed;
    placed.kind = Drawing::Kind::Picture;
    placed.a = QPoint(x, y);
    placed.picture = picture.drawable();
    finish(m_layer->draw(std::move(placed)));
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

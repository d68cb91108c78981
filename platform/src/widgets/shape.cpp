#include "platform/widgets/shape.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace platform {

Shape::Shape(QWidget* parent)
    : Control(parent)
    , m_face(this)
    , m_canvas(this, &m_face)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setDrawingScale(qreal scale)
{
    m_face.setScale(scale);
}

void Shape::setShape(ShapeType shape)
{
    m_shape = shape;
    redraw();
}

void Shape::setPenColor(const QColor& color)
{
    m_pen.color = color;
    redraw();
}

void Shape::setPenWidth(int width)
{
    m_pen.width = std::max(1, width);
    redraw();
}

void Shape::setBrushColor(const QColor& color)
{
    m_brush.color = color;
    redraw();
}

QRect Shape::figureBox() const
{
    // The pen is centred on the outline, so the outline is drawn half a pen width
    // inside the bounds and the whole stroke stays within them.
    const int inset = m_pen.width / 2;
    int w = width() - m_pen.width + 1;
    int h = height() - m_pen.width + 1;
    int x = inset;
    int y = inset;
    if (m_shape == stSquare || m_shape == stCircle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    return {x, y, std::max(0, w), std::max(0, h)};
}

void Shape::redraw()
{
    m_face.clear();
    m_drawnRatio = m_face.ratio();
    const QRect box = figureBox();
    if (box.isEmpty()) {
        update();
        return;
    }
    if (m_shape == stEllipse || m_shape == stCircle) {
        m_canvas.pen = m_pen;
        m_canvas.brush = m_brush;
        m_canvas.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        return;
    }
    // The outline runs through the box's edge pixels and the pen covers as many
    // pixels across it as it is wide; the brush fills what lies inside.
    const int outward = (m_pen.width - 1) / 2;
    const int inward = m_pen.width - 1 - outward;
    const QRect outer = box.adjusted(-outward, -outward, outward, outward);
    const QRect inner = box.adjusted(inward + 1, inward + 1, -inward - 1, -inward - 1);
    QPainter painter(&m_face.image());
    painter.fillRect(outer, m_pen.color);
    if (inner.isValid())
        painter.fillRect(inner, m_brush.color);
    painter.end();
    update();
}

void Shape::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another density, or its window shown at another scale:
    // the figure is drawn again for it.
    if (m_drawnRatio != m_face.ratio())
        redraw();
    QPainter painter(this);
    m_face.paint(painter, event->rect());
}

void Shape::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    redraw();
}

} // namespace platform

#include "platform/widgets/paintbox.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

PaintBox::PaintBox(QWidget* parent)
    : Control(parent)
    , m_layer(this)
    , m_canvas(this, &m_layer)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void PaintBox::clearTrace()
{
    m_layer.clear();
    update();
}

void PaintBox::setDrawingScale(qreal scale)
{
    m_layer.setScale(scale);
    m_layer.refresh();
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_layer.paint(painter, event->rect());
}

void PaintBox::colorChanged()
{
    m_canvas.brush.color = color();
}

} // namespace platform

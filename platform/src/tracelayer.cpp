#include "platform/tracelayer.h"

#include "platform/form.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace platform {

TraceLayer::TraceLayer(QWidget* owner)
    : m_owner(owner)
{
}

qreal TraceLayer::ratio() const
{
    // A window shown enlarged (on a projector) draws at its screen's resolution times
    // its scale; its form says the scale, 1 when it is shown as it is.
    const auto* form = qobject_cast<const Form*>(m_owner->window());
    const qreal enlarged = form != nullptr ? form->drawingScale() : 1.0;
    return m_owner->devicePixelRatioF() * enlarged;
}

QImage& TraceLayer::image()
{
    const qreal ratio = this->ratio();
    const QSize device(static_cast<int>(std::ceil(m_owner->width() * ratio)),
                       static_cast<int>(std::ceil(m_owner->height() * ratio)));
    if (m_image.size() != device || m_image.devicePixelRatio() != ratio) {
        QImage fresh(device.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        fresh.setDevicePixelRatio(ratio);
        fresh.fill(Qt::transparent);
        if (!m_image.isNull() && !m_empty) {
            QPainter painter(&fresh);
            painter.drawImage(QPointF(0, 0), m_image);
        }
        m_image = fresh;
    }
    m_empty = false;
    return m_image;
}

void TraceLayer::clear()
{
    if (!m_image.isNull())
        m_image.fill(Qt::transparent);
    m_empty = true;
}

void TraceLayer::clear(const QRect& area)
{
    if (m_image.isNull() || m_empty)
        return;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
}

bool TraceLayer::isEmpty() const
{
    return m_empty;
}

void TraceLayer::paint(QPainter& painter, const QRect& exposed) const
{
    if (m_image.isNull() || m_empty)
        return;
    const qreal ratio = m_image.devicePixelRatio();
    const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                        exposed.height() * ratio);
    painter.drawImage(QRectF(exposed), m_image, source);
}

QColor TraceLayer::pixel(int x, int y) const
{
    if (m_image.isNull() || m_empty)
        return QColor(Qt::transparent);
    const qreal ratio = m_image.devicePixelRatio();
    const QPoint device(static_cast<int>(std::floor((x + 0.5) * ratio)),
                        static_cast<int>(std::floor((y + 0.5) * ratio)));
    if (!m_image.rect().contains(device))
        return QColor(Qt::transparent);
    return m_image.pixelColor(device);
}

} // namespace platform

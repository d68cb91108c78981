#include "model/modeldrawing.h"

#include "platform/model/quantityformat.h"
#include "platform/system/language.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

ModelDrawing::ModelDrawing(const Scene& scene, QWidget* parent)
    : QWidget(parent)
    , m_scene(scene)
{
    setObjectName(QStringLiteral("modelDrawing"));
    // Reached by Tab like every control; Space there starts and pauses.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 160);
}

QRectF ModelDrawing::area() const
{
    return {QPointF(0, 0), QSizeF(size())};
}

SceneStyle ModelDrawing::style() const
{
    return SceneStyle::forArea(area(), m_light);
}

void ModelDrawing::setLight(bool light)
{
    if (light == m_light)
        return;
    m_light = light;
    m_cacheValid = false;
    m_nowArea.reset();
    update();
}

void ModelDrawing::restarted()
{
    m_steps = 0;
    m_cacheValid = false;
    m_nowArea.reset();
    m_ruler.reset();
    update();
}

void ModelDrawing::showSteps(int steps)
{
    const int from = m_steps;
    m_steps = steps;
    const QRectF area = this->area();
    const SceneStyle style = SceneStyle::forArea(area, m_light);
    QList<QRectF> now = m_scene.changedArea(area, style, steps);
    if (!m_cacheValid || !m_nowArea || from > steps) {
        m_nowArea = std::move(now);
        update();
        return;
    }
    // What the trace gains, what moves where it is now and where it was: a few
    // pixels more all round for the lines' antialiased edges.
    QRegion changed;
    for (const QList<QRectF>& parts : {m_scene.changedArea(area, style, from), *m_nowArea}) {
        for (const QRectF& part : parts)
            changed += part.toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    m_nowArea = std::move(now);
    update(changed);
}

void ModelDrawing::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    const QRectF before = m_captionBox;
    m_caption = caption;
    m_captionBox = captionBox(style());
    update((before | m_captionBox).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void ModelDrawing::redraw()
{
    m_cacheValid = false;
    m_nowArea.reset();
    update();
}

void ModelDrawing::bringCacheUp()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio)
        m_cacheValid = false;
    if (m_cacheValid && m_cachedSteps == m_steps)
        return;
    const QRectF area = this->area();
    const SceneStyle style = SceneStyle::forArea(area, m_light);
    if (!m_cacheValid) {
        // Drawn whole from the model's data: nothing of an earlier size is enlarged.
        m_cache = QImage(pixels, QImage::Format_RGB32);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(style.background);
        QPainter painter(&m_cache);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(style.font);
        m_scene.paintBackground(painter, area, style);
        paintScaleBar(painter, style);
        m_scene.paintTrace(painter, area, style, 0);
        m_cacheValid = true;
    } else {
        QPainter painter(&m_cache);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(style.font);
        m_scene.paintTrace(painter, area, style, m_cachedSteps);
    }
    m_cachedSteps = m_steps;
}

void ModelDrawing::resizeEvent(QResizeEvent* event)
{
    // Drawn whole at the new size: nothing of the last frame's places holds.
    m_nowArea.reset();
    m_captionBox = captionBox(style());
    QWidget::resizeEvent(event);
}

void ModelDrawing::paintEvent(QPaintEvent* event)
{
    bringCacheUp();
    const SceneStyle style = this->style();
    QPainter painter(this);
    // The picture copied rectangle by rectangle of the part repainted: within one
    // rectangle Qt copies its rows as they are, where a clip of several would have it
    // composed span by span, its larger fills shared out to other threads.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(QPointF(0, 0), m_cache);
    }
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(style.font);
    m_scene.paintNow(painter, area(), style);
    paintRuler(painter, style);
    if (event->region().intersects(m_captionBox.toAlignedRect().adjusted(-2, -2, 2, 2)))
        paintCaption(painter, style);
    if (hasFocus())
        paintFocusFrame(painter, style, event->rect());
}

void ModelDrawing::paintFocusFrame(QPainter& painter, const SceneStyle& style,
                                   const QRect& dirty) const
{
    // The focus, visible from afar: a dashed frame in the accent colour, round the
    // drawing's edge. Stroked whole, its hundreds of dashes would cost more than
    // the rest of a frame, which mostly repaints a small part far from the edge: each
    // side is stroked only over the stretch the repaint reaches, its dashes where
    // they lie on the whole frame's pattern.
    const qreal width = std::max(3.0, style.line);
    const QRectF frame = area().adjusted(width / 2, width / 2, -width / 2, -width / 2);
    // Qt::DashLine: four widths on, two off, along the frame from its top left corner.
    const qreal period = 6 * width;
    const QRectF reach = QRectF(dirty).adjusted(-width, -width, width, width);
    const std::array<QPointF, 5> corners{frame.topLeft(), frame.topRight(), frame.bottomRight(),
                                         frame.bottomLeft(), frame.topLeft()};
    QPen pen(style.accent, width, Qt::DashLine);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    qreal along = 0; // the frame's length before this side
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        const QLineF side(corners.at(k), corners.at(k + 1));
        const qreal length = side.length();
        const QRectF box =
            QRectF(side.p1(), side.p2()).normalized().adjusted(-width, -width, width, width);
        const QRectF seen = box & reach;
        if (length > 0 && !seen.isEmpty()) {
            // The stretch of the side across the part seen, from a dash's start.
            const bool across = side.dx() != 0;
            const qreal a = across ? (seen.left() - side.p1().x()) / side.dx()
                                   : (seen.top() - side.p1().y()) / side.dy();
            const qreal b = across ? (seen.right() - side.p1().x()) / side.dx()
                                   : (seen.bottom() - side.p1().y()) / side.dy();
            qreal from = std::clamp(std::min(a, b), 0.0, 1.0) * length;
            const qreal to = std::clamp(std::max(a, b), 0.0, 1.0) * length;
            from = std::max(0.0, std::floor((along + from) / period) * period - along);
            pen.setDashOffset(std::fmod(along + from, period) / width);
            painter.setPen(pen);
            painter.drawLine(side.pointAt(from / length), side.pointAt(to / length));
        }
        along += length;
    }
    painter.restore();
}

void ModelDrawing::paintScaleBar(QPainter& painter, const SceneStyle& style) const
{
    const QList<ScenePanel> panels = m_scene.panels(area());
    if (panels.isEmpty())
        return;
    const ScenePanel& panel = panels.first();
    const qreal pixelsPerMetre = std::hypot(panel.metresToPixels.m11(), panel.metresToPixels.m12());
    if (!(pixelsPerMetre > 0))
        return;
    // A round length of at most a quarter of the panel's width.
    const double length = roundLength(panel.rect.width() / 4 / pixelsPerMetre);
    if (!(length > 0))
        return;
    const qreal bar = length * pixelsPerMetre;
    const QFontMetricsF metrics(style.font);
    const qreal margin = metrics.height() * 0.6;
    // In the panel's top right corner, which the scenes leave free.
    const qreal tick = metrics.height() * 0.35;
    const QPointF right(panel.rect.right() - margin,
                        panel.rect.top() + margin + metrics.height() + tick);
    const QPointF left = right - QPointF(bar, 0);
    painter.save();
    painter.setPen(QPen(style.ink, style.line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(left, right);
    painter.drawLine(left - QPointF(0, tick), left + QPointF(0, tick));
    painter.drawLine(right - QPointF(0, tick), right + QPointF(0, tick));
    const QString text =
        formatQuantity(length, QStringLiteral("m"), 1, QLocale(installedLanguage()));
    // Over the bar, or, where the bar is shorter than its length's text, ending
    // with it at the panel's side.
    const qreal width = std::max(bar, metrics.horizontalAdvance(text) + 2);
    painter.drawText(QRectF(right.x() - width, left.y() - tick - metrics.height(), width,
                            metrics.height()),
                     Qt::AlignHCenter | Qt::AlignBottom, text);
    painter.restore();
}

QRectF ModelDrawing::captionBox(const SceneStyle& style) const
{
    if (m_caption.isEmpty())
        return {};
    const QFontMetricsF metrics(style.font);
    const qreal margin = metrics.height() * 0.5;
    QRectF box = metrics.boundingRect(m_caption);
    box.moveTopLeft(QPointF(margin, margin));
    return box.adjusted(-margin / 3, 0, margin / 3, 0);
}

void ModelDrawing::paintCaption(QPainter& painter, const SceneStyle& style) const
{
    if (m_caption.isEmpty())
        return;
    const QRectF box =
        m_captionBox.adjusted(m_captionBox.height() / 6, 0, -m_captionBox.height() / 6, 0);
    painter.save();
    QColor ground = style.background;
    ground.setAlpha(200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRect(m_captionBox);
    painter.setPen(style.ink);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.restore();
}

std::optional<std::pair<QPointF, QPointF>> ModelDrawing::rulerEnds() const
{
    if (!m_ruler)
        return std::nullopt;
    const QList<ScenePanel> panels = m_scene.panels(area());
    if (m_ruler->panel >= panels.size())
        return std::nullopt;
    const QTransform& toPixels = panels.at(m_ruler->panel).metresToPixels;
    return std::pair{toPixels.map(m_ruler->from), toPixels.map(m_ruler->to)};
}

QString ModelDrawing::rulerText() const
{
    if (!m_ruler)
        return {};
    const QPointF d = m_ruler->to - m_ruler->from;
    return formatQuantity(std::hypot(d.x(), d.y()), QStringLiteral("m"), 3,
                          QLocale(installedLanguage()));
}

void ModelDrawing::paintRuler(QPainter& painter, const SceneStyle& style) const
{
    const auto ends = rulerEnds();
    if (!ends)
        return;
    const auto [from, to] = *ends;
    painter.save();
    painter.setPen(QPen(style.accent, style.line, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    // Short ticks across each end.
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QFontMetricsF metrics(style.font);
    if (length > 0) {
        const QPointF across = QPointF(-along.y(), along.x()) / length * metrics.height() * 0.3;
        painter.drawLine(from - across, from + across);
        painter.drawLine(to - across, to + across);
    }
    const QString text = rulerText();
    QRectF box = metrics.boundingRect(text).adjusted(-4, -2, 4, 2);
    box.moveCenter((from + to) / 2 - QPointF(0, metrics.height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.background);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(style.accent);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void ModelDrawing::measure(QPointF to)
{
    const QList<ScenePanel> panels = m_scene.panels(area());
    int index = -1;
    for (int k = 0; k < panels.size() && index < 0; ++k) {
        if (panels.at(k).rect.contains(*m_pressAt))
            index = k;
    }
    if (index < 0)
        return;
    bool invertible = false;
    const QTransform toMetres = panels.at(index).metresToPixels.inverted(&invertible);
    if (!invertible)
        return;
    m_ruler = Ruler{index, toMetres.map(*m_pressAt), toMetres.map(to)};
    update();
}

void ModelDrawing::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_pressAt = event->position();
    m_dragging = false;
    event->accept();
}

void ModelDrawing::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressAt || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF moved = event->position() - *m_pressAt;
    if (!m_dragging && moved.manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    if (m_dragging)
        measure(event->position());
    event->accept();
}

void ModelDrawing::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressAt) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_dragging)
        measure(event->position());
    const bool click = !m_dragging;
    m_pressAt.reset();
    m_dragging = false;
    event->accept();
    if (click)
        emit clicked();
}

void ModelDrawing::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ModelDrawing::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace platform

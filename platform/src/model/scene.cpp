#include "platform/model/scene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

Scene::~Scene() = default;

void Scene::paint(QPainter& painter, const QRectF& area, const SceneStyle& style) const
{
    paintBackground(painter, area, style);
    paintTrace(painter, area, style, 0);
    paintNow(painter, area, style);
}

SceneStyle SceneStyle::forArea(const QRectF& area, bool light)
{
    SceneStyle style;
    style.light = light;
    if (light) {
        style.background = QColor(0xff, 0xff, 0xff);
        style.ink = QColor(0x1a, 0x1a, 0x1a);
        style.faint = QColor(0x80, 0x86, 0x8c);
        style.accent = QColor(0xd8, 0x4a, 0x00);
        style.particles = {QColor(0xc6, 0x28, 0x28), QColor(0x15, 0x65, 0xc0),
                           QColor(0x2e, 0x7d, 0x32), QColor(0x8e, 0x24, 0xaa)};
    } else {
        style.background = QColor(0x10, 0x14, 0x1a);
        style.ink = QColor(0xe8, 0xea, 0xed);
        style.faint = QColor(0x7a, 0x84, 0x90);
        style.accent = QColor(0xff, 0xb3, 0x00);
        style.particles = {QColor(0xff, 0x5a, 0x4f), QColor(0x4f, 0xc3, 0xff),
                           QColor(0x7d, 0xe8, 0x6a), QColor(0xe0, 0x8a, 0xff)};
    }
    // A 1920 x 1080 projector's drawing of about 1400 x 1000 pixels gets lines of
    // five pixels and text of about thirty: both read from the back of a room.
    const qreal side = std::min(area.width(), area.height());
    style.line = std::max(2.0, side / 200.0);
    style.font.setPixelSize(std::max(12, static_cast<int>(std::lround(side / 34.0))));
    return style;
}

QColor SceneStyle::particle(int index) const
{
    if (particles.isEmpty())
        return ink;
    return particles.at(index % particles.size());
}

double roundLength(double longest)
{
    if (!(longest > 0) || !std::isfinite(longest))
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(longest)));
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * power <= longest * (1 + 1e-9))
            return step * power;
    }
    return power;
}

QList<QRectF> boxesAlong(const QPolygonF& points, qreal margin, int perBox)
{
    QList<QRectF> boxes;
    const qsizetype step = std::max(1, perBox);
    // Each box from the last point of the one before, so that no segment is left out.
    for (qsizetype first = 0; first < points.size(); first += step) {
        const qsizetype count = std::min(step + 1, points.size() - first);
        boxes.append(QPolygonF(points.mid(first, count))
                         .boundingRect()
                         .adjusted(-margin, -margin, margin, margin));
        if (first + count >= points.size())
            break;
    }
    return boxes;
}

void drawSegments(QPainter& painter, const QPolygonF& points)
{
    if (points.size() < 2)
        return;
    QList<QLineF> lines;
    lines.reserve(points.size() - 1);
    for (qsizetype k = 1; k < points.size(); ++k)
        lines.append(QLineF(points.at(k - 1), points.at(k)));
    painter.drawLines(lines);
}

void drawDisc(QPainter& painter, QPointF at, qreal radius, const QColor& fill,
              const QColor& outline, qreal width)
{
    painter.save();
    if (fill.alpha() == 255) {
        painter.setPen(Qt::NoPen);
        const qreal outer = radius + width / 2;
        painter.setBrush(outline);
        painter.drawEllipse(at, outer, outer);
        const qreal inner = radius - width / 2;
        if (inner > 0) {
            painter.setBrush(fill);
            painter.drawEllipse(at, inner, inner);
        }
    } else {
        // What shows through the inside would show the outline's inner half too.
        painter.setPen(QPen(outline, width));
        painter.setBrush(fill);
        painter.drawEllipse(at, radius, radius);
    }
    painter.restore();
}

} // namespace platform

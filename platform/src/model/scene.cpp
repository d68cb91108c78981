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

} // namespace platform

#pragma once

// What the tests of the programs' model windows share: a window made with a
// program's real model and scene, its clock driven by the test, and what they read
// off its drawing.

#include "testkit.h"

#include <platform/core/timer_p.h>
#include <platform/model/modelwindow.h>
#include <platform/model/scene.h>

#include <QChar>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cmath>
#include <memory>

namespace modelwindowkit {

// A model window of `Model` drawn by `Scene`, of `size`, not yet shown; its clock
// ticks only when the test says.
template <class Model, class Scene>
struct Window {
    explicit Window(QSize size)
    {
        auto owned = std::make_unique<Model>();
        model = owned.get();
        auto drawing = std::make_unique<Scene>(*owned);
        scene = drawing.get();
        window = std::make_unique<platform::ModelWindow>(std::move(owned), std::move(drawing));
        platform::driveByHand(window->timer());
        window->resize(size);
    }

    [[nodiscard]] bool open() { return testkit::showAndActivate(*window); }
    void tick() const { window->timer().tick(); }
    // Ticks until the run is over; false if it never ends.
    bool runToEnd() const
    {
        for (int k = 0; k < 100000 && !model->finished(); ++k)
            tick();
        return model->finished();
    }

    QRectF area() const { return {QPointF(0, 0), QSizeF(window->drawing()->size())}; }
    platform::SceneStyle style() const
    {
        return platform::SceneStyle::forArea(area(), platform::ModelWindow::lightBackground());
    }
    // The drawing painted whole now.
    QImage image() const
    {
        QImage shot = window->drawing()->grab().toImage();
        shot.setDevicePixelRatio(1);
        return shot.convertToFormat(QImage::Format_RGB32);
    }

    Model* model = nullptr;
    Scene* scene = nullptr;
    std::unique_ptr<platform::ModelWindow> window;
};

// Whether a pixel within `radius` of `at` has `colour`, or nearly: a thin line's
// antialiased edge.
inline bool colourNear(const QImage& image, QPointF at, const QColor& colour, int radius = 1)
{
    const QPoint centre = at.toPoint();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < 60)
                return true;
        }
    }
    return false;
}

// A readout's text with its no-break spaces as plain ones.
inline QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace modelwindowkit

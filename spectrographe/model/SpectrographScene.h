#pragma once

#include <platform/model/scene.h>

#include <QCoreApplication>

class QPainter;

namespace spectrographe {

class SpectrographModel;

// The spectrograph drawn to scale from its model: below the plate, the source, the
// accelerating plates under U and, when it is on, the velocity filter between its
// plates; above it, the field region with B's direction (⊙, out of the page), the
// half-circles of every ion, and the plate graduated from the slit, on which each
// ion's impact is marked with its 2R. Only the field region and the plate are drawn
// to scale: the ruler measures there.
class SpectrographScene : public platform::Scene {
    Q_DECLARE_TR_FUNCTIONS(spectrographe::SpectrographScene)

public:
    explicit SpectrographScene(const SpectrographModel& model);

    void paintBackground(QPainter& painter, const QRectF& area,
                         const platform::SceneStyle& style) const override;
    void paintTrace(QPainter& painter, const QRectF& area, const platform::SceneStyle& style,
                    int fromStep) const override;
    void paintNow(QPainter& painter, const QRectF& area,
                  const platform::SceneStyle& style) const override;
    QList<QRectF> changedArea(const QRectF& area, const platform::SceneStyle& style,
                              int fromStep) const override;
    QList<platform::ScenePanel> panels(const QRectF& area) const override;
    int stepsPerTick() const override;

    // Where things lie in a drawing of `area`: the field region and the plate below
    // it, in pixels, and the transform from the model's metres.
    struct Layout {
        QRectF field;       // above the plate, where the ions turn
        QRectF panel;       // the field region and the plate's graduation
        QTransform metres;  // metres → pixels: the slit at the origin, y upwards
        double largest = 0; // the largest radius of the run, m
        qreal lineHeight = 0;
    };
    Layout layout(const QRectF& area, const platform::SceneStyle& style) const;

private:
    // How far below the plate's graduation the apparatus reaches, in lines of text.
    double apparatusDepth() const;
    void paintApparatus(QPainter& painter, const Layout& place,
                        const platform::SceneStyle& style) const;
    void paintImpacts(QPainter& painter, const Layout& place, const platform::SceneStyle& style,
                      double from, double to) const;

    const SpectrographModel& m_model;
};

} // namespace spectrographe

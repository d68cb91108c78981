#pragma once

#include <platform/model/scene.h>

#include <QCoreApplication>
#include <QImage>
#include <QPolygonF>
#include <QRectF>

class QPainter;

namespace cyclotron {

class CyclotronModel;

// The cyclotron drawn to scale from its model: the two dees of radius R on either
// side of the gap, B's direction (⊙, out of the page), the particle's spiral of
// half-circles from the source to the exit, and the particle itself. Under the dees,
// a strip shows the gap's voltage u(t) over the generator's last periods, each
// crossing of the gap marked where it fell on the curve: on a crest while the
// generator is tuned, sliding along it when it is not, until the particle is slowed.
class CyclotronScene : public platform::Scene {
    Q_DECLARE_TR_FUNCTIONS(cyclotron::CyclotronScene)

public:
    explicit CyclotronScene(const CyclotronModel& model);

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

    // Where things lie in a drawing of `area`.
    struct Layout {
        QRectF dees;       // the square holding the dees, drawn to scale
        QTransform metres; // metres → pixels: the centre of the dees at the origin, y up
        QRectF strip;      // the curve u(t)
        qreal lineHeight = 0;
    };
    Layout layout(const QRectF& area, const platform::SceneStyle& style) const;

    // The time window the strip shows at the run's time t: a few of the generator's
    // periods, swept as an oscilloscope sweeps, the next ones once t reaches their
    // end.
    std::pair<double, double> stripWindow(double t) const;
    // Where the strip draws the voltage u at the time t, at the run's time now.
    QPointF stripPoint(const Layout& place, double t, double u) const;

private:
    // The strip's part of the trace: the sweep afresh when it starts again, and the
    // voltage and the crossings from the step `fromStep` on.
    void paintStrip(QPainter& painter, const Layout& place, const platform::SceneStyle& style,
                    int fromStep) const;
    // The strip at a sweep's start, before the run gets there: copied from its
    // picture, drawn by drawBlankStrip once for a size, a style and the run's values.
    void paintBlankStrip(QPainter& painter, const Layout& place,
                         const platform::SceneStyle& style) const;
    void drawBlankStrip(QPainter& painter, const Layout& place, const platform::SceneStyle& style,
                        double start, double end) const;
    QPolygonF voltageCurve(const Layout& place, double from, double to) const;

    double stepTime(qsizetype index) const;

    const CyclotronModel& m_model;

    // What the strip's blank picture was drawn for.
    struct BlankStripKey {
        QString language; // of its labels and numbers
        QRectF strip;
        bool light = false;
        qreal line = 0;
        int fontPixels = 0;
        qreal ratio = 0;
        double voltage = 0;
        long periods = 0;
        bool operator==(const BlankStripKey&) const = default;
    };
    mutable BlankStripKey m_blankStripKey;
    mutable QImage m_blankStrip;
};

} // namespace cyclotron

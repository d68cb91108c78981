#pragma once

#include <platform/model/scene.h>

#include <QCoreApplication>
#include <QTransform>

class QPainter;

namespace orbites {

class TransferModel;

// The transfer drawn to scale from its model, seen from above the north pole: the
// Earth, turning at the sidereal rate, with its meridian of longitude 0 marked; the
// orbit aimed at, dashed; the path the satellite has flown, in one colour per orbit
// (parking, transfer, final) over each of these orbits whole, faint; the burns where
// they fired; the satellite. On request, the speed at each apsis of the current orbit
// as an arrow to scale. A satellite gone out of the picture is shown by an arrow at
// its edge with its distance.
//
// The picture's extent is chosen at each start of a run for what its values will
// show: the target's circle for a transfer that reaches it, the orbits themselves for
// one that stays low.
//
// In the window the student fires the burns: the scene puts its model's burns on
// request, each firing at its apsis once asked for (the first at once, the second at
// the next apogee), unless the automatic burns are chosen, which fire as a headless
// run does.
class TransferScene : public platform::Scene {
    Q_DECLARE_TR_FUNCTIONS(orbites::TransferScene)

public:
    explicit TransferScene(TransferModel& model);

    void paintBackground(QPainter& painter, const QRectF& area,
                         const platform::SceneStyle& style) const override;
    void paintTrace(QPainter& painter, const QRectF& area, const platform::SceneStyle& style,
                    int fromStep) const override;
    void paintNow(QPainter& painter, const QRectF& area,
                  const platform::SceneStyle& style) const override;
    QList<platform::ScenePanel> panels(const QRectF& area) const override;
    int stepsPerTick() const override;
    // The student's commands: fire the next burn (A), let the burns fire by
    // themselves at their apsides, show the speeds (V).
    QList<Action> actions() const override;
    bool trigger(const QString& id) override;

    // The speed arrows at the apsides.
    bool speedsShown() const { return m_speeds; }
    void setSpeedsShown(bool shown) { m_speeds = shown; }

    // The half-width of the picture, m from the Earth's centre, for the run's values.
    double extent() const;
    // Metres in the orbit's plane to pixels of a drawing of `area`: the Earth's centre
    // in the middle, north of the plane towards the viewer, y upwards.
    QTransform metresToPixels(const QRectF& area) const;

private:
    TransferModel& m_model;
    bool m_speeds = false;
};

} // namespace orbites

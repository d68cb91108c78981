#pragma once

#include <physics/model.h>
#include <physics/quantity.h>

#include <QCoreApplication>
#include <QList>

namespace globerond {

// A satellite on a circular orbit of chosen altitude and inclination, and the point of
// the Earth right under it (its ground track), in real units. The orbit's ascending
// node lies at the angle 0 of a frame fixed to the stars, where the meridian of
// longitude 0 also lies at time 0; the satellite crosses the equator there northwards
// at time 0. Under it the Earth turns eastwards at the sidereal rate (frame=earth),
// so that the track shifts westwards at each turn by 360° × T / sidereal day; or the
// turning is left out (frame=stars), and the track is the orbit's own great circle,
// drawn again at each turn.
//
// A circular orbit is Kepler's with e = 0: the satellite's angle from the node grows
// as n t, n = √(GM/r³), so each step computes its place from the time alone. The run
// lasts one sidereal day, or one turn of an orbit slower than that.
class GroundTrackModel : public physics::Model {
    Q_DECLARE_TR_FUNCTIONS(globerond::GroundTrackModel)

public:
    GroundTrackModel();

    // Seconds of model time per step: a sidereal day takes 2873 steps, an orbit of the
    // space station's 186.
    static constexpr double kTimeStep = 30;

    QString id() const override;
    QList<physics::Parameter> parameters() const override;
    QList<physics::Preset> presets() const override;
    QString value(const QString& name) const override;
    double number(const QString& name) const override;
    bool set(const QString& name, const QString& text, QString* error) override;
    void reset() override;

    void restart() override;
    bool step() override;
    bool finished() const override;
    double time() const override;
    double timeStep() const override;

    QList<physics::Readout> readouts() const override;
    QList<physics::Column> columns() const override;
    QList<QList<double>> rows() const override;

    double radius() const;      // m from the Earth's centre
    double inclination() const; // rad
    double period() const;      // s
    bool earthTurns() const;    // frame=earth
    // The satellite's position at time t, m, in the frame of the stars: x towards the
    // ascending node, z towards the north pole.
    struct Vec3 {
        double x = 0;
        double y = 0;
        double z = 0;
    };
    Vec3 position(double t) const;
    Vec3 velocity(double t) const;
    // The angle the Earth has turned by at time t, rad eastwards; 0 throughout when its
    // turning is left out.
    double earthAngle(double t) const;
    // The point under the satellite at time t: latitude in [-90°, 90°] and longitude in
    // (-180°, 180°], east positive.
    struct GroundPoint {
        double latitude = 0;
        double longitude = 0;
    };
    GroundPoint groundPoint(double t) const;

private:
    void start();
    void record();

    physics::Settings m_settings;
    qint64 m_steps = 0;
    qint64 m_lastStep = 0;
    QList<QList<double>> m_rows;
};

} // namespace globerond

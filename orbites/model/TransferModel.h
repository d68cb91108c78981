#pragma once

#include <physics/kepler.h>
#include <physics/model.h>
#include <physics/quantity.h>

#include <QCoreApplication>
#include <QList>

#include <limits>

namespace orbites {

// A satellite put into a higher orbit by two burns, in real units. It starts on a
// circular parking orbit in the Earth's equatorial plane, at the angle 0, moving
// counterclockwise as seen from the north, over the meridian of longitude 0; the Earth
// turns at the sidereal rate. Each burn changes the speed along the velocity at once
// (an impulse) by its Δv, so that the point of the burn becomes an apsis of the new
// orbit: the first, on the circle, makes it the perigee of a transfer ellipse (or its
// apogee when braking); the second fires half a turn later, at the opposite apsis,
// the apogee of the transfer. With both at the Hohmann transfer's own values
// (dv1=hohmann, dv2=hohmann) the satellite reaches the target's circular orbit; on
// the geostationary one it then stays over the same longitude.
//
// When they fire: by default the first burn fires after one whole turn of the
// parking orbit, the second at the next passage at the apogee, and the run ends one
// turn of the final orbit later, so that the headless run of `--set dv1=hohmann
// --set dv2=hohmann` is the whole transfer. A window may let the student choose the
// moment instead (setBurnsOnRequest): each burn then waits for requestBurn(), the
// first firing at once (every point of a circle is its perigee), the second at the
// next apogee passage after the request.
//
// Every position comes from Kepler's equation at the step's time, on the orbit of the
// leg the satellite is on. The run stops early where the model stops being right: in
// the atmosphere (100 km) or beyond the Moon's distance (400 000 km), each with a
// notice.
class TransferModel : public physics::Model {
    Q_DECLARE_TR_FUNCTIONS(orbites::TransferModel)

public:
    TransferModel();

    // Seconds of model time per step: one turn of a 200 km parking orbit takes 177
    // steps, the transfer to the geostationary orbit 631, a geostationary turn 2872.
    static constexpr double kTimeStep = 30;
    // The top of the atmosphere, m of altitude: the Kármán line, by convention (FAI)
    // the edge of space. Below it the air brakes a satellite within about a turn, and
    // a drag-free two-body orbit stops meaning anything.
    static constexpr double kAtmosphere = 100e3;
    // Where the run of a satellite leaving the Earth stops, m from its centre: past the
    // Moon's orbit (384 400 km), whose pull, and the Sun's, this two-body model leaves
    // out.
    static constexpr double kFarAway = 400000e3;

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
    QStringList notices() const override;
    QList<physics::Column> columns() const override;
    QList<QList<double>> rows() const override;

    // The radii of the parking and target circles, m from the Earth's centre, and the
    // Hohmann transfer between them.
    double parkingRadius() const;
    double targetRadius() const;
    physics::kepler::Hohmann hohmann() const;

    // One orbit the run has been on, from the burn that put the satellite on it to the
    // next (infinite while it is still on it).
    struct Leg {
        physics::kepler::Orbit orbit;
        double start = 0;
        double end = std::numeric_limits<double>::infinity();
    };
    const QList<Leg>& legs() const { return m_legs; }
    // A burn fired: which (1 or 2), when, where, and its Δv (m/s).
    struct Burn {
        int which = 0;
        double time = 0;
        physics::kepler::Vec2 position;
        double dv = 0;
    };
    const QList<Burn>& burns() const { return m_burns; }
    // Where the satellite is now, and how it moves.
    physics::kepler::State state() const;
    // The Earth's turn since the start, rad counterclockwise: the meridian of
    // longitude 0 lies along the angle 0 at time 0.
    static double earthAngle(double t);

    // Burns on request, as the class comment says, or on the automatic plan. Either
    // starts the run over; so does restart(), which forgets the requests made.
    void setBurnsOnRequest(bool onRequest);
    bool burnsOnRequest() const { return m_onRequest; }
    // The next burn to fire, 1 or 2; 0 once both have fired or the run has ended.
    int nextBurn() const;
    // Whether the next burn waits for its apsis (requested, or on the automatic plan).
    bool burnArmed() const;
    // Asks for the next burn: it fires at the next passage at its apsis.
    void requestBurn();

private:
    enum class Stop { None, Atmosphere, Escape, FarAway };

    void start();
    double burnDv(int which) const;
    double targetAltitude() const;
    const physics::kepler::Orbit& orbit() const { return m_legs.last().orbit; }
    void fire(double t);
    // The events of the current leg, after a burn or a request.
    void plan();
    void record();

    physics::Settings m_settings;
    bool m_onRequest = false;

    // The run.
    qint64 m_steps = 0;
    double m_time = 0;
    QList<Leg> m_legs;
    QList<Burn> m_burns;
    double m_burnTime = std::numeric_limits<double>::infinity();
    double m_endTime = std::numeric_limits<double>::infinity();
    double m_stopTime = std::numeric_limits<double>::infinity();
    Stop m_stopKind = Stop::None;
    Stop m_stopped = Stop::None;
    bool m_finished = false;
    QList<QList<double>> m_rows;
};

} // namespace orbites

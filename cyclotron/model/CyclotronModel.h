#pragma once

#include <physics/model.h>
#include <physics/quantity.h>

#include <QCoreApplication>
#include <QList>

namespace cyclotron {

// The cyclotron in real units. A particle (proton, deuteron or alpha particle) of
// charge q and mass m starts at rest near the centre, in the gap between the two
// dees, which lies along the y axis; B points out of the page (+z, drawn ⊙). Its
// source stands 0.76 of the first half-circle's radius up the gap from the axis, so
// that the half-circles stay centred on the axis (see kSourceOffset). The gap is
// taken as of negligible width: the particle crosses it in no time, and its kinetic
// energy changes there by q·u(t), u(t) = U·cos(2π f_gen t) being the voltage that
// pushes a positive charge across towards +x. Inside a dee there is no electric field:
// the particle describes a half-circle at constant speed, of radius m v / (q B),
// lasting π m / (q B) whatever its speed, and comes back to the gap.
//
// Tuned, f_gen is the cyclotron frequency f = q B / (2π m): the crossings fall every
// half-period of u, each on a crest of the right sign, and each adds q U; the radii
// grow as √n. Detuned by δ (f_gen = f·(1 + δ)), the n-th crossing falls n·π·δ off the
// crest: the particle gains less and less, and past a phase slip of π/2 it is slowed.
// The run ends when the particle reaches the dees' radius R (its exit), or once it
// has been slowed back to its first orbit (it never leaves), whichever comes first.
//
// A step is a fixed fraction of the half-turn; positions are computed from the step's
// index alone, so the rows do not depend on how the steps are grouped. The last step
// ends at the exit itself.
class CyclotronModel : public physics::Model {
    Q_DECLARE_TR_FUNCTIONS(cyclotron::CyclotronModel)

public:
    CyclotronModel();

    // Steps in one half-turn.
    static constexpr int kStepsPerHalfTurn = 32;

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
    qsizetype rowCount() const override;
    QList<double> row(qsizetype index) const override;

    // The particle's charge (C) and mass (kg).
    double charge() const { return m_charge; }
    double mass() const { return m_mass; }
    // The cyclotron frequency f and the generator's, Hz.
    double cyclotronFrequency() const;
    double generatorFrequency() const;
    // The gap's voltage u(t), V, for the curve of u with its crossings.
    double gapVoltage(double t) const;
    // One crossing of the gap: when, the energy gained there (J, negative when the
    // particle is slowed), and the kinetic energy after it.
    struct Crossing {
        double time;
        double gain;
        double energy;
    };
    // Every crossing of the run, computed at its start; those up to time() have
    // happened.
    const QList<Crossing>& crossings() const { return m_crossings; }
    // Whether the run ends at the exit (else the particle was slowed back).
    bool exits() const { return m_exits; }

    struct State {
        double x, y, vx, vy, energy;
        int halfTurn; // the half-circle the particle is on, from 0
        double radius;
    };
    State state(qsizetype index) const;

private:
    void start();
    double halfTurn() const;

    physics::Settings m_settings;
    double m_charge = 0;
    double m_mass = 0;
    QList<Crossing> m_crossings;
    QList<double> m_starts; // y where each half-circle starts, on the gap
    bool m_exits = false;
    double m_endAngle = 0; // how far along its half-circle the particle ends, rad
    qsizetype m_lastStep = 0;
    qsizetype m_step = 0;
};

} // namespace cyclotron

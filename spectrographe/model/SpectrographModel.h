#pragma once

#include <physics/isotopes.h>
#include <physics/model.h>
#include <physics/quantity.h>

#include <QCoreApplication>
#include <QList>

namespace spectrographe {

// The mass spectrograph in real units. Ions of a few isotopes, each of charge z·e,
// are accelerated from rest through U, enter the field B through the slit at the
// origin moving along +y, and describe a half-circle of radius R = m v / (z e B)
// onto the plate, the x axis, where they land at x = 2R. B points out of the page
// (+z, drawn ⊙), so that the positive ions turn towards +x.
//
// Two kinds: Dempster's, where every ion has gained the same energy z e U, so that
// v = √(2 z e U / m) and R ∝ √m; and with a velocity filter (Bainbridge's), whose
// crossed fields E and B0 let through the speed E / B0 alone, so that R ∝ m.
// An energy spread of ±spread % leaves each isotope with three trajectories, at the
// lowest, the middle and the highest energy, and widens its impact to a band. The
// filter takes out that spread with the speeds it refuses.
//
// A step is a fixed fraction of the shortest half-turn, π m / (z e B) of the
// lightest ion; every ion's trajectory is computed from the time alone, so the rows
// do not depend on how the steps are grouped. The run ends when the last ion lands.
class SpectrographModel : public physics::Model {
    Q_DECLARE_TR_FUNCTIONS(spectrographe::SpectrographModel)

public:
    SpectrographModel();

    // Steps in the lightest ion's half-turn.
    static constexpr int kStepsPerHalfTurn = 64;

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

    // One ion's path, for a drawing.
    struct Trajectory {
        int ion;             // its place in the ions' list, from 0
        double energyFactor; // its energy against the middle one: 1 - spread, 1, 1 + spread
        double speed;        // m/s
        double radius;       // m
        double landing;      // s, when it reaches the plate
    };
    // The ions of the run, in the order given, and their paths.
    const QList<physics::Isotope>& ions() const { return m_ions; }
    const QList<Trajectory>& trajectories() const { return m_trajectories; }
    // Where a trajectory stands at time t (s) and its velocity; at the plate once landed.
    struct State {
        double x, y, vx, vy;
    };
    State state(qsizetype trajectory, double t) const;

private:
    // The run from its start, as restart() does; the constructor calls it too.
    void start();
    double ionMass(int ion) const;
    double stepTime(qsizetype index) const;
    qsizetype lastStep() const;

    physics::Settings m_settings;
    QList<physics::Isotope> m_ions;
    QList<Trajectory> m_trajectories;
    double m_timeStep = 0;
    double m_end = 0;
    qsizetype m_step = 0;
};

} // namespace spectrographe

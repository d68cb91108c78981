#pragma once

#include "ui_Unit1.h"

#include <platform/core/timer.h>
#include <platform/widgets/form.h>

namespace cyclotron {

// The cyclotron window: a particle injected across the gap between the two dees,
// then turning on half-circles of growing radius inside them, crossing the gap
// between the half-turns, where the dees' potentials swap their signs, and leaving
// by the exit after 50 steps. Each tick draws one step in red and shows the count.
class TForm1 : public platform::Form, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    platform::Timer* Timer1;

    void FormClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void FormActivate(QObject* Sender);
    void Label5Click(QObject* Sender);

    // The steps drawn since the run's start, the path parameter and the pause, read
    // by the driver.
    int stepCount() const { return StepCount; }
    double pathParam() const { return PathParam; }
    bool isPaused() const { return Paused; }

private:
    // The path parameter: a distance along the straight runs, an angle (plus a
    // fixed offset per half-turn) on the half-turns. 0 until the first activation,
    // 14 when idle, from -2.5 on while running, 13.06 once the particle is out.
    double PathParam = 0;
    int StepCount = 0;
    bool Paused = false;
};

} // namespace cyclotron

#pragma once

#include "ui_Unit1.h"

#include <platform/core/timer.h>
#include <platform/widgets/form.h>

namespace spectrographe {

// The mass-spectrograph window. Two different particles leave the source at the
// same speed: a red line grows along the field-free path, then the two particles
// describe half-circles of radius 100 and 50 pixels in the magnetic field, dot by
// dot. A click starts and pauses the run, and replays it once the half-circles
// are complete; a double click clears the window.
class TForm1 : public platform::Form, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    platform::Timer* Timer1;

    void FormClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void FormDblClick(QObject* Sender);
    void FormActivate(QObject* Sender);

    // The run's progress, read by the benchmarks to know when a run is complete.
    double progress() const { return Progress; }
    // Where the run stands: not started, on the straight run from the source, in
    // the field, or with both half-circles done.
    enum class Stage { Idle, Run, Field, Done };
    Stage stage() const;

private:
    void Rewind();

    double Progress = 0;
    bool Resumable = false;
};

} // namespace spectrographe

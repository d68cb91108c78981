#pragma once

#include "ui_Unit1.h"

#include <platform/core/events.h>
#include <platform/core/timer.h>
#include <platform/widgets/form.h>

namespace orbites {

// The orbit-insertion window: on a black background, a satellite leaves red dots
// on a low circular orbit, then on an elliptical transfer orbit, then on the
// geostationary orbit, beside an Earth disc on which a point of the equator turns
// around the pole. A click starts and pauses, a double click starts over on a
// cleared window, and a held mouse button shows a line of explanation.
class TForm1 : public platform::Form, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    platform::Timer* Timer1;

    void FormClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormDblClick(QObject* Sender);
    void FormMouseDown(QObject* Sender, platform::MouseButton Button, platform::ShiftState Shift,
                       int X, int Y);
    void FormMouseUp(QObject* Sender, platform::MouseButton Button, platform::ShiftState Shift,
                     int X, int Y);

    // The model, read by the tests.
    double lowOrbitAngle() const { return LowOrbitAngle; }
    double earthAngle() const { return EarthAngle; }
    double geoAngle() const { return GeoAngle; }
    double transferPhase() const { return TransferPhase; }
    bool started() const { return Started; }
    // The orbit the satellite is drawn on at the next tick.
    enum class Orbit { Low, Transfer, Geostationary };
    Orbit orbit() const;

private:
    void ResetModel();

    double LowOrbitAngle = 0;
    double EarthAngle = 0;
    double GeoAngle = 0;
    double TransferPhase = 0;
    bool Started = false;
};

} // namespace orbites

#pragma once

#include "ui_World_f.h"

#include <platform/core/events.h>
#include <platform/core/timer.h>
#include <platform/drawing/bitmap.h>
#include <platform/widgets/form.h>

#include <memory>
#include <vector>

namespace globerond {

// The satellite window: a large button on whose face a small globe turns, one
// picture per tick, while a satellite leaves pairs of red dots on a circle around
// it. Each picture stands for 90 minutes; the run stops by itself after one day.
class TWorldForm : public platform::Form, public Ui::TWorldForm {
    Q_OBJECT

public:
    explicit TWorldForm(QWidget* parent = nullptr);
    ~TWorldForm() override;

    // The button's caption once a day is stopped by a click, which offers to start
    // again: "&Démarrer!", in the language installed.
    static QString stoppedCaption();

    platform::Timer* Timer1;

    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void WorldButtonClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void WorldButtonMouseDown(QObject* Sender, platform::MouseButton Button,
                              platform::ShiftState Shift, int X, int Y);
    void FormClick(QObject* Sender);

private:
    int FrameNumber = 1;
    std::vector<std::unique_ptr<platform::Bitmap>> EarthPictures;
    double OrbitAngle = 0;
};

} // namespace globerond

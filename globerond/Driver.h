#pragma once

#include <platform/classroom/demonstration.h>

#include <memory>

namespace physics {
class Model;
}

namespace platform {
class Scene;
}

namespace globerond {

class TWorldForm;

// The satellite run as a user plays it: a click on the button's face starts it, and
// it stops by itself after one day, fifteen pictures later. A run started again
// shows the first picture once more, so it lasts sixteen ticks. The ticks draw on the
// paint box that lies on the button's face.
class Driver : public platform::Demonstration {
public:
    explicit Driver(TWorldForm& form)
        : m_form(form)
    {
    }

    QString name() const override;
    platform::Form& form() override;
    platform::Timer& timer() override;
    QWidget& surface() override;
    platform::Canvas& canvas() override;
    platform::TraceLayer& trace() override;
    platform::Spot startSpot() override;
    void callStart() override;
    bool runEnded() override;
    int length() const override;
    int restartLength() const override;
    bool paused() override;
    QString state() override;
    platform::ProgramUsage usage() const override { return programUsage(); }

    // What the pointer does on the window, for the help; --help reads it too,
    // before any window exists.
    static platform::ProgramUsage programUsage();
    // The program's quantitative model, in real units (model/GroundTrackModel.h), for its model
    // window and the headless command line.
    static std::unique_ptr<physics::Model> createModel();
    // Its drawing in the model window (model/GroundTrackScene.h), of a model that createModel()
    // made.
    static std::unique_ptr<platform::Scene> createScene(physics::Model& model);
    QString progress() override;

private:
    TWorldForm& m_form;
};

// The program's window, created but not shown, with its driver.
std::unique_ptr<platform::Demonstration> createDemonstration();

} // namespace globerond

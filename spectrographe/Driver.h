#pragma once

#include <platform/classroom/demonstration.h>

#include <memory>

namespace physics {
class Model;
}

namespace platform {
class Scene;
}

namespace spectrographe {

class TForm1;

// The spectrograph run as a user plays it: a click on the window starts it. Its
// timer goes on once both half-circles are complete, but its ticks then draw nothing
// more, and the next click replays the run on a cleared window. The first start goes
// on from where the window's activation left the run, at the source: 100 ticks of
// the straight run, then 30 for the two half-circles. A replay starts further on, and
// lasts 116 ticks.
class Driver : public platform::Demonstration {
public:
    explicit Driver(TForm1& form)
        : m_form(form)
    {
    }

    QString name() const override;
    platform::Form& form() override;
    platform::Timer& timer() override;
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
    // The program's quantitative model, in real units (model/SpectrographModel.h), for
    // its model window and the headless command line.
    static std::unique_ptr<physics::Model> createModel();
    // Its drawing in the model window (model/SpectrographScene.h), of a model that
    // createModel() made.
    static std::unique_ptr<platform::Scene> createScene(physics::Model& model);
    QString progress() override;

private:
    TForm1& m_form;
};

// The program's window, created but not shown, with its driver.
std::unique_ptr<platform::Demonstration> createDemonstration();

} // namespace spectrographe

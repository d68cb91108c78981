#pragma once

#include <platform/classroom/demonstration.h>

#include <memory>

namespace physics {
class Model;
}

namespace platform {
class Scene;
}

namespace cyclotron {

class TForm1;

// The cyclotron run as a user plays it: a click on " Cliquez !" starts the path from
// the beginning, at any time. The timer never stops; after the last step at the exit
// the next tick draws no more of the path and only shows the final count, 50, which
// ends the run: 51 ticks, each run alike.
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
    // The program's quantitative model, in real units (model/CyclotronModel.h), for
    // its model window and the headless command line.
    static std::unique_ptr<physics::Model> createModel();
    // Its drawing in the model window (model/CyclotronScene.h), of a model that
    // createModel() made.
    static std::unique_ptr<platform::Scene> createScene(physics::Model& model);
    QString progress() override;

private:
    TForm1& m_form;
};

// The program's window, created but not shown, with its driver.
std::unique_ptr<platform::Demonstration> createDemonstration();

} // namespace cyclotron

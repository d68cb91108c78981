#pragma once

#include <platform/classroom/demonstration.h>

#include <memory>

namespace physics {
class Model;
}

namespace platform {
class Scene;
}

namespace orbites {

class TForm1;

// The orbit insertion as a user plays it: a click on the black window starts it. It
// never ends by itself, since the satellite stays on the geostationary orbit; the
// demonstration is taken to be complete once the satellite has gone round that orbit
// once: 39 ticks on the low orbit, 325 on the transfer ellipse and 629 on the
// geostationary orbit.
class Driver : public platform::Demonstration {
public:
    explicit Driver(TForm1& form)
        : m_form(form)
    {
    }

    QString name() const override;
    platform::Form& form() override;
    platform::Timer& timer() override;
    bool complete() override;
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
    // The program's quantitative model, in real units (model/TransferModel.h), for its model
    // window and the headless command line.
    static std::unique_ptr<physics::Model> createModel();
    // Its drawing in the model window (model/TransferScene.h), of a model that createModel()
    // made.
    static std::unique_ptr<platform::Scene> createScene(physics::Model& model);
    QString progress() override;

private:
    TForm1& m_form;
};

// The program's window, created but not shown, with its driver.
std::unique_ptr<platform::Demonstration> createDemonstration();

} // namespace orbites

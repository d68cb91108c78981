#include "Driver.h"

#include "model/SpectrographModel.h"
#include "model/SpectrographScene.h"

#include "Unit1.h"

#include <platform/core/timer.h>

#include <QCoreApplication>

namespace spectrographe {

QString Driver::name() const
{
    return QStringLiteral("spectrographe");
}

platform::Form& Driver::form()
{
    return m_form;
}

platform::Timer& Driver::timer()
{
    return *m_form.Timer1;
}

platform::Spot Driver::startSpot()
{
    // The window's own surface, right of the field, clear of every label.
    return {&m_form, QPoint(420, 120)};
}

void Driver::callStart()
{
    // A window that is never shown is never activated by the desktop; the
    // activation that a user's first click brings comes first, as on screen, so the
    // first run starts from the source.
    m_form.ensureActivated();
    m_form.mouse.onClick(&m_form);
}

bool Driver::runEnded()
{
    // Both half-circles are complete once the run's progress passes this.
    constexpr double kRunComplete = 12.9;
    return m_form.progress() > kRunComplete;
}

int Driver::length() const
{
    return 130;
}

int Driver::restartLength() const
{
    return 116;
}

bool Driver::paused()
{
    // The progress leaves 0 at the first tick and never comes back to it; the
    // finished state keeps its clock running.
    return !m_form.Timer1->enabled() && m_form.progress() != 0;
}

QString Driver::state()
{
    return QStringLiteral("Progress %1").arg(m_form.progress());
}

platform::ProgramUsage Driver::programUsage()
{
    const QList<platform::GestureUse> gestures{
        {platform::Gesture::Click,
         QCoreApplication::translate("spectrographe::Driver",
                                     "démarre l'animation, la met en pause ou la rejoue")},
        {platform::Gesture::DoubleClick,
         QCoreApplication::translate("spectrographe::Driver", "efface la fenêtre")},
    };
    platform::ProgramUsage usage;
    usage.gestures = gestures;
    usage.editBox = false;
    return usage;
}

QString Driver::progress()
{
    switch (m_form.stage()) {
    case TForm1::Stage::Idle:
        return {};
    case TForm1::Stage::Run:
        return QCoreApplication::translate(
            "spectrographe::Driver", "les particules vont de la source vers le champ magnétique");
    case TForm1::Stage::Field:
        return QCoreApplication::translate(
            "spectrographe::Driver",
            "les deux particules décrivent leurs demi-cercles dans le champ B");
    case TForm1::Stage::Done:
        break;
    }
    return QCoreApplication::translate(
        "spectrographe::Driver",
        "les deux demi-cercles sont tracés : la particule la plus lourde "
        "décrit le plus grand");
}

std::unique_ptr<platform::Demonstration> createDemonstration()
{
    return std::make_unique<platform::OwnedDemonstration<TForm1, Driver>>();
}

std::unique_ptr<physics::Model> Driver::createModel()
{
    return std::make_unique<SpectrographModel>();
}

std::unique_ptr<platform::Scene> Driver::createScene(physics::Model& model)
{
    return std::make_unique<SpectrographScene>(dynamic_cast<const SpectrographModel&>(model));
}

} // namespace spectrographe

#include "Driver.h"

#include "model/CyclotronModel.h"
#include "model/CyclotronScene.h"

#include "Unit1.h"

#include <platform/core/timer.h>
#include <platform/widgets/edit.h>
#include <platform/widgets/label.h>

#include <QCoreApplication>

namespace cyclotron {

QString Driver::name() const
{
    return QStringLiteral("cyclotron");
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
    return {m_form.Label1, QPoint(10, 6)};
}

void Driver::callStart()
{
    // A window that is never shown is never activated by the desktop; the
    // activation that a user's first click brings comes first, as on screen.
    m_form.ensureActivated();
    m_form.Label1->mouse.onClick(m_form.Label1);
}

bool Driver::runEnded()
{
    // Out by the exit, the path has its 50 steps and the counter shows the last one.
    // Right after a restart the counter still shows the old run's count until the
    // next tick; the model has already started again.
    constexpr int kPathSteps = 50;
    return m_form.stepCount() == kPathSteps && m_form.Edit1->text() == QString::number(kPathSteps);
}

int Driver::length() const
{
    return 51;
}

int Driver::restartLength() const
{
    return 51;
}

bool Driver::paused()
{
    // " Pause  " stops the clock; a run exists once " Cliquez !" has set the path
    // below the idle value, which only the first activation brings.
    return !m_form.Timer1->enabled() && m_form.isPaused() && m_form.activated()
        && m_form.pathParam() < 14;
}

QString Driver::state()
{
    return QStringLiteral("step %1").arg(m_form.Edit1->text());
}

platform::ProgramUsage Driver::programUsage()
{
    // Its two coloured labels are its buttons; the step counter is an edit box.
    const QList<platform::GestureUse> gestures{
        {platform::Gesture::Click,
         QCoreApplication::translate("cyclotron::Driver",
                                     "sur « Cliquez ! » : lance la particule, ou la relance")},
        {platform::Gesture::Click,
         QCoreApplication::translate("cyclotron::Driver",
                                     "sur « Pause » : met l'animation en pause, puis la reprend")},
    };
    platform::ProgramUsage usage;
    usage.gestures = gestures;
    usage.editBox = true;
    return usage;
}

QString Driver::progress()
{
    const int steps = m_form.stepCount();
    if (steps == 0)
        return {};
    if (runEnded())
        return QCoreApplication::translate("cyclotron::Driver",
                                           "la particule est sortie du cyclotron après %1 étapes")
            .arg(steps);
    return QCoreApplication::translate(
               "cyclotron::Driver",
               "étape %1 sur 50 : à chaque traversée de l'intervalle la particule "
               "gagne de la vitesse et décrit un demi-cercle plus grand")
        .arg(steps);
}

std::unique_ptr<platform::Demonstration> createDemonstration()
{
    return std::make_unique<platform::OwnedDemonstration<TForm1, Driver>>();
}

std::unique_ptr<physics::Model> Driver::createModel()
{
    return std::make_unique<CyclotronModel>();
}

std::unique_ptr<platform::Scene> Driver::createScene(physics::Model& model)
{
    return std::make_unique<CyclotronScene>(dynamic_cast<const CyclotronModel&>(model));
}

} // namespace cyclotron

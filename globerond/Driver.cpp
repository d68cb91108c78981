#include "Driver.h"

#include "model/GroundTrackModel.h"
#include "model/GroundTrackScene.h"

#include "World_f.h"

#include <platform/core/timer.h>
#include <platform/widgets/label.h>
#include <platform/widgets/paintbox.h>
#include <platform/widgets/picturebutton.h>

#include <QCoreApplication>

namespace globerond {

QString Driver::name() const
{
    return QStringLiteral("globerond");
}

platform::Form& Driver::form()
{
    return m_form;
}

platform::Timer& Driver::timer()
{
    return *m_form.Timer1;
}

QWidget& Driver::surface()
{
    return *m_form.PaintBox1;
}

platform::Canvas& Driver::canvas()
{
    return *m_form.PaintBox1->canvas();
}

platform::TraceLayer& Driver::trace()
{
    return m_form.PaintBox1->trace();
}

platform::Spot Driver::startSpot()
{
    // The face left of the globe, clear of the paint box, where the button takes the
    // click.
    return {m_form.WorldButton, QPoint(8, 120)};
}

void Driver::callStart()
{
    m_form.WorldButton->mouse.onClick(m_form.WorldButton);
}

bool Driver::runEnded()
{
    // A run switches its clock off by itself after one day.
    return !m_form.Timer1->enabled();
}

int Driver::length() const
{
    return 15;
}

int Driver::restartLength() const
{
    return 16;
}

bool Driver::paused()
{
    // A click on a running day stops it and offers to start again; a day that ended
    // by itself leaves the caption blank.
    return !m_form.Timer1->enabled()
        && m_form.WorldButton->caption() == TWorldForm::stoppedCaption();
}

QString Driver::state()
{
    return m_form.Label1->caption();
}

platform::ProgramUsage Driver::programUsage()
{
    // The globe and the button it is drawn on both start and stop the day.
    const QList<platform::GestureUse> gestures{
        {platform::Gesture::Click,
         QCoreApplication::translate(
             "globerond::Driver",
             "sur le globe ou son bouton : démarre la journée du satellite, ou l'arrête")},
    };
    platform::ProgramUsage usage;
    usage.gestures = gestures;
    usage.editBox = false;
    return usage;
}

QString Driver::progress()
{
    // The caption counts the simulated minutes since the start of the day; it shows
    // none before the first tick and after a stop.
    QString digits = m_form.Label1->caption();
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    const int minutes = digits.toInt();
    if (minutes == 0)
        return {};
    return QCoreApplication::translate("globerond::Driver",
                                       "temps simulé : %1 min sur une journée de 1440 min")
        .arg(minutes);
}

std::unique_ptr<platform::Demonstration> createDemonstration()
{
    return std::make_unique<platform::OwnedDemonstration<TWorldForm, Driver>>();
}

std::unique_ptr<physics::Model> Driver::createModel()
{
    return std::make_unique<GroundTrackModel>();
}

std::unique_ptr<platform::Scene> Driver::createScene(physics::Model& model)
{
    return std::make_unique<GroundTrackScene>(dynamic_cast<const GroundTrackModel&>(model));
}

} // namespace globerond

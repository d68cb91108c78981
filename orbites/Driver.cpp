#include "Driver.h"

#include "model/TransferModel.h"
#include "model/TransferScene.h"

#include "Unit1.h"

#include <platform/core/timer.h>

#include <numbers>

#include <QCoreApplication>

namespace orbites {

QString Driver::name() const
{
    return QStringLiteral("orbites");
}

platform::Form& Driver::form()
{
    return m_form;
}

platform::Timer& Driver::timer()
{
    return *m_form.Timer1;
}

bool Driver::complete()
{
    // The angle on the geostationary orbit starts at 1.5 and grows only while the
    // satellite is there.
    constexpr double kGeoStart = 1.5;
    return m_form.geoAngle() >= kGeoStart + 2 * std::numbers::pi;
}

platform::Spot Driver::startSpot()
{
    // The window's free surface, clear of the labels and of every orbit.
    return {&m_form, QPoint(40, 40)};
}

void Driver::callStart()
{
    m_form.mouse.onClick(&m_form);
}

bool Driver::runEnded()
{
    return false;
}

int Driver::length() const
{
    return 993;
}

int Driver::restartLength() const
{
    return 0;
}

bool Driver::paused()
{
    // The first tick marks the animation started; from then on a stopped clock is a
    // pause, the geostationary orbit having no end.
    return !m_form.Timer1->enabled() && m_form.started();
}

QString Driver::state()
{
    return QStringLiteral("TransferPhase %1, GeoAngle %2")
        .arg(m_form.transferPhase(), 0, 'f', 4)
        .arg(m_form.geoAngle(), 0, 'f', 2);
}

platform::ProgramUsage Driver::programUsage()
{
    const QList<platform::GestureUse> gestures{
        {platform::Gesture::Click,
         QCoreApplication::translate("orbites::Driver", "démarre l'animation, ou la met en pause")},
        {platform::Gesture::DoubleClick,
         QCoreApplication::translate("orbites::Driver", "recommence sur une fenêtre effacée")},
        {platform::Gesture::Hold,
         QCoreApplication::translate("orbites::Driver",
                                     "montre une ligne d'explication, tant qu'il dure")},
    };
    platform::ProgramUsage usage;
    usage.gestures = gestures;
    usage.modelKeys = {
        {QStringLiteral("A"),
         QCoreApplication::translate("orbites::Driver",
                                     "allume le moteur : Δv₁ sur l'orbite de parking, puis Δv₂ "
                                     "au passage suivant à l'apogée")},
        {QStringLiteral("V"),
         QCoreApplication::translate("orbites::Driver",
                                     "montre ou cache les vitesses au périgée et à l'apogée")},
    };
    return usage;
}

QString Driver::progress()
{
    if (!m_form.started())
        return {};
    switch (m_form.orbit()) {
    case TForm1::Orbit::Low:
        return QCoreApplication::translate("orbites::Driver",
                                           "le satellite est sur l'orbite basse");
    case TForm1::Orbit::Transfer:
        return QCoreApplication::translate("orbites::Driver",
                                           "le satellite est sur l'orbite de transfert");
    case TForm1::Orbit::Geostationary:
        break;
    }
    return QCoreApplication::translate("orbites::Driver",
                                       "le satellite est sur l'orbite géostationnaire");
}

std::unique_ptr<platform::Demonstration> createDemonstration()
{
    return std::make_unique<platform::OwnedDemonstration<TForm1, Driver>>();
}

std::unique_ptr<physics::Model> Driver::createModel()
{
    return std::make_unique<TransferModel>();
}

std::unique_ptr<platform::Scene> Driver::createScene(physics::Model& model)
{
    return std::make_unique<TransferScene>(dynamic_cast<TransferModel&>(model));
}

} // namespace orbites

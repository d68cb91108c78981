#include "GroundTrackModel.h"

#include <physics/constants.h>
#include <physics/kepler.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace globerond {

namespace kepler = physics::kepler;
using physics::Column;
using physics::Parameter;
using physics::Preset;
using physics::Readout;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GM = physics::earth::GM;
constexpr double R = physics::earth::equatorialRadius;
constexpr double siderealDay = physics::earth::siderealDay;

const QString kGeostationary = QStringLiteral("geostationary");
const QString kEarth = QStringLiteral("earth");
const QString kStars = QStringLiteral("stars");

double degrees(double radians)
{
    return radians * 180 / pi;
}

} // namespace

GroundTrackModel::GroundTrackModel()
    : m_settings({{QStringLiteral("altitude"), physics::numberText(420e3)},
                  {QStringLiteral("inclination"), physics::numberText(51.6)},
                  {QStringLiteral("frame"), kEarth}})
{
    start();
}

QString GroundTrackModel::id() const
{
    return QStringLiteral("globerond");
}

QList<Parameter> GroundTrackModel::parameters() const
{
    Parameter altitude;
    altitude.name = QStringLiteral("altitude");
    altitude.label = tr("Altitude de l'orbite");
    altitude.unit = QStringLiteral("m");
    altitude.minimum = 200e3;
    altitude.maximum = 36000e3;
    altitude.shownUnit = QStringLiteral("km");
    altitude.shownFactor = 1e3;
    altitude.shownDecimals = 0;
    altitude.keywords = {kGeostationary};
    altitude.keywordLabels = {tr("Géostationnaire")};

    Parameter inclination;
    inclination.name = QStringLiteral("inclination");
    inclination.label = tr("Inclinaison sur l'équateur");
    inclination.unit = QStringLiteral("°");
    inclination.minimum = 0;
    inclination.maximum = 98;
    inclination.shownUnit = QStringLiteral("°");
    inclination.shownFactor = 1;
    inclination.shownDecimals = 1;

    Parameter frame;
    frame.name = QStringLiteral("frame");
    frame.label = tr("Trace vue depuis");
    frame.kind = Parameter::Kind::Choice;
    frame.choices = {kEarth, kStars};
    frame.choiceLabels = {tr("la Terre qui tourne"), tr("les étoiles")};

    return {altitude, inclination, frame};
}

QList<Preset> GroundTrackModel::presets() const
{
    return {
        {QStringLiteral("iss"),
         tr("Station spatiale internationale (420 km, 51,6°)"),
         {{QStringLiteral("altitude"), QStringLiteral("420km")},
          {QStringLiteral("inclination"), QStringLiteral("51.6")}},
         tr("De combien de degrés la trace de la station se décale-t-elle vers l'ouest à "
            "chaque tour, et pourquoi ?"),
         {QStringLiteral("shift"), QStringLiteral("T")}},
        {QStringLiteral("sun-synchronous"),
         tr("Observation de la Terre, orbite héliosynchrone (800 km, 98°)"),
         {{QStringLiteral("altitude"), QStringLiteral("800km")},
          {QStringLiteral("inclination"), QStringLiteral("98")}},
         tr("Jusqu'à quelle latitude ce satellite passe-t-il, et en combien de temps fait-il "
            "un tour ?"),
         {QStringLiteral("max_latitude"), QStringLiteral("T")}},
        {QStringLiteral("geostationary"),
         tr("Satellite géostationnaire (35 786 km, 0°)"),
         {{QStringLiteral("altitude"), kGeostationary},
          {QStringLiteral("inclination"), QStringLiteral("0")}},
         tr("Pourquoi la trace d'un satellite géostationnaire se réduit-elle à un point ?"),
         {QStringLiteral("T"), QStringLiteral("shift")}},
        {QStringLiteral("gps"),
         tr("Satellite GPS (20 200 km, 55°)"),
         {{QStringLiteral("altitude"), QStringLiteral("20200km")},
          {QStringLiteral("inclination"), QStringLiteral("55")}},
         tr("Combien de tours un satellite GPS fait-il pendant que la Terre en fait un, et "
            "que fait alors sa trace ?"),
         {QStringLiteral("T"), QStringLiteral("shift")}},
    };
}

QString GroundTrackModel::value(const QString& name) const
{
    return m_settings.value(name);
}

double GroundTrackModel::number(const QString& name) const
{
    if (name == QLatin1String("altitude"))
        return radius() - R;
    return m_settings.number(name);
}

bool GroundTrackModel::set(const QString& name, const QString& text, QString* error)
{
    if (!m_settings.set(parameters(), name, text, error))
        return false;
    start();
    return true;
}

void GroundTrackModel::reset()
{
    m_settings.reset();
    start();
}

double GroundTrackModel::radius() const
{
    if (m_settings.value(QStringLiteral("altitude")) == kGeostationary)
        return kepler::radiusForPeriod(GM, siderealDay);
    return R + m_settings.number(QStringLiteral("altitude"));
}

double GroundTrackModel::inclination() const
{
    return m_settings.number(QStringLiteral("inclination")) * pi / 180;
}

double GroundTrackModel::period() const
{
    return kepler::period(GM, radius());
}

bool GroundTrackModel::earthTurns() const
{
    return m_settings.value(QStringLiteral("frame")) == kEarth;
}

GroundTrackModel::Vec3 GroundTrackModel::position(double t) const
{
    // The angle from the node, n t, whole turns dropped first so that a long run keeps
    // its digits.
    const double u = 2 * pi * std::fmod(t, period()) / period();
    const double r = radius();
    const double i = inclination();
    return {r * std::cos(u), r * std::cos(i) * std::sin(u), r * std::sin(i) * std::sin(u)};
}

GroundTrackModel::Vec3 GroundTrackModel::velocity(double t) const
{
    const double u = 2 * pi * std::fmod(t, period()) / period();
    const double v = kepler::circularSpeed(GM, radius());
    const double i = inclination();
    return {-v * std::sin(u), v * std::cos(i) * std::cos(u), v * std::sin(i) * std::cos(u)};
}

double GroundTrackModel::earthAngle(double t) const
{
    return earthTurns() ? 2 * pi * std::fmod(t, siderealDay) / siderealDay : 0.0;
}

GroundTrackModel::GroundPoint GroundTrackModel::groundPoint(double t) const
{
    const Vec3 p = position(t);
    double longitude = std::remainder(degrees(std::atan2(p.y, p.x) - earthAngle(t)), 360.0);
    if (longitude <= -180)
        longitude += 360;
    return {degrees(std::atan2(p.z, std::hypot(p.x, p.y))), longitude};
}

void GroundTrackModel::restart()
{
    start();
}

void GroundTrackModel::start()
{
    m_steps = 0;
    m_lastStep = static_cast<qint64>(std::ceil(std::max(siderealDay, period()) / kTimeStep - 1e-9));
    m_rows.clear();
    record();
}

bool GroundTrackModel::step()
{
    if (finished())
        return false;
    ++m_steps;
    record();
    return true;
}

void GroundTrackModel::record()
{
    const double t = static_cast<double>(m_steps) * kTimeStep;
    const Vec3 p = position(t);
    const Vec3 v = velocity(t);
    const GroundPoint g = groundPoint(t);
    m_rows.append(
        {t, p.x, p.y, p.z, v.x, v.y, v.z, g.latitude, g.longitude, std::floor(t / period())});
}

bool GroundTrackModel::finished() const
{
    return m_steps >= m_lastStep;
}

double GroundTrackModel::time() const
{
    return static_cast<double>(m_steps) * kTimeStep;
}

double GroundTrackModel::timeStep() const
{
    return kTimeStep;
}

QList<Column> GroundTrackModel::columns() const
{
    return {{QStringLiteral("t"), QStringLiteral("s")},
            {QStringLiteral("x"), QStringLiteral("m")},
            {QStringLiteral("y"), QStringLiteral("m")},
            {QStringLiteral("z"), QStringLiteral("m")},
            {QStringLiteral("vx"), QStringLiteral("m/s")},
            {QStringLiteral("vy"), QStringLiteral("m/s")},
            {QStringLiteral("vz"), QStringLiteral("m/s")},
            {QStringLiteral("latitude"), QStringLiteral("°")},
            {QStringLiteral("longitude"), QStringLiteral("°")},
            {QStringLiteral("revolutions"), QString()}};
}

QList<QList<double>> GroundTrackModel::rows() const
{
    return m_rows;
}

QList<Readout> GroundTrackModel::readouts() const
{
    const double T = period();
    const double i = degrees(inclination());
    const QList<double>& now = m_rows.last();
    return {
        {QStringLiteral("t"), tr("Temps écoulé"), time(), QStringLiteral("s"), 5, false, {}},
        {QStringLiteral("T"), tr("Période T"), T, QStringLiteral("s"), 5, true, {}},
        {QStringLiteral("v"),
         tr("Vitesse"),
         kepler::circularSpeed(GM, radius()),
         QStringLiteral("m/s"),
         4,
         true,
         {}},
        {QStringLiteral("shift"),
         tr("Décalage de la trace vers l'ouest à chaque tour"),
         earthTurns() ? 360 * T / siderealDay : 0.0,
         QStringLiteral("°"),
         4,
         true,
         {}},
        {QStringLiteral("max_latitude"),
         tr("Latitude la plus haute survolée"),
         i <= 90 ? i : 180 - i,
         QStringLiteral("°"),
         4,
         true,
         {}},
        {QStringLiteral("revolutions"), tr("Tours effectués"), now[9], QString(), 1, false, {}},
        {QStringLiteral("latitude"), tr("Latitude"), now[7], QStringLiteral("°"), 4, false, {}},
        {QStringLiteral("longitude"), tr("Longitude"), now[8], QStringLiteral("°"), 4, false, {}},
    };
}

} // namespace globerond

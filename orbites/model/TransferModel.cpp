#include "TransferModel.h"

#include <physics/constants.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbites {

namespace kepler = physics::kepler;
using physics::Column;
using physics::Parameter;
using physics::Preset;
using physics::Readout;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double GM = physics::earth::GM;
constexpr double R = physics::earth::equatorialRadius;

const QString kHohmann = QStringLiteral("hohmann");
const QString kGeostationary = QStringLiteral("geostationary");

// The orbits the Kepler table holds: parking, transfer, final.
constexpr int kTableRows = 3;

double degrees(double radians)
{
    return radians * 180 / pi;
}

// An angle in degrees brought into (-180, 180].
double longitudeDegrees(double radians)
{
    double d = std::remainder(degrees(radians), 360.0);
    if (d <= -180)
        d += 360;
    return d;
}

} // namespace

TransferModel::TransferModel()
    : m_settings({{QStringLiteral("altitude"), physics::numberText(200e3)},
                  {QStringLiteral("dv1"), kHohmann},
                  {QStringLiteral("dv2"), kHohmann},
                  {QStringLiteral("target"), kGeostationary}})
{
    start();
}

QString TransferModel::id() const
{
    return QStringLiteral("orbites");
}

QList<Parameter> TransferModel::parameters() const
{
    Parameter altitude;
    altitude.name = QStringLiteral("altitude");
    altitude.label = tr("Altitude de l'orbite de parking");
    altitude.unit = QStringLiteral("m");
    altitude.minimum = 200e3;
    altitude.maximum = 2000e3;
    altitude.shownUnit = QStringLiteral("km");
    altitude.shownFactor = 1e3;
    altitude.shownDecimals = 0;

    Parameter dv1;
    dv1.name = QStringLiteral("dv1");
    dv1.label = tr("Allumage au périgée, Δv₁");
    dv1.unit = QStringLiteral("m/s");
    dv1.minimum = -1e3;
    dv1.maximum = 4e3;
    dv1.shownUnit = QStringLiteral("km/s");
    dv1.shownFactor = 1e3;
    dv1.shownDecimals = 3;
    dv1.keywords = {kHohmann};
    dv1.keywordLabels = {tr("Hohmann")};

    Parameter dv2 = dv1;
    dv2.name = QStringLiteral("dv2");
    dv2.label = tr("Allumage à l'apogée, Δv₂");

    Parameter target;
    target.name = QStringLiteral("target");
    target.label = tr("Altitude de l'orbite visée");
    target.unit = QStringLiteral("m");
    target.minimum = 200e3;
    target.maximum = 100000e3;
    target.shownUnit = QStringLiteral("km");
    target.shownFactor = 1e3;
    target.shownDecimals = 0;
    target.keywords = {kGeostationary};
    target.keywordLabels = {tr("Géostationnaire")};

    return {altitude, dv1, dv2, target};
}

QList<Preset> TransferModel::presets() const
{
    const QStringList transferAnswers = {
        QStringLiteral("dv1"),         QStringLiteral("dv2"),
        QStringLiteral("dv_total"),    QStringLiteral("transfer_time"),
        QStringLiteral("dv1_hohmann"), QStringLiteral("dv2_hohmann"),
        QStringLiteral("dv_hohmann"),  QStringLiteral("t_hohmann")};
    return {
        {QStringLiteral("hohmann-200km"),
         tr("Orbite basse de 200 km → géostationnaire (Hohmann)"),
         {{QStringLiteral("altitude"), QStringLiteral("200km")},
          {QStringLiteral("dv1"), kHohmann},
          {QStringLiteral("dv2"), kHohmann},
          {QStringLiteral("target"), kGeostationary}},
         tr("Quels Δv faut-il au périgée et à l'apogée pour passer de 200 km à l'orbite "
            "géostationnaire, et combien de temps dure le transfert ?"),
         transferAnswers},
        {QStringLiteral("hohmann-1000km"),
         tr("Depuis une orbite de parking plus haute (1 000 km)"),
         {{QStringLiteral("altitude"), QStringLiteral("1000km")},
          {QStringLiteral("dv1"), kHohmann},
          {QStringLiteral("dv2"), kHohmann},
          {QStringLiteral("target"), kGeostationary}},
         tr("Partir de 1 000 km plutôt que de 200 km : combien de Δv le transfert "
            "demande-t-il encore, et dure-t-il plus longtemps ?"),
         transferAnswers},
        {QStringLiteral("short-burn"),
         tr("Transfert manqué : Δv₁ trop faible (2 km/s)"),
         {{QStringLiteral("altitude"), QStringLiteral("200km")},
          {QStringLiteral("dv1"), QStringLiteral("2km/s")},
          {QStringLiteral("dv2"), kHohmann}},
         tr("Le premier allumage ne donne que 2 km/s : jusqu'à quelle altitude le satellite "
            "monte-t-il, et sur quelle orbite le second allumage le laisse-t-il ?"),
         {QStringLiteral("apogee"), QStringLiteral("perigee"), QStringLiteral("a"),
          QStringLiteral("e"), QStringLiteral("T")}},
        {QStringLiteral("reentry"),
         tr("Freinage : retour dans l'atmosphère"),
         {{QStringLiteral("altitude"), QStringLiteral("200km")},
          {QStringLiteral("dv1"), QStringLiteral("-100m/s")},
          {QStringLiteral("dv2"), QStringLiteral("0")}},
         tr("Le satellite freine de 100 m/s sur son orbite de 200 km : à quelle altitude "
            "passerait son périgée ?"),
         {QStringLiteral("perigee"), QStringLiteral("a"), QStringLiteral("e")}},
        {QStringLiteral("escape"),
         tr("Vitesse de libération dépassée"),
         {{QStringLiteral("altitude"), QStringLiteral("200km")},
          {QStringLiteral("dv1"), QStringLiteral("3.5km/s")},
          {QStringLiteral("dv2"), QStringLiteral("0")}},
         tr("Quelle vitesse faut-il à 200 km pour échapper à la Terre, et que devient un "
            "satellite qui la dépasse ?"),
         {QStringLiteral("v_escape"), QStringLiteral("e"), QStringLiteral("energy")}},
    };
}

QString TransferModel::value(const QString& name) const
{
    return m_settings.value(name);
}

double TransferModel::number(const QString& name) const
{
    if (name == QLatin1String("dv1"))
        return burnDv(1);
    if (name == QLatin1String("dv2"))
        return burnDv(2);
    if (name == QLatin1String("target"))
        return targetAltitude();
    return m_settings.number(name);
}

bool TransferModel::set(const QString& name, const QString& text, QString* error)
{
    if (!m_settings.set(parameters(), name, text, error))
        return false;
    start();
    return true;
}

void TransferModel::reset()
{
    m_settings.reset();
    start();
}

double TransferModel::parkingRadius() const
{
    return R + m_settings.number(QStringLiteral("altitude"));
}

double TransferModel::targetAltitude() const
{
    if (m_settings.value(QStringLiteral("target")) == kGeostationary)
        return kepler::radiusForPeriod(GM, physics::earth::siderealDay) - R;
    return m_settings.number(QStringLiteral("target"));
}

double TransferModel::targetRadius() const
{
    return R + targetAltitude();
}

kepler::Hohmann TransferModel::hohmann() const
{
    return kepler::hohmann(GM, parkingRadius(), targetRadius());
}

double TransferModel::burnDv(int which) const
{
    const QString name = which == 1 ? QStringLiteral("dv1") : QStringLiteral("dv2");
    if (m_settings.value(name) == kHohmann)
        return which == 1 ? hohmann().dv1 : hohmann().dv2;
    return m_settings.number(name);
}

void TransferModel::setBurnsOnRequest(bool onRequest)
{
    m_onRequest = onRequest;
    start();
}

void TransferModel::restart()
{
    start();
}

void TransferModel::start()
{
    const double r = parkingRadius();
    m_steps = 0;
    m_time = 0;
    m_legs = {
        {kepler::orbitFromState({{r, 0}, {0, kepler::circularSpeed(GM, r)}}, 0, GM), 0, infinity}};
    m_burns.clear();
    m_burnTime = m_onRequest ? infinity : m_legs.last().orbit.period();
    m_endTime = infinity;
    m_stopped = Stop::None;
    m_finished = false;
    m_rows.clear();
    plan();
    record();
}

int TransferModel::nextBurn() const
{
    if (m_finished || m_burns.size() >= 2)
        return 0;
    return static_cast<int>(m_burns.size()) + 1;
}

bool TransferModel::burnArmed() const
{
    return nextBurn() != 0 && std::isfinite(m_burnTime);
}

void TransferModel::requestBurn()
{
    if (nextBurn() == 0 || burnArmed())
        return;
    if (nextBurn() == 1) {
        m_burnTime = m_time;
        return;
    }
    // The opposite apsis of the first burn's point.
    const Burn& first = m_burns.first();
    const double there = kepler::trueAnomalyAt(orbit(), first.time) + pi;
    m_burnTime = kepler::nextPassage(orbit(), std::remainder(there, 2 * pi), m_time);
}

void TransferModel::fire(double t)
{
    kepler::State s = kepler::stateAt(orbit(), t);
    const double speed = kepler::norm(s.v);
    const int which = nextBurn();
    const double dv = burnDv(which);
    s.v = {s.v.x + dv * s.v.x / speed, s.v.y + dv * s.v.y / speed};
    m_burns.append({which, t, s.r, dv});
    m_burnTime = infinity;
    if (s.v.x * s.r.y == s.v.y * s.r.x) {
        // A burn that stopped the satellite dead: a radial fall, which the conics here
        // do not describe, and which always ends in the atmosphere.
        m_stopTime = t;
        m_stopKind = Stop::Atmosphere;
        return;
    }
    if (dv != 0) {
        m_legs.last().end = t;
        m_legs.append({kepler::orbitFromState(s, t, GM), t, infinity});
    }
    if (which == 1 && !m_onRequest) {
        // The second burn fires at the apsis opposite this one, half a turn later.
        const double there = kepler::trueAnomalyAt(orbit(), t) + pi;
        m_burnTime = kepler::nextPassage(orbit(), std::remainder(there, 2 * pi), t);
    }
    if (which == 2 && orbit().closed())
        m_endTime = t + orbit().period();
    plan();
}

void TransferModel::plan()
{
    const kepler::Orbit& o = orbit();
    m_stopTime = infinity;
    m_stopKind = Stop::None;
    const double ground = R + kAtmosphere;
    if (o.periapsis() < ground) {
        const double nu = kepler::trueAnomalyAtRadius(o, ground);
        // Going down through the atmosphere's top: before the perigee.
        const double t = kepler::nextPassage(o, -nu, m_time);
        if (t < m_stopTime) {
            m_stopTime = t;
            m_stopKind = Stop::Atmosphere;
        }
    }
    if (o.apoapsis() > kFarAway) {
        const double nu = kepler::trueAnomalyAtRadius(o, kFarAway);
        const double t = kepler::nextPassage(o, nu, m_time);
        if (t < m_stopTime) {
            m_stopTime = t;
            m_stopKind = o.closed() ? Stop::FarAway : Stop::Escape;
        }
    }
}

bool TransferModel::step()
{
    if (m_finished)
        return false;
    const double target = static_cast<double>(m_steps + 1) * kTimeStep;
    while (std::min(m_burnTime, m_stopTime) <= target) {
        if (m_stopTime <= m_burnTime) {
            // The last step ends where the run does, at the atmosphere's top or far away.
            m_time = std::max(m_time, m_stopTime);
            m_stopped = m_stopKind;
            m_finished = true;
            ++m_steps;
            record();
            return true;
        }
        fire(m_burnTime);
    }
    m_time = target;
    ++m_steps;
    record();
    if (m_time >= m_endTime)
        m_finished = true;
    return true;
}

bool TransferModel::finished() const
{
    return m_finished;
}

double TransferModel::time() const
{
    return m_time;
}

double TransferModel::timeStep() const
{
    return kTimeStep;
}

kepler::State TransferModel::state() const
{
    return kepler::stateAt(orbit(), m_time);
}

double TransferModel::earthAngle(double t)
{
    return 2 * pi * t / physics::earth::siderealDay;
}

void TransferModel::record()
{
    const kepler::State s = state();
    const double r = kepler::norm(s.r);
    const double v = kepler::norm(s.v);
    m_rows.append({m_time, s.r.x, s.r.y, s.v.x, s.v.y, r - R, v, v * v / 2 - GM / r,
                   s.r.x * s.v.y - s.r.y * s.v.x,
                   longitudeDegrees(std::atan2(s.r.y, s.r.x) - earthAngle(m_time)),
                   static_cast<double>(m_legs.size())});
}

QList<Column> TransferModel::columns() const
{
    return {{QStringLiteral("t"), QStringLiteral("s")},
            {QStringLiteral("x"), QStringLiteral("m")},
            {QStringLiteral("y"), QStringLiteral("m")},
            {QStringLiteral("vx"), QStringLiteral("m/s")},
            {QStringLiteral("vy"), QStringLiteral("m/s")},
            {QStringLiteral("altitude"), QStringLiteral("m")},
            {QStringLiteral("v"), QStringLiteral("m/s")},
            {QStringLiteral("energy"), QStringLiteral("J/kg")},
            {QStringLiteral("h"), QStringLiteral("m²/s")},
            {QStringLiteral("longitude"), QStringLiteral("°")},
            {QStringLiteral("orbit"), QString()}};
}

QList<QList<double>> TransferModel::rows() const
{
    return m_rows;
}

QList<Readout> TransferModel::readouts() const
{
    const QList<double>& now = m_rows.last();
    const kepler::Orbit& o = orbit();
    const double a = o.semiMajorAxis();
    const double T = o.period();
    const bool closed = o.closed();
    const double keplerConstant = 4 * pi * pi / GM;
    const double dv1 = burnDv(1);
    const double dv2 = burnDv(2);
    const kepler::Hohmann h = hohmann();
    // The transfer orbit the first burn makes, known before it fires: the burn is
    // along the circle's velocity, so vis-viva gives its semi-major axis at once.
    const double r1 = parkingRadius();
    const double v1 = kepler::circularSpeed(GM, r1) + dv1;
    const double transferAxis = 1 / (2 / r1 - v1 * v1 / GM);
    const double transferTime = transferAxis > 0 ? kepler::period(GM, transferAxis) / 2 : nan;

    QList<Readout> list = {
        {QStringLiteral("t"), tr("Temps écoulé"), m_time, QStringLiteral("s"), 5, false, {}},
        {QStringLiteral("altitude"), tr("Altitude"), now[5], QStringLiteral("m"), 4, false, {}},
        {QStringLiteral("v"), tr("Vitesse"), now[6], QStringLiteral("m/s"), 4, false, {}},
        {QStringLiteral("longitude"),
         tr("Longitude survolée"),
         now[9],
         QStringLiteral("°"),
         4,
         false,
         {}},
        {QStringLiteral("orbit"), tr("Orbite n°"), now[10], QString(), 1, false, {}},
        {QStringLiteral("a"), tr("Demi-grand axe a"), a, QStringLiteral("m"), 5, false, {}},
        {QStringLiteral("e"), tr("Excentricité e"), o.e, QString(), 4, false, {}},
        {QStringLiteral("T"), tr("Période T"), closed ? T : nan, QStringLiteral("s"), 5, false, {}},
        {QStringLiteral("perigee"),
         tr("Altitude du périgée"),
         o.periapsis() - R,
         QStringLiteral("m"),
         4,
         false,
         {}},
        {QStringLiteral("apogee"),
         tr("Altitude de l'apogée"),
         closed ? o.apoapsis() - R : nan,
         QStringLiteral("m"),
         4,
         false,
         {}},
        {QStringLiteral("energy"),
         tr("Énergie mécanique par kilogramme, −GM/2a"),
         o.energy(),
         QStringLiteral("J/kg"),
         4,
         false,
         {}},
        {QStringLiteral("T2_a3"),
         tr("T²/a³"),
         closed ? T * T / (a * a * a) : nan,
         QStringLiteral("s²/m³"),
         5,
         false,
         {}},
        {QStringLiteral("kepler"),
         tr("4π²/GM"),
         keplerConstant,
         QStringLiteral("s²/m³"),
         5,
         true,
         {}},
        {QStringLiteral("dv1"), tr("Δv₁ au périgée"), dv1, QStringLiteral("m/s"), 4, true, {}},
        {QStringLiteral("dv2"), tr("Δv₂ à l'apogée"), dv2, QStringLiteral("m/s"), 4, true, {}},
        {QStringLiteral("dv_total"),
         tr("Δv₁ + Δv₂"),
         std::abs(dv1) + std::abs(dv2),
         QStringLiteral("m/s"),
         4,
         true,
         {}},
        {QStringLiteral("transfer_time"),
         tr("Durée du transfert"),
         transferTime,
         QStringLiteral("s"),
         4,
         true,
         {}},
        {QStringLiteral("dv1_hohmann"),
         tr("Δv₁ du transfert de Hohmann"),
         h.dv1,
         QStringLiteral("m/s"),
         4,
         true,
         {}},
        {QStringLiteral("dv2_hohmann"),
         tr("Δv₂ du transfert de Hohmann"),
         h.dv2,
         QStringLiteral("m/s"),
         4,
         true,
         {}},
        {QStringLiteral("dv_hohmann"),
         tr("Δv total du transfert de Hohmann"),
         std::abs(h.dv1) + std::abs(h.dv2),
         QStringLiteral("m/s"),
         4,
         true,
         {}},
        {QStringLiteral("t_hohmann"),
         tr("Durée du transfert de Hohmann"),
         h.time,
         QStringLiteral("s"),
         4,
         true,
         {}},
        {QStringLiteral("v_circular"),
         tr("Vitesse sur l'orbite de parking"),
         kepler::circularSpeed(GM, r1),
         QStringLiteral("m/s"),
         4,
         true,
         {}},
        {QStringLiteral("v_escape"),
         tr("Vitesse de libération à l'altitude de parking"),
         kepler::escapeSpeed(GM, r1),
         QStringLiteral("m/s"),
         4,
         true,
         {}},
    };
    // Kepler's third law, one row per orbit the run has been on; a row not reached
    // yet, or an open orbit's, has no value.
    for (int k = 0; k < kTableRows; ++k) {
        const bool reached = k < m_legs.size() && m_legs[k].orbit.closed();
        const double ak = reached ? m_legs[k].orbit.semiMajorAxis() : nan;
        const double Tk = reached ? m_legs[k].orbit.period() : nan;
        const QString n = QString::number(k + 1);
        list.append({QStringLiteral("T_") + n,
                     tr("Orbite %1 : période T").arg(n),
                     Tk,
                     QStringLiteral("s"),
                     5,
                     false,
                     {}});
        list.append({QStringLiteral("a_") + n,
                     tr("Orbite %1 : demi-grand axe a").arg(n),
                     ak,
                     QStringLiteral("m"),
                     5,
                     false,
                     {}});
        list.append({QStringLiteral("T2_a3_") + n,
                     tr("Orbite %1 : T²/a³").arg(n),
                     Tk * Tk / (ak * ak * ak),
                     QStringLiteral("s²/m³"),
                     5,
                     false,
                     {}});
    }
    return list;
}

QStringList TransferModel::notices() const
{
    switch (m_stopped) {
    case Stop::None:
        return {};
    case Stop::Atmosphere:
        return {tr("Le satellite est descendu à 100 km d'altitude : il entre dans "
                   "l'atmosphère, dont le freinage (absent de ce modèle) le fait retomber. Le "
                   "calcul s'arrête là.")};
    case Stop::Escape:
        return {tr("Le satellite a dépassé la vitesse de libération : il part sur une "
                   "hyperbole et ne reviendra pas. Le calcul s'arrête à 400 000 km, au-delà de "
                   "l'orbite de la Lune, dont l'attraction et celle du Soleil (absentes de ce "
                   "modèle) ne sont plus négligeables.")};
    case Stop::FarAway:
        return {tr("Le satellite s'éloigne à plus de 400 000 km, au-delà de l'orbite de la "
                   "Lune, dont l'attraction et celle du Soleil (absentes de ce modèle) ne sont "
                   "plus négligeables : le calcul s'arrête là.")};
    }
    return {};
}

} // namespace orbites

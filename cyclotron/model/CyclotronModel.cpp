#include "CyclotronModel.h"

#include <physics/constants.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cyclotron {
namespace {

using physics::Parameter;
namespace constants = physics::constants;

// Far beyond the longest run the ranges allow (a proton at U = 10 kV in 2 T up to
// 1 m, about 19 200 crossings): a bound, should a slip ever leave a particle neither
// out nor back.
constexpr int kMostCrossings = 200000;

// Where the source stands on the gap, in first radii from the axis. Started from the
// axis itself, the particle's half-circles would have their centres drift about the
// axis by about 0.76 of the first radius, so that it would reach R on an orbit that
// much smaller: the centres are y0 - 2 (r1 - r2 + r3 - ...) ± r_n, and the alternating
// sum of r_n ∝ √n tends to ±r_n/2 + η r1, η = η(-1/2) = (1 - 2^(3/2)) ζ(-1/2) =
// 0.3801... (Dirichlet's eta function). A source 2 η r1 off the axis, as a real
// cyclotron's is placed so that its orbits are centred, keeps them on the axis.
constexpr double kSourceOffset = 2.0 * 0.380104812609684;

QList<std::pair<QString, QString>> defaults()
{
    return {
        {QStringLiteral("particle"), QStringLiteral("proton")},
        {QStringLiteral("B"), QStringLiteral("1.5")},
        {QStringLiteral("U"), QStringLiteral("50000")},
        {QStringLiteral("R"), QStringLiteral("0.5")},
        {QStringLiteral("detune"), QStringLiteral("0")},
    };
}

QString mev(double joules)
{
    return QString::number(joules / constants::electronvolt / 1e6, 'g', 3);
}

} // namespace

CyclotronModel::CyclotronModel()
    : m_settings(defaults())
{
    start();
}

QString CyclotronModel::id() const
{
    return QStringLiteral("cyclotron");
}

QList<Parameter> CyclotronModel::parameters() const
{
    return {
        {.name = QStringLiteral("particle"),
         .label = tr("Particule"),
         .kind = Parameter::Kind::Choice,
         .choices = {QStringLiteral("proton"), QStringLiteral("deuteron"),
                     QStringLiteral("alpha")}},
        {.name = QStringLiteral("B"),
         .label = tr("Champ magnétique B"),
         .unit = QStringLiteral("T"),
         .minimum = 0.5,
         .maximum = 2,
         .shownUnit = QStringLiteral("T"),
         .shownDecimals = 3},
        {.name = QStringLiteral("U"),
         .label = tr("Tension entre les dees U"),
         .unit = QStringLiteral("V"),
         .minimum = 10e3,
         .maximum = 100e3,
         .shownUnit = QStringLiteral("kV"),
         .shownFactor = 1e3,
         .shownDecimals = 1},
        {.name = QStringLiteral("R"),
         .label = tr("Rayon des dees R"),
         .unit = QStringLiteral("m"),
         .minimum = 0.1,
         .maximum = 1,
         .shownUnit = QStringLiteral("cm"),
         .shownFactor = 1e-2,
         .shownDecimals = 1},
        {.name = QStringLiteral("detune"),
         .label = tr("Désaccord du générateur"),
         .unit = QStringLiteral("%"),
         .minimum = -5,
         .maximum = 5,
         .shownUnit = QStringLiteral("%"),
         .shownDecimals = 2},
    };
}

QList<physics::Preset> CyclotronModel::presets() const
{
    return {
        {.id = QStringLiteral("proton"),
         .label = tr("Cyclotron à protons (B = 1,5 T, R = 67 cm)"),
         .values = {{QStringLiteral("particle"), QStringLiteral("proton")},
                    {QStringLiteral("B"), QStringLiteral("1.5T")},
                    {QStringLiteral("R"), QStringLiteral("67cm")},
                    {QStringLiteral("U"), QStringLiteral("50kV")}},
         .question =
             tr("Des protons tournent dans 1,5 T entre des dees de 67 cm de rayon. À quelle "
                "fréquence le générateur doit-il battre, et avec quelle vitesse et quelle "
                "énergie les protons sortent-ils ?"),
         .answers = {QStringLiteral("f"), QStringLiteral("v_exit"), QStringLiteral("Ek_exit")}},
        {.id = QStringLiteral("deuteron"),
         .label = tr("Deutons (B = 1,57 T, R = 53 cm)"),
         .values = {{QStringLiteral("particle"), QStringLiteral("deuteron")},
                    {QStringLiteral("B"), QStringLiteral("1.57T")},
                    {QStringLiteral("R"), QStringLiteral("53cm")},
                    {QStringLiteral("U"), QStringLiteral("50kV")}},
         .question = tr("Un deuton est deux fois plus lourd qu'un proton, de même charge. Dans "
                        "1,57 T, à quelle fréquence tourne-t-il, et quelle énergie a-t-il en "
                        "sortant de dees de 53 cm ?"),
         .answers = {QStringLiteral("f"), QStringLiteral("Ek_exit")}},
        {.id = QStringLiteral("alpha"),
         .label = tr("Particules alpha : combien de tours ?"),
         .values = {{QStringLiteral("particle"), QStringLiteral("alpha")},
                    {QStringLiteral("B"), QStringLiteral("1.5T")},
                    {QStringLiteral("R"), QStringLiteral("50cm")},
                    {QStringLiteral("U"), QStringLiteral("25kV")}},
         .question = tr("Une particule alpha gagne 2 e U à chaque passage. Sous 25 kV, combien "
                        "de tours fait-elle avant de sortir, et en combien de temps ?"),
         .answers = {QStringLiteral("turns"), QStringLiteral("t_exit"), QStringLiteral("Ek_exit")}},
        {.id = QStringLiteral("detuned"),
         .label = tr("Générateur désaccordé de 2 % : la particule ne sort pas"),
         .values = {{QStringLiteral("particle"), QStringLiteral("proton")},
                    {QStringLiteral("B"), QStringLiteral("1.5T")},
                    {QStringLiteral("R"), QStringLiteral("50cm")},
                    {QStringLiteral("U"), QStringLiteral("50kV")},
                    {QStringLiteral("detune"), QStringLiteral("2%")}},
         .question = tr("Le générateur bat 2 % trop vite. La particule sort-elle ? Quelle "
                        "énergie atteint-elle au plus, et que devient-elle ensuite ?"),
         .answers = {QStringLiteral("Ek_peak"), QStringLiteral("turns"), QStringLiteral("t_stop")}},
    };
}

QString CyclotronModel::value(const QString& name) const
{
    return m_settings.value(name);
}

double CyclotronModel::number(const QString& name) const
{
    return m_settings.number(name);
}

bool CyclotronModel::set(const QString& name, const QString& text, QString* error)
{
    if (!m_settings.set(parameters(), name, text, error))
        return false;
    start();
    return true;
}

void CyclotronModel::reset()
{
    m_settings.reset();
    start();
}

void CyclotronModel::restart()
{
    start();
}

double CyclotronModel::halfTurn() const
{
    return std::numbers::pi * m_mass / (m_charge * m_settings.number(QStringLiteral("B")));
}

double CyclotronModel::cyclotronFrequency() const
{
    return m_charge * m_settings.number(QStringLiteral("B")) / (2.0 * std::numbers::pi * m_mass);
}

double CyclotronModel::generatorFrequency() const
{
    return cyclotronFrequency() * (1.0 + m_settings.number(QStringLiteral("detune")) / 100.0);
}

double CyclotronModel::gapVoltage(double t) const
{
    // In phase with a tuned particle: its first crossing, at t = 0, is on a crest.
    return m_settings.number(QStringLiteral("U"))
        * std::cos(2.0 * std::numbers::pi * generatorFrequency() * t);
}

void CyclotronModel::start()
{
    const QString particle = m_settings.value(QStringLiteral("particle"));
    if (particle == QLatin1String("alpha")) {
        m_charge = 2.0 * constants::e;
        m_mass = constants::alphaMass;
    } else {
        m_charge = constants::e;
        m_mass =
            particle == QLatin1String("deuteron") ? constants::deuteronMass : constants::protonMass;
    }
    const double field = m_settings.number(QStringLiteral("B"));
    const double deeRadius = m_settings.number(QStringLiteral("R"));
    const double half = halfTurn();

    // The whole run's crossings, from the centre to the exit or back.
    m_crossings.clear();
    const double voltage = m_settings.number(QStringLiteral("U"));
    const double firstRadius = std::sqrt(2.0 * m_mass * m_charge * voltage) / (m_charge * field);
    m_starts = {kSourceOffset * firstRadius};
    m_exits = false;
    m_endAngle = 0;
    double energy = 0;
    double first = 0;
    for (int k = 0; k < kMostCrossings; ++k) {
        const double t = k * half;
        // The k-th crossing goes towards +x for even k, towards -x for odd k.
        const double direction = k % 2 == 0 ? 1.0 : -1.0;
        const double gain = m_charge * direction * gapVoltage(t);
        energy += gain;
        if (k == 0)
            first = energy;
        // Slowed back to its first orbit or below: the particle will not leave.
        const bool back = k > 0 && gain < 0 && energy <= first;
        if (back)
            energy = std::max(energy, 0.0);
        m_crossings.append({t, gain, energy});
        const double radius = std::sqrt(2.0 * m_mass * energy) / (m_charge * field);
        const double y = m_starts.at(k);
        const double next = y - 2.0 * direction * radius;
        m_starts.append(next);
        if (back) {
            m_lastStep = static_cast<qsizetype>(k) * kStepsPerHalfTurn;
            break;
        }
        if (std::abs(next) >= deeRadius) {
            // The distance from the centre grows along this half-circle to its end:
            // the particle reaches R on the way, where d² = r² + c² + 2 c s r cos θ,
            // c being the circle's centre on the gap.
            const double centre = y - direction * radius;
            const double cosine = (deeRadius * deeRadius - radius * radius - centre * centre)
                / (2.0 * centre * direction * radius);
            m_endAngle = std::acos(std::clamp(cosine, -1.0, 1.0));
            m_exits = true;
            const double fraction = m_endAngle / std::numbers::pi * kStepsPerHalfTurn;
            m_lastStep = static_cast<qsizetype>(k) * kStepsPerHalfTurn
                + std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil(fraction - 1e-9)));
            break;
        }
        m_lastStep = static_cast<qsizetype>(k + 1) * kStepsPerHalfTurn;
    }
    m_step = 0;
}

bool CyclotronModel::step()
{
    if (finished())
        return false;
    ++m_step;
    return true;
}

bool CyclotronModel::finished() const
{
    return m_step >= m_lastStep;
}

double CyclotronModel::timeStep() const
{
    return halfTurn() / kStepsPerHalfTurn;
}

CyclotronModel::State CyclotronModel::state(qsizetype index) const
{
    int k = 0;
    double angle = 0;
    if (index >= m_lastStep) {
        k = static_cast<int>(m_crossings.size()) - 1;
        angle = m_endAngle;
    } else {
        k = static_cast<int>(index / kStepsPerHalfTurn);
        angle =
            std::numbers::pi * static_cast<double>(index % kStepsPerHalfTurn) / kStepsPerHalfTurn;
    }
    const double field = m_settings.number(QStringLiteral("B"));
    const double energy = m_crossings.at(k).energy;
    const double speed = std::sqrt(2.0 * energy / m_mass);
    const double radius = m_mass * speed / (m_charge * field);
    const double s = k % 2 == 0 ? 1.0 : -1.0;
    const double y = m_starts.at(k);
    // Clockwise about the centre (0, y - s r), which a positive charge takes in +z.
    return {s * radius * std::sin(angle),
            y - s * radius + s * radius * std::cos(angle),
            s * speed * std::cos(angle),
            -s * speed * std::sin(angle),
            energy,
            k,
            radius};
}

double CyclotronModel::time() const
{
    return row(m_step).at(0);
}

QList<physics::Column> CyclotronModel::columns() const
{
    return {{QStringLiteral("t"), QStringLiteral("s")},
            {QStringLiteral("x1"), QStringLiteral("m")},
            {QStringLiteral("y1"), QStringLiteral("m")},
            {QStringLiteral("vx1"), QStringLiteral("m/s")},
            {QStringLiteral("vy1"), QStringLiteral("m/s")},
            {QStringLiteral("Ek1"), QStringLiteral("J")}};
}

qsizetype CyclotronModel::rowCount() const
{
    return m_step + 1;
}

QList<double> CyclotronModel::row(qsizetype index) const
{
    const State at = state(index);
    const double half = halfTurn();
    const double t = index >= m_lastStep ? at.halfTurn * half + m_endAngle / std::numbers::pi * half
                                         : static_cast<double>(index) * (half / kStepsPerHalfTurn);
    return {t, at.x, at.y, at.vx, at.vy, at.energy};
}

QList<QList<double>> CyclotronModel::rows() const
{
    QList<QList<double>> all;
    all.reserve(rowCount());
    for (qsizetype k = 0; k < rowCount(); ++k)
        all.append(row(k));
    return all;
}

QList<physics::Readout> CyclotronModel::readouts() const
{
    const double field = m_settings.number(QStringLiteral("B"));
    const double deeRadius = m_settings.number(QStringLiteral("R"));
    const double detune = m_settings.number(QStringLiteral("detune"));
    // What a textbook computes of the exit: R reached, p = q B R.
    const double exitMomentum = m_charge * field * deeRadius;
    const double exitEnergy = exitMomentum * exitMomentum / (2.0 * m_mass);
    const double end = row(m_lastStep).at(0);
    const double turns = static_cast<double>(m_crossings.size()) / 2.0;
    QList<physics::Readout> list;
    list.append({.name = QStringLiteral("f"),
                 .label = tr("fréquence cyclotron f = qB/2πm"),
                 .value = cyclotronFrequency(),
                 .unit = QStringLiteral("Hz")});
    if (detune != 0)
        list.append({.name = QStringLiteral("f_gen"),
                     .label = tr("fréquence du générateur"),
                     .value = generatorFrequency(),
                     .unit = QStringLiteral("Hz"),
                     .significant = 6});
    list.append({.name = QStringLiteral("t_half"),
                 .label = tr("durée d'un demi-tour πm/qB"),
                 .value = halfTurn(),
                 .unit = QStringLiteral("s")});
    list.append({.name = QStringLiteral("v_exit"),
                 .label = tr("vitesse à la sortie qBR/m"),
                 .value = exitMomentum / m_mass,
                 .unit = QStringLiteral("m/s")});
    list.append({.name = QStringLiteral("Ek_exit"),
                 .label = tr("énergie cinétique à la sortie (qBR)²/2m"),
                 .value = exitEnergy,
                 .unit = QStringLiteral("J"),
                 .electronvolts = exitEnergy / constants::electronvolt});
    list.append({.name = QStringLiteral("turns"),
                 .label = m_exits ? tr("nombre de tours jusqu'à la sortie")
                                  : tr("nombre de tours avant le retour au centre"),
                 .value = turns,
                 .unit = QString(),
                 .significant = 5});
    if (m_exits)
        list.append({.name = QStringLiteral("t_exit"),
                     .label = tr("durée jusqu'à la sortie"),
                     .value = end,
                     .unit = QStringLiteral("s")});
    else
        list.append({.name = QStringLiteral("t_stop"),
                     .label = tr("durée jusqu'au retour au centre"),
                     .value = end,
                     .unit = QStringLiteral("s")});
    if (detune != 0) {
        double peak = 0;
        for (const Crossing& crossing : m_crossings)
            peak = std::max(peak, crossing.energy);
        list.append({.name = QStringLiteral("Ek_peak"),
                     .label = tr("énergie cinétique la plus haute atteinte"),
                     .value = peak,
                     .unit = QStringLiteral("J"),
                     .electronvolts = peak / constants::electronvolt});
    }
    const State now = state(m_step);
    const double speed = std::hypot(now.vx, now.vy);
    list.append({.name = QStringLiteral("t"),
                 .label = tr("temps écoulé"),
                 .value = time(),
                 .unit = QStringLiteral("s"),
                 .perRun = false});
    list.append({.name = QStringLiteral("r"),
                 .label = tr("rayon du demi-tour en cours"),
                 .value = now.radius,
                 .unit = QStringLiteral("m"),
                 .perRun = false});
    list.append({.name = QStringLiteral("v"),
                 .label = tr("vitesse"),
                 .value = speed,
                 .unit = QStringLiteral("m/s"),
                 .perRun = false});
    list.append({.name = QStringLiteral("Ek"),
                 .label = tr("énergie cinétique"),
                 .value = now.energy,
                 .unit = QStringLiteral("J"),
                 .perRun = false,
                 .electronvolts = now.energy / constants::electronvolt});
    return list;
}

QStringList CyclotronModel::notices() const
{
    QStringList notices;
    const double field = m_settings.number(QStringLiteral("B"));
    const double deeRadius = m_settings.number(QStringLiteral("R"));
    const double detune = m_settings.number(QStringLiteral("detune"));
    const double exitMomentum = m_charge * field * deeRadius;
    const double exitEnergy = exitMomentum * exitMomentum / (2.0 * m_mass);
    const double restEnergy = m_mass * constants::c * constants::c;
    if (exitEnergy > 0.01 * restEnergy)
        notices << tr("À la sortie, l'énergie cinétique (%1 MeV) dépasse 1 % de l'énergie de "
                      "masse mc² (%2 MeV) : ce modèle, non relativiste, n'est plus exact. La "
                      "masse apparente croît, le tour s'allonge, et un vrai cyclotron se "
                      "désaccorde.")
                       .arg(mev(exitEnergy), mev(restEnergy));
    if (!m_exits) {
        qsizetype slowed = 0;
        while (slowed < m_crossings.size() && m_crossings.at(slowed).gain >= 0)
            ++slowed;
        notices << tr("Générateur désaccordé de %1 % : la particule glisse en phase, est freinée "
                      "à partir du passage n° %2, et revient au centre sans sortir.")
                       .arg(QString::number(detune, 'g', 3))
                       .arg(slowed + 1);
    } else if (detune != 0) {
        // How far off the crest the last crossing fell: n·π·δ for the n-th.
        const double slip =
            180.0 * static_cast<double>(m_crossings.size() - 1) * std::abs(detune) / 100.0;
        notices << tr("Générateur désaccordé de %1 % : au dernier passage, la particule arrive "
                      "%2° à côté de la crête de la tension.")
                       .arg(QString::number(detune, 'g', 3), QString::number(slip, 'f', 0));
    }
    return notices;
}

} // namespace cyclotron

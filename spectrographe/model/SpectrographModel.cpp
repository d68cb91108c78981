#include "SpectrographModel.h"

#include <physics/constants.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spectrographe {
namespace {

using physics::Parameter;

// The most isotopes a run takes at once: enough for a set (neon has three stable
// ones, copper two), few enough to tell apart on the plate.
constexpr int kMostIons = 6;

// Every parameter at its default: Dempster's neon, as in a textbook.
QList<std::pair<QString, QString>> defaults()
{
    return {
        {QStringLiteral("ions"), QStringLiteral("Ne20,Ne22")},
        {QStringLiteral("z"), QStringLiteral("1")},
        {QStringLiteral("U"), QStringLiteral("1000")},
        {QStringLiteral("B"), QStringLiteral("0.1")},
        {QStringLiteral("filter"), QStringLiteral("off")},
        {QStringLiteral("E"), QStringLiteral("20000")},
        {QStringLiteral("B0"), QStringLiteral("0.2")},
        {QStringLiteral("spread"), QStringLiteral("0")},
    };
}

// An ion as a chemist writes it: Ne20+, U238 2+.
QString ionName(const physics::Isotope& isotope, int charge)
{
    return isotope.name() + (charge == 1 ? QStringLiteral("+") : QStringLiteral(" 2+"));
}

} // namespace

SpectrographModel::SpectrographModel()
    : m_settings(defaults())
{
    start();
}

QString SpectrographModel::id() const
{
    return QStringLiteral("spectrographe");
}

QList<Parameter> SpectrographModel::parameters() const
{
    return {
        {.name = QStringLiteral("ions"),
         .label = tr("Ions (isotopes)"),
         .kind = Parameter::Kind::List,
         .maximum = kMostIons,
         .choices = physics::isotopeNames()},
        {.name = QStringLiteral("z"),
         .label = tr("Nombre de charges z"),
         .kind = Parameter::Kind::Choice,
         .choices = {QStringLiteral("1"), QStringLiteral("2")}},
        {.name = QStringLiteral("U"),
         .label = tr("Tension accélératrice U"),
         .unit = QStringLiteral("V"),
         .minimum = 100,
         .maximum = 20e3,
         .shownUnit = QStringLiteral("kV"),
         .shownFactor = 1e3,
         .shownDecimals = 2},
        {.name = QStringLiteral("B"),
         .label = tr("Champ magnétique B"),
         .unit = QStringLiteral("T"),
         .minimum = 0.01,
         .maximum = 1,
         .shownUnit = QStringLiteral("T"),
         .shownDecimals = 3},
        {.name = QStringLiteral("filter"),
         .label = tr("Filtre de vitesse"),
         .kind = Parameter::Kind::Switch,
         .choices = {QStringLiteral("off"), QStringLiteral("on")}},
        {.name = QStringLiteral("E"),
         .label = tr("Champ électrique du filtre E"),
         .unit = QStringLiteral("V/m"),
         .minimum = 1e3,
         .maximum = 1e6,
         .shownUnit = QStringLiteral("kV/m"),
         .shownFactor = 1e3,
         .shownDecimals = 1},
        {.name = QStringLiteral("B0"),
         .label = tr("Champ magnétique du filtre B0"),
         .unit = QStringLiteral("T"),
         .minimum = 0.01,
         .maximum = 1,
         .shownUnit = QStringLiteral("T"),
         .shownDecimals = 3},
        {.name = QStringLiteral("spread"),
         .label = tr("Dispersion de l'énergie (±)"),
         .unit = QStringLiteral("%"),
         .minimum = 0,
         .maximum = 2,
         .shownUnit = QStringLiteral("%"),
         .shownDecimals = 2},
    };
}

QList<physics::Preset> SpectrographModel::presets() const
{
    return {
        {.id = QStringLiteral("neon"),
         .label = tr("Isotopes du néon (Dempster)"),
         .values = {{QStringLiteral("ions"), QStringLiteral("Ne20,Ne22")},
                    {QStringLiteral("U"), QStringLiteral("1kV")},
                    {QStringLiteral("B"), QStringLiteral("0.1T")}},
         .question = tr("Des ions Ne20+ et Ne22+, accélérés sous 1 kV, entrent dans un champ de "
                        "0,1 T. À quelle distance de la fente frappent-ils la plaque, et dans quel "
                        "rapport sont leurs rayons ?"),
         .answers = {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("R1/R2")}},
        {.id = QStringLiteral("hydrogen"),
         .label = tr("Hydrogène et deutérium"),
         .values = {{QStringLiteral("ions"), QStringLiteral("H1,H2")},
                    {QStringLiteral("U"), QStringLiteral("1kV")},
                    {QStringLiteral("B"), QStringLiteral("0.1T")}},
         .question = tr("Le deutéron est presque deux fois plus lourd que le proton. Ses impacts "
                        "sont-ils deux fois plus loin de la fente ?"),
         .answers = {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("R1/R2")}},
        {.id = QStringLiteral("chlorine"),
         .label = tr("Chlore avec filtre de vitesse (R ∝ m)"),
         .values = {{QStringLiteral("ions"), QStringLiteral("Cl35,Cl37")},
                    {QStringLiteral("filter"), QStringLiteral("on")},
                    {QStringLiteral("E"), QStringLiteral("20kV/m")},
                    {QStringLiteral("B0"), QStringLiteral("0.2T")},
                    {QStringLiteral("B"), QStringLiteral("0.2T")}},
         .question = tr("Un filtre (E = 20 kV/m, B0 = 0,2 T) ne laisse passer qu'une vitesse. "
                        "Laquelle ? Le rapport des rayons des ions Cl35+ et Cl37+ vaut-il alors "
                        "m1/m2 ou √(m1/m2) ?"),
         .answers = {QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("R1/R2")}},
        {.id = QStringLiteral("uranium"),
         .label = tr("Uranium 235 et 238 : séparables ? (dispersion 1 %)"),
         .values = {{QStringLiteral("ions"), QStringLiteral("U235,U238")},
                    {QStringLiteral("U"), QStringLiteral("20kV")},
                    {QStringLiteral("B"), QStringLiteral("1T")},
                    {QStringLiteral("spread"), QStringLiteral("1%")}},
         .question = tr("Les ions U235+ et U238+ quittent la source avec une énergie dispersée de "
                        "±1 %. Leurs taches sur la plaque sont-elles séparées ?"),
         .answers = {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("gap2")}},
    };
}

QString SpectrographModel::value(const QString& name) const
{
    return m_settings.value(name);
}

double SpectrographModel::number(const QString& name) const
{
    return m_settings.number(name);
}

bool SpectrographModel::set(const QString& name, const QString& text, QString* error)
{
    if (!m_settings.set(parameters(), name, text, error))
        return false;
    start();
    return true;
}

void SpectrographModel::reset()
{
    m_settings.reset();
    start();
}

double SpectrographModel::ionMass(int ion) const
{
    return m_ions.at(ion).ionMass(static_cast<int>(m_settings.number(QStringLiteral("z"))));
}

void SpectrographModel::restart()
{
    start();
}

void SpectrographModel::start()
{
    m_ions.clear();
    for (const QString& name : m_settings.list(QStringLiteral("ions"))) {
        if (const std::optional<physics::Isotope> isotope = physics::isotopeFromName(name))
            m_ions << *isotope;
    }
    const double charge = m_settings.number(QStringLiteral("z")) * physics::constants::e;
    const double field = m_settings.number(QStringLiteral("B"));
    const bool filter = m_settings.isOn(QStringLiteral("filter"));
    const double spread = m_settings.number(QStringLiteral("spread")) / 100.0;
    // Through the filter every ion has the one speed it lets by; without it, the
    // energy spread gives each isotope its slowest, middle and fastest ions.
    QList<double> factors = {1.0};
    if (!filter && spread > 0)
        factors = {1.0 - spread, 1.0, 1.0 + spread};

    m_trajectories.clear();
    double shortest = 0;
    m_end = 0;
    for (int ion = 0; ion < m_ions.size(); ++ion) {
        const double mass = ionMass(ion);
        const double halfTurn = std::numbers::pi * mass / (charge * field);
        shortest = ion == 0 ? halfTurn : std::min(shortest, halfTurn);
        m_end = std::max(m_end, halfTurn);
        for (const double factor : factors) {
            const double speed = filter
                ? m_settings.number(QStringLiteral("E")) / m_settings.number(QStringLiteral("B0"))
                : std::sqrt(2.0 * charge * m_settings.number(QStringLiteral("U")) * factor / mass);
            m_trajectories.append({ion, factor, speed, mass * speed / (charge * field), halfTurn});
        }
    }
    m_timeStep = shortest / kStepsPerHalfTurn;
    m_step = 0;
}

qsizetype SpectrographModel::lastStep() const
{
    if (m_timeStep <= 0)
        return 0;
    return static_cast<qsizetype>(std::ceil(m_end / m_timeStep - 1e-9));
}

double SpectrographModel::stepTime(qsizetype index) const
{
    // The last step ends as the last ion lands, not a whole step later.
    return std::min(static_cast<double>(index) * m_timeStep, m_end);
}

bool SpectrographModel::step()
{
    if (finished())
        return false;
    ++m_step;
    return true;
}

bool SpectrographModel::finished() const
{
    return m_step >= lastStep();
}

double SpectrographModel::time() const
{
    return stepTime(m_step);
}

double SpectrographModel::timeStep() const
{
    return m_timeStep;
}

SpectrographModel::State SpectrographModel::state(qsizetype trajectory, double t) const
{
    const Trajectory& path = m_trajectories.at(trajectory);
    if (t >= path.landing)
        return {2.0 * path.radius, 0.0, 0.0, 0.0};
    // The ion entered at the origin along +y and turns clockwise about (R, 0).
    const double angle = std::numbers::pi * t / path.landing;
    return {path.radius * (1.0 - std::cos(angle)), path.radius * std::sin(angle),
            path.speed * std::sin(angle), path.speed * std::cos(angle)};
}

QList<physics::Column> SpectrographModel::columns() const
{
    QList<physics::Column> columns = {{QStringLiteral("t"), QStringLiteral("s")}};
    const qsizetype perIon = m_ions.isEmpty() ? 1 : m_trajectories.size() / m_ions.size();
    for (qsizetype k = 0; k < m_trajectories.size(); ++k) {
        // With a spread, ion 1's three paths are 1_1, 1_2, 1_3, lowest energy first.
        QString index = QString::number(m_trajectories.at(k).ion + 1);
        if (perIon > 1)
            index += QStringLiteral("_%1").arg(k % perIon + 1);
        columns.append({QStringLiteral("x") + index, QStringLiteral("m")});
        columns.append({QStringLiteral("y") + index, QStringLiteral("m")});
        columns.append({QStringLiteral("vx") + index, QStringLiteral("m/s")});
        columns.append({QStringLiteral("vy") + index, QStringLiteral("m/s")});
        columns.append({QStringLiteral("Ek") + index, QStringLiteral("J")});
    }
    return columns;
}

qsizetype SpectrographModel::rowCount() const
{
    return m_step + 1;
}

QList<double> SpectrographModel::row(qsizetype index) const
{
    const double t = stepTime(index);
    QList<double> values = {t};
    values.reserve(1 + 5 * m_trajectories.size());
    for (qsizetype k = 0; k < m_trajectories.size(); ++k) {
        const State at = state(k, t);
        const double mass = ionMass(m_trajectories.at(k).ion);
        values << at.x << at.y << at.vx << at.vy << 0.5 * mass * (at.vx * at.vx + at.vy * at.vy);
    }
    return values;
}

QList<QList<double>> SpectrographModel::rows() const
{
    QList<QList<double>> all;
    all.reserve(rowCount());
    for (qsizetype k = 0; k < rowCount(); ++k)
        all.append(row(k));
    return all;
}

QList<physics::Readout> SpectrographModel::readouts() const
{
    QList<physics::Readout> list;
    const int charge = static_cast<int>(m_settings.number(QStringLiteral("z")));
    const qsizetype perIon = m_ions.isEmpty() ? 1 : m_trajectories.size() / m_ions.size();
    // The middle trajectory of each ion, and its band's edges on the plate.
    const auto middle = [&](int ion) { return m_trajectories.at(ion * perIon + perIon / 2); };
    const auto nearest = [&](int ion) { return 2.0 * m_trajectories.at(ion * perIon).radius; };
    const auto furthest = [&](int ion) {
        return 2.0 * m_trajectories.at(ion * perIon + perIon - 1).radius;
    };
    for (int ion = 0; ion < m_ions.size(); ++ion) {
        const QString n = QString::number(ion + 1);
        const QString name = ionName(m_ions.at(ion), charge);
        const Trajectory path = middle(ion);
        const double mass = ionMass(ion);
        // Through U every ion gains z e U exactly, z U in electronvolts.
        const bool filter = m_settings.isOn(QStringLiteral("filter"));
        const double energy = filter
            ? 0.5 * mass * path.speed * path.speed
            : charge * physics::constants::e * m_settings.number(QStringLiteral("U"));
        const double electronvolts = filter ? energy / physics::constants::electronvolt
                                            : charge * m_settings.number(QStringLiteral("U"));
        list.append({.name = QStringLiteral("m") + n,
                     .label = tr("masse de l'ion %1 (%2)").arg(n, name),
                     .value = mass,
                     .unit = QStringLiteral("kg"),
                     .significant = 6});
        list.append({.name = QStringLiteral("Ek") + n,
                     .label = tr("énergie cinétique de l'ion %1").arg(n),
                     .value = energy,
                     .unit = QStringLiteral("J"),
                     .electronvolts = electronvolts});
        list.append({.name = QStringLiteral("v") + n,
                     .label = tr("vitesse de l'ion %1").arg(n),
                     .value = path.speed,
                     .unit = QStringLiteral("m/s")});
        list.append({.name = QStringLiteral("R") + n,
                     .label = tr("rayon de la trajectoire %1").arg(n),
                     .value = path.radius,
                     .unit = QStringLiteral("m")});
        list.append({.name = QStringLiteral("D") + n,
                     .label = tr("distance de l'impact %1 à la fente (2R)").arg(n),
                     .value = 2.0 * path.radius,
                     .unit = QStringLiteral("m")});
        if (perIon > 1) {
            list.append({.name = QStringLiteral("D%1_min").arg(n),
                         .label = tr("bord proche de la tache %1").arg(n),
                         .value = nearest(ion),
                         .unit = QStringLiteral("m")});
            list.append({.name = QStringLiteral("D%1_max").arg(n),
                         .label = tr("bord lointain de la tache %1").arg(n),
                         .value = furthest(ion),
                         .unit = QStringLiteral("m")});
        }
    }
    for (int ion = 1; ion < m_ions.size(); ++ion) {
        const QString n = QString::number(ion + 1);
        list.append({.name = QStringLiteral("R1/R") + n,
                     .label = tr("rapport des rayons R1/R%1").arg(n),
                     .value = middle(0).radius / middle(ion).radius,
                     .unit = QString(),
                     .significant = 5});
        const double gap =
            furthest(ion) < nearest(0) ? nearest(0) - furthest(ion) : nearest(ion) - furthest(0);
        list.append(
            {.name = QStringLiteral("gap") + n,
             .label = tr("écart entre les taches 1 et %1 (négatif : elles se recouvrent)").arg(n),
             .value = gap,
             .unit = QStringLiteral("m"),
             .significant = 3});
    }
    list.append({.name = QStringLiteral("t"),
                 .label = tr("temps écoulé depuis la fente"),
                 .value = time(),
                 .unit = QStringLiteral("s"),
                 .perRun = false});
    return list;
}

QStringList SpectrographModel::notices() const
{
    QStringList notices;
    const int charge = static_cast<int>(m_settings.number(QStringLiteral("z")));
    if (m_settings.isOn(QStringLiteral("filter"))) {
        notices << tr("Le filtre ne laisse passer que la vitesse v = E/B0 = %1 m/s : la tension "
                      "U et la dispersion de l'énergie n'agissent plus sur les impacts.")
                       .arg(QString::number(m_settings.number(QStringLiteral("E"))
                                                / m_settings.number(QStringLiteral("B0")),
                                            'g', 4));
    }
    for (const physics::Readout& readout : readouts()) {
        if (readout.name.startsWith(QLatin1String("gap")) && readout.value < 0) {
            const int ion = readout.name.mid(3).toInt() - 1;
            notices << tr("Les taches de %1 et %2 se recouvrent : avec cette dispersion, ces "
                          "isotopes ne sont plus séparés.")
                           .arg(ionName(m_ions.at(0), charge), ionName(m_ions.at(ion), charge));
        }
    }
    // v = c/7 is where the kinetic energy passes 1 % of mc²: the classical formulas
    // are then off by about as much.
    for (int ion = 0; ion < m_ions.size(); ++ion) {
        const double speed = m_trajectories.at(ion * (m_trajectories.size() / m_ions.size())).speed;
        if (0.5 * speed * speed > 0.01 * physics::constants::c * physics::constants::c) {
            notices
                << tr("À %1 m/s, l'énergie cinétique dépasse 1 % de l'énergie de masse mc² : ce "
                      "modèle, non relativiste, n'est plus exact.")
                       .arg(QString::number(speed, 'g', 3));
            break;
        }
    }
    return notices;
}

} // namespace spectrographe

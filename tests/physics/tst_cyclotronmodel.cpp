// The cyclotron's model against published exercises and what a computed path must
// keep: the speed along each half-circle, the half-turn's duration whatever the speed,
// radii growing as √n, q U gained at each crossing when tuned; the phase slip of a
// detuned generator; the data file against the readouts, and the same rows however
// the steps are grouped.

#include "modelkit.h"

#include <CyclotronModel.h>

#include <physics/constants.h>
#include <physics/csv.h>

#include <QTest>
#include <cmath>
#include <numbers>

using cyclotron::CyclotronModel;
namespace constants = physics::constants;

using modelkit::configure;
using modelkit::near;
using modelkit::readout;

namespace {

void runToEnd(CyclotronModel& model)
{
    while (model.step()) { }
    QVERIFY(model.finished());
}

const physics::Readout* find(const QList<physics::Readout>& readouts, const QString& name)
{
    for (const physics::Readout& one : readouts) {
        if (one.name == name)
            return &one;
    }
    return nullptr;
}

// The rows' columns.
enum { T, X, Y, VX, VY, EK };

// The half-circles of a computed path, told apart by the rows on the gap (x = 0)
// where the particle crosses it: each one's first row, in order.
QList<qsizetype> crossingRows(const QList<QList<double>>& rows)
{
    QList<qsizetype> found;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (rows.at(k).at(X) == 0.0 && (k + 1 == rows.size() || rows.at(k + 1).at(X) != 0.0))
            found << k;
    }
    return found;
}

} // namespace

class TestCyclotronModel : public QObject {
    Q_OBJECT

private slots:
    void textbook_data();
    void textbook();
    void tunedPath_data();
    void tunedPath();
    void exitAtTheDeesRadius();
    void detunedSlipsInPhase_data();
    void detunedSlipsInPhase();
    void relativisticNotice_data();
    void relativisticNotice();
    void csvAgreesWithReadouts();
    void sameRowsWhateverTheStepping();
    void presets();
    void refusedSettings_data();
    void refusedSettings();
};

void TestCyclotronModel::textbook_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<bool>("inElectronvolts");
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance"); // absolute: half the answer's last figure

    // IMRT 3, 2009-2010, corrigé du 3e DTS blanc, « Le cyclotron ARRONAX » (after the
    // DTS 2009), part A: protons, B = 1.5 T, R max = 0.67 m. Answers: v max =
    // 9.6e7 m/s, Ec max = 7.7e-12 J = 48 MeV, a half-turn 2.2e-8 s, so T = 4.4e-8 s.
    const QStringList arronax = {"particle=proton", "B=1.5T", "R=0.67m", "U=50kV"};
    QTest::newRow("ARRONAX (IMRT DTS 2009): v max 9.6e7 m/s")
        << arronax << "v_exit" << false << 9.6e7 << 0.05e7;
    // The corrigé computes with e = 1.60e-19 C and m = 1.67e-27 kg, 7.74e-12 J before
    // rounding; CODATA's constants give 7.750e-12.
    QTest::newRow("ARRONAX (IMRT DTS 2009): Ec max 7.7e-12 J")
        << arronax << "Ek_exit" << false << 7.7e-12 << 0.06e-12;
    QTest::newRow("ARRONAX (IMRT DTS 2009): Ec max 48 MeV")
        << arronax << "Ek_exit" << true << 48e6 << 0.5e6;
    QTest::newRow("ARRONAX (IMRT DTS 2009): half-turn 2.2e-8 s")
        << arronax << "t_half" << false << 2.2e-8 << 0.05e-8;
    // Halliday, Resnick & Walker, Fundamentals of Physics, ch. 28, sample problem
    // "Accelerating a charged particle in a cyclotron": deuterons, an oscillator of
    // 12 MHz, R = 53 cm. Answers: B = 1.57 T, K = 17 MeV.
    const QStringList halliday = {"particle=deuteron", "B=1.57T", "R=53cm", "U=50kV"};
    QTest::newRow("Halliday, cyclotron sample problem: 12 MHz at 1.57 T")
        << halliday << "f" << false << 12e6 << 0.5e6;
    QTest::newRow("Halliday, cyclotron sample problem: K = 17 MeV")
        << halliday << "Ek_exit" << true << 17e6 << 0.5e6;
}

void TestCyclotronModel::textbook()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, readout);
    QFETCH(bool, inElectronvolts);
    QFETCH(double, published);
    QFETCH(double, tolerance);
    CyclotronModel model;
    configure(model, sets);
    runToEnd(model);
    const QList<physics::Readout> readouts = model.readouts();
    const physics::Readout* one = find(readouts, readout);
    QVERIFY(one != nullptr);
    QCOMPARE(one->electronvolts.has_value(), readout.startsWith(QLatin1String("Ek")));
    const double value = inElectronvolts ? *one->electronvolts : one->value;
    QVERIFY2(std::abs(value - published) <= tolerance, qPrintable(QString::number(value, 'g', 6)));

    // The computed run bears the readouts out: the particle leaves at R with the
    // exit's energy, to within one crossing's q U (its last half-circle may reach R
    // a little early or late).
    QVERIFY(model.exits());
    const QList<double> last = model.rows().constLast();
    const double exitEnergy = ::readout(model, "Ek_exit");
    const double perCrossing = constants::e * 50e3;
    QVERIFY(std::abs(last.at(EK) - exitEnergy) < perCrossing);
    QVERIFY(near(std::hypot(last.at(VX), last.at(VY)), ::readout(model, "v_exit"),
                 perCrossing / exitEnergy));
}

void TestCyclotronModel::tunedPath_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("proton") << QStringList{"particle=proton"};
    QTest::newRow("deuteron, low voltage") << QStringList{"particle=deuteron", "U=10kV", "R=0.3m"};
    QTest::newRow("alpha, strong field") << QStringList{"particle=alpha", "B=2T", "U=100kV"};
    QTest::newRow("small and weak") << QStringList{"B=0.5T", "R=10cm", "U=10kV"};
}

void TestCyclotronModel::tunedPath()
{
    QFETCH(QStringList, sets);
    CyclotronModel model;
    configure(model, sets);
    runToEnd(model);
    const QList<QList<double>> rows = model.rows();
    const QList<qsizetype> crossings = crossingRows(rows);
    QVERIFY(crossings.size() > 5);
    QCOMPARE(crossings.constFirst(), 0);
    const double q = model.charge();
    const double m = model.mass();
    const double field = model.number("B");
    const double voltage = model.number("U");
    // A half-turn lasts π m / (q B) whatever the speed: the crossings of the computed
    // path come at that interval, the first as the last.
    const double halfTurn = std::numbers::pi * m / (q * field);
    for (qsizetype n = 1; n < crossings.size(); ++n) {
        const double interval = rows.at(crossings.at(n)).at(T) - rows.at(crossings.at(n - 1)).at(T);
        QVERIFY2(near(interval, halfTurn, 1e-9), qPrintable(QStringLiteral("crossing %1").arg(n)));
    }
    // Between two crossings: one speed, one energy, and each crossing adds q U.
    const double firstRadius =
        std::abs(rows.at(crossings.at(1)).at(Y) - rows.at(crossings.at(0)).at(Y)) / 2.0;
    for (qsizetype n = 0; n < crossings.size(); ++n) {
        const qsizetype from = crossings.at(n);
        const qsizetype to = n + 1 < crossings.size() ? crossings.at(n + 1) : rows.size();
        const double speed = std::hypot(rows.at(from).at(VX), rows.at(from).at(VY));
        const double energy = rows.at(from).at(EK);
        QVERIFY(near(energy, (n + 1) * q * voltage, 1e-9));
        QVERIFY(near(0.5 * m * speed * speed, energy, 1e-9));
        for (qsizetype k = from; k < to; ++k) {
            QVERIFY2(near(std::hypot(rows.at(k).at(VX), rows.at(k).at(VY)), speed, 1e-12),
                     qPrintable(QStringLiteral("row %1").arg(k)));
            QCOMPARE(rows.at(k).at(EK), energy);
        }
        // Radii as √n: the half-circle's diameter is the way it went along the gap.
        if (n + 1 < crossings.size()) {
            const double radius =
                std::abs(rows.at(crossings.at(n + 1)).at(Y) - rows.at(from).at(Y)) / 2.0;
            QVERIFY2(near(radius / firstRadius, std::sqrt(n + 1.0), 1e-9),
                     qPrintable(QStringLiteral("half-turn %1").arg(n)));
            QVERIFY(near(radius, m * speed / (q * field), 1e-9));
        }
    }
    // A tuned particle crosses on the crests, u = +U going one way, -U the other.
    const QList<CyclotronModel::Crossing>& computed = model.crossings();
    for (qsizetype n = 0; n < computed.size(); ++n)
        QVERIFY(near(model.gapVoltage(computed.at(n).time), n % 2 == 0 ? voltage : -voltage, 1e-9));
    // Turns: two crossings each, and the number a textbook gives, Ek / (2 q U), to
    // within the last half-turn.
    const double turns = readout(model, "turns");
    QCOMPARE(turns, computed.size() / 2.0);
    QVERIFY(std::abs(turns - readout(model, "Ek_exit") / (2 * q * voltage)) <= 1.0);
}

void TestCyclotronModel::exitAtTheDeesRadius()
{
    CyclotronModel model;
    configure(model, {"R=31.25cm"});
    QCOMPARE(model.number("R"), 0.3125);
    runToEnd(model);
    const QList<double> last = model.rows().constLast();
    // Out at R, at the time the readout gives, the last step cut short to it.
    QVERIFY(near(std::hypot(last.at(X), last.at(Y)), 0.3125, 1e-12));
    QCOMPARE(last.at(T), readout(model, "t_exit"));
    QCOMPARE(model.time(), last.at(T));
    const QList<QList<double>> rows = model.rows();
    for (qsizetype k = 0; k + 1 < rows.size(); ++k)
        QVERIFY(std::hypot(rows.at(k).at(X), rows.at(k).at(Y)) < 0.3125);
    const double lastInterval = rows.constLast().at(T) - rows.at(rows.size() - 2).at(T);
    QVERIFY(lastInterval > 0 && lastInterval <= model.timeStep() * (1 + 1e-9));
    QVERIFY(!model.step());
    QCOMPARE(model.rowCount(), rows.size());
}

void TestCyclotronModel::detunedSlipsInPhase_data()
{
    QTest::addColumn<QString>("detune");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<int>("firstSlowed"); // the first crossing, from 0, that slows it
    // Crossing n falls n·π·δ off the crest (the generator gains δ/2 of its period at
    // each half-turn): past π/2, at n > 1/(2δ), it slows the particle.
    QTest::newRow("+3 %: slowed from crossing 17") << "3%" << false << 17;
    QTest::newRow("-3 %: the same slip the other way") << "-3%" << false << 17;
    QTest::newRow("+4.5 %: from crossing 12") << "4.5%" << false << 12;
    QTest::newRow("-2.2 %: from crossing 23") << "-2.2%" << false << 23;
    QTest::newRow("0.05 %: out before it slips") << "0.05%" << true << -1;
}

void TestCyclotronModel::detunedSlipsInPhase()
{
    QFETCH(QString, detune);
    QFETCH(bool, exits);
    QFETCH(int, firstSlowed);
    CyclotronModel model;
    configure(model, {"particle=proton", "B=1.5T", "R=0.5m", "U=50kV", "detune=" + detune});
    runToEnd(model);
    QCOMPARE(model.exits(), exits);
    const QList<QList<double>> rows = model.rows();
    const QList<qsizetype> crossings = crossingRows(rows);
    // The energy of each half-circle, from the computed rows.
    QList<double> energies;
    for (const qsizetype k : crossings)
        energies << rows.at(k).at(EK);
    int slowed = -1;
    for (qsizetype n = 1; n < energies.size() && slowed < 0; ++n) {
        if (energies.at(n) < energies.at(n - 1))
            slowed = static_cast<int>(n);
    }
    QCOMPARE(slowed, firstSlowed);
    // The generator runs at f (1 + δ).
    const double delta = model.number("detune") / 100;
    QVERIFY(near(readout(model, "f_gen"), readout(model, "f") * (1 + delta), 1e-12));
    const double peak = *std::max_element(energies.cbegin(), energies.cend());
    QVERIFY(near(readout(model, "Ek_peak"), peak, 1e-12));
    const QStringList notices = model.notices();
    QVERIFY(std::any_of(notices.cbegin(), notices.cend(), [](const QString& notice) {
        return notice.contains(QStringLiteral("désaccordé"));
    }));
    if (!exits) {
        // Slowed back to its first orbit: it ends near the centre, well inside R.
        const double firstRadius = std::abs(rows.at(crossings.at(1)).at(Y)) / 2.0;
        QVERIFY(energies.constLast() <= energies.constFirst());
        QVERIFY(std::hypot(rows.constLast().at(X), rows.constLast().at(Y)) <= 3 * firstRadius);
        QCOMPARE(readout(model, "t_stop"), rows.constLast().at(T));
        QVERIFY(std::isnan(readout(model, "t_exit")));
        // The most it gained is far below the tuned exit's energy.
        QVERIFY(peak < readout(model, "Ek_exit") / 4);
    }
}

void TestCyclotronModel::relativisticNotice_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<bool>("warned");
    // 1 % of m c² is 9.4 MeV for a proton, 18.8 for a deuteron, 37.3 for an alpha.
    QTest::newRow("ARRONAX, 48 MeV protons") << QStringList{"B=1.5T", "R=0.67m"} << true;
    QTest::newRow("protons of 0.12 MeV") << QStringList{"B=0.5T", "R=0.1m"} << false;
    QTest::newRow("deuterons of 16.6 MeV")
        << QStringList{"particle=deuteron", "B=1.57T", "R=0.53m"} << false;
    QTest::newRow("alphas of 193 MeV") << QStringList{"particle=alpha", "B=2T", "R=1m"} << true;
}

void TestCyclotronModel::relativisticNotice()
{
    QFETCH(QStringList, sets);
    QFETCH(bool, warned);
    CyclotronModel model;
    configure(model, sets);
    const QStringList notices = model.notices();
    QCOMPARE(std::any_of(notices.cbegin(), notices.cend(),
                         [](const QString& notice) {
                             return notice.contains(QStringLiteral("mc²"));
                         }),
             warned);
}

void TestCyclotronModel::csvAgreesWithReadouts()
{
    CyclotronModel model;
    configure(model, {"particle=alpha", "U=25kV"});
    for (int k = 0; k < 100; ++k)
        model.step();
    // Midway, the current readouts are the last row's.
    {
        const QList<double> last = model.rows().constLast();
        QCOMPARE(readout(model, "t"), last.at(T));
        QCOMPARE(readout(model, "Ek"), last.at(EK));
        QVERIFY(near(readout(model, "v"), std::hypot(last.at(VX), last.at(VY)), 1e-15));
    }
    runToEnd(model);
    const QList<QByteArray> lines = physics::runCsv(model).split('\n');
    QCOMPARE(lines.constFirst(), QByteArray("t (s),x1 (m),y1 (m),vx1 (m/s),vy1 (m/s),Ek1 (J)"));
    QCOMPARE(lines.size() - 2, model.rowCount());
    const QList<QByteArray> last = lines.at(lines.size() - 2).split(',');
    QCOMPARE(last.at(T).toDouble(), readout(model, "t_exit"));
    QCOMPARE(last.at(EK).toDouble(), readout(model, "Ek"));
    QCOMPARE(std::hypot(last.at(VX).toDouble(), last.at(VY).toDouble()), readout(model, "v"));
    QVERIFY(
        near(std::hypot(last.at(X).toDouble(), last.at(Y).toDouble()), model.number("R"), 1e-12));
    // Energies in joules, then again in electronvolts.
    const QByteArray readouts = physics::readoutsCsv(model.readouts());
    const double exitEnergy = readout(model, "Ek_exit");
    QVERIFY(
        readouts.contains("Ek_exit," + physics::numberText(exitEnergy).toLatin1() + ",J\nEk_exit,"
                          + physics::numberText(exitEnergy / constants::e).toLatin1() + ",eV\n"));
    QVERIFY(readouts.startsWith("f,"));
    QVERIFY(readouts.contains("\nturns,"));
}

void TestCyclotronModel::sameRowsWhateverTheStepping()
{
    const QStringList sets = {"particle=deuteron", "U=80kV", "detune=-1.5%"};
    CyclotronModel one;
    configure(one, sets);
    QList<QList<double>> followed = {one.row(0)};
    while (one.step())
        followed.append(one.row(one.rowCount() - 1));
    CyclotronModel bursts;
    configure(bursts, sets);
    for (int k = 0; k < 40; ++k)
        bursts.step();
    bursts.restart();
    for (int burst = 1; !bursts.finished(); ++burst) {
        for (int k = 0; k < burst % 11; ++k)
            bursts.step();
    }
    QCOMPARE(bursts.rows(), one.rows());
    QCOMPARE(followed, one.rows());
    QCOMPARE(physics::runCsv(bursts), physics::runCsv(one));
}

void TestCyclotronModel::presets()
{
    CyclotronModel model;
    const QList<physics::Preset> presets = model.presets();
    QVERIFY(presets.size() >= 4);
    for (const physics::Preset& preset : presets) {
        QString error;
        QVERIFY2(model.applyPreset(preset.id, &error), qPrintable(preset.id + ": " + error));
        runToEnd(model);
        for (const QString& answer : preset.answers)
            QVERIFY2(!std::isnan(readout(model, answer)), qPrintable(preset.id + ": " + answer));
    }
    QVERIFY(model.applyPreset("detuned", nullptr));
    QVERIFY(!model.exits());
    // The other presets leave the generator tuned.
    QVERIFY(model.applyPreset("alpha", nullptr));
    QCOMPARE(model.number("detune"), 0.0);
    QVERIFY(model.exits());
    model.reset();
    QCOMPARE(model.value("particle"), QString("proton"));
    QCOMPARE(model.number("R"), 0.5);
}

void TestCyclotronModel::refusedSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("an unknown particle") << "particle"
                                         << "electron"
                                         << "proton, deuteron, alpha";
    QTest::newRow("B above 2 T") << "B"
                                 << "2.5T"
                                 << "B = 2.5 T hors de l'intervalle permis, de 0.5 T à 2 T";
    QTest::newRow("B below 0.5 T") << "B"
                                   << "400mT"
                                   << "B = 0.4 T";
    QTest::newRow("R beyond 1 m") << "R"
                                  << "150cm"
                                  << "R = 150 cm hors de l'intervalle permis, de 10 cm à 100 cm";
    QTest::newRow("U below 10 kV") << "U"
                                   << "5kV"
                                   << "de 10 kV à 100 kV";
    QTest::newRow("detune beyond 5 %") << "detune"
                                       << "-6%"
                                       << "detune = -6% hors";
    QTest::newRow("R in volts") << "R"
                                << "1V"
                                << "n'est pas une valeur en m";
    QTest::newRow("an unknown name") << "f"
                                     << "10MHz"
                                     << "grandeur inconnue « f » : particle, B, U, R, detune";
}

void TestCyclotronModel::refusedSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, said);
    CyclotronModel model;
    QString error;
    QVERIFY(!model.set(name, text, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    QCOMPARE(model.value("particle"), QString("proton"));
    QCOMPARE(model.number("B"), 1.5);
    QCOMPARE(model.number("R"), 0.5);
}

QTEST_GUILESS_MAIN(TestCyclotronModel)
#include "tst_cyclotronmodel.moc"

// The mass spectrograph's model against a textbook exercise's answers and the laws a
// computed path must keep: the speed in the field, the circle, R1/R2 = √(m1/m2) at the
// same U and m1/m2 behind the filter, the band an energy spread leaves; its data file
// against its readouts, and the same rows however the steps are grouped.

#include "modelkit.h"

#include <SpectrographModel.h>

#include <physics/constants.h>
#include <physics/csv.h>
#include <physics/isotopes.h>

#include <QTest>
#include <cmath>
#include <numbers>

using spectrographe::SpectrographModel;

using modelkit::column;
using modelkit::configure;
using modelkit::near;
using modelkit::readout;

namespace {

void runToEnd(SpectrographModel& model)
{
    int steps = 0;
    while (model.step())
        ++steps;
    QVERIFY(model.finished());
    QVERIFY(steps > 0);
}

double ionMass(const QString& name, int charge)
{
    return physics::isotopeFromName(name)->ionMass(charge);
}

} // namespace

class TestSpectrographModel : public QObject {
    Q_OBJECT

private slots:
    void textbook_data();
    void textbook();
    void pathInTheField_data();
    void pathInTheField();
    void radiiRatio_data();
    void radiiRatio();
    void spreadWidensImpacts_data();
    void spreadWidensImpacts();
    void csvAgreesWithReadouts();
    void sameRowsWhateverTheStepping();
    void presets();
    void refusedSettings_data();
    void refusedSettings();
};

void TestSpectrographModel::textbook_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance"); // absolute, the answer's last figure

    // Lycée Janson de Sailly, PC, "Forces électromagnétiques - exercices", II.
    // Spectrographe de masse de Dempster: Ne+ ions accelerated through 1000 V, then in
    // 0.1 T; m(20Ne) = 19.99 u, m(22Ne) = 21.99 u. The impacts stand 2R from the slit,
    // R = √(2mU/e)/B: 40.7 cm and 42.7 cm.
    const QStringList neon = {"ions=Ne20,Ne22", "U=1000V", "B=0.1T"};
    QTest::newRow("Janson de Sailly PC, Dempster: 20Ne+ at 40.7 cm")
        << neon << "D1" << 0.407 << 0.0005;
    QTest::newRow("Janson de Sailly PC, Dempster: 22Ne+ at 42.7 cm")
        << neon << "D2" << 0.427 << 0.0005;
}

void TestSpectrographModel::textbook()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, readout);
    QFETCH(double, published);
    QFETCH(double, tolerance);
    SpectrographModel model;
    configure(model, sets);
    runToEnd(model);
    // Where the computed path ends on the plate, not the readout alone.
    const QList<double> last = model.rows().constLast();
    const double impact = last.at(column(model, QStringLiteral("x") + readout.mid(1)));
    QVERIFY2(std::abs(impact - published) <= tolerance,
             qPrintable(QStringLiteral("impact at %1 m").arg(impact, 0, 'g', 8)));
    QVERIFY(near(::readout(model, readout), impact, 1e-12));
}

void TestSpectrographModel::pathInTheField_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("neon, Dempster") << QStringList{"ions=Ne20,Ne22"};
    QTest::newRow("hydrogen and uranium: one step for two very different half-turns")
        << QStringList{"ions=H1,U238", "U=20kV", "B=1T"};
    QTest::newRow("helium 2+, filter")
        << QStringList{"ions=He3,He4", "z=2", "filter=on", "B=0.05T"};
    QTest::newRow("copper with a spread") << QStringList{"ions=Cu63,Cu65", "spread=2%"};
}

void TestSpectrographModel::pathInTheField()
{
    QFETCH(QStringList, sets);
    SpectrographModel model;
    configure(model, sets);
    runToEnd(model);
    const QList<QList<double>> rows = model.rows();
    const double charge = model.number(QStringLiteral("z")) * physics::constants::e;
    const double field = model.number(QStringLiteral("B"));
    const QList<SpectrographModel::Trajectory>& paths = model.trajectories();
    QCOMPARE(model.columns().size(), 1 + 5 * paths.size());
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const qsizetype x = 1 + 5 * k;
        const double mass = model.ions()
                                .at(paths.at(k).ion)
                                .ionMass(static_cast<int>(model.number(QStringLiteral("z"))));
        // The ion lands at the plate (y = 0, x > 0); half of that is the circle's radius.
        const double radius = rows.constLast().at(x) / 2.0;
        QVERIFY(radius > 0);
        QCOMPARE(rows.constLast().at(x + 1), 0.0);
        double speed = 0;
        double entered = -1;
        double landed = -1;
        for (const QList<double>& row : rows) {
            const double t = row.at(0);
            const double vx = row.at(x + 2);
            const double vy = row.at(x + 3);
            const double v = std::hypot(vx, vy);
            if (v == 0) { // on the plate
                if (landed < 0)
                    landed = t;
                continue;
            }
            QVERIFY2(landed < 0, "an ion moves again after it landed");
            if (entered < 0) {
                entered = t;
                speed = v;
            }
            // The magnetic force does no work: the speed and the kinetic energy stay
            // as they entered the field.
            QVERIFY2(near(v, speed, 1e-12), qPrintable(QStringLiteral("t = %1").arg(t)));
            QVERIFY(near(row.at(x + 4), 0.5 * mass * speed * speed, 1e-12));
            // Every point on one circle through the slit and the impact.
            QVERIFY(std::abs(std::hypot(row.at(x) - radius, row.at(x + 1)) - radius)
                    <= 1e-12 * radius);
            // The velocity is tangent to it.
            QVERIFY(std::abs((row.at(x) - radius) * vx + row.at(x + 1) * vy)
                    <= 1e-9 * radius * speed);
        }
        QCOMPARE(entered, 0.0);
        // R = m v / (q B), from the path's own radius and speed.
        QVERIFY(near(radius, mass * speed / (charge * field), 1e-12));
        // A half-turn lasts π m / (q B): the row where the ion is seen landed is the
        // first at or past that time.
        const double halfTurn = std::numbers::pi * mass / (charge * field);
        QVERIFY(landed >= halfTurn * (1 - 1e-12));
        QVERIFY(landed < halfTurn + model.timeStep() * (1 + 1e-9));
    }
    // The run ends as the last ion lands.
    QVERIFY(model.time() > 0);
    QCOMPARE(rows.constLast().at(0), model.time());
}

void TestSpectrographModel::radiiRatio_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<bool>("filter");
    const QStringList pairs[] = {{"H1", "H2"},     {"He3", "He4"}, {"Ne20", "Ne22"},
                                 {"Cl35", "Cl37"}, {"K39", "K41"}, {"Cu63", "Cu65"},
                                 {"U235", "U238"}};
    for (const QStringList& pair : pairs) {
        const QString ions = QStringLiteral("ions=") + pair.join(QLatin1Char(','));
        QTest::addRow("%s, Dempster: R1/R2 = sqrt(m1/m2)", qPrintable(pair.join('/')))
            << QStringList{ions, "U=5kV", "B=0.5T"} << false;
        QTest::addRow("%s, filter: R1/R2 = m1/m2", qPrintable(pair.join('/')))
            << QStringList{ions, "filter=on", "E=50kV/m", "B0=0.25T", "B=0.5T"} << true;
    }
    QTest::newRow("2+ ions, Dempster") << QStringList{"ions=Ne20,Ne22", "z=2"} << false;
    QTest::newRow("2+ ions, filter") << QStringList{"ions=Ne20,Ne22", "z=2", "filter=on"} << true;
}

void TestSpectrographModel::radiiRatio()
{
    QFETCH(QStringList, sets);
    QFETCH(bool, filter);
    SpectrographModel model;
    configure(model, sets);
    runToEnd(model);
    const int charge = static_cast<int>(model.number(QStringLiteral("z")));
    const QStringList ions = model.value(QStringLiteral("ions")).split(QLatin1Char(','));
    const double ratio = ionMass(ions.at(0), charge) / ionMass(ions.at(1), charge);
    // From the impacts of the computed paths.
    const QList<double> last = model.rows().constLast();
    const double impacts = last.at(column(model, "x1")) / last.at(column(model, "x2"));
    QVERIFY2(near(impacts, filter ? ratio : std::sqrt(ratio), 1e-12),
             qPrintable(QString::number(impacts, 'g', 15)));
    QVERIFY(near(readout(model, "R1/R2"), impacts, 1e-12));
    if (filter) {
        // Every ion leaves the filter at v = E/B0.
        const double speed = model.number("E") / model.number("B0");
        QVERIFY(near(readout(model, "v1"), speed, 1e-12));
        QVERIFY(near(readout(model, "v2"), speed, 1e-12));
    } else {
        // Every ion has gained z e U.
        const double energy = charge * physics::constants::e * model.number("U");
        QVERIFY(near(readout(model, "Ek1"), energy, 1e-12));
        QVERIFY(near(readout(model, "Ek2"), energy, 1e-12));
    }
}

void TestSpectrographModel::spreadWidensImpacts_data()
{
    QTest::addColumn<QString>("spread");
    QTest::addColumn<bool>("separated");
    // U235+ and U238+ differ in mass by 1.28 %, so their impacts, 2R ∝ √(mE), by
    // 0.64 %; an energy spread of ±s moves each band's edges by about ±s/2. The bands
    // touch at s ≈ 0.64 %.
    QTest::newRow("no spread: two lines") << "0%" << true;
    QTest::newRow("0.5 %: two bands still apart") << "0.5%" << true;
    QTest::newRow("0.6 %: just apart") << "0.6%" << true;
    QTest::newRow("0.7 %: they overlap") << "0.7%" << false;
    QTest::newRow("1 %: one blur") << "1%" << false;
}

void TestSpectrographModel::spreadWidensImpacts()
{
    QFETCH(QString, spread);
    QFETCH(bool, separated);
    SpectrographModel model;
    configure(model, {"ions=U235,U238", "U=20kV", "B=1T", "spread=" + spread});
    runToEnd(model);
    const double s = model.number("spread") / 100;
    const QList<double> last = model.rows().constLast();
    // The band of each isotope on the plate, from its computed impacts: three paths
    // per isotope with a spread, lowest energy first.
    const auto band = [&](int ion) {
        if (s == 0) {
            const double x = last.at(column(model, QStringLiteral("x%1").arg(ion)));
            return std::make_pair(x, x);
        }
        return std::make_pair(last.at(column(model, QStringLiteral("x%1_1").arg(ion))),
                              last.at(column(model, QStringLiteral("x%1_3").arg(ion))));
    };
    if (s > 0) {
        QCOMPARE(model.trajectories().size(), 6);
        // R ∝ v ∝ √E at a given mass.
        QVERIFY(near(band(1).second / band(1).first, std::sqrt((1 + s) / (1 - s)), 1e-12));
    }
    const auto [near1, far1] = band(1);
    const auto [near2, far2] = band(2);
    QCOMPARE(near2 > far1, separated);
    QCOMPARE(readout(model, "gap2") > 0, separated);
    QVERIFY(std::abs(readout(model, "gap2") - (near2 - far1)) < 1e-12);
    const QStringList notices = model.notices();
    const bool warned = std::any_of(notices.cbegin(), notices.cend(), [](const QString& notice) {
        return notice.contains(QLatin1String("recouvrent"));
    });
    QCOMPARE(warned, !separated);

    // The filter takes the spread out: one speed, one line per isotope.
    configure(model, {"filter=on"});
    runToEnd(model);
    QCOMPARE(model.columns().size(), 1 + 5 * 2);
}

void TestSpectrographModel::csvAgreesWithReadouts()
{
    SpectrographModel model;
    configure(model, {"ions=K39,K41,Cl35", "U=2kV", "B=0.3T"});
    runToEnd(model);
    const QList<QByteArray> lines = physics::runCsv(model).split('\n');
    QCOMPARE(lines.constLast(), QByteArray()); // ended by a line feed
    QCOMPARE(lines.size() - 2, model.rowCount());
    const QByteArray header =
        "t (s),x1 (m),y1 (m),vx1 (m/s),vy1 (m/s),Ek1 (J),x2 (m),y2 (m),"
        "vx2 (m/s),vy2 (m/s),Ek2 (J),x3 (m),y3 (m),vx3 (m/s),vy3 (m/s),Ek3 (J)";
    QCOMPARE(lines.constFirst(), header);
    // The last row, read back from its text at full precision.
    const QList<QByteArray> last = lines.at(lines.size() - 2).split(',');
    QCOMPARE(last.size(), 16);
    QCOMPARE(last.at(0).toDouble(), model.time());
    for (int ion = 1; ion <= 3; ++ion) {
        QCOMPARE(last.at(1 + 5 * (ion - 1)).toDouble(),
                 readout(model, QStringLiteral("D%1").arg(ion)));
        QCOMPARE(last.at(2 + 5 * (ion - 1)).toDouble(), 0.0);
    }
    // The first row: every ion at the slit with the speed the readouts give.
    const QList<QByteArray> first = lines.at(1).split(',');
    for (int ion = 1; ion <= 3; ++ion) {
        QCOMPARE(first.at(1 + 5 * (ion - 1)).toDouble(), 0.0);
        QCOMPARE(first.at(4 + 5 * (ion - 1)).toDouble(),
                 readout(model, QStringLiteral("v%1").arg(ion)));
        QVERIFY(near(first.at(5 + 5 * (ion - 1)).toDouble(),
                     readout(model, QStringLiteral("Ek%1").arg(ion)), 1e-15));
    }
    // The readouts' lines: energies in J and again in eV (2 keV for a 1+ ion at 2 kV).
    const QByteArray readouts = physics::readoutsCsv(model.readouts());
    QVERIFY(readouts.contains("\nEk1,2000,eV\n"));
    QVERIFY(readouts.contains(QByteArray("\nD1,")
                              + physics::numberText(readout(model, "D1")).toLatin1() + ",m\n"));
}

void TestSpectrographModel::sameRowsWhateverTheStepping()
{
    const QStringList sets = {"ions=H1,H2,He4", "U=3kV", "B=0.2T", "spread=1%"};
    // One step at a time, reading each new row as a drawing would.
    SpectrographModel one;
    configure(one, sets);
    QList<QList<double>> followed = {one.row(0)};
    while (one.step())
        followed.append(one.row(one.rowCount() - 1));
    // Steps in bursts of different sizes, after a restart and a change back and forth.
    SpectrographModel bursts;
    configure(bursts, sets);
    for (int k = 0; k < 5; ++k)
        bursts.step();
    configure(bursts, {"B=0.3T", "B=0.2T"});
    for (int burst = 1; !bursts.finished(); ++burst) {
        for (int k = 0; k < burst % 7; ++k)
            bursts.step();
    }
    QCOMPARE(bursts.rows(), one.rows());
    QCOMPARE(followed, one.rows());
    QCOMPARE(physics::runCsv(bursts), physics::runCsv(one));
    // The steps are the fixed fraction of the lightest ion's half-turn.
    const double halfTurn = std::numbers::pi * ionMass("H1", 1) / (physics::constants::e * 0.2);
    QVERIFY(near(one.timeStep(), halfTurn / SpectrographModel::kStepsPerHalfTurn, 1e-12));
    for (qsizetype k = 1; k + 1 < one.rowCount(); ++k)
        QVERIFY(near(one.row(k).at(0) - one.row(k - 1).at(0), one.timeStep(), 1e-9));
}

void TestSpectrographModel::presets()
{
    SpectrographModel model;
    const QList<physics::Preset> presets = model.presets();
    QVERIFY(presets.size() >= 3);
    for (const physics::Preset& preset : presets) {
        QString error;
        QVERIFY2(model.applyPreset(preset.id, &error), qPrintable(preset.id + ": " + error));
        QVERIFY(!preset.question.isEmpty());
        QVERIFY(!preset.answers.isEmpty());
        runToEnd(model);
        for (const QString& answer : preset.answers)
            QVERIFY2(!std::isnan(readout(model, answer)), qPrintable(preset.id + ": " + answer));
    }
    // A preset sets the others back to their defaults: the filter's off again.
    QVERIFY(model.applyPreset("chlorine", nullptr));
    QCOMPARE(model.value("filter"), QString("on"));
    QVERIFY(model.applyPreset("NEON", nullptr));
    QCOMPARE(model.value("filter"), QString("off"));
    QCOMPARE(model.value("ions"), QString("Ne20,Ne22"));
    QString error;
    QVERIFY(!model.applyPreset("argon", &error));
    QVERIFY(error.contains("argon"));
    // Dempster's neon shows the separation, the uranium the overlap.
    QVERIFY(model.applyPreset("uranium", nullptr));
    runToEnd(model);
    QVERIFY(readout(model, "gap2") < 0);
}

void TestSpectrographModel::refusedSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said"); // a part of the error's text

    QTest::newRow("unknown name") << "Bfield"
                                  << "1T"
                                  << "grandeur inconnue « Bfield »";
    QTest::newRow("names are written as in formulas") << "b"
                                                      << "1T"
                                                      << "inconnue « b »";
    QTest::newRow("above the range") << "B"
                                     << "5T"
                                     << "B = 5 T hors de l'intervalle permis, de 0.01 T à 1 T";
    QTest::newRow("below the range") << "U"
                                     << "50V"
                                     << "de 0.1 kV à 20 kV";
    QTest::newRow("a spread beyond 2 %") << "spread"
                                         << "3%"
                                         << "hors de l'intervalle";
    QTest::newRow("a unit of another quantity") << "B"
                                                << "1kV"
                                                << "« 1kV » n'est pas une valeur en T";
    QTest::newRow("a unit in small letters") << "B"
                                             << "1t"
                                             << "n'est pas une valeur en T";
    QTest::newRow("no number") << "U"
                               << "kV"
                               << "« kV »";
    QTest::newRow("two points") << "U"
                                << "1.2.3kV"
                                << "« 1.2.3kV »";
    QTest::newRow("a blank at the end") << "B"
                                        << "1T "
                                        << "« 1T  »";
    QTest::newRow("a prefix on a percentage") << "spread"
                                              << "1m%"
                                              << "pas un pourcentage";
    QTest::newRow("a control character shown escaped") << "B"
                                                       << "1\nT"
                                                       << "« 1\\nT »";
    QTest::newRow("an unknown isotope") << "ions"
                                        << "Ne20,Xe132"
                                        << "« Xe132 » inconnu";
    QTest::newRow("an isotope twice") << "ions"
                                      << "Ne20,ne20"
                                      << "« Ne20 » donné deux fois";
    QTest::newRow("no isotope") << "ions"
                                << ""
                                << "«  » inconnu";
    QTest::newRow("too many isotopes") << "ions"
                                       << "H1,H2,He3,He4,Li6,Li7,B10"
                                       << "6 au plus";
    QTest::newRow("a charge of 3") << "z"
                                   << "3"
                                   << "au choix : 1, 2";
    QTest::newRow("a switch takes on or off") << "filter"
                                              << "yes"
                                              << "au choix : off, on";
}

void TestSpectrographModel::refusedSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, said);
    SpectrographModel model;
    model.step();
    const QList<QList<double>> before = model.rows();
    QString error;
    QVERIFY(!model.set(name, text, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    // Nothing changed, not even the run.
    QCOMPARE(model.rows(), before);
    QCOMPARE(model.value("ions"), QString("Ne20,Ne22"));
    QCOMPARE(model.number("B"), 0.1);
}

QTEST_GUILESS_MAIN(TestSpectrographModel)
#include "tst_spectrographmodel.moc"

// The geostationary transfer's model against published answers (the Hohmann transfer's
// burns and speeds, the escape speed) and what its runs must keep: energy and angular
// momentum along each orbit, the burns where the apsides are, the stops in the
// atmosphere and far away, its data file against its readouts.

#include "modelkit.h"

#include <TransferModel.h>

#include <physics/constants.h>
#include <physics/csv.h>
#include <physics/quantity.h>

#include <QTest>

#include <cmath>
#include <numbers>

using orbites::TransferModel;
namespace kepler = physics::kepler;

using modelkit::column;
using modelkit::configure;
using modelkit::near;
using modelkit::readout;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GM = physics::earth::GM;
constexpr double R = physics::earth::equatorialRadius;

// Steps to the run's end (a run that never ends fails after a long while).
void runToEnd(TransferModel& model)
{
    for (int k = 0; k < 1000000 && model.step(); ++k) { }
    QVERIFY(model.finished());
}

} // namespace

class TestTransferModel : public QObject {
    Q_OBJECT

private slots:
    void publishedTransfer();
    void wholeTransfer_data();
    void wholeTransfer();
    void keptAlongManyTurns();
    void fallsIntoTheAtmosphere();
    void escapeSpeed_data();
    void escapeSpeed();
    void burnsOnRequest();
    void quantities_data();
    void quantities();
    void presets();
    void csvAgreesWithReadouts();
};

void TestTransferModel::publishedTransfer()
{
    // Wikipedia, "Hohmann transfer orbit", example: from a 300 km circular orbit to the
    // geostationary one (42 164 km). The circles' speeds are 7.73 and 3.07 km/s; on the
    // transfer ellipse the speed goes from 10.15 km/s at the perigee to 1.61 km/s at
    // the apogee; the burns are 2.42 and 1.46 km/s, 3.88 km/s in all (each the
    // difference of two speeds rounded to 10 m/s).
    TransferModel model;
    configure(model, {"altitude=300km"});
    QVERIFY(std::abs(readout(model, "dv1_hohmann") - 2420) < 10);
    QVERIFY(std::abs(readout(model, "dv2_hohmann") - 1460) < 10);
    QVERIFY(std::abs(readout(model, "dv_hohmann") - 3880) < 20);
    QVERIFY(std::abs(readout(model, "v_circular") - 7730) < 5);
    // Before any burn the readouts already hold the transfer's, time included.
    QCOMPARE(readout(model, "dv1"), readout(model, "dv1_hohmann"));
    QVERIFY(std::abs(readout(model, "transfer_time") - readout(model, "t_hohmann")) < 1e-6);
    runToEnd(model);
    QCOMPARE(model.legs().size(), 2 + 1);
    // The speeds the run went through at each apsis of the transfer, from its rows.
    const qsizetype t = column(model, "t");
    const qsizetype v = column(model, "v");
    const qsizetype orbit = column(model, "orbit");
    double fastest = 0;
    double slowest = 1e9;
    for (const QList<double>& row : model.rows()) {
        if (row[orbit] == 2) {
            fastest = std::max(fastest, row[v]);
            slowest = std::min(slowest, row[v]);
        }
    }
    const kepler::Orbit transfer = model.legs().at(1).orbit;
    const double perigeeSpeed = kepler::norm(kepler::stateAt(transfer, transfer.periapsisTime).v);
    const double apogeeSpeed =
        kepler::norm(kepler::stateAt(transfer, transfer.periapsisTime + transfer.period() / 2).v);
    QVERIFY2(std::abs(perigeeSpeed - 10150) < 10, qPrintable(QString::number(perigeeSpeed)));
    QVERIFY2(std::abs(apogeeSpeed - 1610) < 10, qPrintable(QString::number(apogeeSpeed)));
    // A step of 30 s straddles each apsis by at most a few metres per second.
    QVERIFY(fastest <= perigeeSpeed + 1e-6 && fastest > perigeeSpeed - 5);
    QVERIFY(slowest >= apogeeSpeed - 1e-6 && slowest < apogeeSpeed + 1);
    QVERIFY(std::abs(model.rows().last()[v] - 3070) < 5);
    QVERIFY(model.rows().last()[t] > 0);
}

void TestTransferModel::wholeTransfer_data()
{
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<QString>("target");
    QTest::newRow("200 km to geostationary") << "200km"
                                             << "geostationary";
    QTest::newRow("2 000 km to geostationary") << "2000km"
                                               << "geostationary";
    QTest::newRow("1 000 km down to 300 km") << "1000km"
                                             << "300km";
}

void TestTransferModel::wholeTransfer()
{
    QFETCH(QString, altitude);
    QFETCH(QString, target);
    // The headless run of dv1=hohmann dv2=hohmann: a turn of the parking orbit, the
    // half-ellipse, a turn of the final orbit, then the end, with no notice.
    TransferModel model;
    configure(model, {"altitude=" + altitude, "target=" + target, "dv1=hohmann", "dv2=hohmann"});
    const double r1 = model.parkingRadius();
    const double r2 = model.targetRadius();
    runToEnd(model);
    QVERIFY(model.notices().isEmpty());
    QCOMPARE(model.legs().size(), 3);
    QCOMPARE(model.burns().size(), 2);
    const double T1 = kepler::period(GM, r1);
    const double T3 = kepler::period(GM, r2);
    const kepler::Hohmann h = kepler::hohmann(GM, r1, r2);
    const TransferModel::Burn first = model.burns().at(0);
    const TransferModel::Burn second = model.burns().at(1);
    // The first burn after one turn, where the run started; the second half an ellipse
    // later, on the far side, on the final circle.
    QVERIFY(std::abs(first.time - T1) < 1e-6);
    QVERIFY(std::hypot(first.position.x - r1, first.position.y) < 1e-3);
    QVERIFY(std::abs(second.time - first.time - h.time) < 1e-6);
    QVERIFY(std::hypot(second.position.x + r2, second.position.y) < 1e-3);
    const kepler::Orbit final = model.legs().last().orbit;
    QVERIFY(final.e < 1e-9);
    QVERIFY(near(final.semiMajorAxis(), r2, 1e-12));
    QVERIFY(model.time() >= second.time + T3 && model.time() < second.time + T3 + model.timeStep());
    // Kepler's third law: one row per orbit, T²/a³ = 4π²/GM, with the periods the run
    // showed: the first turn before the first burn, the half-ellipse between the burns.
    const double kepler = 4 * pi * pi / GM;
    QVERIFY(near(readout(model, "kepler"), kepler, 1e-15));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(near(readout(model, QStringLiteral("T2_a3_%1").arg(k)), kepler, 1e-12));
    QVERIFY(near(readout(model, "T_1"), first.time, 1e-12));
    QVERIFY(near(readout(model, "T_2") / 2, second.time - first.time, 1e-12));
    QVERIFY(near(readout(model, "a_2"), (r1 + r2) / 2, 1e-12));
    QVERIFY(near(readout(model, "T_3"), T3, 1e-12));
}

void TestTransferModel::keptAlongManyTurns()
{
    // The first burn alone, on request: the satellite then stays on its transfer
    // ellipse (e = 0.73) for as long as the run goes, here thirty turns, 13 days.
    TransferModel model;
    model.setBurnsOnRequest(true);
    model.requestBurn();
    const double T = 2 * model.hohmann().time;
    while (model.time() < 30 * T + model.timeStep())
        QVERIFY(model.step());
    QCOMPARE(model.burns().size(), 1);
    const qsizetype energy = column(model, "energy");
    const qsizetype momentum = column(model, "h");
    const QList<QList<double>> rows = model.rows();
    const double e0 = rows.at(1)[energy];
    const double h0 = rows.at(1)[momentum];
    QCOMPARE(model.legs().size(), 2);
    QVERIFY(near(e0, -GM / (model.parkingRadius() + model.targetRadius()), 1e-12));
    // v²/2 - GM/r and r × v, from each row's own position and velocity.
    double worst = 0;
    for (qsizetype k = 1; k < rows.size(); ++k) {
        worst = std::max(worst, std::abs(rows[k][energy] / e0 - 1));
        worst = std::max(worst, std::abs(rows[k][momentum] / h0 - 1));
    }
    QVERIFY2(worst < 1e-12, qPrintable(QString::number(worst)));
    // No drift: thirty turns on, the satellite passes its perigee where it did.
    const TransferModel::Burn burn = model.burns().first();
    const kepler::State back = kepler::stateAt(model.legs().last().orbit, burn.time + 30 * T);
    QVERIFY(std::hypot(back.r.x - burn.position.x, back.r.y - burn.position.y) < 1e-3);
}

void TestTransferModel::fallsIntoTheAtmosphere()
{
    // Braking by 100 m/s at 200 km drops the far side of the orbit below 100 km: the
    // run stops there, at the atmosphere's top, half a turn after the burn at most.
    TransferModel model;
    QVERIFY(model.applyPreset("reentry", nullptr));
    QVERIFY(readout(model, "perigee") > 0); // still the parking circle
    runToEnd(model);
    QCOMPARE(model.notices().size(), 1);
    QVERIFY(model.notices().first().contains("100 km"));
    QCOMPARE(model.burns().size(), 1);
    const QList<double> last = model.rows().last();
    QVERIFY(std::abs(last[column(model, "altitude")] - TransferModel::kAtmosphere) < 1e-3);
    const double burn = model.burns().first().time;
    QVERIFY(model.time() > burn && model.time() < burn + model.legs().last().orbit.period() / 2);
    // Vis-viva: 7 684 m/s at 200 km leaves a = 1 / (2/r - v²/GM).
    const double r = R + 200e3;
    const double v = kepler::circularSpeed(GM, r) - 100;
    QVERIFY(near(readout(model, "a"), 1 / (2 / r - v * v / GM), 1e-12));
    QVERIFY(readout(model, "perigee") < TransferModel::kAtmosphere);
    // Every row before the last lies above the atmosphere.
    const QList<QList<double>> rows = model.rows();
    for (qsizetype k = 0; k + 1 < rows.size(); ++k)
        QVERIFY(rows[k][column(model, "altitude")] > TransferModel::kAtmosphere);
    QVERIFY(!model.step());
}

void TestTransferModel::escapeSpeed_data()
{
    QTest::addColumn<QString>("dv1");
    QTest::addColumn<bool>("escapes");
    // Wikipedia, "Hohmann transfer orbit": from 300 km, 3.20 km/s more than the
    // circle's speed reaches the escape speed (10.93 km/s).
    QTest::newRow("300 km, 3.19 km/s: bound") << "3.19km/s" << false;
    QTest::newRow("300 km, 3.21 km/s: escapes") << "3.21km/s" << true;
}

void TestTransferModel::escapeSpeed()
{
    QFETCH(QString, dv1);
    QFETCH(bool, escapes);
    TransferModel model;
    configure(model, {"altitude=300km", "dv1=" + dv1, "dv2=0"});
    QVERIFY(std::abs(readout(model, "v_escape") - 10930) < 5);
    runToEnd(model);
    // Either way the satellite goes past the Moon's distance: the run stops there.
    QCOMPARE(model.notices().size(), 1);
    QCOMPARE(model.notices().first().contains("hyperbole"), escapes);
    const kepler::Orbit orbit = model.legs().last().orbit;
    QCOMPARE(orbit.e > 1, escapes);
    QCOMPARE(readout(model, "energy") > 0, escapes);
    QCOMPARE(std::isnan(readout(model, "T")), escapes);
    const QList<double> last = model.rows().last();
    QVERIFY(std::abs(std::hypot(last[column(model, "x")], last[column(model, "y")])
                     - TransferModel::kFarAway)
            < 1e-3);
    // The energy the burn gave is the one it arrives with.
    QVERIFY(near(last[column(model, "energy")], orbit.energy(), 1e-9));
}

void TestTransferModel::burnsOnRequest()
{
    TransferModel model;
    model.setBurnsOnRequest(true);
    QCOMPARE(model.nextBurn(), 1);
    QVERIFY(!model.burnArmed());
    // Without a request the satellite stays on its parking orbit, turn after turn.
    for (int k = 0; k < 500; ++k)
        QVERIFY(model.step());
    QVERIFY(model.burns().isEmpty());
    QCOMPARE(model.legs().size(), 1);
    // The first burn fires at once, wherever the satellite is on its circle.
    const double asked = model.time();
    model.requestBurn();
    QVERIFY(model.burnArmed());
    QVERIFY(model.step());
    QCOMPARE(model.burns().size(), 1);
    QCOMPARE(model.burns().first().time, asked);
    QCOMPARE(model.nextBurn(), 2);
    // The second, asked for well after an apogee has gone by, waits for the next one:
    // it fires there, at the transfer's greatest distance.
    const kepler::Orbit transfer = model.legs().last().orbit;
    while (model.time() < asked + 0.75 * transfer.period())
        model.step();
    model.requestBurn();
    const double asked2 = model.time();
    while (model.burns().size() < 2)
        QVERIFY(model.step());
    const TransferModel::Burn second = model.burns().last();
    QVERIFY(second.time > asked2);
    QVERIFY(std::abs(second.time - (asked + 1.5 * transfer.period())) < 1e-6);
    QVERIFY(near(kepler::norm(second.position), model.targetRadius(), 1e-12));
    QVERIFY(model.legs().last().orbit.e < 1e-9);
    QCOMPARE(model.nextBurn(), 0);
    // It ends one turn of the final orbit later; a restart forgets the requests.
    runToEnd(model);
    model.restart();
    QVERIFY(model.burns().isEmpty());
    QVERIFY(!model.burnArmed());
}

void TestTransferModel::quantities_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("number"); // SI, when taken
    QTest::newRow("altitude in km") << "altitude"
                                    << "1 000 km" << false << 0.0;
    QTest::newRow("altitude, one blank") << "altitude"
                                         << "1000 km" << true << 1e6;
    QTest::newRow("altitude below 200 km") << "altitude"
                                           << "150km" << false << 0.0;
    QTest::newRow("altitude in metres") << "altitude"
                                        << "350000" << true << 350e3;
    QTest::newRow("dv1 in km/s") << "dv1"
                                 << "2,5km/s" << true << 2500.0;
    QTest::newRow("dv1 braking") << "dv1"
                                 << "-1km/s" << true << -1000.0;
    QTest::newRow("dv1 past 4 km/s") << "dv1"
                                     << "4.5km/s" << false << 0.0;
    QTest::newRow("dv1 in the wrong unit") << "dv1"
                                           << "2km" << false << 0.0;
    QTest::newRow("dv2 hohmann") << "dv2"
                                 << "Hohmann" << true << 1477.27188;
    QTest::newRow("target geostationary, 35 786 km") << "target"
                                                     << "geostationary" << true << 35786.0357e3;
    QTest::newRow("unknown quantity") << "inclination"
                                      << "10" << false << 0.0;
}

void TestTransferModel::quantities()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(double, number);
    TransferModel model;
    configure(model, {"dv2=250m/s"});
    const QString before = model.value(name);
    QString error;
    QCOMPARE(model.set(name, text, &error), taken);
    if (taken) {
        QVERIFY(error.isEmpty());
        QVERIFY2(near(model.number(name), number, 1e-6),
                 qPrintable(QString::number(model.number(name))));
        // What value() gives back, --set takes again.
        TransferModel again;
        QVERIFY(again.set(name, model.value(name), nullptr));
        QCOMPARE(again.value(name), model.value(name));
    } else {
        QVERIFY(!error.isEmpty());
        QCOMPARE(model.value(name), before);
    }
}

void TestTransferModel::presets()
{
    // Every preset sets its values and runs to an end the window can show; its
    // question's answers are readouts.
    TransferModel model;
    const QList<physics::Preset> presets = model.presets();
    QVERIFY(presets.size() >= 3);
    for (const physics::Preset& preset : presets) {
        QString error;
        QVERIFY2(model.applyPreset(preset.id, &error), qPrintable(preset.id + ": " + error));
        QVERIFY(!preset.question.isEmpty());
        for (const QString& answer : preset.answers)
            QVERIFY2(!std::isnan(readout(model, answer)), qPrintable(preset.id + ": " + answer));
        runToEnd(model);
    }
    // The failed transfer climbs to 18 358 km only (vis-viva), where the second burn
    // leaves it on an orbit of about half a day, far below the geostationary one.
    model.applyPreset("short-burn", nullptr);
    runToEnd(model);
    QVERIFY(model.notices().isEmpty());
    QVERIFY(std::abs(readout(model, "apogee") - 20027e3) < 1e3);
    QVERIFY(std::abs(readout(model, "perigee") - 18358e3) < 1e3);
    QVERIFY(readout(model, "T") < 0.5 * physics::earth::siderealDay);
    // The textbook case is the model's default.
    TransferModel fresh;
    model.applyPreset("hohmann-200km", nullptr);
    for (const QString name : {"altitude", "dv1", "dv2", "target"})
        QCOMPARE(model.value(name), fresh.value(name));
}

void TestTransferModel::csvAgreesWithReadouts()
{
    TransferModel model;
    for (int k = 0; k < 400; ++k)
        model.step();
    const QList<QByteArray> lines = physics::runCsv(model).split('\n');
    QCOMPARE(lines.constFirst(),
             QByteArray("t (s),x (m),y (m),vx (m/s),vy (m/s),altitude (m),v (m/s),"
                        "energy (J/kg),h (m²/s),longitude (°),orbit"));
    QCOMPARE(lines.size() - 2, model.rowCount());
    const QList<QByteArray> last = lines.at(lines.size() - 2).split(',');
    QCOMPARE(last.at(0).toDouble(), model.time());
    QCOMPARE(last.at(5).toDouble(), readout(model, "altitude"));
    QCOMPARE(last.at(6).toDouble(), readout(model, "v"));
    QCOMPARE(last.at(9).toDouble(), readout(model, "longitude"));
    QCOMPARE(last.at(10).toDouble(), readout(model, "orbit"));
    QVERIFY(near(last.at(7).toDouble(), readout(model, "energy"), 1e-12));
    // The row's own position and speed give its altitude and speed.
    const double x = last.at(1).toDouble();
    const double y = last.at(2).toDouble();
    QVERIFY(near(std::hypot(x, y) - R, readout(model, "altitude"), 1e-12));
    QVERIFY(
        near(std::hypot(last.at(3).toDouble(), last.at(4).toDouble()), readout(model, "v"), 1e-15));
    const QByteArray readouts = physics::readoutsCsv(model.readouts());
    QVERIFY(readouts.contains(QByteArray("\ndv1,")
                              + physics::numberText(readout(model, "dv1")).toLatin1() + ",m/s\n"));
}

QTEST_APPLESS_MAIN(TestTransferModel)
#include "tst_transfermodel.moc"

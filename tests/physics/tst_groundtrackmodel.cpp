// The ground track's model against published figures (the space station's shift at
// each turn, the GPS satellites' daily repeat, the geostationary point) and what the
// track of a circular orbit must show: its greatest latitude, its westward shift
// measured on the track itself, a closed track when the Earth's turning is left out;
// its data file against its readouts.

#include "modelkit.h"

#include <GroundTrackModel.h>

#include <physics/constants.h>
#include <physics/csv.h>

#include <QTest>

#include <cmath>
#include <numbers>

using globerond::GroundTrackModel;

using modelkit::column;
using modelkit::configure;
using modelkit::readout;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GM = physics::earth::GM;

void runToEnd(GroundTrackModel& model)
{
    for (int k = 0; k < 100000 && model.step(); ++k) { }
    QVERIFY(model.finished());
}

// The longitudes at which the track crosses the equator northwards, read off its rows
// (each crossing placed between its two rows by a straight line).
QList<double> ascendingNodes(const GroundTrackModel& model)
{
    const qsizetype lat = column(model, "latitude");
    const qsizetype lon = column(model, "longitude");
    QList<double> nodes;
    const QList<QList<double>> rows = model.rows();
    for (qsizetype k = 1; k < rows.size(); ++k) {
        const double a = rows[k - 1][lat];
        const double b = rows[k][lat];
        if (a < 0 && b >= 0) {
            const double f = -a / (b - a);
            const double step = std::remainder(rows[k][lon] - rows[k - 1][lon], 360.0);
            nodes << rows[k - 1][lon] + f * step;
        }
    }
    return nodes;
}

} // namespace

class TestGroundTrackModel : public QObject {
    Q_OBJECT

private slots:
    void shiftPerTurn_data();
    void shiftPerTurn();
    void greatestLatitude_data();
    void greatestLatitude();
    void geostationaryPoint_data();
    void geostationaryPoint();
    void seenFromTheStars();
    void rowsAreTheOrbit();
    void quantities_data();
    void quantities();
    void presets();
    void csvAgreesWithReadouts();
};

void TestGroundTrackModel::shiftPerTurn_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<double>("period");    // s
    QTest::addColumn<double>("shift");     // degrees
    QTest::addColumn<double>("tolerance"); // degrees
    // The space station at 420 km turns in about 93 min (NASA's figure for its orbit
    // is 92.7 min, a little lower); the Earth meanwhile turns by 23.3°, which the
    // track loses westwards at each turn (Oberg, "Star-Crossed Orbits": about 22.5°
    // for a round 90 min).
    QTest::newRow("ISS, 420 km: 93 min, 23.3° a turn") << "iss" << 5578.0 << 23.3 << 0.05;
    // Wikipedia, "Global Positioning System": 11 h 58 min, half a sidereal day, so
    // that the track shifts by half a turn and repeats each day.
    QTest::newRow("GPS, 20 200 km: 11 h 58 min, 180°") << "gps" << 43080.0 << 180.0 << 0.5;
}

void TestGroundTrackModel::shiftPerTurn()
{
    QFETCH(QString, preset);
    QFETCH(double, period);
    QFETCH(double, shift);
    QFETCH(double, tolerance);
    GroundTrackModel model;
    QVERIFY(model.applyPreset(preset, nullptr));
    QVERIFY2(std::abs(readout(model, "T") - period) < 60,
             qPrintable(QString::number(readout(model, "T"))));
    QVERIFY(std::abs(readout(model, "shift") - shift) < tolerance);
    runToEnd(model);
    // On the track itself: each northward crossing of the equator lies west of the
    // one before by the shift the readout gives, 360° × T / sidereal day.
    const QList<double> nodes = ascendingNodes(model);
    QVERIFY(!nodes.isEmpty());
    // The first crossing after the start is one turn in: the start is a node, at 0°.
    QVERIFY2(std::abs(std::remainder(nodes.first() + readout(model, "shift"), 360.0)) < 0.01,
             qPrintable(QString::number(nodes.first())));
    for (qsizetype k = 1; k < nodes.size(); ++k) {
        const double west = std::remainder(nodes[k - 1] - nodes[k], 360.0);
        QVERIFY2(std::abs(west - std::remainder(readout(model, "shift"), 360.0)) < 0.01,
                 qPrintable(QString::number(west)));
    }
    QCOMPARE(readout(model, "revolutions"), std::floor(model.time() / readout(model, "T")));
}

void TestGroundTrackModel::greatestLatitude_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<double>("highest");
    // The track reaches the latitude of the inclination, or 180° less it for a
    // retrograde orbit: 51.6° for the station, 82° for a 98° sun-synchronous orbit.
    QTest::newRow("ISS, 51.6°") << "iss" << 51.6;
    QTest::newRow("sun-synchronous, 98°: 82°") << "sun-synchronous" << 82.0;
    QTest::newRow("GPS, 55°") << "gps" << 55.0;
}

void TestGroundTrackModel::greatestLatitude()
{
    QFETCH(QString, preset);
    QFETCH(double, highest);
    GroundTrackModel model;
    QVERIFY(model.applyPreset(preset, nullptr));
    QVERIFY(std::abs(readout(model, "max_latitude") - highest) < 1e-9);
    runToEnd(model);
    const qsizetype lat = column(model, "latitude");
    double north = -90;
    double south = 90;
    for (const QList<double>& row : model.rows()) {
        north = std::max(north, row[lat]);
        south = std::min(south, row[lat]);
    }
    // Steps of 30 s come within a hundredth of a degree of the summit.
    QVERIFY2(north <= highest + 1e-9 && north > highest - 0.02, qPrintable(QString::number(north)));
    QVERIFY2(south >= -highest - 1e-9 && south < -highest + 0.02,
             qPrintable(QString::number(south)));
}

void TestGroundTrackModel::geostationaryPoint_data()
{
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<double>("spread"); // degrees of longitude over the day
    // The orbit of one sidereal day, over the equator: the track is one point. At the
    // round 35 786 km the period is 0.09 s short of it, which moves the point by a few
    // ten-thousandths of a degree in a day.
    QTest::newRow("geostationary") << "geostationary" << 1e-9;
    QTest::newRow("35 786 km") << "35786km" << 1e-3;
}

void TestGroundTrackModel::geostationaryPoint()
{
    QFETCH(QString, altitude);
    QFETCH(double, spread);
    GroundTrackModel model;
    configure(model, {"altitude=" + altitude, "inclination=0"});
    QVERIFY(std::abs(model.radius() - 42164e3) < 1e3); // Wikipedia, "Geostationary orbit"
    QVERIFY(std::abs(readout(model, "shift") - 360) < 0.01);
    runToEnd(model);
    QVERIFY(model.time() >= physics::earth::siderealDay);
    const qsizetype lat = column(model, "latitude");
    const qsizetype lon = column(model, "longitude");
    for (const QList<double>& row : model.rows()) {
        QCOMPARE(row[lat], 0.0);
        QVERIFY2(std::abs(std::remainder(row[lon], 360.0)) < spread,
                 qPrintable(QString::number(row[lon])));
    }
    // Seen from the stars, the same satellite goes round the whole equator in the day.
    configure(model, {"frame=stars"});
    runToEnd(model);
    QCOMPARE(readout(model, "shift"), 0.0);
    double east = -180;
    double west = 180;
    for (const QList<double>& row : model.rows()) {
        east = std::max(east, row[lon]);
        west = std::min(west, row[lon]);
    }
    QVERIFY(east > 179 && west < -179);
}

void TestGroundTrackModel::seenFromTheStars()
{
    // Without the Earth's turning the track is the orbit's own great circle: it closes
    // after each turn, and crosses the equator northwards always at the node.
    GroundTrackModel model;
    configure(model, {"frame=stars"});
    QCOMPARE(model.earthAngle(5000), 0.0);
    runToEnd(model);
    const double T = model.period();
    for (int k = 0; k < 10; ++k) {
        const double t = k * 0.1 * T;
        const GroundTrackModel::GroundPoint a = model.groundPoint(t);
        const GroundTrackModel::GroundPoint b = model.groundPoint(t + 10 * T);
        QVERIFY(std::abs(a.latitude - b.latitude) < 1e-9);
        QVERIFY(std::abs(std::remainder(a.longitude - b.longitude, 360.0)) < 1e-9);
    }
    for (const double node : ascendingNodes(model))
        QVERIFY(std::abs(std::remainder(node, 360.0)) < 0.01);
    // With it, the Earth turns once in a sidereal day.
    configure(model, {"frame=earth"});
    QVERIFY(std::abs(std::remainder(model.earthAngle(physics::earth::siderealDay), 2 * pi))
            < 1e-12);
    QVERIFY(std::abs(model.earthAngle(physics::earth::siderealDay / 4) - pi / 2) < 1e-12);
}

void TestGroundTrackModel::rowsAreTheOrbit()
{
    // Each row's position and velocity are those of the circle: its radius, its speed
    // √(GM/r), at right angles, in the inclined plane; its latitude and longitude are
    // those of that position over the turned Earth.
    GroundTrackModel model;
    runToEnd(model);
    const double r = model.radius();
    const double v = std::sqrt(GM / r);
    QCOMPARE(readout(model, "v"), v);
    const double i = model.inclination();
    for (const QList<double>& row : model.rows()) {
        const double t = row[0];
        const double x = row[1], y = row[2], z = row[3];
        const double vx = row[4], vy = row[5], vz = row[6];
        QVERIFY(std::abs(std::sqrt(x * x + y * y + z * z) / r - 1) < 1e-14);
        QVERIFY(std::abs(std::sqrt(vx * vx + vy * vy + vz * vz) / v - 1) < 1e-14);
        QVERIFY(std::abs(x * vx + y * vy + z * vz) < 1e-6 * r * v);
        // The plane's normal, r × v, leans from the pole by the inclination.
        const double nz = x * vy - y * vx;
        QVERIFY(std::abs(nz / (r * v) - std::cos(i)) < 1e-12);
        QVERIFY(std::abs(row[7] - std::asin(z / r) * 180 / pi) < 1e-9);
        const double east = std::atan2(y, x) - 2 * pi * t / physics::earth::siderealDay;
        QVERIFY(std::abs(std::remainder(row[8] - east * 180 / pi, 360.0)) < 1e-9);
    }
}

void TestGroundTrackModel::quantities_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("altitude 36 000 km") << "altitude"
                                        << "36000km" << true;
    QTest::newRow("altitude 40 000 km") << "altitude"
                                        << "40000km" << false;
    QTest::newRow("altitude 100 km") << "altitude"
                                     << "100km" << false;
    QTest::newRow("inclination in degrees") << "inclination"
                                            << "97.5°" << true;
    QTest::newRow("inclination as a number") << "inclination"
                                             << "28,5" << true;
    QTest::newRow("inclination 120°") << "inclination"
                                      << "120" << false;
    QTest::newRow("frame stars") << "frame"
                                 << "STARS" << true;
    QTest::newRow("frame moon") << "frame"
                                << "moon" << false;
    QTest::newRow("unknown quantity") << "dv1"
                                      << "1" << false;
}

void TestGroundTrackModel::quantities()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    GroundTrackModel model;
    const QString before = model.value(name);
    QString error;
    QCOMPARE(model.set(name, text, &error), taken);
    QCOMPARE(error.isEmpty(), taken);
    if (!taken)
        QCOMPARE(model.value(name), before);
}

void TestGroundTrackModel::presets()
{
    GroundTrackModel model;
    const QList<physics::Preset> presets = model.presets();
    QVERIFY(presets.size() >= 3);
    for (const physics::Preset& preset : presets) {
        QString error;
        QVERIFY2(model.applyPreset(preset.id, &error), qPrintable(preset.id + ": " + error));
        QVERIFY(!preset.question.isEmpty());
        for (const QString& answer : preset.answers)
            QVERIFY2(!std::isnan(readout(model, answer)), qPrintable(preset.id + ": " + answer));
    }
    // The space station is the default; its day has 15 whole turns.
    GroundTrackModel fresh;
    model.applyPreset("iss", nullptr);
    QCOMPARE(model.value("altitude"), fresh.value("altitude"));
    QCOMPARE(model.value("inclination"), fresh.value("inclination"));
    runToEnd(model);
    QCOMPARE(readout(model, "revolutions"), 15.0);
}

void TestGroundTrackModel::csvAgreesWithReadouts()
{
    GroundTrackModel model;
    for (int k = 0; k < 123; ++k)
        model.step();
    const QList<QByteArray> lines = physics::runCsv(model).split('\n');
    QCOMPARE(lines.constFirst(),
             QByteArray("t (s),x (m),y (m),z (m),vx (m/s),vy (m/s),vz (m/s),latitude (°),"
                        "longitude (°),revolutions"));
    QCOMPARE(lines.size() - 2, model.rowCount());
    QCOMPARE(model.rowCount(), 124);
    const QList<QByteArray> last = lines.at(lines.size() - 2).split(',');
    QCOMPARE(last.at(0).toDouble(), model.time());
    QCOMPARE(last.at(0).toDouble(), 123 * model.timeStep());
    QCOMPARE(last.at(7).toDouble(), readout(model, "latitude"));
    QCOMPARE(last.at(8).toDouble(), readout(model, "longitude"));
    QCOMPARE(last.at(9).toDouble(), readout(model, "revolutions"));
}

QTEST_APPLESS_MAIN(TestGroundTrackModel)
#include "tst_groundtrackmodel.moc"

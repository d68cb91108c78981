// Two-body motion against textbook answers, and against what any two-body orbit must
// keep: its energy and angular momentum, its period, and Newton's law itself.

#include <physics/constants.h>
#include <physics/kepler.h>

#include <QTest>

#include <cmath>
#include <numbers>

using namespace physics::kepler;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GM = physics::earth::GM;
constexpr double R = physics::earth::equatorialRadius;
// The textbooks' own GM of the Earth, for their worked examples: Curtis's 398 600 km³/s².
constexpr double curtisGM = 398600e9;

double radians(double degrees)
{
    return degrees * pi / 180;
}

double degrees(double radians)
{
    return radians * 180 / pi;
}

// The orbit whose periapsis, at radius rp on the x axis, is passed at time 0 at speed
// vp, counterclockwise.
Orbit fromPeriapsis(double rp, double vp, double mu)
{
    return orbitFromState({{rp, 0}, {0, vp}}, 0, mu);
}

} // namespace

class TestKepler : public QObject {
    Q_OBJECT

private slots:
    void keplerEquation_data();
    void keplerEquation();
    void positionInTime_data();
    void positionInTime();
    void hyperbola();
    void hohmann_data();
    void hohmann();
    void circularOrbits_data();
    void circularOrbits();
    void conservedOverManyTurns_data();
    void conservedOverManyTurns();
    void obeysNewtonsLaw_data();
    void obeysNewtonsLaw();
    void stateRoundTrip_data();
    void stateRoundTrip();
    void passages();
};

void TestKepler::keplerEquation_data()
{
    QTest::addColumn<double>("meanAnomaly"); // degrees
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("expected"); // E, degrees
    // Vallado, Fundamentals of Astrodynamics and Applications, example 2-1.
    QTest::newRow("Vallado ex. 2-1: M = 235.4°, e = 0.4") << 235.4 << 0.4 << 220.512074767522;
    // A circle: E is M.
    QTest::newRow("circle: E = M") << 123.0 << 0.0 << 123.0;
    // An elongated ellipse near its perigee, where a poor start diverges, and the
    // same mean anomaly a thousand turns later.
    QTest::newRow("e = 0.99 near the perigee") << 1.0 << 0.99 << -1.0;
    QTest::newRow("e = 0.99, a thousand turns on") << 360001.0 << 0.99 << -1.0;
}

void TestKepler::keplerEquation()
{
    QFETCH(double, meanAnomaly);
    QFETCH(double, e);
    QFETCH(double, expected);
    const double E = eccentricAnomaly(radians(meanAnomaly), e);
    // Kepler's equation holds to rounding, whatever the expected value.
    const double M = radians(meanAnomaly);
    QVERIFY(std::abs(std::remainder(E - e * std::sin(E) - M, 2 * pi)) < 1e-15 * std::max(10.0, M));
    if (expected >= 0)
        QVERIFY2(std::abs(degrees(E) - expected) < 1e-9,
                 qPrintable(QString::number(degrees(E), 'g', 15)));
}

void TestKepler::positionInTime_data()
{
    QTest::addColumn<double>("rp");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("trueAnomaly"); // degrees
    QTest::addColumn<double>("time");        // s after the perigee
    QTest::addColumn<double>("slack");       // s: what the book's rounding is worth
    // Curtis, Orbital Mechanics for Engineering Students, chapter 3, example 3.1: a
    // 9 600 km by 21 000 km orbit flies from its perigee to 120° in 4 077 s.
    QTest::newRow("Curtis ex. 3.1: 120° after 4 077 s")
        << 9600e3 << 21000e3 << 120.0 << 4077.0 << 0.5;
    // The same book, example 3.2: 3 h after the perigee, the true anomaly is 193.2°
    // (the tenth of a degree is 5 s near the apogee).
    QTest::newRow("Curtis ex. 3.2: 193.2° after 3 h")
        << 9600e3 << 21000e3 << 193.2 - 360 << 10800.0 << 5.0;
}

void TestKepler::positionInTime()
{
    QFETCH(double, rp);
    QFETCH(double, ra);
    QFETCH(double, trueAnomaly);
    QFETCH(double, time);
    QFETCH(double, slack);
    const double a = (rp + ra) / 2;
    const Orbit orbit = fromPeriapsis(rp, visVivaSpeed(curtisGM, rp, a), curtisGM);
    QVERIFY(std::abs(orbit.semiMajorAxis() / a - 1) < 1e-12);
    // Both ways: the time to an anomaly (counted from the nearer perigee, so within a
    // turn of the book's), and the anomaly at a time; to the book's digits.
    const double T = orbit.period();
    const double there = timeFromPeriapsis(orbit, radians(trueAnomaly));
    QVERIFY2(std::abs(std::remainder(there - time, T)) < slack, qPrintable(QString::number(there)));
    QVERIFY2(std::abs(degrees(trueAnomalyAt(orbit, time)) - trueAnomaly) < 0.05,
             qPrintable(QString::number(degrees(trueAnomalyAt(orbit, time)))));
}

void TestKepler::hyperbola()
{
    // Curtis, chapter 3, the hyperbolic trajectory example: a perigee speed of 15 km/s
    // at 300 km (Curtis's Earth radius, 6 378 km). At 100° the radius is 48 497 km,
    // 4 141 s after the perigee; three hours later the true anomaly is 107.78°, the
    // radius 163 180 km and the speed 10.51 km/s.
    const Orbit orbit = fromPeriapsis(6678e3, 15e3, curtisGM);
    QVERIFY(!orbit.closed());
    QVERIFY(std::isinf(orbit.period()));
    QVERIFY(orbit.semiMajorAxis() < 0);
    const double at100 = timeFromPeriapsis(orbit, radians(100));
    QVERIFY2(std::abs(at100 - 4141) < 0.5, qPrintable(QString::number(at100)));
    QVERIFY(std::abs(norm(stateAt(orbit, at100).r) - 48497e3) < 1e3);
    const State later = stateAt(orbit, at100 + 3 * 3600);
    QVERIFY(std::abs(degrees(trueAnomalyAt(orbit, at100 + 3 * 3600)) - 107.78) < 0.005);
    QVERIFY(std::abs(norm(later.r) - 163180e3) < 1e3);
    QVERIFY(std::abs(norm(later.v) - 10.51e3) < 5);
}

void TestKepler::hohmann_data()
{
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("dv1"); // m/s
    QTest::addColumn<double>("dv2");
    QTest::addColumn<double>("time");      // s; 0 where the source gives none
    QTest::addColumn<double>("tolerance"); // m/s, the source's last digit
    // Vallado, Fundamentals of Astrodynamics and Applications, example 6-1: from 1.03
    // to 6.61 Earth radii (191.344 11 km to 35 781.348 57 km), with the same GM and
    // radius as here: 2.457 038 and 1.478 187 km/s, 5.256 713 h.
    QTest::newRow("Vallado ex. 6-1: 1.03 to 6.61 Earth radii")
        << 1.03 * R << 6.61 * R << 2457.038 << 1478.187 << 5.256713 * 3600 << 1e-3;
    // Wikipedia, "Hohmann transfer orbit", example: from 300 km to the geostationary
    // 42 164 km, 2.42 then 1.46 km/s (each the difference of two speeds rounded to
    // 10 m/s).
    QTest::newRow("Wikipedia: 300 km to 42 164 km")
        << R + 300e3 << 42164e3 << 2420.0 << 1460.0 << 0.0 << 10.0;
    // The way back is the same transfer run backwards: the same burns, braking.
    QTest::newRow("Vallado ex. 6-1 backwards")
        << 6.61 * R << 1.03 * R << -1478.187 << -2457.038 << 5.256713 * 3600 << 1e-3;
}

void TestKepler::hohmann()
{
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(double, dv1);
    QFETCH(double, dv2);
    QFETCH(double, time);
    QFETCH(double, tolerance);
    const Hohmann h = physics::kepler::hohmann(GM, r1, r2);
    QVERIFY2(std::abs(h.dv1 - dv1) <= tolerance, qPrintable(QString::number(h.dv1, 'f', 4)));
    QVERIFY2(std::abs(h.dv2 - dv2) <= tolerance, qPrintable(QString::number(h.dv2, 'f', 4)));
    if (time > 0)
        QVERIFY2(std::abs(h.time - time) < 0.5, qPrintable(QString::number(h.time, 'f', 2)));

    // The first burn, fired along the circle's velocity, puts the far side of the
    // orbit on the second circle, reached after the transfer's time; the second burn
    // there leaves the satellite on that circle.
    const Orbit transfer = fromPeriapsis(r1, circularSpeed(GM, r1) + h.dv1, GM);
    const State far = stateAt(transfer, h.time);
    QVERIFY(std::abs(norm(far.r) / r2 - 1) < 1e-12);
    const double speed = norm(far.v);
    const State onCircle{far.r,
                         {far.v.x * (speed + h.dv2) / speed, far.v.y * (speed + h.dv2) / speed}};
    QVERIFY(orbitFromState(onCircle, h.time, GM).e < 1e-9);
}

void TestKepler::circularOrbits_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("relative"); // the source's rounding
    // Wikipedia, "Geostationary orbit": the orbit of one sidereal day has a radius of
    // 42 164 km and a speed of 3.07 km/s.
    QTest::newRow("geostationary: 42 164 km, 3.07 km/s")
        << 42164e3 << physics::earth::siderealDay << 3070.0 << 2e-3;
    // A bac exercise ("La station spatiale ISS", h = 400 km, R = 6 380 km, G M =
    // 6.67e-11 × 5.98e24): T ≈ 5 554 s and v ≈ 7 670 m/s.
    QTest::newRow("bac, the ISS at 400 km: 5 554 s") << R + 400e3 << 5554.0 << 7670.0 << 2e-3;
    // Wikipedia, "Global Positioning System": 26 560 km, 11 h 58 min, half a sidereal day.
    QTest::newRow("GPS: 26 560 km, 11 h 58 min") << 26560e3 << 43080.0 << 3874.0 << 2e-3;
}

void TestKepler::circularOrbits()
{
    QFETCH(double, radius);
    QFETCH(double, period);
    QFETCH(double, speed);
    QFETCH(double, relative);
    QVERIFY2(std::abs(physics::kepler::period(GM, radius) / period - 1) < relative,
             qPrintable(QString::number(physics::kepler::period(GM, radius))));
    QVERIFY2(std::abs(radiusForPeriod(GM, period) / radius - 1) < relative,
             qPrintable(QString::number(radiusForPeriod(GM, period))));
    QVERIFY2(std::abs(circularSpeed(GM, radius) / speed - 1) < relative,
             qPrintable(QString::number(circularSpeed(GM, radius))));
    // Escape takes √2 times the circle's speed at the same place, whatever the radius;
    // from 300 km that is 3.20 km/s more (Wikipedia, "Hohmann transfer orbit").
    QCOMPARE(escapeSpeed(GM, radius) / circularSpeed(GM, radius), std::sqrt(2.0));
    QVERIFY(std::abs(escapeSpeed(GM, R + 300e3) - circularSpeed(GM, R + 300e3) - 3200) < 5);
}

void TestKepler::conservedOverManyTurns_data()
{
    QTest::addColumn<double>("rp");
    QTest::addColumn<double>("vp");
    QTest::addColumn<int>("sense");
    const double r = R + 200e3;
    const double gto = (r + 42164e3) / 2;
    QTest::newRow("transfer ellipse, e = 0.73") << r << visVivaSpeed(GM, r, gto) << 1;
    QTest::newRow("the same, clockwise") << r << visVivaSpeed(GM, r, gto) << -1;
    QTest::newRow("e = 0.97") << r << 0.99 * escapeSpeed(GM, r) << 1;
    QTest::newRow("circle") << 42164e3 << circularSpeed(GM, 42164e3) << 1;
}

void TestKepler::conservedOverManyTurns()
{
    QFETCH(double, rp);
    QFETCH(double, vp);
    QFETCH(int, sense);
    const State start{{rp, 0}, {0, sense * vp}};
    const Orbit orbit = orbitFromState(start, 0, GM);
    QCOMPARE(orbit.sense, sense);
    const double energy = vp * vp / 2 - GM / rp;
    const double momentum = sense * rp * vp;
    QVERIFY(std::abs(orbit.energy() / energy - 1) < 1e-12);
    QVERIFY(std::abs(orbit.angularMomentum() / momentum - 1) < 1e-12);
    const double T = orbit.period();
    // A thousand turns, sampled at times that fall all over the orbit: v²/2 - GM/r and
    // r × v stay what they were, to rounding, and never drift.
    double worstEnergy = 0;
    double worstMomentum = 0;
    for (int k = 0; k <= 10000; ++k) {
        const double t = k * 0.1 * T * (1 + 1e-3 * std::sin(k));
        const State s = stateAt(orbit, t);
        const double v = norm(s.v);
        worstEnergy = std::max(worstEnergy, std::abs((v * v / 2 - GM / norm(s.r)) / energy - 1));
        worstMomentum =
            std::max(worstMomentum, std::abs((s.r.x * s.v.y - s.r.y * s.v.x) / momentum - 1));
    }
    QVERIFY2(worstEnergy < 1e-12, qPrintable(QString::number(worstEnergy)));
    QVERIFY2(worstMomentum < 1e-12, qPrintable(QString::number(worstMomentum)));
    // After a whole number of turns the satellite is back where it started, to a
    // millimetre.
    const State back = stateAt(orbit, 1000 * T);
    QVERIFY(std::hypot(back.r.x - rp, back.r.y) < 1e-3);
    QVERIFY(std::hypot(back.v.x, back.v.y - sense * vp) < 1e-6);
}

void TestKepler::obeysNewtonsLaw_data()
{
    QTest::addColumn<double>("rp");
    QTest::addColumn<double>("vp");
    const double r = R + 200e3;
    QTest::newRow("transfer ellipse") << r << visVivaSpeed(GM, r, (r + 42164e3) / 2);
    QTest::newRow("parabola") << r << escapeSpeed(GM, r);
    QTest::newRow("hyperbola") << r << escapeSpeed(GM, r) + 500;
}

void TestKepler::obeysNewtonsLaw()
{
    QFETCH(double, rp);
    QFETCH(double, vp);
    const Orbit orbit = fromPeriapsis(rp, vp, GM);
    // The positions Kepler's equation gives, differentiated numerically: their speed is
    // the velocity given, and their acceleration is -GM r / r³, along a day of flight.
    // (Differences over 1 s for the speed, over 10 s for the acceleration, so that
    // neither the curvature nor the rounding of far positions shows.)
    for (int k = -32; k <= 32; ++k) {
        const double t = k * 1234.5;
        const State now = stateAt(orbit, t);
        const double r = norm(now.r);
        const State before = stateAt(orbit, t - 1);
        const State after = stateAt(orbit, t + 1);
        const Vec2 velocity{(after.r.x - before.r.x) / 2, (after.r.y - before.r.y) / 2};
        QVERIFY(std::hypot(velocity.x - now.v.x, velocity.y - now.v.y) < 1e-6 * norm(now.v));
        const double h = 10;
        const State back = stateAt(orbit, t - h);
        const State on = stateAt(orbit, t + h);
        const Vec2 acceleration{(on.r.x - 2 * now.r.x + back.r.x) / (h * h),
                                (on.r.y - 2 * now.r.y + back.r.y) / (h * h)};
        const double g = GM / (r * r);
        QVERIFY2(std::hypot(acceleration.x + g * now.r.x / r, acceleration.y + g * now.r.y / r)
                     < 1e-4 * g,
                 qPrintable(QString::number(t)));
    }
}

void TestKepler::stateRoundTrip_data()
{
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");
    // From a point off the axes, moving in every way that matters.
    QTest::newRow("ellipse, past its perigee") << -2000.0 << 8000.0;
    QTest::newRow("ellipse, before its perigee") << 2500.0 << 7000.0;
    QTest::newRow("clockwise ellipse") << 2000.0 << -7500.0;
    QTest::newRow("hyperbola, going out") << -4000.0 << 11000.0;
    QTest::newRow("hyperbola, coming in") << 6000.0 << 10000.0;
}

void TestKepler::stateRoundTrip()
{
    QFETCH(double, vx);
    QFETCH(double, vy);
    const State s{{5e6, 4e6}, {vx, vy}};
    const double t = 777;
    const Orbit orbit = orbitFromState(s, t, GM);
    const State back = stateAt(orbit, t);
    QVERIFY(std::hypot(back.r.x - s.r.x, back.r.y - s.r.y) < 1e-6);
    QVERIFY(std::hypot(back.v.x - s.v.x, back.v.y - s.v.y) < 1e-9 * norm(s.v));
    // The orbit taken from a later state of it is the same orbit.
    const Orbit again = orbitFromState(stateAt(orbit, t + 5000), t + 5000, GM);
    QVERIFY(std::abs(again.e - orbit.e) < 1e-12);
    QVERIFY(std::abs(again.p / orbit.p - 1) < 1e-12);
    QVERIFY(std::abs(std::remainder(again.periapsisAngle - orbit.periapsisAngle, 2 * pi)) < 1e-10);
    const double T = orbit.closed() ? orbit.period() : 0.0;
    const double shift = again.periapsisTime - orbit.periapsisTime;
    QVERIFY(std::abs(T > 0 ? std::remainder(shift, T) : shift) < 1e-6);
}

void TestKepler::passages()
{
    const double r = R + 200e3;
    const Orbit ellipse = fromPeriapsis(r, visVivaSpeed(GM, r, (r + 42164e3) / 2), GM);
    const double T = ellipse.period();
    // The apogee is passed half a turn after each perigee.
    QVERIFY(std::abs(nextPassage(ellipse, pi, 0) - T / 2) < 1e-6);
    QVERIFY(std::abs(nextPassage(ellipse, pi, T / 2 + 1) - 1.5 * T) < 1e-6);
    QVERIFY(std::abs(nextPassage(ellipse, 0, 0) - T) < 1e-6);
    // The radius of 20 000 km is met at the true anomaly where the ellipse's equation
    // says, on the way up and on the way down.
    const double nu = trueAnomalyAtRadius(ellipse, 20000e3);
    QVERIFY(std::abs(norm(stateAt(ellipse, nextPassage(ellipse, nu, 0)).r) - 20000e3) < 1e-3);
    QVERIFY(std::abs(norm(stateAt(ellipse, nextPassage(ellipse, -nu, 0)).r) - 20000e3) < 1e-3);
    QVERIFY(std::isnan(trueAnomalyAtRadius(ellipse, 50000e3)));
    // A hyperbola passes a point once, and never beyond its asymptotes.
    const Orbit open = fromPeriapsis(r, escapeSpeed(GM, r) + 500, GM);
    const double out = trueAnomalyAtRadius(open, 400000e3);
    const double when = nextPassage(open, out, 0);
    QVERIFY(std::isfinite(when));
    QVERIFY(std::isinf(nextPassage(open, out, when)));
    QVERIFY(std::isinf(nextPassage(open, 0.999 * pi, 0)));
}

QTEST_APPLESS_MAIN(TestKepler)
#include "tst_kepler.moc"

#pragma once

// Two-body motion in the orbit's plane: a satellite of negligible mass around a point
// mass of gravitational parameter mu = GM. The position at any time comes from
// Kepler's equation, exact for a two-body orbit, so a run of any length keeps its
// energy and angular momentum to rounding and does not drift as a step-by-step
// integration of Newton's law would.

namespace physics::kepler {

struct Vec2 {
    double x = 0;
    double y = 0;
};

double norm(Vec2 v);

// A position (m) and velocity (m/s) in the orbit's plane, centred on the attracting
// body.
struct State {
    Vec2 r;
    Vec2 v;
};

// The eccentric anomaly E of an ellipse (0 <= e < 1) from its mean anomaly M, by
// Newton's method on Kepler's equation M = E - e sin E. M is taken modulo 2π; E is
// returned in [0, 2π).
double eccentricAnomaly(double meanAnomaly, double e);
// The hyperbolic anomaly H of a hyperbola (e > 1) from its mean anomaly, by Newton's
// method on M = e sinh H - H.
double hyperbolicAnomaly(double meanAnomaly, double e);

// A conic orbit: its shape (semi-latus rectum p, eccentricity e), its orientation in
// the plane (the angle of the periapsis from the x axis), its sense of travel and the
// time of a passage at the periapsis. The ellipse (e < 1), the parabola (e = 1 within
// rounding, solved by Barker's equation) and the hyperbola (e > 1).
struct Orbit {
    double mu = 0;
    double p = 0;
    double e = 0;
    double periapsisAngle = 0; // rad from the x axis
    double periapsisTime = 0;  // s
    int sense = 1;             // +1 counterclockwise, -1 clockwise

    bool closed() const;
    bool parabolic() const;
    // Semi-major axis, m: negative for a hyperbola, infinite for a parabola.
    double semiMajorAxis() const;
    // Period, s; infinite for an open orbit.
    double period() const;
    double periapsis() const;
    // Apoapsis, m; infinite for an open orbit.
    double apoapsis() const;
    // Specific mechanical energy v²/2 - mu/r, J/kg: -mu/2a, zero for a parabola.
    double energy() const;
    // Specific angular momentum r × v, m²/s, signed by the sense of travel.
    double angularMomentum() const;
};

// The orbit through a state at time t.
Orbit orbitFromState(const State& state, double t, double mu);
// The state on the orbit at time t.
State stateAt(const Orbit& orbit, double t);
// The true anomaly at time t, in (-π, π].
double trueAnomalyAt(const Orbit& orbit, double t);
// The time from the periapsis to a true anomaly, negative before it: in (-T/2, T/2]
// for an ellipse. On an open orbit the anomaly must lie between the asymptotes.
double timeFromPeriapsis(const Orbit& orbit, double trueAnomaly);
// The first time after `after` at which the orbit passes the true anomaly; infinite if
// it never does (past the asymptotes, or already passed on an open orbit).
double nextPassage(const Orbit& orbit, double trueAnomaly, double after);
// The true anomaly, in [0, π], at which the orbit's radius is r; NaN if it never is.
double trueAnomalyAtRadius(const Orbit& orbit, double r);

// Vis-viva: the speed at distance r on an orbit of semi-major axis a,
// v² = mu (2/r - 1/a).
double visVivaSpeed(double mu, double r, double a);
double circularSpeed(double mu, double r);
double escapeSpeed(double mu, double r);
// Kepler's third law: the period of an ellipse of semi-major axis a, T = 2π √(a³/mu),
// and the radius of the circular orbit of period T.
double period(double mu, double a);
double radiusForPeriod(double mu, double period);

// The Hohmann transfer between two coplanar circular orbits of radii r1 and r2: the
// change of speed at the first burn (onto the half-ellipse touching both circles), at
// the second (onto the final circle), negative when braking, and the time between
// them, half the ellipse's period.
struct Hohmann {
    double dv1 = 0;
    double dv2 = 0;
    double time = 0;
};
Hohmann hohmann(double mu, double r1, double r2);

} // namespace physics::kepler

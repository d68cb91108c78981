#pragma once

// The physical constants of the models, each said once, here: the fundamental ones,
// then the Earth's.
//
// Source of the fundamental ones: CODATA 2018, the internationally recommended values of the fundamental
// physical constants (E. Tiesinga, P. J. Mohr, D. B. Newell, B. N. Taylor, Rev. Mod.
// Phys. 93, 025010 (2021); NIST, physics.nist.gov/constants). Since the 2019 SI, e and
// c are exact; the masses carry their last digits as CODATA gives them.

namespace physics::constants {

// Elementary charge, C (exact).
inline constexpr double e = 1.602176634e-19;
// Speed of light in vacuum, m/s (exact).
inline constexpr double c = 299792458.0;
// Electron mass, kg.
inline constexpr double electronMass = 9.1093837015e-31;
// Proton mass, kg.
inline constexpr double protonMass = 1.67262192369e-27;
// Neutron mass, kg.
inline constexpr double neutronMass = 1.67492749804e-27;
// Deuteron mass, kg.
inline constexpr double deuteronMass = 3.3435837724e-27;
// Alpha-particle mass, kg.
inline constexpr double alphaMass = 6.6446573357e-27;
// Atomic mass constant (unified atomic mass unit, u), kg.
inline constexpr double atomicMassUnit = 1.66053906660e-27;
// One electronvolt, J: e times one volt (exact).
inline constexpr double electronvolt = e;

} // namespace physics::constants

// The Earth as the orbital models see it: a point mass turning about its axis. These
// are not CODATA's; each says its own source.
namespace physics::earth {

// Geocentric gravitational constant GM, m³/s² (the atmosphere's mass included). IERS
// Conventions (2010), IERS Technical Note 36, table 1.1; the value WGS 84 adopts too.
inline constexpr double GM = 3.986004418e14;
// Equatorial radius, m. WGS 84 (NIMA TR8350.2, 3rd edition, table 3.1).
inline constexpr double equatorialRadius = 6378137.0;
// Sidereal day, s: one turn of the Earth relative to the distant stars, 23 h 56 min
// 4.1 s (IERS: 86 164.0905 s, rounded to the tenth).
inline constexpr double siderealDay = 86164.1;

} // namespace physics::earth

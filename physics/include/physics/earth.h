#pragma once

// The Earth as the orbital models see it: a point mass turning about its axis, each
// figure said once, here, with its source.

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

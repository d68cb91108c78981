#pragma once

namespace bench {

// The processor time the process has used, user and system, all threads, in seconds.
double cpuSeconds();

// The processor time the event loop takes over `seconds` of wall time, run as it is,
// as a share of one core.
double loopShare(double seconds);

// The floor under a program's share: the loop run for `seconds` with its windows as
// they are, woken by a bare timer of `interval` milliseconds and of the programs'
// timers' kind, whose handler does nothing. What a program takes above it is its own
// work.
double floorShare(int interval, double seconds);

} // namespace bench

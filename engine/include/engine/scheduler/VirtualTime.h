// How virtual time compares against durations.
#pragma once

namespace engine {

// Elapsed times within this many seconds of a duration count as having
// reached it, so that frame lengths which do not add up exactly in binary
// (1/60 s) still end a duration on the frame where it is due.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine

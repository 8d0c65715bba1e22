// The shared random generator: one seedable stream for the whole process (tests seed it).
#pragma once

#include <cstdint>

namespace engine {

// Main thread only. Before any seed() the stream starts from a fixed default seed (what tests rely on);
// a program seeds it once at start, from entropySeed() unless it is told a seed.
class Random {
public:
    static void seed(uint64_t value);
    // A seed that differs from run to run: the system's entropy mixed with the clock.
    static uint64_t entropySeed();
    // Uniform in [0, 1).
    static float uniform01();
    // Uniform integer in [low, high], both included; low must not exceed high.
    static int integer(int low, int high);
};

}  // namespace engine

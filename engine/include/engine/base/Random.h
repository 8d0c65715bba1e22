// The shared random generator: one seedable stream for the whole process (tests seed it).
#pragma once

#include <cstdint>

namespace engine {

// Main thread only. Before any seed() the stream starts from a fixed default seed.
class Random {
public:
    static void seed(uint64_t value);
    // Uniform in [0, 1).
    static float uniform01();
    // Uniform integer in [low, high], both included; low must not exceed high.
    static int integer(int low, int high);
};

}  // namespace engine

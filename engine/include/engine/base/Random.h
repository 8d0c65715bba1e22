// The shared random generator: one seedable stream for the whole process (tests seed it).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint64_t value);
    // Uniform in [0, 1).
    static float uniform01();
    // Uniform integer in [low, high], both included.
    static int integer(int low, int high);
};

}  // namespace engine

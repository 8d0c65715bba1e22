// The process-wide generator: a 64-bit Mersenne Twister with our own mapping to ranges, so a
// seed gives the same numbers with every standard library.
#include "engine/base/Random.h"

#include <cassert>
#include <chrono>
#include <limits>
#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance(std::mt19937_64::default_seed);
    return instance;
}

}  // namespace

void Random::seed(uint64_t value) { generator().seed(value); }

uint64_t Random::entropySeed() {
    // The clock as well: a random_device may be a fixed-sequence generator where no entropy source exists.
    const uint64_t clock =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
        return entropy ^ clock;
    } catch (const std::exception&) {
        return clock;
    }
}

float Random::uniform01() {
    // The top 24 bits fill a float's mantissa exactly: 0 to 1 - 2^-24, never 1.
    return static_cast<float>(generator()() >> 40) * (1.0f / 16777216.0f);
}

int Random::integer(int low, int high) {
    assert(low <= high && "Random::integer(low, high) needs low <= high");
    if (low >= high) return low;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    // Draws at or above the last whole multiple of span would favour small results: draw again.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw;
    do {
        draw = generator()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(draw % span));
}

}  // namespace engine

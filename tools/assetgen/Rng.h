// Deterministic pseudo-random numbers from a seed (splitmix64), the same on every machine and run.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace assetgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // A seed mixed from several integers, e.g. {family, type, item}.
    static uint64_t seedOf(std::initializer_list<uint64_t> parts) {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const uint64_t p : parts) {
            h ^= p + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h = mix(h);
        }
        return h;
    }

    uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix(state_);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform integer in [0, count).
    int below(int count) { return count <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(count)); }
    bool chance(double probability) { return uniform() < probability; }

private:
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

}  // namespace assetgen

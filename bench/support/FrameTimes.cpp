// Per-frame timing helpers shared by the screen benchmarks.
#include "support/FrameTimes.h"

#include <time.h>

#include <algorithm>
#include <string>

namespace bench_support {

// Meant for differences between two readings. 2 s and 500,000 ns give 2000.5.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void reportFrames(benchmark::State& state, const char* prefix, std::vector<double>& ms) {
    // back() needs at least one element.
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const std::string name(prefix);
    // Indices round down: 240 frames take the median from index 120 and the 99th percentile from
    // index 237.
    state.counters[name + "median_ms"] = ms[ms.size() / 2];
    state.counters[name + "p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters[name + "max_ms"] = ms.back();
}

}  // namespace bench_support

// Per-frame timing helpers shared by the screen benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_support {

// This thread's processor time in milliseconds: the frame's own work, without the time a shared
// machine gives to other processes.
double threadCpuMs();

// Sorts `ms` and reports its median, 99th percentile and maximum as counters named after `prefix`.
void reportFrames(benchmark::State& state, const char* prefix, std::vector<double>& ms);

}  // namespace bench_support

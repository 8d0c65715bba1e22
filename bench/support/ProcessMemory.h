// Resident memory of this process, and of a bare SDL process with the same window, for the benchmarks that
// hold the app's memory against the textures it keeps.
#pragma once

#include <string>

namespace bench_support {

// A line of /proc/self/status ("VmHWM", "VmRSS") in MiB; 0 when it cannot be read.
double statusMiB(const std::string& field);

// Heap bytes handed out by malloc and not freed (arenas and mapped chunks), in MiB.
double heapInUseMiB();

struct BareProcess {
    double peakMiB = 0;      // VmHWM
    double residentMiB = 0;  // VmRSS after the frame
    std::string renderer;    // SDL's render driver in it
    std::string error;       // empty when measured
};

// Runs bench_bare_sdl_process in a process of its own: SDL with a hidden `width` x `height` window on the
// offscreen driver, the accelerated renderer, one frame presented. Nothing of the engine is in it.
BareProcess measureBareSdlProcess(int width, int height);

}  // namespace bench_support

// /proc and malloc figures of this process; the bare SDL process run as a child.
#include "support/ProcessMemory.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// Passed to posix_spawn so that the child inherits this process's environment.
extern char** environ;

namespace bench_support {

double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon is part of the match, so a field whose name merely begins the same way is not
        // taken. stod skips the padding and stops at the unit: 2048 kB gives 2.0.
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

double heapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts the bytes in use in the arenas, hblkhd those in separately mapped chunks.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

BareProcess measureBareSdlProcess(int width, int height) {
    BareProcess bare;
    int out[2];
    if (pipe(out) != 0) {
        bare.error = "cannot make a pipe";
        return bare;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these in order: its standard output becomes the pipe's write end, and only
    // then are the two original descriptors closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string program = BENCH_BARE_SDL_PROCESS;
    const std::string w = std::to_string(width), h = std::to_string(height);
    char* args[] = {const_cast<char*>(program.c_str()), const_cast<char*>(w.c_str()),
                    const_cast<char*>(h.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the output.
    close(out[1]);
    std::string text;
    // Reading to the end before waiting keeps a child with much output from blocking on a full
    // pipe while the parent waits for it.
    if (spawned == 0) {
        char buffer[256];
        ssize_t n = 0;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (spawned != 0) {
        bare.error = "cannot start " + program;
        return bare;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream fields(text);
    long peakKiB = 0, residentKiB = 0;
    // Expects two KiB figures and a one-word renderer name. An output of "51200 40960 opengl"
    // gives 50 MiB peak and 40 MiB resident.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !(fields >> peakKiB >> residentKiB >> bare.renderer)) {
        bare.error = program + " failed";
        return bare;
    }
    bare.peakMiB = static_cast<double>(peakKiB) / 1024.0;
    bare.residentMiB = static_cast<double>(residentKiB) / 1024.0;
    return bare;
}

}  // namespace bench_support

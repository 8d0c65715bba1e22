// posix_spawnp-based program start and background reaping.
#include "desktop/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"

// Starts programs directly, without a shell, and gives them this process's environment.
// launchDetached starts one through spawnProcess and leaves a background thread to wait for it, so
// the ended child does not linger as a zombie. Code that calls spawnProcess itself gets the
// process id and has to do that waiting.
extern char** environ;

namespace host {
namespace {

void waitAndReport(pid_t pid, const std::string& program) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal only interrupts the wait, so it is repeated; after any other error there is no
        // status to report.
        if (errno != EINTR) return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    // A program killed by a signal has no exit status and is logged as -1.
    engine::logf(engine::LogLevel::Warning, "BRIDGE", "'%s' ended with status %d", program.c_str(),
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace

std::optional<pid_t> spawnProcess(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    // The pointers refer to the strings in `argv`, which outlive the call; the null added after
    // them marks the end of the list.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp returns the error number, so the message uses that and not errno.
    const int error = posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        engine::logf(engine::LogLevel::Warning, "BRIDGE", "cannot start '%s' (%s)", argv.front().c_str(),
                     std::strerror(error));
        return std::nullopt;
    }
    return pid;
}

bool launchDetached(const std::vector<std::string>& argv) {
    const std::optional<pid_t> pid = spawnProcess(argv);
    if (!pid) return false;
    // The thread gets its own copy of the name, because `argv` may be gone by the time the program
    // ends.
    std::thread(waitAndReport, *pid, argv.front()).detach();
    return true;
}

}  // namespace host

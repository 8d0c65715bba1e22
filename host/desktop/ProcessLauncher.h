// Starting desktop programs directly, without a shell.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace host {

// Starts argv[0], looked up in PATH, with the given arguments passed through
// unchanged (no shell, so no quoting or expansion applies). Returns the child's
// process id, which the caller must wait for; nothing (with a log line) when it
// cannot start.
std::optional<pid_t> spawnProcess(const std::vector<std::string>& argv);

// spawnProcess, then waits for the child on a background thread so the caller
// never blocks and no zombie is left; a child that fails is logged. True when
// the program started.
bool launchDetached(const std::vector<std::string>& argv);

}  // namespace host

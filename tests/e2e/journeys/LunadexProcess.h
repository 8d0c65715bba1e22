// The lunadex binary as a child process of a test: started with the headless drivers in a directory of the
// test's, waited for, or killed at a chosen moment.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FixedSeed.h"

extern char** environ;

namespace journeys {

struct ProcessEnd {
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    double seconds = 0;  // wall time from start to end
    std::string output;  // stdout and stderr together
};

// The consent flow asks a loopback port where nothing listens unless a test names its own server.
inline const char* kClosedPolicyUrl = "http://127.0.0.1:1/v3/privacyPolicy/";

class LunadexProcess {
public:
    // Starts `binary` (default: the lunadex of this build) with `args` in `directory`; its output goes to
    // `directory`/<log name>. `environment` adds NAME=VALUE pairs.
    LunadexProcess(const std::vector<std::string>& args, const std::string& directory,
                   const std::vector<std::string>& environment = {}, const std::string& logName = "run.log",
                   const std::string& binary = std::string(LUNADEX_BINARY_DIR) + "/lunadex")
        : logPath_(directory + "/" + logName) {
        // A fixed seed: the same run every time.
        std::vector<std::string> argv = {binary, "--seed", testing_support::kFixedSeed};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        std::string("LUNADEX_POLICY_URL=") + kClosedPolicyUrl};
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) {
                env.push_back(entry);
            }
        }
        // The test's own settings come last and win: the shell that starts the binary keeps the last of a
        // repeated name.
        env.insert(env.end(), environment.begin(), environment.end());
        std::vector<char*> argp, envp;
        for (std::string& a : argv) argp.push_back(a.data());
        argp.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // posix_spawn has no chdir before glibc 2.29's non-portable call: run through the shell's cd.
        const std::string cd = directory;
        std::vector<char*> shell = {const_cast<char*>("/bin/sh"), const_cast<char*>("-c"),
                                    const_cast<char*>("cd \"$0\" && exec \"$@\""),
                                    const_cast<char*>(cd.c_str())};
        shell.insert(shell.end(), argp.begin(), argp.end());
        start_ = std::chrono::steady_clock::now();
        if (posix_spawn(&pid_, "/bin/sh", &actions, nullptr, shell.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~LunadexProcess() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }

    LunadexProcess(const LunadexProcess&) = delete;
    LunadexProcess& operator=(const LunadexProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // True (with `end` filled) once the process has ended; never blocks.
    bool finished(ProcessEnd* end) {
        if (!ended_ && pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) finish(status);
        }
        if (ended_ || pid_ <= 0) *end = end_;
        return ended_ || pid_ <= 0;
    }

    // Waits for the end; a run that outlasts `limitSeconds` is killed (and reported as killed).
    ProcessEnd wait(double limitSeconds = 600) {
        if (ended_ || pid_ <= 0) return end_;
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) break;
            if (elapsed() > limitSeconds) ::kill(pid_, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return finish(status);
    }

    // SIGKILL now, as a crash or the system's task killer would end the process.
    ProcessEnd killNow() {
        if (!ended_ && pid_ > 0) ::kill(pid_, SIGKILL);
        return wait();
    }

    // Kills the process `seconds` after its start, unless it ended before.
    ProcessEnd killAfter(double seconds) {
        while (!ended_ && elapsed() < seconds) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) return finish(status);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return killNow();
    }

    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    ProcessEnd finish(int status) {
        ended_ = true;
        end_.seconds = elapsed();
        end_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        end_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        std::ifstream log(logPath_, std::ios::binary);
        std::ostringstream text;
        text << log.rdbuf();
        end_.output = text.str();
        return end_;
    }

    std::string logPath_;
    pid_t pid_ = -1;
    bool ended_ = false;
    ProcessEnd end_;
    std::chrono::steady_clock::time_point start_;
};

// Runs the binary to its end.
inline ProcessEnd runLunadex(const std::vector<std::string>& args, const std::string& directory,
                             const std::vector<std::string>& environment = {}) {
    LunadexProcess process(args, directory, environment);
    return process.wait();
}

}  // namespace journeys

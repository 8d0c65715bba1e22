// Launch as a user meets it: exec of the release `lunadex` binary to the first frame presented with the
// title's play button on screen, in a real-time window (the display of DISPLAY when there is one, else
// SDL's offscreen driver). The binary ends itself at that frame (--exit-at-title); its log lines are
// timed here as they arrive, so that the figure includes everything from exec on.
//
//   bench_launch_bench [--runs N] [--baseline PATH] [--binary PATH]
//
// With --baseline, the two binaries launch alternately, so that the machine's drifts hit them alike, and
// the ratio of their medians is printed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Refused at once: the consent flow ends without waiting for a server, as with no network.
constexpr const char* kClosedPolicyUrl = "http://127.0.0.1:9/v3/privacyPolicy/";
constexpr auto kRunTimeout = std::chrono::seconds(20);

struct Launch {
    double windowMs = 0;   // the window's log line
    double consentMs = 0;  // the policy request answered (refused)
    double titleMs = 0;    // the frame with the play button presented
    double exitMs = 0;     // the process gone
};

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string freshDirectory() {
    char pattern[] = "/tmp/lunadex-launch-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

// One launch of `binary` in a fresh data directory; nothing when it did not reach the title.
std::optional<Launch> launchOnce(const std::string& binary) {
    const std::string data = freshDirectory();
    if (data.empty()) return std::nullopt;
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDERR_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(binary.c_str(), binary.c_str(), "--exit-at-title", "--country", "US", "--data-dir",
              data.c_str(), "--policy-url", kClosedPolicyUrl, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Launch launch;
    std::string pending, lastLine;
    char buffer[4096];
    bool open = true;
    while (open && Clock::now() - start < kRunTimeout) {
        pollfd readable{out[0], POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0) continue;
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        const Clock::time_point at = Clock::now();
        if (got <= 0) {
            open = false;
            continue;
        }
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            lastLine = line;
            if (launch.windowMs == 0 && line.find("WINDOW:") != std::string::npos)
                launch.windowMs = msBetween(start, at);
            if (launch.consentMs == 0 && line.find("HTTP:") != std::string::npos)
                launch.consentMs = msBetween(start, at);
            if (launch.titleMs == 0 && line.find("presented") != std::string::npos)
                launch.titleMs = msBetween(start, at);
        }
    }
    close(out[0]);
    if (open) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    launch.exitMs = msBetween(start, Clock::now());
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (launch.titleMs == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "launch: '%s' did not reach the title (status %d; its last line: %s)\n",
                     binary.c_str(), status, lastLine.c_str());
        return std::nullopt;
    }
    return launch;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Side {
    std::string name;
    std::string binary;
    std::vector<Launch> launches;

    std::vector<double> of(double Launch::*field) const {
        std::vector<double> values;
        for (const Launch& launch : launches) values.push_back(launch.*field);
        return values;
    }
};

void printSide(const Side& side) {
    const auto row = [&side](const char* what, double Launch::*field) {
        const std::vector<double> values = side.of(field);
        std::printf("  %-34s median %7.1f ms  (%.1f-%.1f)\n", what, median(values),
                    *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()));
    };
    std::printf("%s: %s, %zu launches\n", side.name.c_str(), side.binary.c_str(), side.launches.size());
    row("window open", &Launch::windowMs);
    row("policy request answered", &Launch::consentMs);
    row("title with its play button shown", &Launch::titleMs);
    row("process ended", &Launch::exitMs);
}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--runs N] [--baseline PATH] [--binary PATH]\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 11;
    Side tested{"this build", LUNADEX_BINARY, {}};
    std::optional<Side> baseline;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return usage(argv[0]);
        const std::string value = argv[++i];
        if (option == "--runs") {
            runs = std::max(1, std::atoi(value.c_str()));
        } else if (option == "--baseline") {
            baseline = Side{"baseline", value, {}};
        } else if (option == "--binary") {
            tested.binary = value;
        } else {
            return usage(argv[0]);
        }
    }
    // A window as a user sees it: on the display when there is one, else offscreen, never headless.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("launch to the title: exec to the first frame with the play button presented, window on %s\n",
                display && *display ? display : "SDL's offscreen driver");
    // One launch each to warm the file cache and Mesa's shader cache.
    for (Side* side : {&tested, baseline ? &*baseline : nullptr}) {
        if (side && !launchOnce(side->binary)) return 1;
    }
    for (int run = 0; run < runs; ++run) {
        for (Side* side : {&tested, baseline ? &*baseline : nullptr}) {
            if (!side) continue;
            const std::optional<Launch> launch = launchOnce(side->binary);
            if (!launch) return 1;
            side->launches.push_back(*launch);
        }
    }
    printSide(tested);
    if (baseline) {
        printSide(*baseline);
        std::printf("title shown, this build / baseline: %.3f (medians)\n",
                    median(tested.of(&Launch::titleMs)) / median(baseline->of(&Launch::titleMs)));
    }
    return 0;
}

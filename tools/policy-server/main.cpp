// policy-server: the local development server of the consent policy request.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include "PolicyServer.h"

namespace {

// This is the type the language lets a signal handler write; volatile makes the waiting loop in
// main read it afresh each time.
volatile std::sig_atomic_t g_stop = 0;

// Only sets the flag, because locking, joining threads or printing is not allowed in a signal
// handler; main does the actual shutdown.
void onSignal(int) { g_stop = 1; }

// The defaults in this text are written out by hand, so a change to the port in main or to the
// values in Options has to be repeated here.
void printUsage() {
    std::printf(
        "usage: policy-server [options]\n"
        "  --host ADDRESS     address to bind (default 127.0.0.1)\n"
        "  --port N           port (default 8765; 0 picks a free one)\n"
        "  --policies DIR     directory of policy versions <version>.txt (default: the shipped examples)\n"
        "  --game-id ID       only answer this game id (others get success false)\n"
        "  --countries LIST   comma-separated consent countries (default: the EU list and AE)\n"
        "  --delay SECONDS    wait before answering\n"
        "  --mode MODE        normal, silent, 500, garbage, not-object, success-false, empty-policy, "
        "no-accepted\n");
}

}  // namespace

int main(int argc, char** argv) {
    policyserver::Options options;
    options.port = 8765;
    options.policyDirectory = LUNADEX_DEFAULT_POLICY_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures the loop index by reference and advances it, so the value is not parsed as an
        // option next. For "--port 9000" at index 1 it returns argument 2 and the loop continues
        // at 3. An option at the very end without a value exits with code 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "policy-server: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            printUsage();
            return 0;
        } else if (arg == "--host") {
            options.host = value();
        } else if (arg == "--port") {
            options.port = std::atoi(value().c_str());
        } else if (arg == "--policies") {
            options.policyDirectory = value();
        } else if (arg == "--game-id") {
            options.gameId = value();
        } else if (arg == "--countries") {
            // The given list replaces the default countries instead of extending them.
            options.consentCountries.clear();
            std::stringstream list(value());
            for (std::string code; std::getline(list, code, ',');) {
                // Empty pieces are dropped, so "AT,,DE" gives two countries, and an empty list
                // leaves no country needing consent.
                if (!code.empty()) options.consentCountries.insert(code);
            }
        } else if (arg == "--delay") {
            options.delaySeconds = std::atof(value().c_str());
        } else if (arg == "--mode") {
            const std::string mode = value();
            if (!policyserver::parseMode(mode, options.mode)) {
                std::fprintf(stderr, "policy-server: unknown mode '%s'\n", mode.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "policy-server: unknown option '%s'\n", arg.c_str());
            printUsage();
            return 2;
        }
    }

    policyserver::PolicyServer server(options);
    // start() has already printed the reason, so only the exit code is left to set.
    if (server.start() < 0) return 1;
    std::printf("policy-server: listening on %s\n", server.baseUrl().c_str());
    // Output to a pipe is normally buffered, and the program now waits indefinitely; without the
    // flush, a script reading the chosen port would not see this line.
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Ends pending waits and joins the listening thread before main returns.
    server.stop();
    return 0;
}

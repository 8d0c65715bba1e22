// Launches of the lunadex binary on one data directory, as a user's device sees them one after another:
// each launch plays a script headless, and the store can be printed between launches.
#pragma once

#include <string>
#include <vector>

#include "e2e/journeys/LunadexProcess.h"
#include "e2e/journeys/StoreDumpLines.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace journeys {

class JourneyRun {
public:
    // `policyUrl`: the policy server every launch asks (a test's own server on 127.0.0.1).
    explicit JourneyRun(std::string policyUrl) : policyUrl_(std::move(policyUrl)) {}

    std::string at(const std::string& name) const { return work_.file(name); }
    std::string dataDirectory() const { return at("data"); }

    // Writes `script` as `name` in the work directory and plays it headless; `more` are further options
    // (--country, --dump-tree...), `environment` NAME=VALUE pairs. The launch's output is in the result.
    ProcessEnd play(const std::string& name, const std::string& script, const std::vector<std::string>& more,
                    const std::vector<std::string>& environment = {}) const {
        testing_support::writeTextFile(at(name), script);
        std::vector<std::string> args = {"--headless", "--data-dir",   dataDirectory(), "--script",
                                         at(name),     "--policy-url", policyUrl_};
        args.insert(args.end(), more.begin(), more.end());
        LunadexProcess process(args, work_.directory(), environment, name + ".log");
        return process.wait(kLaunchLimitSeconds);
    }

    // The store as --dump-store prints it; `end` gets that run's exit.
    StoreDumpLines store(ProcessEnd* end = nullptr) const {
        LunadexProcess process({"--data-dir", dataDirectory(), "--dump-store"}, work_.directory(), {},
                               "store.log");
        const ProcessEnd result = process.wait(kLaunchLimitSeconds);
        if (end) *end = result;
        return StoreDumpLines(result.exitCode == 0 ? result.output : "");
    }

private:
    // A launch that takes longer is broken, not slow: each one plays well under a minute of virtual time.
    static constexpr double kLaunchLimitSeconds = 300;

    testing_support::TemporaryDirectory work_;
    std::string policyUrl_;
};

}  // namespace journeys

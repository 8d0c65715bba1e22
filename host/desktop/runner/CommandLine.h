// The options of the lunadex binary and their parsing.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CommandLineOptions {
    bool help = false;
    bool headless = false;
    // The host's country code (--country), as given.
    std::optional<std::string> country;
    // The writable directory (--data-dir); empty: the per-user default.
    std::string dataDir;
    // Window size = design size x this (--window-scale); 0 fits the screen.
    float windowScale = 0;
    std::string scriptPath;
    // Seconds of application time after which the run ends (--seconds).
    std::optional<double> seconds;
    // Written when the run ends; empty: none.
    std::string screenshotPath;
    std::string dumpTreePath;
    bool dumpStore = false;
    // --policy-url, else the environment's LUNADEX_POLICY_URL; empty: none.
    std::string policyUrl;
};

struct CommandLine {
    CommandLineOptions options;
    // Empty when the arguments are valid; else a message naming the bad argument.
    std::string error;

    // `args` are the arguments after the program name. Each option takes its
    // value as the next argument or after '=' (--seconds=2).
    static CommandLine parse(const std::vector<std::string>& args,
                             const std::optional<std::string>& policyUrlVariable);
    static std::string usage();
};

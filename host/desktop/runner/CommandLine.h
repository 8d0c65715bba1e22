// The options of the lunadex binary and their parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLineOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The host's country code (--country): two letters, upper-cased.
    std::optional<std::string> country;
    // The writable directory (--data-dir); empty: the per-user default.
    std::string dataDir;
    // Window size = design size x this (--window-scale); 0 fits the screen.
    float windowScale = 0;
    std::string scriptPath;
    // Headless: one frame in this many is drawn into the window (--draw-every); the others only tick.
    // Screenshots, tree dumps and captures are the same, only cheaper to play.
    int drawInterval = 1;
    // Seconds of application time after which the run ends (--seconds).
    std::optional<double> seconds;
    // Written when the run ends; empty: none.
    std::string screenshotPath;
    std::string dumpTreePath;
    bool dumpStore = false;
    // --exit-at-title: the run ends after the first frame that shows the title's play button, with a
    // log line saying when (launch measures).
    bool exitAtTitle = false;
    // The shared random generator's seed (--seed); none: drawn from the system's entropy at start.
    std::optional<uint64_t> seed;
    // --policy-url, else the environment's LUNADEX_POLICY_URL; empty: none.
    std::string policyUrl;
    // --ads-setting-dialog=allowed|opted-out (not in the help): the program only
    // shows the ads settings screen for the desktop host and prints the answer.
    std::optional<bool> adsSettingDialog;
};

struct CommandLine {
    CommandLineOptions options;
    // Empty when the arguments are valid; else a message naming the bad argument.
    std::string error;

    // The largest side of a window or a picture, in pixels: a --window-scale
    // that asks for more is refused.
    static constexpr int kMaxWindowSide = 16384;

    // `args` are the arguments after the program name. Each option takes its
    // value as the next argument or after '=' (--seconds=2). A next argument
    // that starts with '-' is taken for a forgotten value, not as one
    // ("--screenshot --headless"); after '=' any value is taken as given.
    static CommandLine parse(const std::vector<std::string>& args,
                             const std::optional<std::string>& policyUrlVariable);
    // The help text; `dataFolder` is the default data folder it names.
    static std::string usage(const std::string& dataFolder = "$XDG_DATA_HOME/lunadex");
};

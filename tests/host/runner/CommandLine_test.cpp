// The binary's options: every option read, every bad argument named.
#include "desktop/runner/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A value may follow as the next argument or after '='. The second argument of parse is the policy
// address from the environment, and nullopt means none is set.
TEST(CommandLineTest, readsEveryOptionInBothSpellings) {
    const CommandLine line = CommandLine::parse(
        {"--headless", "--country", "KR", "--data-dir=/tmp/d", "--window-scale", "0.5", "--script", "s.txt",
         "--seconds=2.5", "--screenshot", "out.png", "--dump-tree", "tree.json", "--policy-url",
         "http://127.0.0.1:9/", "--draw-every", "12", "--seed", "18446744073709551"},
        std::nullopt);
    ASSERT_EQ(line.error, "");
    const CommandLineOptions& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.country, "KR");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_FLOAT_EQ(o.windowScale, 0.5f);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.dumpTreePath, "tree.json");
    EXPECT_EQ(o.policyUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(o.drawInterval, 12);
    // This seed is above 2^53 and not a value a double can hold, so reading it by way of a double
    // or a 32-bit integer would change it and fail here.
    EXPECT_EQ(o.seed, 18446744073709551u);
    EXPECT_FALSE(o.dumpStore);
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.version);
    EXPECT_FALSE(o.exitAtTitle);
    EXPECT_TRUE(CommandLine::parse({"--version"}, std::nullopt).options.version);
    EXPECT_TRUE(CommandLine::parse({"--exit-at-title"}, std::nullopt).options.exitAtTitle);
    EXPECT_NE(CommandLine::parse({"--exit-at-title=1"}, std::nullopt).error, "") << "a flag takes no value";
}

TEST(CommandLineTest, withoutArgumentsTheWindowFitsTheScreenAndNothingIsLimited) {
    const CommandLine line = CommandLine::parse({}, std::nullopt);
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.options.headless);
    EXPECT_FALSE(line.options.country.has_value());
    // The option itself asks for a number above 0, so 0 is free to mean that no scale was chosen.
    EXPECT_EQ(line.options.windowScale, 0);
    EXPECT_FALSE(line.options.seconds.has_value());
    EXPECT_EQ(line.options.drawInterval, 1);
    EXPECT_FALSE(line.options.seed.has_value()) << "a new seed each start";
}

// An address given as an option wins over the one from the environment, which is used only when
// the option is absent.
TEST(CommandLineTest, thePolicyAddressComesFromTheOptionElseTheEnvironment) {
    EXPECT_EQ(CommandLine::parse({}, "https://env.example/").options.policyUrl, "https://env.example/");
    EXPECT_EQ(
        CommandLine::parse({"--policy-url", "http://opt.example/"}, "https://env.example/").options.policyUrl,
        "http://opt.example/");
    EXPECT_EQ(CommandLine::parse({}, std::string()).options.policyUrl, "");
}

TEST(CommandLineTest, badArgumentsAreRejectedWithAMessageNamingThem) {
    struct Case {
        std::vector<std::string> args;
        // Searched for inside the error, so an entry may hold just the telling part, such as "not
        // '2s'".
        std::string message;
    };
    // A separate argument starting with '-' is taken for the next option, so "--seconds -1" lacks
    // a value, whereas "--seed=-1" reaches the number check. Scale 20 fails on height: 2208 * 20 =
    // 44160, above 16384. The country written as bytes is one Korean letter of three bytes, not
    // two letters. The seed's limit is nineteen nines; twenty nines are refused.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--seconds"}, "option '--seconds' needs a value"},
        {{"--seconds", "soon"}, "option '--seconds' needs a number above 0, not 'soon'"},
        {{"--seconds", "0"}, "needs a number above 0, not '0'"},
        {{"--seconds", "2s"}, "not '2s'"},
        {{"--window-scale=-1"}, "option '--window-scale' needs a number above 0, not '-1'"},
        {{"--screenshot", "--headless"}, "option '--screenshot' needs a value, not the option '--headless'"},
        {{"--seconds", "-1"}, "option '--seconds' needs a value, not the option '-1'"},
        {{"--window-scale", "1e30"}, "at most 16384 can be drawn"},
        {{"--window-scale", "20"}, "asks for a window 44160 pixels tall"},
        {{"--seconds", "0x10"}, "not '0x10'"},
        {{"--country", "KOR"},
         "option '--country' needs a two-letter country code (KR, JP, US...), not 'KOR'"},
        {{"--country="}, "not ''"},
        {{"--country", "k1"}, "not 'k1'"},
        {{"--country", "\xED\x95\x9C"}, "two-letter"},
        {{"--ads-setting-dialog=maybe"}, "needs 'allowed' or 'opted-out'"},
        {{"--window-scale", "inf"}, "not 'inf'"},
        {{"--headless=yes"}, "option '--headless' takes no value"},
        {{"--script="}, "option '--script' needs a non-empty value"},
        {{"--draw-every", "0"},
         "option '--draw-every' needs a whole number of frames from 1 to 1000, not '0'"},
        {{"--draw-every=1001"}, "not '1001'"},
        {{"--draw-every", "2.5"}, "not '2.5'"},
        {{"--draw-every", "99999999999"}, "not '99999999999'"},
        {{"--draw-every", "+3"}, "not '+3'"},
        {{"--seed", "-1"}, "option '--seed' needs a value, not the option '-1'"},
        {{"--seed=-1"}, "option '--seed' needs a whole number from 0 to 9999999999999999999, not '-1'"},
        {{"--seed", "1.5"}, "not '1.5'"},
        {{"--seed", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--seed="}, "not ''"},
        {{"--version=2"}, "option '--version' takes no value"},
        {{"--policy-url", "file:///etc/passwd"},
         "must start with http:// or https://, not 'file:///etc/passwd'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.args, std::nullopt);
        EXPECT_NE(line.error.find(c.message), std::string::npos)
            << "'" << line.error << "' lacks '" << c.message << "'";
    }
    // An address from the environment is checked too: a bad one is reported by name and not
    // silently dropped.
    EXPECT_NE(CommandLine::parse({}, "ftp://env.example/").error.find("ftp://env.example/"),
              std::string::npos);
}

// Lower and mixed case are accepted and stored in upper case, so later code can compare against
// one form.
TEST(CommandLineTest, theCountryIsTwoLettersUpperCased) {
    EXPECT_EQ(CommandLine::parse({"--country", "kr"}, std::nullopt).options.country, "KR");
    EXPECT_EQ(CommandLine::parse({"--country=jP"}, std::nullopt).options.country, "JP");
}

// Only the '=' spelling can carry a value with a leading dash. The argument after it is still read
// as an option of its own, which the headless check proves.
TEST(CommandLineTest, aValueAfterTheEqualsSignIsTakenAsGivenEvenWithALeadingDash) {
    const CommandLine line = CommandLine::parse({"--screenshot=-shot.png", "--headless"}, std::nullopt);
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options.screenshotPath, "-shot.png");
    EXPECT_TRUE(line.options.headless);
}

// usage receives the data folder from its caller and prints it. Just the presence of each part is
// checked, so the wording and layout of the help can change freely.
TEST(CommandLineTest, theHelpNamesTheEnvironmentAndTheDefaultDataFolder) {
    const std::string help = CommandLine::usage("/home/mia/.local/share/lunadex");
    for (const char* part :
         {"LUNADEX_ADID", "LUNADEX_RESOURCES", "LUNADEX_COUNTRY", "LUNADEX_POLICY_URL",
          "/home/mia/.local/share/lunadex", "XDG_DATA_HOME", "--seed N", "--version", "F11"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // The option is left out of the help although parse accepts it, as the next test shows.
    EXPECT_EQ(help.find("--ads-setting-dialog"), std::string::npos) << "an internal option";
}

// The setting has three states: true for allowed, false for opted-out, and empty when the option
// is not given.
TEST(CommandLineTest, theAdsSettingDialogModeIsReadForTheDesktopHost) {
    EXPECT_EQ(CommandLine::parse({"--ads-setting-dialog=allowed"}, std::nullopt).options.adsSettingDialog,
              true);
    // An empty optional equals neither true nor false, so this comparison also proves that a value
    // was stored.
    EXPECT_EQ(
        CommandLine::parse({"--ads-setting-dialog", "opted-out"}, std::nullopt).options.adsSettingDialog,
        false);
    EXPECT_FALSE(CommandLine::parse({}, std::nullopt).options.adsSettingDialog.has_value());
}

}  // namespace

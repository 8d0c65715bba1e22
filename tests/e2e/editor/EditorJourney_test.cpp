// The lunadex binary driven through the editor by a script: a new character dressed, coloured and kept.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "support/FixedSeed.h"
#include "support/TemporaryDirectory.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the built binary headless on `dataDir`; the output with the exit code.
std::pair<int, std::string> lunadex(const std::string& dataDir, const std::string& args) {
    // The consent flow asks a loopback port where nothing listens: refused at once, never the network.
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "LUNADEX_POLICY_URL=http://127.0.0.1:1/v3/privacyPolicy/ " +
        quoted(std::string(LUNADEX_BINARY_DIR) + "/lunadex") + " --seed " + testing_support::kFixedSeed +
        " --data-dir " + quoted(dataDir) + " " + args + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, output};
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The store dump's lines "key<TAB>type<TAB>value" as key -> value.
std::map<std::string, std::string> storeOf(const std::string& dump) {
    std::map<std::string, std::string> values;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        values[line.substr(0, first)] = line.substr(second + 1);
    }
    return values;
}

TEST(EditorJourneyTest, aScriptMakesADressedCharacterWithACustomHairColourAndKeepsIt) {
    testing_support::TemporaryDirectory work;
    const std::string data = work.file("data");
    const std::string script = std::string(LUNADEX_SOURCE_DIR) + "/tests/e2e/editor/new-character.txt";
    const auto [code, output] = lunadex(data, "--headless --script " + quoted(script));
    ASSERT_EQ(code, 0) << output;

    const auto [dumpCode, dump] = lunadex(data, "--dump-store");
    ASSERT_EQ(dumpCode, 0) << dump;
    std::map<std::string, std::string> store = storeOf(dump);
    EXPECT_EQ(store["charactersavedata_1_ishave"], "true");
    EXPECT_EQ(store["charactersavedata_1_namestr"], "charater #1");
    EXPECT_EQ(store["charactersavedata_1_hair"], "4");
    EXPECT_EQ(store["charactersavedata_1_eye"], "3");
    // Preset 5 (101, 85, 77), then the red slider dragged 300 units right and O.
    EXPECT_EQ(store["charactersavedata_1_hairColor"], "-1");
    EXPECT_EQ(store["charactersavedata_1_customColor_R"], "228");
    EXPECT_EQ(store["charactersavedata_1_customColor_G"], "85");
    EXPECT_EQ(store["charactersavedata_1_customColor_B"], "77");
    // The drag over the grid dressed nothing else.
    EXPECT_EQ(store["charactersavedata_1_skincolor"], "0");
    EXPECT_NE(store["charactersavedata_2_ishave"], "true");
}

}  // namespace

// The whole journey by mouse through the lunadex binary: from the title into the game, a new character
// dressed and saved, placed with an object and a speech bubble with typed text, a drag, a new background;
// after a restart the tree and the store hold all of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/FixedSeed.h"
#include "support/TemporaryDirectory.h"

namespace {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

// Positions in design units, origin bottom left. Tabs sit on the strip at y 616.5, 185 apart from x 92.5;
// grid cells are 196 apart from x 137, the first row at y 407.
const char* const kJourney =
    "until TitleScene 10\n"
    "wait 2\n"
    "tap 351 240\n"  // play
    "until GameScene 5\n"
    "wait 0.5\n"
    "tap 233 314.5\n"  // the plus button of the character list
    "until EditLayer 5\n"
    "wait 0.6\n"
    "tap 277.5 616.5\n"  // hair
    "wait 0.3\n"
    "tap 529 407\n"  // hair 2
    "wait 0.2\n"
    "tap 462.5 616.5\n"  // eyes
    "wait 0.3\n"
    "tap 725 407\n"  // eyes 3
    "wait 0.2\n"
    "drag 1230 616 20 616 0.4\n"  // the editor's tabs to their right end
    "wait 0.6\n"
    "drag 1230 616 20 616 0.4\n"
    "wait 1.5\n"
    "tap 45 616.5\n"  // accessories, now at the left edge
    "wait 0.3\n"
    "tap 333 407\n"  // accessory 1
    "wait 0.2\n"
    "tap 1154 1876\n"  // save
    "wait 0.3\n"
    "tap 361 769\n"    // yes
    "wait 3\n"         // the slide back and the loading overlay
    "tap 621 314.5\n"  // the new character's cell: placed on the canvas
    "wait 0.2\n"
    "tap 462.5 616.5\n"  // objects
    "wait 0.3\n"
    "tap 529 407\n"  // object 2
    "wait 0.2\n"
    "tap 647.5 616.5\n"  // speech bubbles
    "wait 0.3\n"
    "tap 137 407\n"  // bubble 0, the third sticker: at the centre + (20, 20)
    "wait 0.3\n"
    "tap 641 1154\n"  // a tap on the bubble opens its text entry
    "wait 0.5\n"
    "type Hello\n"
    "key Return\n"
    "wait 0.3\n"
    "drag 641 1154 900 1500 0.4\n"
    "wait 0.3\n"
    "tap 277.5 616.5\n"  // backgrounds
    "wait 0.3\n"
    "tap 333 407\n"  // background 1
    "wait 0.5\n";

const char* const kBackIntoTheGame =
    "until TitleScene 10\n"
    "wait 2\n"
    "tap 351 240\n"
    "until GameScene 5\n"
    "wait 1\n";

class ViewJourneyTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return work.file(name); }

    // The built binary, headless, on the data directory of this test; the consent request goes to a loopback
    // port where nothing listens.
    ProcessResult run(const std::vector<std::string>& args) const {
        std::string command = "cd " + quoted(work.path()) +
                              " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                              "LUNADEX_POLICY_URL=http://127.0.0.1:1/v3/privacyPolicy/ " +
                              quoted(std::string(LUNADEX_BINARY_DIR) + "/lunadex") + " --seed " +
                              testing_support::kFixedSeed + " --data-dir " + quoted(at("data"));
        for (const std::string& arg : args) command += " " + quoted(arg);
        command += " 2>&1";
        ProcessResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
        const int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    ProcessResult play(const std::string& name, const std::string& script,
                       const std::vector<std::string>& more) {
        std::ofstream(at(name)) << script;
        std::vector<std::string> args = {"--headless", "--script", at(name)};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }

    testing_support::TemporaryDirectory work;
};

TEST_F(ViewJourneyTest, aCharacterMadeDressedAndPlacedWithStickersAndABackgroundIsAllThereAfterARestart) {
    const ProcessResult journey = play("journey.txt", kJourney, {"--screenshot", at("composed.png")});
    ASSERT_EQ(journey.exitCode, 0) << journey.output;

    const ProcessResult again = play("again.txt", kBackIntoTheGame, {"--dump-tree", at("tree.json")});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string tree = contentsOf(at("tree.json"));
    for (const char* part :
         {"\"class\":\"GameBackGround\"", "\"image\":\"texture/bg/bg_1.png\"",
          "\"class\":\"CharacterSticker\"", "\"class\":\"ObjectSticker\"", "\"frame\":\"objsticker_2.png\"",
          "\"class\":\"SpeechBubbleSticker\"", "\"text\":\"Hello\"", "\"class\":\"CharacterStickerBox\"",
          "\"text\":\"charater #1\""}) {
        EXPECT_NE(tree.find(part), std::string::npos) << part;
    }

    const ProcessResult store = run({"--dump-store"});
    ASSERT_EQ(store.exitCode, 0) << store.output;
    for (const char* line : {
             "charactersavedata_1_ishave\tbool\ttrue",
             "charactersavedata_1_hair\tinteger\t2",
             "charactersavedata_1_eye\tinteger\t3",
             "charactersavedata_1_accessory\tinteger\t1",
             "viewdata_bgtype\tinteger\t1",
             "viewdata_stickercnt\tinteger\t3",
             // The character sticker keeps its own copy of the dressed character.
             "viewdata_sticker_type_1\tinteger\t0",
             "viewdata_sticker_bodyinfo_1_hair\tinteger\t2",
             "viewdata_sticker_bodyinfo_1_accessory\tinteger\t1",
             "viewdata_sticker_type_2\tinteger\t2",
             "viewdata_sticker_num_2\tinteger\t2",
             "viewdata_sticker_type_3\tinteger\t3",
             "viewdata_sticker_str_3\tstring\tHello",
             // The bubble was dragged by (259, 346) from where it was added.
             "viewdata_sticker_xpos_3\tfloat\t900",
             "viewdata_sticker_ypos_3\tfloat\t1470",
         }) {
        EXPECT_NE(store.output.find(std::string(line) + "\n"), std::string::npos) << line;
    }
}

}  // namespace

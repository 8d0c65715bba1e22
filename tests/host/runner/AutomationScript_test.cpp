// Automation scripts: every command form, and the first bad line named with its number.
#include "desktop/runner/AutomationScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"

namespace {

using Verb = ScriptCommand::Verb;
using engine::Vec2;

// Passed to every parse and load here as the bound for points. Both edges count as inside: x 1242
// is accepted and 1243 is refused.
const engine::Size kScreen{1242, 2208};

// Commands are checked by index, so their order below must follow the script's. The expected
// fractions (0.5, 0.25, 10.5) are exact in binary, which is why plain equality is enough for them.
TEST(AutomationScriptTest, readsEveryCommandAndSkipsCommentsAndBlankLines) {
    const AutomationScript script = AutomationScript::parse(
        "# a session\n"
        "\n"
        "wait 0.5\n"
        "tap 100 200\n"
        "  down 0 0\r\n"
        "move 1242 2208\n"
        "up 10.5 20.25\n"
        "drag 1 2 3 4 0.25\n"
        "type 안녕 #hello  world\n"
        "key BackSpace\n"
        "shot out dir/a b.png  \n"
        "dump tree.json\n"
        "background\n"
        "foreground\n"
        "quit\n"
        "until TitleScene\n"
        "until play_button 2.5\n"
        "key Ctrl+Shift+Z\n"
        "key AC_Back\n"
        "tap @undoButton\n"
        "wheel 600 900 -2\n"
        "wheel 0 2208 1.5 Shift\n"
        "pinch 621 1104 1.5 -30 0.5\n",
        "s.txt", kScreen);
    ASSERT_EQ(script.error, "");
    const std::vector<ScriptCommand>& c = script.commands;
    // The script has 23 lines; the comment and the blank line yield no command, leaving 21.
    // Command c[i] therefore stands on line i + 3.
    ASSERT_EQ(c.size(), 21u);
    EXPECT_EQ(c[0].verb, Verb::Wait);
    EXPECT_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].verb, Verb::Tap);
    EXPECT_EQ(c[1].at, Vec2(100, 200));
    // This line is indented and ends in a carriage return, and neither may reach the verb or the
    // numbers.
    EXPECT_EQ(c[2].verb, Verb::Down);
    EXPECT_EQ(c[3].at, Vec2(1242, 2208)) << "the screen's edges are on the screen";
    EXPECT_EQ(c[4].at, Vec2(10.5f, 20.25f));
    EXPECT_EQ(c[5].verb, Verb::Drag);
    EXPECT_EQ(c[5].at, Vec2(1, 2));
    EXPECT_EQ(c[5].to, Vec2(3, 4));
    EXPECT_EQ(c[5].seconds, 0.25);
    EXPECT_EQ(c[6].verb, Verb::Type);
    EXPECT_EQ(c[6].text, "안녕 #hello  world") << "the rest of the line, '#' and spaces included";
    EXPECT_EQ(c[7].key.key, engine::Key::BackSpace);
    EXPECT_EQ(c[7].key.modifiers, engine::kModifierNone);
    // The space inside the path stays, while the two blanks after it are trimmed.
    EXPECT_EQ(c[8].text, "out dir/a b.png");
    EXPECT_EQ(c[9].verb, Verb::Dump);
    EXPECT_EQ(c[10].verb, Verb::Background);
    EXPECT_EQ(c[11].verb, Verb::Foreground);
    EXPECT_EQ(c[12].verb, Verb::Quit);
    EXPECT_EQ(c[12].line, 15);
    EXPECT_EQ(c[13].verb, Verb::Until);
    EXPECT_EQ(c[13].text, "TitleScene");
    EXPECT_EQ(c[13].seconds, 10) << "the default limit";
    EXPECT_EQ(c[14].text, "play_button");
    EXPECT_EQ(c[14].seconds, 2.5);
    EXPECT_EQ(c[15].key.key, engine::Key::Z);
    EXPECT_EQ(c[15].key.modifiers, engine::kModifierCtrl | engine::kModifierShift);
    EXPECT_EQ(c[16].key.key, engine::Key::AcBack);
    // The '@' turns the same word into another verb, and the node's name is stored without it.
    EXPECT_EQ(c[17].verb, Verb::TapNode);
    EXPECT_EQ(c[17].text, "undoButton");
    EXPECT_EQ(c[18].verb, Verb::Wheel);
    EXPECT_EQ(c[18].at, Vec2(600, 900));
    // The script gives a single scroll number, which becomes y; x stays 0.
    EXPECT_EQ(c[18].amount, Vec2(0, -2));
    EXPECT_EQ(c[18].modifiers, engine::kModifierNone);
    EXPECT_EQ(c[19].amount, Vec2(0, 1.5f));
    EXPECT_EQ(c[19].modifiers, engine::kModifierShift);
    EXPECT_EQ(c[20].verb, Verb::Pinch);
    EXPECT_EQ(c[20].at, Vec2(621, 1104));
    EXPECT_EQ(c[20].factor, 1.5f);
    EXPECT_EQ(c[20].degrees, -30);
    EXPECT_EQ(c[20].seconds, 0.5);
}

// Each bad line is placed fourth, after a comment, a valid command and a blank line, and before
// another valid command. That checks both the counted line number and that the good commands are
// dropped too.
TEST(AutomationScriptTest, aBadLineRejectsTheWholeScriptNamingTheLine) {
    struct Case {
        std::string line;
        // Only the middle of the error; the file name, line number and quoted line are added in
        // the comparison below.
        std::string message;
    };
    // Some entries mark a border. 'wait' allows 0 seconds, but 'drag', 'pinch' and 'until' do not.
    // 1e400 is too large for a double and counts as no number, as do hexadecimal and nan. A drag's
    // end point is checked like its start. 'tap @' without a name is judged as the number form,
    // hence its message about 2 numbers.
    const std::vector<Case> cases = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"tap 1", "'tap' takes 2 numbers, not 1"},
        {"tap 1 2 3", "'tap' takes 2 numbers, not 3"},
        {"wait", "'wait' takes 1 number, not 0"},
        {"wait -1", "'wait' needs seconds of 0 or more"},
        {"wait soon", "'soon' is not a number"},
        {"tap 1e400 2", "'1e400' is not a number"},
        {"tap 1243 5", "point (1243, 5) is off the screen (0..1242, 0..2208)"},
        {"move 5 -1", "point (5, -1) is off the screen (0..1242, 0..2208)"},
        {"drag 1 2 3 4 0", "'drag' needs seconds above 0"},
        {"drag 1 2 3 9999 1", "point (3, 9999) is off the screen (0..1242, 0..2208)"},
        {"type", "'type' needs the text to type"},
        {"key NoSuchKey", "'key' needs a key, as in Return, Escape, BackSpace, Delete, AC_Back or Ctrl+Z"},
        {"key Hyper+Z", "'key' needs a key, as in Return, Escape, BackSpace, Delete, AC_Back or Ctrl+Z"},
        {"key Ctrl+Z Y", "'key' needs a key, as in Return, Escape, BackSpace, Delete, AC_Back or Ctrl+Z"},
        {"key", "'key' needs a key, as in Return, Escape, BackSpace, Delete, AC_Back or Ctrl+Z"},
        {"tap @", "'tap' takes 2 numbers, not 1"},
        {"wheel 1 2", "'wheel' takes X Y DY and at most one of Shift, Ctrl"},
        {"wheel 1 2 3 Alt", "'wheel' takes Shift or Ctrl after the numbers, not 'Alt'"},
        {"wheel 1 9999 3", "point (1, 9999) is off the screen (0..1242, 0..2208)"},
        {"wheel 1 2 up", "'up' is not a number"},
        {"pinch 1 2 2 0", "'pinch' takes 5 numbers, not 4"},
        {"pinch 1 2 0 0 1", "'pinch' needs a factor above 0"},
        {"pinch 1 2 -2 0 1", "'pinch' needs a factor above 0"},
        {"pinch 1 2 2 0 0", "'pinch' needs seconds above 0"},
        {"pinch 1 9999 2 0 1", "point (1, 9999) is off the screen (0..1242, 0..2208)"},
        {"shot   ", "'shot' needs a file name"},
        {"quit now", "'quit' takes 0 numbers, not 1"},
        {"tap 0x10 5", "'0x10' is not a number"},
        {"wait 0x1p3", "'0x1p3' is not a number"},
        {"wait nan", "'nan' is not a number"},
        {"until", "'until' needs a node's class or name, then at most seconds"},
        {"until A 1 2", "'until' needs a node's class or name, then at most seconds"},
        {"until A 0", "'until' needs seconds above 0, not '0'"},
        {"until A soon", "'until' needs seconds above 0, not 'soon'"},
    };
    for (const Case& c : cases) {
        const AutomationScript script =
            AutomationScript::parse("# first\nwait 1\n\n" + c.line + "\nquit\n", "play.txt", kScreen);
        EXPECT_TRUE(script.commands.empty()) << c.line;
        // The line is quoted as written, so the entry "shot   " expects its trailing blanks in the
        // error.
        EXPECT_EQ(script.error, "play.txt:4: " + c.message + ": " + c.line);
    }
}

// Bytes that are not printable text appear as \x and two upper-case digits, while valid UTF-8 such
// as 한 stays readable. The long line is cut after 80 characters: "tapp " is 5 and 75 of the 200
// x's follow.
TEST(AutomationScriptTest, aBadLineIsQuotedShortenedAndEscaped) {
    struct Case {
        const char* name;
        std::string line;
        std::string error;
    };
    // The first line is built with an explicit length of 10, because a plain literal would end at
    // its NUL byte.
    const std::vector<Case> cases = {
        {"a NUL byte", std::string("type ab\0cd", 10), "s:1: a NUL byte in the line: type ab\\x00cd"},
        {"control and stray bytes", "tapp \x1b[2J\xff 한",
         "s:1: unknown command 'tapp': tapp \\x1B[2J\\xFF 한"},
        {"a long line", "tapp " + std::string(200, 'x'),
         "s:1: unknown command 'tapp': tapp " + std::string(75, 'x') + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AutomationScript script = AutomationScript::parse(c.line + "\n", "s", kScreen);
        EXPECT_TRUE(script.commands.empty());
        EXPECT_EQ(script.error.substr(0, c.error.size()), c.error);
        // The comparison above covers only the start of the error, so this bounds what may follow
        // it to 40 bytes.
        EXPECT_LE(script.error.size(), c.error.size() + 40);
    }
}

TEST(AutomationScriptTest, loadingReadsARegularFileUnderTheLimitAndNamesWhatItCannotRead) {
    testing_support::TemporaryDirectory dir;
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
    // load opens the file.
    std::ofstream(dir.file("s.txt")) << "wait 1\nbogus\n";
    EXPECT_EQ(AutomationScript::load(dir.file("s.txt"), kScreen).error,
              dir.file("s.txt") + ":2: unknown command 'bogus': bogus");
    EXPECT_EQ(AutomationScript::load(dir.file("none.txt"), kScreen).error,
              "cannot read the script '" + dir.file("none.txt") + "' (no such file)");
    EXPECT_EQ(AutomationScript::load(dir.path(), kScreen).error,
              "cannot read the script '" + dir.path() + "' (not a regular file)");
    // /dev/zero never ends, so it has to be refused by its kind and not by reading up to the
    // limit.
    EXPECT_EQ(AutomationScript::load("/dev/zero", kScreen).error,
              "cannot read the script '/dev/zero' (not a regular file)");
    {
        // The enclosing block closes the stream, so the whole file is written before load looks at
        // its size.
        std::ofstream big(dir.file("big.txt"), std::ios::binary);
        const std::string line = "wait 0\n";
        // The loop runs once more when exactly the limit has been written, so the file ends 1 to 7
        // bytes above it. Every line is a valid command, which leaves the size as the only reason
        // to refuse.
        for (size_t written = 0; written <= AutomationScript::kMaxScriptBytes; written += line.size())
            big << line;
    }
    EXPECT_EQ(AutomationScript::load(dir.file("big.txt"), kScreen).error,
              "the script '" + dir.file("big.txt") + "' is larger than 16 MB");
}

}  // namespace

// Playing scripts on a recording driver: frames per command, drags moving every frame, the time limit, stops.
#include "desktop/runner/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/runner/RunDriver.h"
#include "support/LogCapture.h"

namespace {

// Needed only to parse the scripts; every point used below must lie within it.
const engine::Size kScreen{1242, 2208};

// Records what it is asked, with consecutive frames folded into "frames N".
class RecordingDriver : public RunDriver {
public:
    // Consecutive calls share one entry: after "down 1 1", two frames leave "down 1 1", "frames
    // 2". Any other event in between starts a new count.
    double frame() override {
        ++frames;
        if (events.empty() || events.back().rfind("frames ", 0) != 0) events.push_back("frames 0");
        // "frames " is 7 characters long, so substr(7) is the count so far. The entry pushed above
        // starts at 0 and makes this step work for the first frame too.
        events.back() = "frames " + std::to_string(std::stoi(events.back().substr(7)) + 1);
        // The frame that reaches the limit is still recorded and counted; the end shows only when
        // isEnding is asked afterwards.
        if (endAfterFrames > 0 && frames >= endAfterFrames) ending = true;
        // A fixed step of 1/60 s makes the expected counts exact: 0.5 s is 30 frames and 0.1 s is
        // 6.
        return 1.0 / 60.0;
    }
    bool isEnding() const override { return ending; }
    void touchDown(engine::Vec2 p) override { record("down", p); }
    void touchMove(engine::Vec2 p) override { record("move", p); }
    void touchUp(engine::Vec2 p) override { record("up", p); }
    void fingerDown(int finger, engine::Vec2 p) override {
        // The joined string is a temporary that lives until record returns, so passing its c_str()
        // is valid; record must not keep the pointer.
        record(("finger " + std::to_string(finger) + " down").c_str(), p);
    }
    void fingerMove(int finger, engine::Vec2 p) override {
        record(("finger " + std::to_string(finger) + " move").c_str(), p);
    }
    void fingerUp(int finger, engine::Vec2 p) override {
        record(("finger " + std::to_string(finger) + " up").c_str(), p);
    }
    void type(const std::string& utf8) override { events.push_back("type " + utf8); }
    void key(const engine::KeyEvent& key) override {
        // Modifiers are reduced to "+mods", so this entry shows that some were held but not which
        // ones.
        events.push_back("key " + engine::keyName(key.key) + (key.modifiers != 0 ? " +mods" : ""));
    }
    void wheel(engine::Vec2 p, engine::Vec2 amount, unsigned modifiers) override {
        std::ostringstream line;
        // Just the vertical amount is written, and the modifiers appear as their raw bits.
        line << "wheel " << p.x << " " << p.y << " " << amount.y << " " << modifiers;
        events.push_back(line.str());
    }
    // A node named "Button" shows at (40, 50).
    std::optional<engine::Vec2> visibleNodeCentre(const std::string& name) const override {
        if (name != "Button") return std::nullopt;
        return engine::Vec2(40, 50);
    }
    void background() override { events.push_back("background"); }
    void foreground() override { events.push_back("foreground"); }
    bool saveScreenshot(const std::string& path) override {
        // Recorded before the result is known, so a shot that fails still appears among the
        // events. No file is written.
        events.push_back("shot " + path);
        return path != "unwritable.png";
    }
    bool saveTree(const std::string& path) override {
        events.push_back("dump " + path);
        return true;
    }
    // A node named "Title" appears once `titleAfterFrames` frames have run.
    bool hasNode(const std::string& name) const override {
        // With -1 the node never appears, with 0 it is there before the first frame, and with 30
        // it shows once 30 frames have run.
        return name == "Title" && titleAfterFrames >= 0 && frames >= titleAfterFrames;
    }

    // Streams print six significant digits and drop trailing zeros, so a coordinate of 10 reads
    // "10" and tiny rounding errors in computed points do not reach the expected texts.
    void record(const char* what, engine::Vec2 p) {
        std::ostringstream line;
        line << what << " " << p.x << " " << p.y;
        events.push_back(line.str());
    }

    std::vector<std::string> events;
    // The total over the whole run, whereas the entries in events count each unbroken stretch.
    int frames = 0;
    // 0 means the application never ends on its own.
    int endAfterFrames = 0;
    int titleAfterFrames = -1;
    bool ending = false;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A script that
// fails to parse marks the test as failed but still returns.
std::vector<ScriptCommand> script(const std::string& text) {
    AutomationScript parsed = AutomationScript::parse(text, "test", kScreen);
    EXPECT_EQ(parsed.error, "");
    return parsed.commands;
}

TEST(ScriptPlayerTest, playsEveryCommandOnTheDriverInOrder) {
    RecordingDriver driver;
    ScriptPlayer player(driver, std::nullopt);
    player.play(
        script("wait 0.5\ntap 10 20\ntype héllo\nkey Escape\nbackground\nwait 0.1\nforeground\n"
               "shot a.png\ndump t.json\ndown 1 2\nmove 3 4\nup 5 6\nkey Ctrl+Z\ntap @Button\n"
               "wheel 7 8 -1 Ctrl\n"));
    // A tap takes no frame: its down and up are neighbours. The tap on @Button lands on the centre
    // the driver reports, 40 50.
    EXPECT_EQ(driver.events,
              (std::vector<std::string>{"frames 30", "down 10 20", "up 10 20", "type héllo", "key Escape",
                                        "background", "frames 6", "foreground", "shot a.png", "dump t.json",
                                        "down 1 2", "move 3 4", "up 5 6", "key Z +mods", "down 40 50",
                                        "up 40 50", "wheel 7 8 -1 2"}));
    EXPECT_FALSE(player.isStopped());
    // 36 frames of 1/60 s are added one by one, so the sum may differ from 0.6 by rounding.
    EXPECT_NEAR(player.getElapsed(), 0.6, 1e-9);
    EXPECT_EQ(player.getFailures(), 0);
}

// 0.1 s is 6 frames, so each move covers a sixth of the way: 10 across and 5 down. The frame comes
// before its move, and the last move reaches the target before the finger lifts there.
TEST(ScriptPlayerTest, aDragMovesOncePerFrameAndEndsWhereItWasHeaded) {
    RecordingDriver driver;
    ScriptPlayer player(driver, std::nullopt);
    player.play(script("drag 0 0 60 30 0.1\n"));
    EXPECT_EQ(driver.events,
              (std::vector<std::string>{"down 0 0", "frames 1", "move 10 5", "frames 1", "move 20 10",
                                        "frames 1", "move 30 15", "frames 1", "move 40 20", "frames 1",
                                        "move 50 25", "frames 1", "move 60 30", "up 60 30"}));
}

// The fingers start 100 to the left and right of the point. Factor 4 over 0.05 s, which is 3
// frames, widens that distance to 200, 300 and 400. The second pinch lasts less than one frame and
// still gets one, in which it makes its whole turn.
TEST(ScriptPlayerTest, aPinchPlacesTwoFingersAboutThePointMovesThemEveryFrameAndLiftsThem) {
    RecordingDriver driver;
    ScriptPlayer player(driver, std::nullopt);
    player.play(script("pinch 600 1000 4 0 0.05\npinch 600 1000 1 180 0.01\n"));
    EXPECT_EQ(driver.events,
              (std::vector<std::string>{
                  "finger 1 down 500 1000", "finger 2 down 700 1000", "frames 1", "finger 1 move 400 1000",
                  "finger 2 move 800 1000", "frames 1", "finger 1 move 300 1000", "finger 2 move 900 1000",
                  "frames 1", "finger 1 move 200 1000", "finger 2 move 1000 1000", "finger 1 up 200 1000",
                  "finger 2 up 1000 1000",
                  // Half a turn: the fingers swap sides.
                  "finger 1 down 500 1000", "finger 2 down 700 1000", "frames 1", "finger 1 move 700 1000",
                  "finger 2 move 500 1000", "finger 1 up 700 1000", "finger 2 up 500 1000"}));
}

// The first wait uses 30 frames, so the second gets only 30 of its 300 before the limit of 1 s.
TEST(ScriptPlayerTest, theTimeLimitEndsTheRunInTheMiddleOfACommand) {
    RecordingDriver driver;
    ScriptPlayer player(driver, 1.0);
    player.play(script("wait 0.5\nwait 5\nshot never.png\n"));
    EXPECT_TRUE(player.isStopped());
    EXPECT_EQ(driver.frames, 60);
    EXPECT_EQ(driver.events, (std::vector<std::string>{"frames 60"}))
        << "the shot after the limit is not taken";
    player.runOn();
    EXPECT_EQ(driver.frames, 60) << "nothing runs after the limit";
}

// Time is counted across both calls: play uses 30 frames and runOn adds 90 to reach 2 s. Reaching
// the end of a script does not stop the player.
TEST(ScriptPlayerTest, runningOnWithALimitStopsAtIt) {
    RecordingDriver driver;
    ScriptPlayer player(driver, 2.0);
    player.play(script("wait 0.5\n"));
    EXPECT_FALSE(player.isStopped());
    player.runOn();
    EXPECT_EQ(driver.frames, 120);
}

TEST(ScriptPlayerTest, quitAndTheApplicationsEndStopTheRun) {
    RecordingDriver quitting;
    ScriptPlayer first(quitting, std::nullopt);
    // The wait after quit must not run: 0.1 s gives the 6 frames and nothing is added.
    first.play(script("wait 0.1\nquit\nwait 1\n"));
    EXPECT_TRUE(first.isStopped());
    EXPECT_EQ(quitting.frames, 6);

    RecordingDriver ending;
    // The tap takes no frames, so the end comes at frame 10 of the 60 that the wait asks for.
    ending.endAfterFrames = 10;
    ScriptPlayer second(ending, std::nullopt);
    testing_support::LogCapture log;
    second.play(script("tap 2 2\n# the app ends on its own while this waits\nwait 1\ntap 1 1\n"));
    EXPECT_TRUE(second.isStopped());
    EXPECT_EQ(ending.frames, 10);
    EXPECT_EQ(ending.events, (std::vector<std::string>{"down 2 2", "up 2 2", "frames 10"}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"SCRIPT: line 3: the application ended; 2 of 3 commands played"}));

    // Ending with the last command leaves nothing unplayed to report.
    RecordingDriver endingLast;
    // Equal to the 6 frames of the 0.1 s wait, so the application ends just as the script does.
    endingLast.endAfterFrames = 6;
    ScriptPlayer last(endingLast, std::nullopt);
    last.play(script("wait 0.1\n"));
    EXPECT_TRUE(last.isStopped());
    // The capture is shared with the run before, so a size still at 1 means this run logged
    // nothing.
    EXPECT_EQ(log.lines().size(), 1u);

    RecordingDriver endless;
    endless.endAfterFrames = 25;
    ScriptPlayer third(endless, std::nullopt);
    third.runOn();
    EXPECT_EQ(endless.frames, 25) << "without a limit the run lasts until the application ends";
}

// A failed write is counted and the script carries on, unlike a failed 'until' or a tap on a node
// that does not show, which stop the run.
TEST(ScriptPlayerTest, aFileThatCannotBeWrittenIsCountedAndLoggedWithItsLine) {
    testing_support::LogCapture log;
    RecordingDriver driver;
    ScriptPlayer player(driver, std::nullopt);
    player.play(script("shot ok.png\nshot unwritable.png\ntap 1 1\n"));
    EXPECT_EQ(player.getFailures(), 1);
    EXPECT_EQ(log.count("SCRIPT: line 2: cannot write 'unwritable.png'"), 1u);
    EXPECT_EQ(driver.events.back(), "up 1 1") << "the run goes on";
}

TEST(ScriptPlayerTest, untilRunsFramesUntilTheNodeAppearsAndFailsTheRunPastItsLimit) {
    {
        RecordingDriver driver;
        // Half of the 60 frames that the 1 s limit allows, so the wait succeeds and the tap
        // follows.
        driver.titleAfterFrames = 30;
        ScriptPlayer player(driver, std::nullopt);
        player.play(script("until Title 1\ntap 1 1\n"));
        EXPECT_EQ(driver.events, (std::vector<std::string>{"frames 30", "down 1 1", "up 1 1"}));
        EXPECT_EQ(player.getFailures(), 0);
    }
    {
        RecordingDriver driver;
        // The node must be looked for before the first frame is run, or a "frames 1" entry would
        // come first.
        driver.titleAfterFrames = 0;
        ScriptPlayer player(driver, std::nullopt);
        player.play(script("until Title\ntap 1 1\n"));
        EXPECT_EQ(driver.events, (std::vector<std::string>{"down 1 1", "up 1 1"}))
            << "already there: no frame";
    }
    {
        testing_support::LogCapture log;
        RecordingDriver driver;
        // Out of reach on purpose: the run ends at 30 + 60 = 90 frames. It also shows that the
        // limit starts with 'until' itself; counted from the start of the run it would end at 60.
        driver.titleAfterFrames = 120;
        ScriptPlayer player(driver, std::nullopt);
        player.play(script("wait 0.5\nuntil Title 1\ntap 1 1\n"));
        EXPECT_EQ(driver.events, (std::vector<std::string>{"frames 90"})) << "stopped at its limit, no tap";
        EXPECT_EQ(player.getFailures(), 1);
        EXPECT_TRUE(player.isStopped());
        EXPECT_EQ(log.count("SCRIPT: line 2: no node 'Title' appeared within 1 s"), 1u);
    }
}

TEST(ScriptPlayerTest, tappingANodeThatDoesNotShowFailsTheRunWithOneLine) {
    testing_support::LogCapture log;
    RecordingDriver driver;
    ScriptPlayer player(driver, std::nullopt);
    player.play(script("tap @Missing\ntap 1 1\n"));
    // The empty list also rules out frames: the node is looked up at once, without waiting. A
    // script that needs to wait for a node has to use 'until' first.
    EXPECT_TRUE(driver.events.empty()) << "no touch, and the run stopped";
    EXPECT_EQ(player.getFailures(), 1);
    EXPECT_TRUE(player.isStopped());
    EXPECT_EQ(log.count("SCRIPT: line 1: no visible node 'Missing' to tap"), 1u);
}

}  // namespace

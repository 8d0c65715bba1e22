// The engine's one start-up path: services up in order and down again, one run at a time, the headless clock.
#include "engine/app/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/Director.h"
#include "engine/app/FrameClock.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visible.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/KeyboardDelegate.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Starts the engine through Runtime::start() with a small design size and a temporary directory,
// drives it frame by frame and stops it by destroying the returned pointer. The director, settings
// store, audio engine and file paths are shared by the whole process, so the tests check both what
// a run sets up and what it leaves behind. A second start succeeds only after the first runtime is
// gone, which is why some tests keep a run in its own block. The last test drives the virtual
// clock alone, without a runtime.
ApplicationInfo smallScreen() {
    ApplicationInfo info;
    info.name = "runtime-test";
    info.designSize = {320, 480};
    return info;
}

// Keeps what a run writes, such as its settings database, inside the test's own directory. Options
// not set here keep their defaults, among them a draw interval of 1.
RuntimeOptions headlessIn(const testing_support::TemporaryDirectory& dir) {
    RuntimeOptions options;
    options.mode = RunMode::Headless;
    options.writablePath = dir.path();
    options.searchPaths = {dir.file("resources")};
    return options;
}

TEST(Runtime, startsEveryServiceBeforeTheFirstFrameAndStopsThemAll) {
    testing_support::TemporaryDirectory dir;
    // The null first argument means a run without an application object; the test gives the
    // director its scene itself.
    std::unique_ptr<Runtime> runtime = Runtime::start(nullptr, smallScreen(), headlessIn(dir));
    ASSERT_NE(runtime, nullptr);
    // Files, store, audio and window are there before anything asks for them.
    EXPECT_EQ(FileUtils::writablePath(), dir.path());
    EXPECT_EQ(FileUtils::searchPaths(), std::vector<std::string>{dir.file("resources")});
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("settings.sqlite")));
    EXPECT_TRUE(AudioEngine::shared().isDeviceOpen());
    ASSERT_NE(runtime->window(), nullptr);
    EXPECT_EQ(runtime->window()->pixelSize(), Size(320, 480));
    EXPECT_EQ(visibleSize(), Size(320, 480)) << "the one visible size is the application's design size";
    // Written just before the shutdown and read back from the file afterwards, which shows that
    // closing the store loses nothing.
    SettingsStore::shared().setInteger("written", 7);
    Director::instance().runWithScene(Scene::create());

    // Destroying the runtime is the shutdown. The director can still be asked afterwards, but
    // holds neither window nor scene.
    runtime.reset();
    EXPECT_EQ(Director::instance().getWindow(), nullptr);
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
    EXPECT_EQ(HttpClient::sharedPendingCount(), 0u);
    // The store was closed with its write in the file.
    EXPECT_EQ(SettingsStore::open(dir.file("settings.sqlite"))->getInteger("written"), 7);
    // These are static settings for the whole process, so they are cleared to keep this
    // directory's paths from reaching later tests.
    FileUtils::setWritablePath("");
    FileUtils::setSearchPaths({});
}

TEST(Runtime, runsOneAtATimeAndNeedsADesignSize) {
    testing_support::TemporaryDirectory dir;
    testing_support::LogCapture log;
    ApplicationInfo sizeless = smallScreen();
    sizeless.designSize = {};
    // A refused start returns null and does not count as a running engine: the next start, with a
    // proper size, succeeds.
    EXPECT_EQ(Runtime::start(nullptr, sizeless, headlessIn(dir)), nullptr);
    EXPECT_EQ(log.count("APP: cannot start without a design size (got 0x0)"), 1u);

    std::unique_ptr<Runtime> first = Runtime::start(nullptr, smallScreen(), headlessIn(dir));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Runtime::start(nullptr, smallScreen(), headlessIn(dir)), nullptr);
    EXPECT_EQ(log.count("APP: the engine is already running: one run at a time"), 1u);
    first.reset();
    // The runtime returned here is a temporary, so this run is stopped again at the end of the
    // statement.
    EXPECT_NE(Runtime::start(nullptr, smallScreen(), headlessIn(dir)), nullptr) << "free again once stopped";
}

TEST(Runtime, headlessFramesAdvanceByTheVirtualStepUntilTheDirectorEnds) {
    testing_support::TemporaryDirectory dir;
    RuntimeOptions options = headlessIn(dir);
    // 0.25 has an exact binary form, so the frame time can be compared below without a tolerance.
    options.frameSeconds = 0.25;
    std::unique_ptr<Runtime> runtime = Runtime::start(nullptr, smallScreen(), options);
    ASSERT_NE(runtime, nullptr);
    const uint64_t drawn = Director::instance().getDrawnFrames();
    EXPECT_EQ(runtime->frame(), 0.25);
    EXPECT_EQ(Director::instance().getDrawnFrames(), drawn + 1);
    EXPECT_FALSE(runtime->isEnding());
    // end() only marks the run as ending. The runtime still exists, and run() finds the mark and
    // returns without looping.
    Director::instance().end();
    EXPECT_TRUE(runtime->isEnding());
    runtime->run();  // returns at once: the director has ended
}

TEST(Runtime, aHeadlessRunDrawsOneFrameInItsDrawIntervalAndTheNextRunEveryFrameAgain) {
    testing_support::TemporaryDirectory dir;
    RuntimeOptions options = headlessIn(dir);
    options.drawInterval = 3;
    {
        std::unique_ptr<Runtime> runtime = Runtime::start(nullptr, smallScreen(), options);
        ASSERT_NE(runtime, nullptr);
        const uint64_t drawn = Director::instance().getDrawnFrames();
        // Six frames at an interval of 3 draw two.
        for (int i = 0; i < 6; ++i) runtime->frame();
        EXPECT_EQ(Director::instance().getDrawnFrames(), drawn + 2);
    }
    // Started without a draw interval of its own. The director is the same object as before, so
    // the 3 of the first run would show here if it were carried over.
    std::unique_ptr<Runtime> next = Runtime::start(nullptr, smallScreen(), headlessIn(dir));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Director::instance().getDrawInterval(), 1);
}

TEST(Runtime, endsAfterTheFirstFramePresentedWithTheNamedNodeVisible) {
    testing_support::TemporaryDirectory dir;
    RuntimeOptions options = headlessIn(dir);
    // The run is to end by itself once a node of this name has been on screen. All three
    // conditions are tried in turn: the name, visible parents and a presented frame.
    options.endOnceShown = "target";
    std::unique_ptr<Runtime> runtime = Runtime::start(nullptr, smallScreen(), options);
    ASSERT_NE(runtime, nullptr);
    RefPtr<Scene> scene = Scene::create();
    Node* parent = scene->addChild(Node::create());
    // Drawn, so that the frames showing it differ from those without it and are presented.
    Node* target = parent->addChild(ColorLayer::create({255, 0, 0, 255}, 10, 10));
    Director::instance().runWithScene(scene);
    runtime->frame();
    EXPECT_FALSE(runtime->isEnding()) << "no node of that name yet";
    target->setName("target");
    parent->setVisible(false);
    runtime->frame();
    EXPECT_FALSE(runtime->isEnding()) << "named, but under a hidden parent: not on screen";
    // The previous frame was drawn, so at an interval of 2 the next one is skipped and the one
    // after it is drawn.
    Director::instance().setDrawInterval(2);
    parent->setVisible(true);
    runtime->frame();
    EXPECT_FALSE(runtime->isEnding()) << "visible, but this frame was not presented";
    // Capturing starts only now, so the single line counted belongs to the frame that ends the
    // run.
    testing_support::LogCapture log;
    runtime->frame();
    EXPECT_TRUE(runtime->isEnding());
    EXPECT_EQ(log.count("'target' presented"), 1u);
}

// What one run leaves registered or queued does not reach the next one in the same process.
TEST(Runtime, aSecondRunStartsWithoutTheDelegatesAndTasksOfTheFirst) {
    struct CountingDelegate : KeyboardDelegate {
        void keyboardWillShow(const KeyboardInfo&) override { ++shows; }
        int shows = 0;
    };
    testing_support::TemporaryDirectory dir;
    // Declared outside the block so that it is still alive when the second run starts; its
    // registration has to be gone although the object is not.
    CountingDelegate outlivesTheRun;
    int staleTasksRun = 0;
    {
        std::unique_ptr<Runtime> runtime = Runtime::start(nullptr, smallScreen(), headlessIn(dir));
        ASSERT_NE(runtime, nullptr);
        outlivesTheRun.registerKeyboardDelegate();
        ASSERT_TRUE(outlivesTheRun.isKeyboardDelegateRegistered());
        // One task goes into each of the two queues. No frame runs before the block ends, so both
        // are still waiting when the first run stops.
        Director::instance().frameStartTasks().post([&staleTasksRun] { ++staleTasksRun; });
        Director::instance().getScheduler().mainThreadQueue().post([&staleTasksRun] { ++staleTasksRun; });
    }
    std::unique_ptr<Runtime> next = Runtime::start(nullptr, smallScreen(), headlessIn(dir));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(outlivesTheRun.isKeyboardDelegateRegistered());
    KeyboardDelegate::notifyWillShow({});
    EXPECT_EQ(outlivesTheRun.shows, 0);
    // A frame gives anything left in the queues its chance to run; without it the zero below would
    // prove nothing.
    next->frame();
    EXPECT_EQ(staleTasksRun, 0);
}

TEST(VirtualClock, keepsPaceWithRealTimeOnlyWhileAskedTo) {
    bool inFlight = false;
    // The clock takes a fixed step and a question it can ask about pending work. The captured flag
    // lets the test change the answer between frames.
    VirtualClock clock(0.2, [&inFlight] { return inFlight; });
    for (int i = 0; i < 3; ++i) {
        // The step returned is 0.2 whether or not the clock waits; pacing changes only how long a
        // frame takes in real time.
        EXPECT_EQ(clock.beginFrame(), 0.2);
        clock.endFrame();
    }
    EXPECT_EQ(clock.pacedFrames(), 0) << "no request: as fast as frames draw";
    inFlight = true;
    // A frame that takes no real time waits until its 0.2 s have passed.
    clock.beginFrame();
    // This is where the waiting takes place, so the test itself lasts about 0.2 s. The earlier
    // three frames did not wait and are not in the count.
    clock.endFrame();
    EXPECT_EQ(clock.pacedFrames(), 1);
}

}  // namespace
}  // namespace engine

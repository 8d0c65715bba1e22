// The director: scene replacement and release, stopped animation, draw callbacks, lifecycle, the real-time
// loop.
#include "engine/app/Director.h"

#include <gtest/gtest.h>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"
#include "engine/app/Application.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visible.h"
#include "engine/testing/Harness.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// A scene that logs its enter, exit and destruction.
class TracedScene : public Scene {
public:
    // The log is held by reference and written to once more by the destructor, so the vector has
    // to outlive the last reference to the scene. The tests declare it before the harness for that
    // reason.
    TracedScene(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~TracedScene() override { log_.push_back(name_ + " destroyed"); }

protected:
    void onEnter() override { log_.push_back(name_ + " entered"); }
    void onExit() override { log_.push_back(name_ + " exited"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(Director, replaceSceneSwapsAtTheNextFrameAndReleasesTheOldScene) {
    std::vector<std::string> log;  // outlives the harness, whose shutdown ends the last scene
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Director& director = harness.director();
    // The test keeps no reference of its own: the temporary ends with this statement and leaves
    // the director as the holder. Both the "destroyed" entries and the final reference count of 1
    // depend on that.
    director.runWithScene(makeRef<TracedScene>(log, "first"));
    EXPECT_EQ(log, (std::vector<std::string>{"first entered"}));

    // The request is only noted here. Nothing enters or exits until the next step, which leaves
    // time for a later request to displace this one.
    director.replaceScene(makeRef<TracedScene>(log, "second"));
    director.replaceScene(makeRef<TracedScene>(log, "third"));  // the last request wins
    EXPECT_EQ(log.size(), 2u);  // "second" was released unstarted; "first" still runs
    EXPECT_EQ(log.back(), "second destroyed");
    harness.step();
    // The old scene exits and is destroyed before the new one enters, so the two are not active
    // side by side.
    EXPECT_EQ(log, (std::vector<std::string>{"first entered", "second destroyed", "first exited",
                                             "first destroyed", "third entered"}));
    EXPECT_EQ(director.getRunningScene()->referenceCount(), 1u);
}

// The closure that asks for the replacement belongs to the scene being replaced. Releasing the
// scene inside replaceScene() would destroy the closure while it is still running, so the swap has
// to wait.
TEST(Director, aSceneReplacedFromItsOwnCallbackSurvivesUntilTheCallbackReturns) {
    std::vector<std::string> log;
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<TracedScene> first = makeRef<TracedScene>(log, "first");
    harness.director().runWithScene(first);
    first->scheduleOnce([&] { harness.director().replaceScene(makeRef<TracedScene>(log, "next")); }, 0, "go");
    // Drops the test's own reference. Otherwise "first destroyed" would not appear in the log, as
    // the scene would live on until the end of the test.
    first.reset();
    // Two steps leave room for both halves: the scheduled callback with interval 0 has to fire,
    // and the swap it asked for follows at a frame start.
    harness.step(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first entered", "first exited", "first destroyed", "next entered"}));
}

TEST(Director, stoppedAnimationFreezesActionsCallbacksAndDrawingUntilStarted) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Director& director = harness.director();
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Node> mover = Node::create();
    scene->addChild(mover);
    director.runWithScene(scene);
    int calls = 0;
    mover->runAction(MoveBy::create(1.0f, {60, 0}));
    scene->schedule([&](float) { ++calls; }, 0, "count");

    // 30 steps are half of the one-second move, at 1/60 s a step: x is 60 * 0.5 = 30, and a
    // callback with interval 0 has run once per step.
    harness.step(30);
    EXPECT_NEAR(mover->getPositionX(), 30, 1e-3);
    EXPECT_EQ(calls, 30);
    const uint64_t drawn = director.getDrawnFrames();

    harness.background();  // minimising stops the animation when no application handles it
    EXPECT_FALSE(director.isAnimating());
    // 120 steps would be two seconds, more than enough to finish the move if any time still
    // reached the action.
    harness.step(120);
    EXPECT_NEAR(mover->getPositionX(), 30, 1e-3);
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(director.getDrawnFrames(), drawn);

    harness.foreground();
    // The move goes on from where it stood: the remaining half second brings x from 30 to 60 and
    // the calls from 30 to 60. The time spent stopped is not caught up.
    harness.step(30);
    EXPECT_NEAR(mover->getPositionX(), 60, 1e-3);
    EXPECT_EQ(calls, 60);
}

TEST(Director, aDrawIntervalDrawsOneFrameInNTicksEveryFrameAndDrawsAtOnceForAnAfterDrawCallback) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Director& director = harness.director();
    RefPtr<Scene> scene = Scene::create();
    director.runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0, "count");
    director.setDrawInterval(4);
    const uint64_t drawn = director.getDrawnFrames();
    // With an interval of 4, eight steps draw two frames, while the scheduler still ticks on all
    // eight.
    harness.step(8);
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(director.getDrawnFrames(), drawn + 2);

    // A callback waiting for a drawn frame gets the very next one, and the count starts again there.
    std::vector<uint64_t> ranAfterFrame;
    // The last step drew a frame, so without a waiting callback the next drawing would be four
    // steps away. The callback reads the counter after its own frame has been counted, hence drawn
    // + 3.
    director.runAfterNextDraw([&] { ranAfterFrame.push_back(director.getDrawnFrames()); });
    harness.step(1);
    EXPECT_EQ(ranAfterFrame, (std::vector<uint64_t>{drawn + 3}));
    // Three steps stay undrawn because the count began again at the forced frame; the fourth,
    // below, draws.
    harness.step(3);
    EXPECT_EQ(director.getDrawnFrames(), drawn + 3);
    harness.step(1);
    EXPECT_EQ(director.getDrawnFrames(), drawn + 4);

    // Pictures of the scene draw on their own: a layer added since the last drawn frame is in them.
    scene->addChild(ColorLayer::create({200, 10, 20, 255}));
    // This step is the first after a drawn frame and draws nothing, so the red pixel below can
    // only come from the screenshot's own rendering.
    harness.step(1);
    EXPECT_EQ(director.getDrawnFrames(), drawn + 4);
    EXPECT_EQ(Harness::pixelAt(harness.screenshot(), {5, 5}), Color4B(200, 10, 20, 255));

    testing_support::LogCapture log;
    // An interval of 0 is refused with one log line, and the earlier value of 4 stays in force.
    director.setDrawInterval(0);
    EXPECT_EQ(log.count("DIRECTOR: ignoring draw interval 0 (one frame in at least 1)"), 1u);
    EXPECT_EQ(director.getDrawInterval(), 4);
}

TEST(Director, afterDrawCallbacksRunOnceAfterTheNextDrawnFrame) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Director& director = harness.director();
    director.runWithScene(Scene::create());
    std::vector<uint64_t> ranAfterFrame;
    // The callback registers another one while it runs. That one has to wait for the following
    // frame: if it ran in the same round, the result would be {1, 1} instead of {1, 2}.
    director.runAfterNextDraw([&] {
        ranAfterFrame.push_back(director.getDrawnFrames());
        director.runAfterNextDraw([&] { ranAfterFrame.push_back(director.getDrawnFrames()); });
    });
    // Stopped before any step, so no frame is drawn and the callback keeps waiting instead of
    // being dropped.
    director.stopAnimation();
    harness.step(3);
    EXPECT_TRUE(ranAfterFrame.empty());
    director.startAnimation();
    // Three frames are drawn but only two entries appear, since a callback is used up by the frame
    // it ran after.
    harness.step(3);
    EXPECT_EQ(ranAfterFrame, (std::vector<uint64_t>{1, 2}));
}

TEST(Director, designResolutionSetsTheVisibleSize) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    // The scene is created after this call and takes its content size from the new resolution.
    harness.director().setDesignResolution({1242, 2208});
    EXPECT_EQ(visibleSize(), Size(1242, 2208));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1242, 2208));
    harness.director().setDesignResolution({0, 100});  // refused
    EXPECT_EQ(harness.director().getDesignResolution(), Size(1242, 2208));
}

// Notes the life cycle calls it receives, in order, and can end the director by itself after a set
// time.
class RecordingApplication : public Application {
public:
    std::vector<std::string> calls;
    // At 0 no ending is scheduled, and whoever drives the frames decides when to stop.
    int framesBeforeEnd = 0;

    ApplicationInfo getInfo() const override {
        ApplicationInfo info;
        info.name = "recording";
        info.designSize = {640, 960};
        return info;
    }
    SurfaceAttributes initSurfaceAttributes() override {
        calls.push_back("attributes");
        return {};
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launched");
        Director& director = Director::instance();
        RefPtr<Scene> scene = Scene::create();
        director.runWithScene(scene);
        if (framesBeforeEnd > 0) {
            // Converts frames to seconds at 60 per second: 3 frames give a delay of 0.05 s. The
            // action runs on the scene, so it needs the director to keep ticking.
            scene->runAction(Sequence::create(DelayTime::create(static_cast<float>(framesBeforeEnd) / 60.0f),
                                              CallFunc::create([&director] { director.end(); })));
        }
        return true;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        // An application that handles this call has to stop the animation itself; the director's
        // default applies when there is none.
        Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::instance().startAnimation();
    }
};

TEST(Application, getsItsCallsInOrderThroughTheHarness) {
    // Constructing the application makes it the current instance. It is declared before the
    // harness, which is given its address, and so outlives it.
    RecordingApplication app;
    EXPECT_EQ(Application::getInstance(), &app);
    HarnessOptions options;
    options.application = &app;
    Harness harness(options);
    ASSERT_TRUE(harness.isReady());
    harness.step();
    harness.background();
    harness.background();  // already in the background: no second call
    harness.foreground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attributes", "launched", "background", "foreground"}));
}

TEST(Application, runLoopsInRealTimeUntilTheDirectorEnds) {
    RecordingApplication app;
    app.framesBeforeEnd = 3;
    RuntimeOptions options;
    options.mode = RunMode::Headless;
    // run() blocks until the scene's own action ends the director, then returns 0. Without
    // framesBeforeEnd nothing here would end the loop.
    EXPECT_EQ(app.run(options), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attributes", "launched"}));
    EXPECT_EQ(Director::instance().getWindow(), nullptr);  // shut down after the loop
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
}

}  // namespace
}  // namespace engine

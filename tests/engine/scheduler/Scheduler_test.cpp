// Per-frame updates, keyed once and repeating callbacks, pause/resume and the main-thread queue.
#include <gtest/gtest.h>

#include <thread>

#include "../scene/RunningTree.h"
#include "engine/scene/Node.h"

namespace {

using engine::makeRef;
using engine::Node;
using engine::RefPtr;
using testing_support::kFrame;
using testing_support::RunningTree;

// These tests fix when a node's callbacks and updates run as the scheduler is stepped by hand.
// Time is virtual: each step is a frame of 1/60 s unless a test says otherwise, so delays can be
// counted in whole frames. Nodes receive calls while they are in the running scene and not paused,
// and many cases change that from inside a callback, by removing a node, scheduling more work or
// replacing the scene. The counting node here reports its destruction through an int owned by the
// test, which shows when a node is really freed.
struct Counted : Node {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

// Keeps the number of updates and the last time step, so a test can tell how many frames reached
// the node.
struct Updating : Node {
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0;
};

// The node is in the running scene before a test body starts, so a callback scheduled on it begins
// counting with the next step.
class Callbacks : public ::testing::Test {
protected:
    Callbacks() { tree.scene->addChild(node); }
    RunningTree tree;
    RefPtr<Node> node = Node::create();
};

TEST_F(Callbacks, aOnceCallbackFiresOnTheFrameItsDelayIsReachedAndOnlyThen) {
    int calls = 0;
    // The delay lies between two frames: 19 frames fall short of 0.33 s and the 20th passes it, so
    // the callback fires on the first frame at or after its time.
    node->scheduleOnce([&] { ++calls; }, 0.33f, "k");
    tree.step(19);  // 19 frames = 0.3167 s
    EXPECT_EQ(calls, 0);
    tree.step();  // 20 frames = 0.3333 s
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isScheduled("k"));
    tree.step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Callbacks, aZeroDelayRunsOnTheNextFrameNotAtOnce) {
    int calls = 0;
    node->scheduleOnce([&] { ++calls; }, 0, "removeself");
    EXPECT_EQ(calls, 0);
    tree.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Callbacks, reschedulingAKeyReplacesTheCallbackAndRestartsItsTime) {
    std::vector<std::string> fired;
    node->scheduleOnce([&] { fired.push_back("first"); }, 0.5f, "k");
    tree.step(10);
    node->scheduleOnce([&] { fired.push_back("second"); }, 0.5f, "k");
    // By now 39 frames, 0.65 s, have gone by since the first call, so the old callback would have
    // fired. The new one has had 29 frames, 0.483 s, and needs one more to reach 0.5 s.
    tree.step(29);
    EXPECT_TRUE(fired.empty());
    tree.step();
    EXPECT_EQ(fired, (std::vector<std::string>{"second"}));
    tree.step(60);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Callbacks, unschedulingCancelsOneKeyOrAll) {
    int a = 0, b = 0, c = 0;
    node->scheduleOnce([&] { ++a; }, 0.1f, "a");
    // An interval of 0 means once per frame, hence 10 calls in 10 steps.
    node->schedule([&](float) { ++b; }, 0, "b");
    node->scheduleOnce([&] { ++c; }, 0.1f, "c");
    node->unschedule("a");
    // Cancelling a key that was never scheduled does nothing and leaves the others in place.
    node->unschedule("missing");
    tree.step(10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(c, 1);
    node->unscheduleAll();
    tree.step(10);
    EXPECT_EQ(b, 10);
}

TEST_F(Callbacks, aRepeatingCallbackFiresEachIntervalWithTheTimeSinceItsLastCall) {
    std::vector<float> calls;
    node->schedule([&](float since) { calls.push_back(since); }, 0.25f, "tick");
    tree.step(60, kFrame);
    ASSERT_EQ(calls.size(), 4u);
    // Calls land on whole frames, so the reported time may differ from the interval by up to one
    // frame.
    for (float since : calls) EXPECT_NEAR(since, 0.25f, kFrame);
}

TEST_F(Callbacks, aCallbackOfARemovedNodeNeverRunsAndWaitsIfTheNodeComesBack) {
    int calls = 0;
    node->scheduleOnce([&] { ++calls; }, 0.1f, "k");
    tree.step(2);
    // Two of the six frames needed for 0.1 s are used up here. The 60 steps off the tree add
    // nothing, and four more after the return complete the delay.
    node->removeFromParent();
    tree.step(60);
    EXPECT_EQ(calls, 0);
    tree.scene->addChild(node);
    tree.step(4);  // 2 + 4 frames = 0.1 s on the tree
    EXPECT_EQ(calls, 1);
}

TEST_F(Callbacks, aDestroyedNodesCallbacksDieWithIt) {
    int deaths = 0, calls = 0;
    RefPtr<Counted> doomed = makeRef<Counted>(&deaths);
    tree.scene->addChild(doomed);
    doomed->scheduleOnce([&] { ++calls; }, 0.1f, "k");
    doomed->scheduleUpdate();
    doomed->removeFromParent();
    doomed.reset();
    // The count is checked before any step: pending callbacks and a scheduled update do not keep a
    // node alive.
    EXPECT_EQ(deaths, 1);
    tree.step(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(Callbacks, aCallbackMayRemoveItsOwnNodeWhichIsFreedWhenTheFrameEnds) {
    int deaths = 0, laterCalls = 0, ownLater = 0;
    RefPtr<Counted> self = makeRef<Counted>(&deaths);
    tree.scene->addChild(self);
    Counted* raw = self.get();
    self.reset();  // the scene holds the only count
    // The lambda captures the raw pointer on purpose of the count: a RefPtr stored in it would
    // hold the node, and the scene would no longer be the last owner.
    raw->scheduleOnce(
        [raw, &deaths] {
            raw->removeFromParent();
            EXPECT_EQ(deaths, 0);  // still alive until the frame ends
            raw->setPosition(1, 1);
        },
        0, "remove");
    // Due on the same frame as the removal, on the same node, so it shows that leaving the tree
    // also cuts off callbacks that were already due.
    raw->schedule([&](float) { ++ownLater; }, 0, "z-later");
    node->schedule([&](float) { ++laterCalls; }, 0, "other");
    tree.step();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ownLater, 0);  // the rest of its callbacks do not run once it left
    EXPECT_EQ(laterCalls, 1);
}

TEST_F(Callbacks, aCallbackThatRemovesAnotherNodeStopsThatNodesDueCallbacks) {
    RefPtr<Node> other = Node::create();
    tree.scene->addChild(other);
    int otherCalls = 0;
    // Both callbacks are due on the same frame, and the expected zero relies on this one running
    // before the other node's.
    node->scheduleOnce([&] { other->removeFromParent(); }, 0, "remove");
    other->scheduleOnce([&] { ++otherCalls; }, 0, "due");
    tree.step(3);
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(Callbacks, callbacksAddedDuringAFrameWaitForTheNextOne) {
    std::vector<std::string> order;
    RefPtr<Node> other = Node::create();
    tree.scene->addChild(other);
    node->scheduleOnce(
        [&] {
            order.push_back("first");
            node->scheduleOnce([&] { order.push_back("own follow-up"); }, 0, "follow");
            other->scheduleOnce([&] { order.push_back("other's"); }, 0, "late");
        },
        0, "k");
    tree.step();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    tree.step();
    // Both late callbacks have run, on the caller's own node and on another one. Their order
    // relative to each other is left open by checking just the count.
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(Callbacks, aRepeatingCallbackCanUnscheduleItself) {
    int calls = 0;
    node->schedule(
        [&](float) {
            // The callback removes its own entry while it is being run, so the scheduler must cope
            // with that entry going away in the middle of the call.
            if (++calls == 3) node->unschedule("self");
        },
        0, "self");
    tree.step(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(Callbacks, aCallbackMayReplaceTheRunningScene) {
    int oldSceneCalls = 0, newSceneCalls = 0;
    RefPtr<engine::Scene> next = engine::Scene::create();
    RefPtr<Node> onNext = Node::create();
    next->addChild(onNext);
    // Scheduled while this scene is not running yet. It starts on the frame after the replacement,
    // not in the rest of the frame that brought the scene in.
    onNext->schedule([&](float) { ++newSceneCalls; }, 0, "n");
    RefPtr<Node> sibling = Node::create();
    tree.scene->addChild(sibling);
    node->scheduleOnce([&] { tree.replaceScene(next); }, 0, "replace");
    sibling->scheduleOnce([&] { ++oldSceneCalls; }, 0, "late");
    tree.step();
    EXPECT_EQ(oldSceneCalls, 0);
    EXPECT_EQ(newSceneCalls, 0);
    tree.step();
    EXPECT_EQ(newSceneCalls, 1);
}

TEST(SchedulerUpdate, updateRunsEveryFrameWithDtWhileScheduled) {
    RunningTree tree;
    RefPtr<Updating> node = makeRef<Updating>();
    // Asking for updates outside the running tree is remembered and takes effect once the node is
    // added.
    node->scheduleUpdate();
    tree.step(2);
    EXPECT_EQ(node->updates, 0);  // not in the running tree yet
    tree.scene->addChild(node);
    tree.step(3);
    EXPECT_EQ(node->updates, 3);
    EXPECT_FLOAT_EQ(node->lastDt, kFrame);
    node->unscheduleUpdate();
    tree.step(3);
    EXPECT_EQ(node->updates, 3);
}

TEST(SchedulerPause, aPausedNodeGetsNothingAndItsTimeStandsStill) {
    RunningTree tree;
    RefPtr<Updating> node = makeRef<Updating>();
    tree.scene->addChild(node);
    int calls = 0;
    node->scheduleUpdate();
    node->scheduleOnce([&] { ++calls; }, 0.5f, "k");
    tree.step(10);
    node->pause();
    tree.step(100);
    EXPECT_EQ(node->updates, 10);
    EXPECT_EQ(calls, 0);

    // Pausing outlasts leaving and re-entering the tree.
    node->removeFromParent();
    tree.scene->addChild(node);
    tree.step(5);
    EXPECT_TRUE(node->isPaused());
    EXPECT_EQ(node->updates, 10);

    node->resume();
    // The 10 frames before the pause count, the 105 paused ones do not. 10 + 19 = 29 frames is
    // still short of 0.5 s, and the next step makes 30.
    tree.step(19);
    EXPECT_EQ(calls, 0);
    tree.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->updates, 30);
}

TEST(SchedulerQueue, tasksPostedFromAnotherThreadRunAtTheStartOfTheNextFrame) {
    RunningTree tree;
    RefPtr<Updating> node = makeRef<Updating>();
    tree.scene->addChild(node);
    node->scheduleUpdate();
    // -1 marks that the task has not run. A result of 0 then proves that it ran before the node's
    // first update in that frame.
    int updatesSeenByTask = -1;
    std::thread worker(
        [&] { tree.scheduler.mainThreadQueue().post([&] { updatesSeenByTask = node->updates; }); });
    // Joining first makes sure the task is queued before the step, and that the posting thread is
    // done before the test goes on.
    worker.join();
    EXPECT_EQ(updatesSeenByTask, -1);
    tree.step();
    EXPECT_EQ(updatesSeenByTask, 0);
    EXPECT_EQ(tree.scheduler.tickCount(), 1u);
}

}  // namespace

// Actions under virtual time: exact end frames, sequences carrying time, removal, repeats, easing, stopping.
#include <gtest/gtest.h>

#include <functional>

#include "../scene/RunningTree.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBack.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;
using testing_support::RunningTree;

// The destructor adds one to a counter owned by the test, which shows when the last reference has
// gone. The test has to keep that int alive longer than the node.
struct Counted : Node {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

class Actions : public ::testing::Test {
protected:
    // The node is put into the running scene before the test body starts, because an action only
    // advances on a node that is in the tree. The fixture also keeps its own reference, so
    // removing the node from its parent does not free it.
    Actions() { tree.scene->addChild(node); }
    RunningTree tree;
    RefPtr<Node> node = Node::create();
};

TEST_F(Actions, aThirdOfASecondMoveEndsOnItsFrameAndTheFollowingCallFiresOnThatSameFrame) {
    int calledOnFrame = 0;
    // The frame number is declared outside the loop because the callback captures it by reference
    // and reads the value of the frame in which it fires.
    int frame = 0;
    node->runAction(
        Sequence::create(MoveTo::create(0.33f, {100, 0}), CallFunc::create([&] { calledOnFrame = frame; })));
    // 19 frames of 1/60 s make 0.3167 s, just short of 0.33 s, so the move must still be under way
    // and the call must not have fired.
    for (frame = 1; frame <= 19; ++frame) tree.step();
    EXPECT_LT(node->getPositionX(), 100);
    EXPECT_EQ(calledOnFrame, 0);
    tree.step();  // frame 20: 0.3333 s >= 0.33 s
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(calledOnFrame, 20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, timedActionsInterpolateFromTheStateAtTheirStart) {
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> make;
        std::function<float(const Node&)> read;
        float start, quarter, end;
    };
    // The values follow from a one-second action read after 0.25 s. MoveTo goes from 10 to 110, so
    // a quarter gives 10 + 100/4 = 35. RotateBy gives 90 - 180/4 = 45, FadeTo gives 200 - 100/4 =
    // 175 and FadeIn gives 55 + 200/4 = 105.
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(1, {110, 0});
         },
         [](const Node& n) { return n.getPositionX(); }, 10, 35, 110},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {100, 0});
         },
         [](const Node& n) { return n.getPositionX(); }, 10, 35, 110},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, [](const Node& n) { return n.getScaleY(); }, 1,
         1.5f, 3},
        {"RotateBy", [] { return RotateBy::create(1, -180); }, [](const Node& n) { return n.getRotation(); },
         90, 45, -90},
        {"FadeTo", [] { return FadeTo::create(1, 100); }, [](const Node& n) { return float(n.getOpacity()); },
         200, 175, 100},
        {"FadeOut", [] { return FadeOut::create(1); }, [](const Node& n) { return float(n.getOpacity()); },
         200, 150, 0},
        {"FadeIn", [] { return FadeIn::create(1); }, [](const Node& n) { return float(n.getOpacity()); }, 55,
         105, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> target = Node::create();
        target->setPosition(10, 0);
        target->setRotation(90);
        // Converting one side to std::string makes this compare text and not pointers. FadeIn
        // starts from 55 and the others from 200, so a fade that jumped to 0 or 255 before
        // interpolating would miss its quarter value.
        target->setOpacity(c.name == std::string("FadeIn") ? 55 : 200);
        tree.scene->addChild(target);
        target->runAction(c.make());
        // Starting an action must leave the node as it was, since the first change belongs to the
        // first step.
        EXPECT_FLOAT_EQ(c.read(*target), c.start);
        tree.step(1, 0.25f);
        EXPECT_FLOAT_EQ(c.read(*target), c.quarter);
        // Steps of 0.25 s are exact in binary, so four of them add up to exactly 1 s and the
        // action is finished with no rounding remainder.
        tree.step(3, 0.25f);
        EXPECT_FLOAT_EQ(c.read(*target), c.end);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, aSequenceEndingInRemoveSelfFreesTheNodeAndRunsNothingAfterIt) {
    int deaths = 0, after = 0;
    RefPtr<Counted> doomed = makeRef<Counted>(&deaths);
    tree.scene->addChild(doomed);
    doomed->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    // From here on the tree holds the node, so RemoveSelf drops the last reference and the
    // destructor runs inside that step.
    doomed.reset();
    tree.step(5);
    EXPECT_EQ(deaths, 0);
    tree.step();  // 6 frames = 0.1 s
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(after, 0);
    // The one child left is the fixture's own node.
    EXPECT_EQ(tree.scene->getChildrenCount(), 1u);
}

TEST_F(Actions, theTimeAFinishedActionLeavesOverGoesToTheNextInTheSameFrame) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10})));
    // The first move uses 0.5 s of the 0.75 s frame. The other 0.25 s is half of the second move,
    // hence y = 5. If the remainder were lost at the change of action, y would still be 0.
    tree.step(1, 0.75f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 5));
}

TEST_F(Actions, aSpawnEndsWithItsLongestActionAndPassesItsLeftOverTimeOn) {
    int callFrame = 0, frame = 0;
    // The move is over at 0.1 s but the fade runs until 0.2 s, so the call has to wait for the
    // fade: 0.2 s is 12 frames of 1/60 s. Both results must hold at that point, the finished move
    // as well as the full fade.
    node->runAction(Sequence::create(Spawn::create(MoveBy::create(0.1f, {10, 0}), FadeOut::create(0.2f)),
                                     CallFunc::create([&] { callFrame = frame; })));
    for (frame = 1; frame <= 12; ++frame) tree.step();
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(callFrame, 12);  // 0.2 s
}

TEST_F(Actions, repeatForeverRestartsEachRoundAndCatchesUpOnLongFrames) {
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))));
    tree.step(4, 0.25f);
    EXPECT_EQ(rounds, 4);
    // One frame of 0.5 s holds two rounds of 0.25 s, so the counter goes from 4 to 6. Restarting
    // just once per frame would give 5.
    tree.step(1, 0.5f);
    EXPECT_EQ(rounds, 6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, aRepeatedInstantActionRunsOncePerFrame) {
    int calls = 0;
    // The repeated action takes no time, so a loop that went on until the frame's time was used up
    // would not end. One round per frame is the rule that stops it.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    tree.step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, stoppingAllActionsFromInsideASequenceEndsItThere) {
    int after = 0;
    // The returned reference keeps the move alive after the node has dropped it, so its cleared
    // target can still be read at the end.
    RefPtr<Action> other = node->runAction(MoveBy::create(1, {100, 0}));
    // The first call stops the very sequence that is running it. The sequence must notice this
    // when the call returns and not go on to its second call.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })));
    tree.step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getTarget(), nullptr);
}

TEST_F(Actions, actionsAreFoundAndStoppedByTag) {
    RefPtr<Action> move = MoveBy::create(1, {100, 0});
    move->setTag(5);
    node->runAction(move);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(5), move.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    tree.step(1, 0.5f);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The move was stopped at 0.5 s with x = 50. Another 0.25 s would have brought it to 75 had it
    // still been running.
    tree.step(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 50);  // stopped where it was
}

TEST_F(Actions, actionsWaitWhileTheirNodeIsPausedOrOutOfTheTree) {
    node->runAction(MoveBy::create(1, {100, 0}));
    tree.step(1, 0.25f);
    node->pause();
    // A whole second passes while the node is paused, enough to finish the move, yet x stays at
    // 25. Missed time is not made up later: after the node is resumed and back in the tree, one
    // 0.25 s step adds just 25.
    tree.step(4, 0.25f);
    EXPECT_EQ(node->getPositionX(), 25);
    node->resume();
    node->removeFromParent();
    tree.step(4, 0.25f);
    EXPECT_EQ(node->getPositionX(), 25);
    tree.scene->addChild(node);
    tree.step(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 50);

    // An action may be started on a node that was not yet added to a scene. It is accepted, but no
    // time reaches it.
    RefPtr<Node> detached = Node::create();
    detached->runAction(MoveBy::create(1, {100, 0}));
    tree.step(2, 0.25f);
    EXPECT_EQ(detached->getPositionX(), 0);
}

TEST_F(Actions, anActionDiesWithItsNodeAndLetsGoOfIt) {
    RefPtr<Node> target = Node::create();
    tree.scene->addChild(target);
    RefPtr<Action> held = MoveBy::create(1, {100, 0});
    target->runAction(held);
    EXPECT_EQ(held->getTarget(), target.get());
    target->removeFromParent();
    // This drops the last reference to the node while the test still holds the action. The
    // action's target must then read as null and not point at freed memory, and the action counts
    // as done.
    target.reset();
    EXPECT_EQ(held->getTarget(), nullptr);
    EXPECT_TRUE(held->isDone());
}

TEST_F(Actions, backEasingOvershootsButEndsExactlyOnTheDestination) {
    std::vector<float> outPath, inPath;
    RefPtr<Node> other = Node::create();
    tree.scene->addChild(other);
    node->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    other->runAction(EaseBackIn::create(MoveTo::create(1, {100, 0})));
    // Ten steps of 0.1 s cover the whole second. Both paths are recorded because the overshoot
    // shows only between the ends: past 100 for the out curve, below 0 for the in curve.
    for (int i = 0; i < 10; ++i) {
        tree.step(1, 0.1f);
        outPath.push_back(node->getPositionX());
        inPath.push_back(other->getPositionX());
    }
    EXPECT_GT(*std::max_element(outPath.begin(), outPath.end()), 100);
    EXPECT_LT(*std::min_element(inPath.begin(), inPath.end()), 0);
    // The comparison is exact on purpose: the last step has to land on the destination itself,
    // without an easing curve's rounding error.
    EXPECT_EQ(outPath.back(), 100);
    EXPECT_EQ(inPath.back(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, anActionStartedDuringAFrameTakesItsFirstStepOnTheNext) {
    // The callback adds an action to the node while that node's actions are being stepped. The new
    // move must not take part in the current frame, so x is 0 after it and 0.25 / 0.5 of 100 = 50
    // after the next.
    node->runAction(Sequence::create(CallFunc::create([&] {
        node->runAction(MoveBy::create(0.5f, {100, 0}));
    })));
    tree.step(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 0);
    tree.step(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 50);
}

}  // namespace

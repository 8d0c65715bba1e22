// Two fingers: the pinch's scale and turn, and how fingers become one touch, a pinch or nothing.
#include "engine/input/FingerTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/RunningTree.h"
#include "engine/input/TouchListener.h"

namespace {

using namespace engine;
using testing_support::RunningTree;
using Log = std::vector<std::string>;

// Tests two layers: Pinch alone, the arithmetic on two points, fed from a table of moves; and
// FingerTracker, fed raw finger events by id. In the second, an event goes through the tracker to
// tree.touches and on to the listener of each Claimer concerned, which appends its name and the
// event to a shared log. The order of the log is therefore the order of delivery, and an empty log
// means no claimer was told.
struct PinchCase {
    const char* name;
    Vec2 first, second;
    // Moves in turn: which finger (1 or 2) goes where.
    std::vector<std::pair<int, Vec2>> moves;
    float scale;
    // Signed and not wrapped into one circle, so -270 and 90 are different results.
    float rotation;  // degrees clockwise
};

TEST(PinchTest, scaleIsTheRatioOfDistancesAndRotationTheTurnOfTheLineSummedMoveByMove) {
    // y points up, so moving the second finger from (100, 0) to (0, -100) is a clockwise quarter,
    // +90. In the half circle case three moves of -90 each add up to -270; comparing only the
    // first and last line would give +90. Fingers that start on one spot have a start distance of
    // 0, which cannot be divided by, so the scale stays 1.
    const PinchCase cases[] = {
        {"spreadToTwice", {0, 0}, {100, 0}, {{2, {200, 0}}}, 2, 0},
        {"bothFingersApart", {0, 0}, {100, 0}, {{1, {-50, 0}}, {2, {150, 0}}}, 2, 0},
        {"pinchedToAQuarter", {0, 0}, {100, 0}, {{2, {25, 0}}}, 0.25f, 0},
        {"quarterTurnClockwise", {0, 0}, {100, 0}, {{2, {0, -100}}}, 1, 90},
        {"firstFingerTurnsTheLineToo", {0, 0}, {100, 0}, {{1, {100, 100}}}, 1, 90},
        {"pastHalfACircleCounterClockwise",
         {0, 0},
         {100, 0},
         {{2, {0, 100}}, {2, {-100, 0}}, {2, {0, -100}}},
         1,
         -270},
        {"fingersOnOneSpotTellNoSize", {5, 5}, {5, 5}, {{2, {100, 5}}}, 1, 0},
    };
    for (const PinchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pinch pinch(c.first, c.second);
        for (const auto& [finger, to] : c.moves) {
            if (finger == 1) {
                pinch.moveFirstTo(to);
            } else {
                pinch.moveSecondTo(to);
            }
        }
        EXPECT_NEAR(pinch.getScale(), c.scale, 1e-5);
        EXPECT_NEAR(pinch.getRotation(), c.rotation, 1e-3);
        // The start location must survive moves of the first finger, not follow it.
        EXPECT_EQ(pinch.getFirstStartLocation(), c.first);
    }
}

// A node that claims every touch, takes pinches when asked to, and records what it hears.
struct Claimer {
    // The members below have their initial values before this body runs, so node and listener can
    // be used here. Two handlers capture `this` and all of them the log pointer, so a Claimer must
    // stay where it was built, and the log must outlive the listener.
    Claimer(Log* log, const std::string& name, bool takesPinch) {
        listener->onTouchBegan = [log, name](const Touch&) {
            log->push_back(name + " began");
            // Claiming the touch is what brings its later moves, end or cancel to this listener.
            return true;
        };
        listener->onTouchMoved = [log, name](const Touch&) { log->push_back(name + " moved"); };
        listener->onTouchEnded = [log, name](const Touch&) { log->push_back(name + " ended"); };
        listener->onTouchCancelled = [log, name](const Touch&) { log->push_back(name + " cancelled"); };
        listener->onPinchBegan = [log, name, takesPinch](const Pinch&) {
            log->push_back(name + " pinch?");
            return takesPinch;
        };
        listener->onPinchMoved = [this, log, name](const Pinch& pinch) {
            last = pinch.getScale();
            log->push_back(name + " pinch moved");
        };
        listener->onPinchEnded = [this, log, name](const Pinch& pinch) {
            last = pinch.getScale();
            log->push_back(name + " pinch ended");
        };
        listener->onPinchCancelled = [log, name](const Pinch&) { log->push_back(name + " pinch cancelled"); };
        node->addTouchListener(listener);
    }
    RefPtr<Node> node = Node::create();
    RefPtr<TouchListener> listener = TouchListener::create();
    // Scale at the latest pinch move or end; it stays 0 if neither was heard.
    float last = 0;
};

class Fingers : public ::testing::Test {
protected:
    RunningTree tree;
    // Built from the tree's touches, so the tree has to be declared first.
    FingerTracker fingers{tree.touches, 0};
    Log log;
};

TEST_F(Fingers, theSecondFingerIsAPinchForTheFirstClaimerThatTakesItAndTheTouchEndsForAll) {
    Claimer back(&log, "back", true);
    Claimer front(&log, "front", false);
    tree.scene->addChild(back.node);
    tree.scene->addChild(front.node);
    // With swallowing off, both nodes hold the same touch, which gives the pinch two claimers to
    // be offered to.
    back.listener->setSwallowTouches(false);
    front.listener->setSwallowTouches(false);

    fingers.fingerDown(7, {100, 100});
    fingers.fingerMoved(7, {110, 100});
    fingers.fingerDown(9, {210, 100});
    // Front refuses the pinch, so back is asked next and takes it. Both then lose the touch,
    // including front, which gets nothing in return.
    EXPECT_EQ(log, (Log{"front began", "back began", "front moved", "back moved", "front pinch?",
                        "back pinch?", "front cancelled", "back cancelled"}));
    EXPECT_EQ(tree.touches.activeTouchCount(), 0u);
    EXPECT_TRUE(tree.touches.isPinching());

    log.clear();
    // The pinch began with fingers at 110 and 210, a distance of 100. Moving one to 310 makes it
    // 200, hence the scale of 2 below.
    fingers.fingerMoved(9, {310, 100});
    fingers.fingerUp(9, {310, 100});
    EXPECT_EQ(log, (Log{"back pinch moved", "back pinch ended"}));
    EXPECT_FLOAT_EQ(back.last, 2);

    log.clear();
    fingers.fingerMoved(7, {120, 100});
    fingers.fingerUp(7, {120, 100});
    EXPECT_EQ(log, Log{}) << "the finger left down after the pinch makes no touch";
    fingers.fingerDown(3, {50, 50});
    EXPECT_EQ(log, (Log{"front began", "back began"})) << "the next finger is a touch again";
}

TEST_F(Fingers, aSecondFingerNoClaimerTakesIsIgnoredAndTheTouchGoesOn) {
    Claimer only(&log, "only", false);
    tree.scene->addChild(only.node);
    fingers.fingerDown(1, {100, 100});
    fingers.fingerDown(2, {200, 100});
    fingers.fingerMoved(2, {300, 100});
    fingers.fingerMoved(1, {120, 100});
    // A third finger while two are down does not raise the pinch question again: the log holds a
    // single "pinch?".
    fingers.fingerDown(4, {400, 100});
    fingers.fingerUp(2, {300, 100});
    fingers.fingerUp(1, {120, 100});
    EXPECT_EQ(log, (Log{"only began", "only pinch?", "only moved", "only ended"}));
    EXPECT_EQ(tree.touches.activeTouchCount(), 0u);
    EXPECT_FALSE(tree.touches.isPinching());
}

TEST_F(Fingers, aPinchIsCancelledWithTheFingersOrAllTouchesAndATakerRemovedHearsNoMore) {
    Claimer taker(&log, "taker", true);
    tree.scene->addChild(taker.node);
    fingers.fingerDown(1, {100, 100});
    fingers.fingerDown(2, {200, 100});
    fingers.cancelFingers();
    // Both ways of cancelling run one after the other, yet the pinch is cancelled only once in the
    // log.
    tree.touches.cancelAllTouches();
    EXPECT_EQ(log, (Log{"taker began", "taker pinch?", "taker cancelled", "taker pinch cancelled"}));

    log.clear();
    fingers.fingerDown(1, {100, 100});
    fingers.fingerDown(2, {200, 100});
    tree.touches.cancelAllTouches();
    // The finger is still down but its pinch is gone, so this move must add nothing to the log.
    fingers.fingerMoved(2, {300, 100});
    EXPECT_EQ(log, (Log{"taker began", "taker pinch?", "taker cancelled", "taker pinch cancelled"}));

    log.clear();
    // The cancel above went to the touches and not to the tracker, so both fingers are lifted
    // before their ids go down again.
    fingers.fingerUp(1, {100, 100});
    fingers.fingerUp(2, {300, 100});
    fingers.fingerDown(1, {100, 100});
    fingers.fingerDown(2, {200, 100});
    // Removed in the middle of its pinch, the listener hears no move, no end and not even a
    // cancel.
    taker.node->removeTouchListener(taker.listener.get());
    fingers.fingerMoved(2, {300, 100});
    fingers.fingerUp(2, {300, 100});
    EXPECT_EQ(log, (Log{"taker began", "taker pinch?", "taker cancelled"}));
}

}  // namespace

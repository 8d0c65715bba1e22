// Touch routing: who is asked first, claims, swallowing, and handlers that change the tree.
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>

#include "../scene/RunningTree.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;
using testing_support::RunningTree;
using Log = std::vector<std::string>;

// A rectangle that records what its listener hears and claims touches that begin inside it.
struct Pad {
    // The member initialisers of node and listener run before this body, although both are
    // declared below it, so the body can already use them. Position and size must describe the
    // area, because the began handler tests the touch against the node itself.
    Pad(Log* log, const std::string& name, Rect area, bool swallow = true) {
        node->setName(name);
        node->setPosition(area.origin);
        node->setContentSize(area.size);
        listener->setSwallowTouches(swallow);
        // The handler captures a plain pointer. The node holds the listener and the listener holds
        // the handler, so a RefPtr captured here would close a circle and keep the node alive for
        // good.
        Node* raw = node.get();
        listener->onTouchBegan = [log, raw, name](const Touch& touch) {
            // The line is logged before the hit test, so a pad that declines a touch still shows
            // that it was asked, and in which turn.
            log->push_back(name + " began");
            // The returned value is the claim: true makes this listener one that hears the rest of
            // the touch.
            return raw->hitTest(touch.getLocation());
        };
        listener->onTouchMoved = [log, name](const Touch&) { log->push_back(name + " moved"); };
        listener->onTouchEnded = [log, name](const Touch&) { log->push_back(name + " ended"); };
        listener->onTouchCancelled = [log, name](const Touch&) { log->push_back(name + " cancelled"); };
        node->addTouchListener(listener);
    }
    RefPtr<Node> node = Node::create();
    RefPtr<TouchListener> listener = TouchListener::create();
};

// Makes a listener that belongs to no node and so has no place in the scene graph. It declines
// whatever it is asked, which lets the touch travel on to the listeners after it and makes the log
// a full record of the order.
RefPtr<TouchListener> fixedListener(Log* log, const std::string& name) {
    RefPtr<TouchListener> listener = TouchListener::create();
    listener->onTouchBegan = [log, name](const Touch&) {
        log->push_back(name + " began");
        return false;
    };
    return listener;
}

class Touches : public ::testing::Test {
protected:
    // Sends one whole touch. The move goes one unit to the right, and the touch ends where the
    // move left it: a tap at (50, 50) moves to (51, 50) and ends there. The touch is over on
    // return, so the same id can serve for the next tap.
    void tap(Vec2 point, int id = 0) {
        tree.touches.touchBegan(id, point);
        tree.touches.touchMoved(id, point + Vec2(1, 0));
        tree.touches.touchEnded(id, point + Vec2(1, 0));
    }
    RunningTree tree;
    Log log;
};

// The expected order has three parts: negative priorities rising (-10, -5), then the scene graph
// in reverse drawing order, then zero and the positive priorities (0, 5). The fixed listeners are
// added in the order 5, 0, -10, -5, so a dispatcher that merely kept the order of adding would
// fail.
TEST_F(Touches, fixedPrioritiesGoAroundTheSceneGraphWhichIsAskedFrontToBack) {
    // Drawing order: a, q (z -1 under b), b, r (z 1 over b). Nobody claims: the touch is outside every pad.
    Pad a(&log, "a", {0, 0, 10, 10});
    Pad b(&log, "b", {0, 0, 10, 10});
    Pad q(&log, "q", {0, 0, 10, 10});
    Pad r(&log, "r", {0, 0, 10, 10});
    tree.scene->addChild(a.node);
    tree.scene->addChild(b.node);
    // A child with a negative z order is drawn before its parent and therefore asked after it,
    // while r with z 1 is drawn after b and asked before it.
    b.node->addChild(q.node, -1);
    b.node->addChild(r.node, 1);
    tree.touches.addListenerWithFixedPriority(fixedListener(&log, "after"), 5);
    tree.touches.addListenerWithFixedPriority(fixedListener(&log, "zero"), 0);
    tree.touches.addListenerWithFixedPriority(fixedListener(&log, "first"), -10);
    tree.touches.addListenerWithFixedPriority(fixedListener(&log, "second"), -5);

    tree.touches.touchBegan(0, {500, 500});
    EXPECT_EQ(log, (Log{"first began", "second began", "r began", "b began", "q began", "a began",
                        "zero began", "after began"}));

    // Bringing a to the front of its equals makes it the first of the scene graph.
    log.clear();
    // The call reorders even though no other z order is involved: a was added before b, and
    // setting the order again places it behind b in drawing order, hence in front for touches.
    a.node->setLocalZOrder(0);
    tree.touches.touchBegan(1, {500, 500});
    // Index 2 is the first scene graph entry, since the two negative priorities take indexes 0 and
    // 1.
    EXPECT_EQ(log[2], "a began");
}

// The front-to-back order is kept from one touch to the next: every change made between two touches
// must show in the second one.
TEST(TouchOrder, followsEveryChangeOfTheTreeBetweenTouches) {
    // One change to the tree and the complete order expected from the touch that follows it. A
    // change gets the log too, because a listener it adds must write to the log of the running
    // case.
    struct Case {
        const char* name;
        std::function<void(Pad& front, Pad& back, Node& group, Log* log)> change;
        Log expected;
    };
    // Declared ahead of the table because one of the changes captures it by reference and assigns
    // to it when it runs.
    RefPtr<TouchListener> extra;
    const Case cases[] = {
        {"nothing changed", [](Pad&, Pad&, Node&, Log*) {}, {"front began", "back began"}},
        {"the back pad's group brought forward",
         [](Pad&, Pad&, Node& group, Log*) { group.setLocalZOrder(0); },
         {"back began", "front began"}},
        {"the front pad hidden",
         [](Pad& front, Pad&, Node&, Log*) { front.node->setVisible(false); },
         {"back began"}},
        {"the back pad's group hidden",
         [](Pad&, Pad&, Node& group, Log*) { group.setVisible(false); },
         {"front began"}},
        {"the front pad hidden and shown again",
         [](Pad& front, Pad&, Node&, Log*) {
             // Both calls fall between the same two touches, so the pad must come back in its old
             // place, not drop out or move behind the other one.
             front.node->setVisible(false);
             front.node->setVisible(true);
         },
         {"front began", "back began"}},
        {"the front pad paused", [](Pad& front, Pad&, Node&, Log*) { front.node->pause(); }, {"back began"}},
        {"the back listener disabled",
         [](Pad&, Pad& back, Node&, Log*) { back.listener->setEnabled(false); },
         {"front began"}},
        {"a second listener on the running front pad",
         [&extra](Pad& front, Pad&, Node&, Log* log) {
             // Two listeners on one node are asked in the order they were added, unlike sibling
             // nodes, where the one added later is asked first.
             extra = fixedListener(log, "front again");
             front.node->addTouchListener(extra);
         },
         {"front began", "front again began", "back began"}},
        {"the front pad moved under the back pad",
         [](Pad& front, Pad&, Node& group, Log*) {
             const RefPtr<Node> keep = front.node;
             // The pad has to leave the scene before the group can take it. Under the group its z
             // of -1 draws it before the back pad, which was added without a z order, so the back
             // pad is now asked first.
             keep->removeFromParent();
             group.addChild(keep, -1);
         },
         {"back began", "front began"}},
    };
    // Each case builds its own tree, log and pads, so a hidden or disabled pad of one case cannot
    // affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningTree tree;
        Log log;
        Pad back(&log, "back", {0, 0, 10, 10});
        Pad front(&log, "front", {0, 0, 10, 10});
        // The group stands between the scene and the back pad, so the table can also change an
        // ancestor and not just the pad. It is added before the front pad, which puts everything
        // in it behind that pad.
        RefPtr<Node> group = Node::create();
        group->addChild(back.node);
        tree.scene->addChild(group);
        tree.scene->addChild(front.node);
        tree.touches.touchBegan(0, {500, 500});  // outside both: nobody claims
        // This first touch is what makes the dispatcher work out an order at all. Without it the
        // second touch would start from nothing, and an order left stale by a change could not
        // show.
        ASSERT_EQ(log, (Log{"front began", "back began"}));

        log.clear();
        c.change(front, back, *group, &log);
        tree.touches.touchBegan(1, {500, 500});
        EXPECT_EQ(log, c.expected);
    }
}

// A node under `parent` whose listener notes its name when asked and never claims; `insideClipOnly` sets
// its promise to claim nothing outside its clips.
Node* addAsker(Node& parent, Log* log, const std::string& name, bool insideClipOnly) {
    // The temporary RefPtr ends with this statement, so the parent is what keeps the node alive.
    // The returned pointer is good for as long as the node stays in its parent.
    Node* node = parent.addChild(Node::create());
    RefPtr<TouchListener> listener = TouchListener::create();
    listener->setAskedOnlyInsideClip(insideClipOnly);
    listener->onTouchBegan = [log, name](const Touch&) {
        log->push_back(name);
        return false;
    };
    node->addTouchListener(listener);
    return node;
}

// A clipping node of 10 x 10 units at (0, 0) holding another at (5, 5); "menu" listeners promise to claim
// only inside their clips, "plain" ones do not.
TEST(TouchOrder, aClipLeavesOutOnlyTheListenersThatClaimInsideItAndKeepsTheOrderOfTheOthers) {
    // The nodes are drawn as free, outer plain, outer menu, inner plain, inner menu, and the first
    // case below is exactly that list reversed. The other cases must be the same list with entries
    // left out, not reordered.
    RunningTree tree;
    Log log;
    // This listener makes the promise but has no clipping ancestor, so there is no clip to leave
    // it out and it appears in all four cases.
    addAsker(*tree.scene, &log, "free", true);
    Node* outer = tree.scene->addChild(Node::create());
    outer->setContentSize({10, 10});
    outer->setClippingToBounds(true);
    addAsker(*outer, &log, "outer plain", false);
    addAsker(*outer, &log, "outer menu", true);
    Node* inner = outer->addChild(Node::create());
    // The inner clip reaches from (5, 5) to (15, 15), beyond the outer one, which ends at 10. The
    // point (12, 12) is therefore inside the inner clip but outside the outer, and "inner menu" is
    // left out: a touch must lie inside all the clips above a listener.
    inner->setPosition({5, 5});
    inner->setContentSize({10, 10});
    inner->setClippingToBounds(true);
    addAsker(*inner, &log, "inner plain", false);
    addAsker(*inner, &log, "inner menu", true);

    const struct {
        Vec2 point;
        Log asked;
    } cases[] = {
        {{7, 7}, {"inner menu", "inner plain", "outer menu", "outer plain", "free"}},
        {{3, 3}, {"inner plain", "outer menu", "outer plain", "free"}},  // inside the outer clip only
        {{12, 12}, {"inner plain", "outer plain", "free"}},              // inside the inner one only
        {{50, 50}, {"inner plain", "outer plain", "free"}},              // outside both
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        log.clear();
        // A new id for each point keeps the touches apart, so none of them counts as a repeat of
        // one still down.
        tree.touches.touchBegan(id++, c.point);
        EXPECT_EQ(log, c.asked);
    }
}

// What decides whether a clip leaves a listener out may change between two touches.
TEST(TouchOrder, clippingAndTheListenersPromiseTakeEffectAtTheNextTouch) {
    RunningTree tree;
    Log log;
    Node* group = tree.scene->addChild(Node::create());
    group->setContentSize({10, 10});
    group->setClippingToBounds(true);
    // The group owns the node and the node owns the listener, so this plain pointer holds for the
    // whole test.
    TouchListener* listener = addAsker(*group, &log, "pad", true)->getTouchListeners().front().get();
    int id = 0;
    // Tells whether the pad was asked about a point outside the 10 x 10 group. Clearing the log
    // first ties the answer to this one touch.
    const auto askedOutside = [&] {
        log.clear();
        tree.touches.touchBegan(id++, {50, 50});
        return !log.empty();
    };
    // The pad is passed over just when both conditions hold, a clipping group and the promise. The
    // steps switch one condition at a time, with a touch after each, so a value remembered from
    // the touch before would give the wrong answer.
    EXPECT_FALSE(askedOutside());
    group->setClippingToBounds(false);
    EXPECT_TRUE(askedOutside());
    group->setClippingToBounds(true);
    EXPECT_FALSE(askedOutside());
    // The clip is still on here, so it is the withdrawn promise alone that brings the pad back.
    listener->setAskedOnlyInsideClip(false);
    EXPECT_TRUE(askedOutside());
}

// The dispatcher passes over disabled listeners without reading them, from what it noted of each.
TEST(TouchOrder, aListenerDisabledAtOneTouchIsAskedAgainOnceEnabled) {
    RunningTree tree;
    Log log;
    TouchListener* listener = addAsker(*tree.scene, &log, "pad", false)->getTouchListeners().front().get();
    // Disabled before the first touch, so what the dispatcher first notes of this listener is that
    // it is to be passed over. Enabling it later has to reach that note, or the second touch would
    // find the log empty as well.
    listener->setEnabled(false);
    tree.touches.touchBegan(0, {50, 50});
    EXPECT_TRUE(log.empty());
    listener->setEnabled(true);
    tree.touches.touchBegan(1, {50, 50});
    EXPECT_EQ(log, (Log{"pad"}));
}

// The z orders 3, 2 and 1 alternate between the roots: high and low are in the scene, middle is
// under the second root. Asking one root completely and then the other would give a different log.
TEST(TouchOrder, listenersUnderTwoRootsOfOneDispatcherAreAskedFrontToBack) {
    RunningTree tree;
    Log log;
    Pad low(&log, "low", {0, 0, 10, 10});
    Pad high(&log, "high", {0, 0, 10, 10});
    Pad middle(&log, "middle", {0, 0, 10, 10});
    tree.scene->addChild(low.node, 1);
    tree.scene->addChild(high.node, 3);
    RefPtr<Node> second = Node::create();
    second->addChild(middle.node, 2);
    // The second root shares the scheduler and the dispatcher of the tree without being part of
    // its scene.
    second->enterAsRoot({&tree.scheduler, &tree.touches});

    tree.touches.touchBegan(0, {500, 500});
    EXPECT_EQ(log, (Log{"high began", "middle began", "low began"}));

    log.clear();
    // The node and its pad are still alive after this, so it is leaving the running state that
    // takes "middle" out of the order.
    second->exitAsRoot();
    tree.touches.touchBegan(1, {500, 500});
    EXPECT_EQ(log, (Log{"high began", "low began"}));
}

// The pads overlap from (50, 50) to (100, 100). The first tap lies in the overlap, where "above"
// claims and "below" is not even asked; the second lies in "below" alone.
TEST_F(Touches, aSwallowingClaimKeepsTheTouchFromThoseBelowAndGetsItsMovesAndEnd) {
    Pad below(&log, "below", {0, 0, 100, 100});
    Pad above(&log, "above", {50, 50, 100, 100});
    tree.scene->addChild(below.node);
    tree.scene->addChild(above.node);

    tap({75, 75});
    EXPECT_EQ(log, (Log{"above began", "above moved", "above ended"}));

    log.clear();
    tap({25, 25});  // outside "above": it declines, so "below" is asked
    EXPECT_EQ(log, (Log{"above began", "below began", "below moved", "below ended"}));
}

// The front pad claims without swallowing, so the search goes on and the back pad claims too. Each
// stage of the touch reaches both claimers, front one first, before the next stage starts.
TEST_F(Touches, nonSwallowingClaimersShareTheTouch) {
    Pad below(&log, "below", {0, 0, 100, 100});
    Pad above(&log, "above", {0, 0, 100, 100}, /*swallow=*/false);
    tree.scene->addChild(below.node);
    tree.scene->addChild(above.node);
    tap({50, 50});
    EXPECT_EQ(
        log, (Log{"above began", "below began", "above moved", "below moved", "above ended", "below ended"}));
}

// Who receives a touch is settled when it begins. The newcomer lies in front and covers the point,
// yet the move and the end go to the owner; from the next touch on the newcomer is asked first and
// swallows it.
TEST_F(Touches, aClaimedTouchDoesNotLeakToAListenerAddedInFrontDuringIt) {
    Pad owner(&log, "owner", {0, 0, 100, 100});
    tree.scene->addChild(owner.node);
    tree.touches.touchBegan(0, {50, 50});
    Pad newcomer(&log, "newcomer", {0, 0, 100, 100});
    tree.scene->addChild(newcomer.node, 10);
    tree.touches.touchMoved(0, {60, 60});
    tree.touches.touchEnded(0, {60, 60});
    EXPECT_EQ(log, (Log{"owner began", "owner moved", "owner ended"}));

    log.clear();
    tap({50, 50});
    EXPECT_EQ(log, (Log{"newcomer began", "newcomer moved", "newcomer ended"}));
}

// The pad ends at 10 and the tap is at 50, so the pad is asked and declines. The single log line
// shows that neither the move nor the end was sent to it.
TEST_F(Touches, aListenerThatDoesNotClaimHearsNothingMoreOfTheTouch) {
    Pad pad(&log, "pad", {0, 0, 10, 10});
    tree.scene->addChild(pad.node);
    tap({50, 50});
    EXPECT_EQ(log, (Log{"pad began"}));
}

// The pad covers the tapped point and would claim it, so an empty log can come only from the one
// condition that the case spoils.
TEST_F(Touches, onlyListenersOfRunningVisibleUnpausedNodesAreAsked) {
    struct Case {
        const char* name;
        std::function<void(Pad&, Node& parent)> spoil;
    };
    const Case cases[] = {
        {"invisible node", [](Pad& pad, Node&) { pad.node->setVisible(false); }},
        {"invisible ancestor", [](Pad&, Node& parent) { parent.setVisible(false); }},
        {"paused node", [](Pad& pad, Node&) { pad.node->pause(); }},
        {"removed from the tree", [](Pad& pad, Node&) { pad.node->removeFromParent(); }},
        {"disabled listener", [](Pad& pad, Node&) { pad.listener->setEnabled(false); }},
        {"listener taken off", [](Pad& pad, Node&) { pad.node->removeTouchListener(pad.listener.get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The extra parent gives the table an ancestor to hide that is not the scene itself.
        RefPtr<Node> parent = Node::create();
        Pad pad(&log, "pad", {0, 0, 100, 100});
        parent->addChild(pad.node);
        tree.scene->addChild(parent);
        c.spoil(pad, *parent);
        tap({50, 50});
        EXPECT_TRUE(log.empty());
        // The fixture's tree serves all the cases, so this case's nodes must be gone before the
        // next one taps.
        parent->removeFromParent();
    }
}

TEST_F(Touches, aHandlerMayRemoveItsOwnNodeAndItsSwallowStillHolds) {
    Pad below(&log, "below", {0, 0, 100, 100});
    tree.scene->addChild(below.node);
    RefPtr<Node> popup = Node::create();
    RefPtr<TouchListener> closer = TouchListener::create();
    closer->setSwallowTouches(true);
    Node* raw = popup.get();
    // The handler holds a plain pointer so that it adds no count of its own. With a RefPtr here
    // the node would outlive its removal, and the test would not reach the case it is about.
    closer->onTouchBegan = [this, raw](const Touch&) {
        raw->removeFromParent();  // the scene held the last count
        raw->setTag(1);           // still alive until the handler returns
        log.push_back("popup closed");
        // The claim is made by a node that has already left the tree. It must still count as
        // swallowing, or "below" would be asked about the tap that closed the popup.
        return true;
    };
    closer->onTouchEnded = [this](const Touch&) { log.push_back("popup ended"); };
    popup->addTouchListener(closer);
    tree.scene->addChild(popup);
    // After these two resets the scene holds the popup and the popup holds the listener, so
    // removing the popup in the handler gives up its last outside owner.
    popup.reset();
    closer.reset();

    // The move and the end of this tap reach nobody: the claimer is gone, so "popup ended" is
    // missing, and the touch does not pass to "below" halfway through.
    tap({50, 50});
    EXPECT_EQ(log, (Log{"popup closed"}));
    log.clear();
    tap({50, 50});
    EXPECT_EQ(log, (Log{"below began", "below moved", "below ended"}));
}

TEST_F(Touches, aListenerFurtherBackThatAHandlerDestroysIsNotAsked) {
    RefPtr<Node> back = Node::create();
    RefPtr<TouchListener> backListener = TouchListener::create();
    backListener->onTouchBegan = [this](const Touch&) {
        log.push_back("back began");
        return false;
    };
    back->addTouchListener(backListener);
    // From here on the back node alone keeps its listener, so the listener goes when the node
    // goes.
    backListener.reset();
    tree.scene->addChild(back);
    Pad front(&log, "front", {0, 0, 10, 10});
    tree.scene->addChild(front.node);
    // Replaces the pad's own began handler. It runs while the dispatcher is partway through its
    // order, with the back listener still to come.
    front.listener->onTouchBegan = [&](const Touch&) {
        log.push_back("front began");
        back->removeFromParent();
        back.reset();  // the node and its listener are gone before the back one's turn
        // Declining is essential to the test: a claim would stop the search, and the dispatcher
        // would not get as far as the destroyed listener.
        return false;
    };
    tree.touches.touchBegan(0, {50, 50});
    EXPECT_EQ(log, (Log{"front began"}));
}

// Both pads claim, with "first" in front because it is added last. By the time the move has been
// given to "first", "second" has left the tree, so it hears neither that same move nor the end,
// and no cancel either.
TEST_F(Touches, aClaimerRemovedDuringItsTouchGetsNothingMore) {
    Pad first(&log, "first", {0, 0, 100, 100}, /*swallow=*/false);
    Pad second(&log, "second", {0, 0, 100, 100}, /*swallow=*/false);
    tree.scene->addChild(second.node);
    tree.scene->addChild(first.node);
    // The first claimer's move handler removes the second one.
    first.listener->onTouchMoved = [&](const Touch&) {
        log.push_back("first moved");
        // The pad still holds the node, so it is leaving the tree, not being destroyed, that
        // silences the listener.
        second.node->removeFromParent();
    };
    tap({50, 50});
    EXPECT_EQ(log, (Log{"first began", "second began", "first moved", "first ended"}));
}

// Visibility matters when a touch looks for its listeners, not afterwards. A claimer hidden
// halfway still gets the end, so it can undo what it began, such as a pressed state.
TEST_F(Touches, aClaimerThatTurnsInvisibleStillGetsTheEndOfItsTouch) {
    Pad pad(&log, "pad", {0, 0, 100, 100});
    tree.scene->addChild(pad.node);
    tree.touches.touchBegan(0, {50, 50});
    pad.node->setVisible(false);
    tree.touches.touchEnded(0, {50, 50});
    EXPECT_EQ(log, (Log{"pad began", "pad ended"}));
}

TEST_F(Touches, aTouchKnowsWhereItStartedAndWhereItWasBefore) {
    RefPtr<Node> node = Node::create();
    RefPtr<TouchListener> listener = TouchListener::create();
    // Holds copies, so each entry keeps the touch as it was at its own stage, whatever happens to
    // it later.
    std::vector<Touch> seen;
    listener->onTouchBegan = [&](const Touch& touch) {
        seen.push_back(touch);
        return true;
    };
    listener->onTouchMoved = [&](const Touch& touch) { seen.push_back(touch); };
    listener->onTouchEnded = [&](const Touch& touch) { seen.push_back(touch); };
    node->addTouchListener(listener);
    tree.scene->addChild(node);
    // The touch goes from (10, 10) through (15, 12) to (20, 20). The move's delta is the step from
    // the previous point, (15 - 10, 12 - 10) = (5, 2), while the end still knows the very first
    // point and has (15, 12) as its previous one.
    tree.touches.touchBegan(3, {10, 10});
    tree.touches.touchMoved(3, {15, 12});
    tree.touches.touchEnded(3, {20, 20});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].getId(), 3);
    EXPECT_EQ(seen[1].getDelta(), Vec2(5, 2));
    EXPECT_EQ(seen[2].getStartLocation(), Vec2(10, 10));
    EXPECT_EQ(seen[2].getPreviousLocation(), Vec2(15, 12));
    EXPECT_EQ(seen[2].getLocation(), Vec2(20, 20));
    EXPECT_EQ(tree.touches.activeTouchCount(), 0u);
}

TEST_F(Touches, aNewTouchWithAnIdStillDownCancelsTheOldOneAndCancelAllEndsEveryTouch) {
    Pad pad(&log, "pad", {0, 0, 100, 100}, /*swallow=*/false);
    tree.scene->addChild(pad.node);
    tree.touches.touchBegan(0, {50, 50});
    // Id 0 is still down, so the old touch is cancelled before the new one is offered. That leaves
    // two touches active, the second with id 0 and the one with id 1, both claimed by the same
    // pad.
    tree.touches.touchBegan(0, {60, 60});
    tree.touches.touchBegan(1, {70, 70});
    EXPECT_EQ(log, (Log{"pad began", "pad cancelled", "pad began", "pad began"}));
    EXPECT_EQ(tree.touches.activeTouchCount(), 2u);

    log.clear();
    // One cancel arrives for each active touch, not one for the pad. The late end for id 0 then
    // finds no touch and adds nothing to the log.
    tree.touches.cancelAllTouches();
    tree.touches.touchEnded(0, {60, 60});  // unknown by now: ignored
    EXPECT_EQ(log, (Log{"pad cancelled", "pad cancelled"}));
    EXPECT_EQ(tree.touches.activeTouchCount(), 0u);
}

// The listener declines, so each tap it hears adds one line. One line after two taps means that
// the second did not reach it.
TEST_F(Touches, aFixedPriorityListenerCanBeRemovedAndGetsNothingAfterwards) {
    RefPtr<TouchListener> fixed = fixedListener(&log, "fixed");
    tree.touches.addListenerWithFixedPriority(fixed, -1);
    tap({0, 0});
    // The local RefPtr keeps the listener alive past its removal, which is why it can still be
    // asked whether it is registered.
    tree.touches.removeListener(fixed.get());
    tap({0, 0});
    EXPECT_EQ(log, (Log{"fixed began"}));
    EXPECT_FALSE(fixed->isRegistered());
}

}  // namespace

// Scroll views: dragging, limits, bounce, inertia, animated offsets, percentages, menus inside, clipping.
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "../menu/DragCancellingMenu.h"
#include "../menu/TestPictures.h"
#include "../scene/RunningTree.h"
#include "engine/app/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

// These tests drive a scroll view with a scripted finger and hand-stepped frames, then compare its
// content offset with worked numbers. The offset is where the content's bottom-left corner lies
// relative to the view's, so it is negative once tall content is scrolled towards its top. Touches
// go straight to the dispatcher and move the content at once, while gliding, springing back and
// animated offsets advance with the steps. The last test renders real pixels instead. This printer
// shows offsets readably in failures, and it sits in Vec2's own namespace because googletest finds
// it by argument-dependent lookup.
void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

namespace {

using testing_support::addSolidPicture;
using testing_support::DragCancellingMenu;
using testing_support::RunningTree;

// A 300 x 200 view with its bottom-left corner at (100, 100) of the scene.
class ScrollViewTest : public testing::Test {
protected:
    // The view starts at height 100 and is 200 high.
    static constexpr float kViewTop = 300;

    // The view joins the running scene here, so it takes touches and is stepped from then on.
    // Calling this twice in a test leaves both views in the scene unless the first is removed.
    RefPtr<ScrollView> makeView(Size inner,
                                ScrollView::Direction direction = ScrollView::Direction::Vertical) {
        RefPtr<ScrollView> view = ScrollView::create({300, 200});
        view->setInnerSize(inner);
        view->setDirection(direction);
        view->setPosition(100, 100);
        tree.scene->addChild(view);
        return view;
    }

    // All three helpers use touch id 0, so they describe one finger. None of them advances time; a
    // test that wants the finger to have a speed or to rest must step the frames itself.
    void press(Vec2 point) { tree.touches.touchBegan(0, point); }
    void moveTo(Vec2 point) { tree.touches.touchMoved(0, point); }
    void lift(Vec2 point) { tree.touches.touchEnded(0, point); }
    // A finger that goes down at `from` and moves by `step` each frame for `frames` frames, then lifts.
    void flick(Vec2 from, Vec2 step, int frames) {
        press(from);
        Vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            moveTo(at);
            // A frame passes after each move, which is what gives the finger its speed: 20 units
            // per step is 1200 units per second. The lift follows with no idle frame, so that
            // speed is still fresh.
            tree.step();
        }
        lift(at);
    }
    // Steps until the view stops moving (at most `frames` frames), recording the offsets.
    std::vector<Vec2> settle(ScrollView& view, int frames = 300) {
        std::vector<Vec2> offsets;
        // The cap keeps a view that never comes to rest from hanging the test. If the view is
        // already at rest the result is empty, otherwise it has one offset per frame.
        for (int frame = 0; frame < frames && view.isScrolling(); ++frame) {
            tree.step();
            offsets.push_back(view.getContentOffset());
        }
        return offsets;
    }

    RunningTree tree;
};

TEST_F(ScrollViewTest, theLimitsKeepTheViewCoveredAndASmallContentAtTheTopLeft) {
    struct Case {
        Size inner;
        Vec2 min, max;
    };
    // Per axis the lower limit is the view's size minus the content's: 200 - 1000 = -800 and 300 -
    // 900 = -600. Content smaller than the view has no room to scroll, so both limits agree: x
    // stays at 0 for the left edge, and y is 200 - 50 = 150 for the top edge.
    const Case cases[] = {
        {{300, 1000}, {0, -800}, {0, 0}},
        {{900, 200}, {-600, 0}, {0, 0}},
        {{900, 1000}, {-600, -800}, {0, 0}},
        {{100, 50}, {0, 150}, {0, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inner.width << " x " << c.inner.height);
        RefPtr<ScrollView> view = makeView(c.inner);
        EXPECT_EQ(view->getInnerSize(), c.inner);
        EXPECT_EQ(view->getContainer()->getContentSize(), c.inner);
        EXPECT_EQ(view->getMinContainerOffset(), c.min);
        EXPECT_EQ(view->getMaxContainerOffset(), c.max);
        // Offsets are clamped to the limits.
        view->setContentOffset({-5000, -5000});
        EXPECT_EQ(view->getContentOffset(), c.min);
        view->setContentOffset({5000, 5000});
        EXPECT_EQ(view->getContentOffset(), c.max);
        // The next case puts its own view at the same place, so this one has to go first.
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, aDragMovesTheContentByTheFingersTravelAlongTheScrollingAxes) {
    struct Case {
        const char* name = "";
        ScrollView::Direction direction = ScrollView::Direction::Both;
        Size inner;
        float parentScale = 1;
        Vec2 finger, moved;
    };
    // Each row gives the finger's travel in world units and the expected change in offset. An axis
    // outside the scrolling direction stays put, and under a parent scaled by 2 the finger's 150
    // units are 75 in the view's own space.
    const Case cases[] = {
        {"vertical", ScrollView::Direction::Vertical, {900, 1000}, 1, {-10, 150}, {0, 150}},
        {"horizontal", ScrollView::Direction::Horizontal, {900, 1000}, 1, {-120, 40}, {-120, 0}},
        {"both", ScrollView::Direction::Both, {900, 1000}, 1, {-50, 60}, {-50, 60}},
        {"inside a parent scaled 2", ScrollView::Direction::Vertical, {900, 1000}, 2, {0, 150}, {0, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> parent = Node::create();
        parent->setScale(c.parentScale);
        RefPtr<ScrollView> view = ScrollView::create({300, 200});
        view->setInnerSize(c.inner);
        view->setDirection(c.direction);
        // Halfway between the limits of (-600, -800) and (0, 0), so no case runs into an edge,
        // where the content would no longer follow the finger one to one.
        view->setContentOffset({-300, -400});
        parent->addChild(view);
        tree.scene->addChild(parent);
        int scrolls = 0;
        view->setScrollCallback([&scrolls](ScrollView*) { ++scrolls; });

        const Vec2 start(150, 100);  // inside the view at either scale
        press(start);
        EXPECT_TRUE(view->isDragging());
        moveTo(start + c.finger * 0.5f);
        moveTo(start + c.finger);
        EXPECT_EQ(view->getContentOffset(), Vec2(-300, -400) + c.moved);
        // One report for each move; the press alone does not scroll.
        EXPECT_EQ(scrolls, 2);
        tree.step(3);  // held still: no glide after lifting
        lift(start + c.finger);
        EXPECT_FALSE(view->isDragging());
        settle(*view);
        EXPECT_EQ(view->getContentOffset(), Vec2(-300, -400) + c.moved);
        parent->removeFromParent();
    }
}

TEST_F(ScrollViewTest, contentPulledPastAnEdgeLagsBehindTheFingerAndSpringsBack) {
    RefPtr<ScrollView> view = makeView({300, 1000});
    view->setContentOffset({0, -800});  // top of the content at the top of the view
    press({200, 250});
    moveTo({200, 150});  // pulls the top edge down by 100
    // The content already rests at its limit of -800, so the pull of 100 counts at half: -800 - 50
    // = -850.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -850));
    moveTo({200, 250});  // back up: the content is where it started
    // The way back is halved as well. At the full rate, 100 units up from -850 would end at -750.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
    moveTo({200, 150});
    tree.step(3);
    lift({200, 150});

    tree.step();
    const float afterOneFrame = view->getContentOffset().y;
    // One frame after the lift the content is on its way back but has not arrived, so the return
    // is a movement and not a jump.
    EXPECT_GT(afterOneFrame, -850);
    EXPECT_LT(afterOneFrame, -800);
    tree.step(14);  // 0.25 s in all
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
    EXPECT_FALSE(view->isScrolling());

    // The bottom edge the same way.
    view->setContentOffset({0, 0});
    press({200, 150});
    moveTo({200, 210});
    // The finger rises by 60 from the upper limit of 0, and half of that shows.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 30));
    lift({200, 210});
    settle(*view);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, withoutBounceTheContentStopsAtItsLimits) {
    RefPtr<ScrollView> view = makeView({300, 1000});
    view->setBounceable(false);
    view->setContentOffset({0, -800});
    press({200, 250});
    moveTo({200, 150});
    // The same pull of 100 that gives -850 with bounce leaves the content exactly on its limit.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
    lift({200, 150});

    // A flick towards the bottom end stops there without passing it.
    view->setContentOffset({0, -100});
    // The finger itself brings the content from -100 to -20; the glide must cover the last 20
    // units and end on the limit.
    flick({200, 150}, {0, 20}, 4);
    // Looks at every frame and not just the final one, since an overshoot that came back would
    // otherwise go unnoticed.
    for (Vec2 offset : settle(*view)) EXPECT_LE(offset.y, 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, aFlickGlidesOnAfterTheFingerLiftsAndSlowsToAStop) {
    RefPtr<ScrollView> view = makeView({300, 3000});
    // The limits are -2800 and 0, so the glide starts with 1300 units of free way ahead of it.
    view->setContentOffset({0, -1400});
    flick({200, 150}, {0, 20}, 5);  // 1200 units per second
    const float lifted = view->getContentOffset().y;
    EXPECT_EQ(lifted, -1300);

    const std::vector<Vec2> offsets = settle(*view);
    ASSERT_GT(offsets.size(), 10u);
    EXPECT_FALSE(view->isScrolling());
    // The finger moved 20 units in its last frame, so a first glide step above 15 means the
    // content carries on without a visible jerk.
    EXPECT_GT(offsets[0].y, lifted + 15);  // about the finger's last step
    for (size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_GE(offsets[i].y - offsets[i - 1].y, 0) << "frame " << i;
        // No step may be longer than the one before it. For i = 1 the earlier step began at the
        // lift, which is not in the recorded list, so the lifted offset stands in for it.
        EXPECT_LE(offsets[i].y - offsets[i - 1].y, offsets[i - 1].y - (i > 1 ? offsets[i - 2].y : lifted))
            << "it slows down, frame " << i;
    }
    EXPECT_GT(view->getContentOffset().y, lifted + 200);
    const Vec2 stopped = view->getContentOffset();
    tree.step(30);
    EXPECT_EQ(view->getContentOffset(), stopped);

    // A finger that stops before lifting leaves the content where it is.
    press({200, 150});
    moveTo({200, 190});
    // Three frames at rest use up the finger's speed, so the lift starts no glide and the 40 units
    // it was dragged are all that is added.
    tree.step(3);
    lift({200, 190});
    tree.step(10);
    EXPECT_EQ(view->getContentOffset(), stopped + Vec2(0, 40));
}

TEST_F(ScrollViewTest, aFlickIntoAnEdgeOvershootsAndComesBackToIt) {
    RefPtr<ScrollView> view = makeView({300, 1000});
    view->setContentOffset({0, -100});
    // Three moves of 30 take the offset from -100 to -10, so the content is released just short of
    // the edge and at a speed that carries it over.
    flick({200, 150}, {0, 30}, 3);
    const std::vector<Vec2> offsets = settle(*view);
    // Starts at the limit itself, so it rises only if a recorded offset really went past the edge.
    float furthest = 0;
    for (Vec2 offset : offsets) furthest = std::max(furthest, offset.y);
    EXPECT_GT(furthest, 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, anAnimatedOffsetReachesItsTargetInVirtualTimeAndReportsEachStep) {
    RefPtr<ScrollView> view = makeView({900, 1000}, ScrollView::Direction::Both);
    view->setContentOffset({0, -800});
    std::vector<Vec2> reported;
    // Set after the starting offset, so the list holds nothing but the steps of the animation.
    view->setScrollCallback(
        [&reported](ScrollView* scrolled) { reported.push_back(scrolled->getContentOffset()); });

    view->setContentOffset({-300, -200}, 0.5f);
    EXPECT_TRUE(view->isScrolling());
    tree.step(29);
    const Vec2 almost = view->getContentOffset();
    // Half a second is 30 frames. At an even pace frame 29 would leave x at -290, so being within
    // one unit of -300 shows that the movement slows towards its end, while the other bound shows
    // it has not arrived early.
    EXPECT_LT(almost.x, -299);
    EXPECT_GT(almost.x, -300);
    EXPECT_GT(almost.y, -201);
    EXPECT_LT(almost.y, -200);
    tree.step();
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, -200));
    EXPECT_FALSE(view->isScrolling());
    // One report per frame, including the last one that lands on the target.
    EXPECT_EQ(reported.size(), 30u);
    EXPECT_EQ(reported.back(), Vec2(-300, -200));

    // A target past the limits ends on them; a finger on the view stops the animation.
    view->setContentOffset({500, 500}, 0.5f);
    tree.step(10);
    press({200, 200});
    // Read after the press, so the later comparison shows that touching alone stops the animation,
    // without any move.
    const Vec2 caught = view->getContentOffset();
    tree.step(30);
    EXPECT_EQ(view->getContentOffset(), caught);
    lift({200, 200});
    view->setContentOffset({500, 500}, 0.5f);
    tree.step(30);
    // The target (500, 500) is cut back to the upper limits, and the animation still ends on time.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, percentagesRunFromTheTopAndFromTheLeft) {
    struct Case {
        bool vertical = true;
        float percent = 0;
        Vec2 offset;
    };
    // Vertically y = -800 + 8 x percent, so 25 gives -600; horizontally x = -6 x percent, so 50
    // gives -300. Values outside 0 to 100 stop at the nearer end, and the other axis keeps the
    // offset set before the call.
    const Case cases[] = {
        {true, 0, {-200, -800}},    {true, 100, {-200, 0}},    {true, 25, {-200, -600}},
        {true, 150, {-200, 0}},     {true, -5, {-200, -800}},  {false, 0, {0, -400}},
        {false, 100, {-600, -400}}, {false, 50, {-300, -400}},
    };
    RefPtr<ScrollView> view = makeView({900, 1000}, ScrollView::Direction::Both);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << c.percent);
        view->setContentOffset({-200, -400});
        if (c.vertical) {
            view->scrollToPercentVertical(c.percent);
        } else {
            view->scrollToPercentHorizontal(c.percent);
        }
        EXPECT_EQ(view->getContentOffset(), c.offset);
    }
    view->scrollToPercentVertical(100, 0.2f);
    // 12 frames are exactly the 0.2 s asked for.
    tree.step(12);
    EXPECT_EQ(view->getContentOffset().y, 0);
}

TEST_F(ScrollViewTest, theViewClaimsTouchesThatBeginInsideItWithoutSwallowingThem) {
    int below = 0;
    RefPtr<Node> underneath = Node::create();
    RefPtr<TouchListener> listener = TouchListener::create();
    // Counts the touch but returns false, so it does not claim it and cannot keep it from the
    // view.
    listener->onTouchBegan = [&below](const Touch&) {
        ++below;
        return false;
    };
    underneath->addTouchListener(listener);
    // The z-order of -1 places this node behind the view, where a view that swallowed touches
    // would leave the counter at 0.
    tree.scene->addChild(underneath, -1);
    RefPtr<ScrollView> view = makeView({300, 1000});

    struct Case {
        const char* name = "";
        Vec2 start;
        bool touchEnabled = true, visible = true;
        bool scrolls = false;
    };
    // The edge rows sit one unit apart: height 300 still belongs to the view and 301 does not,
    // just as x = 99 lies one unit left of its edge at 100.
    const Case cases[] = {
        {"inside", {200, 200}, true, true, true},
        {"on the top edge", {200, kViewTop}, true, true, true},
        {"above the view", {200, kViewTop + 1}, true, true, false},
        {"left of the view", {99, 200}, true, true, false},
        {"touch disabled", {200, 200}, false, true, false},
        {"hidden", {200, 200}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        below = 0;
        view->setContentOffset({0, -400});
        view->setTouchEnabled(c.touchEnabled);
        view->setVisible(c.visible);
        press(c.start);
        moveTo(c.start + Vec2(0, -50));
        // When the touch is taken, the content follows the finger 50 units down from -400, well
        // inside the limits, so nothing is halved.
        EXPECT_EQ(view->getContentOffset().y, c.scrolls ? -450 : -400);
        lift(c.start + Vec2(0, -50));
        // Expected in every row, also where the view scrolls: it claims the touch and still lets
        // it through to the node behind.
        EXPECT_EQ(below, 1);
        // The lift comes right after a move with no frame between, so leftover motion is stopped
        // before the next row sets its offset.
        view->stopScrolling();
    }
}

class ScrollViewWithButtonsTest : public ScrollViewTest {
protected:
    // The picture has to exist before any button is created from it, and once for the whole suite
    // is enough.
    static void SetUpTestSuite() { addSolidPicture("scroll/cell.png", 100, 100, {255, 255, 255, 255}); }

    // A 300 x 1000 list scrolled 100 units down from its top; the 100 x 100 button is centred at
    // (150, 850) in the content, so at (250, 250) on the screen.
    void SetUp() override {
        view = makeView({300, 1000});
        view->setContentOffset({0, -700});
        // The button belongs to no menu yet; each test wraps it in the kind of menu it wants to
        // examine. The callback counts into this fixture, which therefore has to outlive the
        // button's use.
        cell = MenuItemImage::create("scroll/cell.png", "", [this](MenuItem*) { ++taps; });
        // On the screen this is the view's corner plus the offset plus the position: 100 + 0 + 150
        // = 250 across and 100 - 700 + 850 = 250 up.
        cell->setPosition(150, 850);
    }

    RefPtr<ScrollView> view;
    RefPtr<MenuItemImage> cell;
    int taps = 0;
};

TEST_F(ScrollViewWithButtonsTest, aButtonThatLetsTouchesThroughFiresOnATapAndTheListScrollsOnADrag) {
    RefPtr<DragCancellingMenu> menu = DragCancellingMenu::create({cell});
    view->getContainer()->addChild(menu);

    press({250, 250});
    lift({250, 250});
    EXPECT_EQ(taps, 1);

    // A small wobble is still a tap; the list follows the finger all the same.
    press({250, 250});
    moveTo({250, 240});
    lift({250, 240});
    EXPECT_EQ(taps, 2);
    // The view scrolls by the wobble's 10 units even though the menu still counts the touch as a
    // tap: both see the same finger.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -710));
    view->setContentOffset({0, -700});

    press({250, 250});
    moveTo({250, 210});
    // 40 units of travel end the tap while the finger is still down, whereas the 10 units of the
    // wobble did not.
    EXPECT_FALSE(menu->isStillTap());
    moveTo({250, 170});
    tree.step(3);  // held still, so the list does not glide on
    lift({250, 170});
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(cell->isSelected());
    // The finger went from 250 to 170, so the list moved by the full 80, including the part before
    // the tap was given up.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -780));
}

TEST_F(ScrollViewWithButtonsTest, aSwallowingMenuKeepsTheTouchesThatStartOnItsButtons) {
    view->getContainer()->addChild(Menu::create({cell}));
    press({250, 250});
    moveTo({250, 200});
    // The finger returns to the button before lifting, so the tap counts, and the 50 units it
    // wandered never reached the list.
    lift({250, 250});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -700));
    // Beside the button the list scrolls.
    press({150, 250});
    // The button covers 200 to 300 across, so a touch at 150 misses it and the menu leaves it to
    // the view.
    moveTo({150, 200});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -750));
    lift({150, 200});
}

TEST_F(ScrollViewWithButtonsTest, aButtonScrolledPastTheViewsEdgeCanOnlyBeTouchedWhereItShows) {
    view->getContainer()->addChild(DragCancellingMenu::create({cell}));
    // The button now spans screen heights 260 to 360, the view ends at 300.
    view->setContentOffset({0, -640});
    // Inside the button but 20 units above the view's upper edge, so clipping makes it untouchable
    // here. The second touch, at 280, hits the part that still shows.
    press({250, 320});
    lift({250, 320});
    EXPECT_EQ(taps, 0);
    press({250, 280});
    lift({250, 280});
    EXPECT_EQ(taps, 1);
}

TEST(ScrollViewDrawing, contentOutsideTheViewIsClippedAway) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    RefPtr<ColorLayer> content = ColorLayer::create({255, 0, 0, 255}, 500, 1000);
    // The layer is used as the content itself, and its own size takes the place of a separate call
    // that sets the inner size.
    RefPtr<ScrollView> view = ScrollView::create({300, 200}, content);
    view->setPosition(100, 100);
    view->setContentOffset({0, -400});  // the content spans screen heights -300 to 700, widths 100 to 600
    scene->addChild(view);
    harness.director().runWithScene(scene);
    harness.step();

    const Image shot = harness.screenshot();
    const Color4B red(255, 0, 0, 255), black(0, 0, 0, 255);
    EXPECT_EQ(Harness::pixelAt(shot, {250, 200}), red);
    // This point and the next lie two units inside opposite corners of the view, so they show that
    // clipping does not cut away too much.
    EXPECT_EQ(Harness::pixelAt(shot, {102, 102}), red);
    EXPECT_EQ(Harness::pixelAt(shot, {398, 298}), red);
    // This and the next two points lie within the content's own area but above, below and to the
    // right of the view, so they would be red without clipping.
    EXPECT_EQ(Harness::pixelAt(shot, {250, 500}), black);
    EXPECT_EQ(Harness::pixelAt(shot, {250, 50}), black);
    EXPECT_EQ(Harness::pixelAt(shot, {500, 200}), black);

    // Scrolled, the other part shows, still only inside the view.
    view->scrollToPercentVertical(0);
    // A frame has to be drawn before the new offset can appear in a screenshot. At -800 the
    // content spans screen heights -700 to 300, its top level with the view's.
    harness.step();
    const Image top = harness.screenshot();
    EXPECT_EQ(Harness::pixelAt(top, {250, 200}), red);
    EXPECT_EQ(Harness::pixelAt(top, {250, 350}), black);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -800));
}

}  // namespace
}  // namespace engine

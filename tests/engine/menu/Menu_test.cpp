// Menus of image buttons: press, follow the finger, fire on release; what is ignored; pictures by state.
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../scene/RunningTree.h"
#include "DragCancellingMenu.h"
#include "TestPictures.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {
namespace {

using testing_support::addSolidPicture;
using testing_support::DragCancellingMenu;
using testing_support::RunningTree;

// Button pictures: 40 x 20 units; the disabled one is smaller, as pictures of one button may differ.
class MenuTest : public testing::Test {
protected:
    // Registered per test suite rather than per test. DragCancellingMenuTest inherits this
    // function, so a run of both suites registers the same names twice.
    static void SetUpTestSuite() {
        addSolidPicture("menu/normal.png", 40, 20, {255, 0, 0, 255});
        addSolidPicture("menu/pressed.png", 40, 20, {0, 255, 0, 255});
        addSolidPicture("menu/disabled.png", 30, 10, {90, 90, 90, 255});
        // Looks the texture up by the key registered above, so the pictures have to be added
        // before the frames.
        SpriteFrameCache::instance().addSpriteFrame(
            SpriteFrame::createWithTexture(TextureCache::instance().textureForKey("menu/normal.png")),
            "frame_normal.png");
        SpriteFrameCache::instance().addSpriteFrame(
            SpriteFrame::createWithTexture(TextureCache::instance().textureForKey("menu/pressed.png")),
            "frame_pressed.png");
    }

    // A button centred on `centre` (in the menu's space, which is the scene's at the default position)
    // that counts its taps.
    RefPtr<MenuItemImage> button(Vec2 centre, int* taps) {
        // The callback keeps a bare pointer to the caller's counter. The fixture's tree outlives
        // the test body's locals, so no touch may be sent once the body has ended.
        RefPtr<MenuItemImage> item = MenuItemImage::create(
            "menu/normal.png", "menu/pressed.png", "menu/disabled.png", [taps](MenuItem*) { ++*taps; });
        // The anchor is the middle of the picture, so a button at (100, 100) covers x 80 to 120
        // and y 90 to 110. The touch points in the tests are chosen from these edges.
        item->setPosition(centre);
        return item;
    }

    // A listener below everything that records whether a touch got through.
    void listenBelow() {
        below = Node::create();
        RefPtr<TouchListener> listener = TouchListener::create();
        // Returning false leaves the touch unclaimed, so just the begin is counted: one per touch
        // that gets past the menu.
        listener->onTouchBegan = [this](const Touch&) {
            ++touchesBelow;
            return false;
        };
        below->addTouchListener(listener);
        // The low z order puts this node behind menus added at the default order, so a swallowing
        // menu gets the touch first.
        tree.scene->addChild(below, -100);
    }

    // gtest builds a new fixture for each test, so the tree and the counter start fresh. Tests
    // that loop over cases share them and have to clean up between cases.
    RunningTree tree;
    RefPtr<Node> below;
    int touchesBelow = 0;
};

// The item is in neither a menu nor the tree here; its states are driven by direct calls.
TEST_F(MenuTest, anImageButtonIsSizedByItsNormalPictureAndShowsThePictureOfItsState) {
    int taps = 0;
    RefPtr<MenuItemImage> item = button({0, 0}, &taps);
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Joins the names of all visible pictures, so comparing with a single name also fails when two
    // pictures show at once or none does.
    const auto shown = [&item]() -> std::string {
        std::string names;
        if (item->getNormalImage()->isVisible()) names += "normal ";
        if (item->getSelectedImage()->isVisible()) names += "selected ";
        if (item->getDisabledImage()->isVisible()) names += "disabled ";
        return names;
    };
    EXPECT_EQ(shown(), "normal ");
    item->selected();
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(shown(), "selected ");
    item->unselected();
    EXPECT_EQ(shown(), "normal ");
    item->setEnabled(false);
    EXPECT_EQ(shown(), "disabled ");
    EXPECT_EQ(item->getContentSize(), Size(40, 20));  // the disabled picture does not resize the button
    // Calling activate directly goes around the menu's touch handling, which shows that the item
    // itself refuses to fire while disabled.
    item->activate();
    EXPECT_EQ(taps, 0);
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(taps, 1);

    // Without a pressed or disabled picture the normal one stays.
    RefPtr<MenuItemImage> plain = MenuItemImage::create("menu/normal.png", "");
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());

    // Tint and opacity of the button reach the picture it shows.
    item->setColor({10, 20, 30});
    // The item has no parent whose opacity could mix in, so the picture is expected to display
    // exactly 102.
    item->setOpacity(102);
    EXPECT_EQ(item->getNormalImage()->getDisplayedColor(), Color3B(10, 20, 30));
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 102);
}

TEST_F(MenuTest, anImageButtonDescribesItsPicturesAndEnableFlag) {
    // Each call fills a new list and the whole list is compared, so an unexpected extra property
    // fails as well as a missing one.
    const auto properties = [](const MenuItem& item) {
        Node::Properties list;
        item.describe(list);
        return list;
    };
    using P = Node::Properties;
    RefPtr<MenuItemImage> files = MenuItemImage::create("menu/normal.png", "menu/pressed.png");
    EXPECT_EQ(properties(*files),
              (P{{"enabled", "true"}, {"normal", "menu/normal.png"}, {"selected", "menu/pressed.png"}}));

    // Built from the frames registered in SetUpTestSuite. The description then gives the frame
    // names instead of file names, and the size still comes from the normal picture.
    RefPtr<MenuItemImage> frames =
        MenuItemImage::createWithSpriteFrameNames("frame_normal.png", "frame_pressed.png", "");
    frames->setEnabled(false);
    EXPECT_EQ(properties(*frames),
              (P{{"enabled", "false"}, {"normal", "frame_normal.png"}, {"selected", "frame_pressed.png"}}));
    EXPECT_EQ(frames->getContentSize(), Size(40, 20));
}

TEST_F(MenuTest, aTapFiresTheItemUnderTheFingerOnceAndSwallowsTheTouch) {
    listenBelow();
    int left = 0, right = 0;
    RefPtr<MenuItemImage> leftItem = button({100, 100}, &left);
    RefPtr<MenuItem> fired;
    // Replaces the counting callback that button() installed, so this one has to count for itself.
    // It also records its argument, to prove the item passes itself.
    leftItem->setCallback([&](MenuItem* item) {
        ++left;
        fired = item;
    });
    RefPtr<Menu> menu = Menu::create({leftItem, button({200, 100}, &right)});
    tree.scene->addChild(menu);

    // 10 right and 5 up from the centre, inside the half size of 20 by 10.
    tree.touches.touchBegan(0, {110, 105});
    EXPECT_TRUE(leftItem->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::TrackingTouch);
    tree.touches.touchEnded(0, {110, 105});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(fired.get(), leftItem.get());
    EXPECT_FALSE(leftItem->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    EXPECT_EQ(touchesBelow, 0);

    // Between the buttons the menu takes nothing and the touch goes on.
    tree.touches.touchBegan(1, {150, 100});
    tree.touches.touchEnded(1, {150, 100});
    // Still the one tap from before: (150, 100) lies in the gap between the left button's edge at
    // 120 and the right one's at 180.
    EXPECT_EQ(left + right, 1);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(MenuTest, aMenuThatDoesNotSwallowStillFiresAndLetsTheTouchReachTheListenersBelow) {
    listenBelow();
    int taps = 0;
    RefPtr<Menu> menu = Menu::create({button({100, 100}, &taps)});
    tree.scene->addChild(menu);
    EXPECT_TRUE(menu->isSwallowTouches());
    menu->setSwallowTouches(false);
    EXPECT_FALSE(menu->isSwallowTouches());
    tree.touches.touchBegan(0, {100, 100});
    tree.touches.touchEnded(0, {100, 100});
    EXPECT_EQ(taps, 1);
    // The menu fired and the listener below saw the begin too, so not swallowing does not cost the
    // menu its own tap.
    EXPECT_EQ(touchesBelow, 1);

    menu->setSwallowTouches(true);  // changed back on a menu that already listens
    tree.touches.touchBegan(1, {100, 100});
    tree.touches.touchEnded(1, {100, 100});
    EXPECT_EQ(taps, 2);
    // The count stays at 1 from the first touch, because the second was swallowed.
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(MenuTest, theSelectionFollowsTheFingerAndOnlyAnEndOnTheSelectedItemFires) {
    int left = 0, right = 0;
    RefPtr<MenuItemImage> leftItem = button({100, 100}, &left);
    RefPtr<MenuItemImage> rightItem = button({200, 100}, &right);
    RefPtr<Menu> menu = Menu::create({leftItem, rightItem});
    tree.scene->addChild(menu);

    tree.touches.touchBegan(0, {100, 100});
    tree.touches.touchMoved(0, {150, 100});  // off every item
    EXPECT_FALSE(leftItem->isSelected());
    // The touch is still tracked although nothing is selected, which is why moving back can select
    // the button again.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    tree.touches.touchMoved(0, {105, 95});  // back on
    EXPECT_TRUE(leftItem->isSelected());
    tree.touches.touchEnded(0, {105, 95});
    EXPECT_EQ(left, 1);

    // Sliding onto the other button moves the press there; it fires instead.
    tree.touches.touchBegan(0, {100, 100});
    // 195 is within the right button's span of 180 to 220.
    tree.touches.touchMoved(0, {195, 100});
    EXPECT_FALSE(leftItem->isSelected());
    EXPECT_TRUE(rightItem->isSelected());
    tree.touches.touchEnded(0, {195, 100});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    // Released off the item, without a move in between: nothing fires.
    tree.touches.touchBegan(0, {100, 100});
    // The last known selection is still the left button, so the position of the end itself has to
    // decide.
    tree.touches.touchEnded(0, {150, 100});
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(leftItem->isSelected());
}

TEST_F(MenuTest, aCancelledTouchUnselectsWithoutFiring) {
    int taps = 0;
    RefPtr<MenuItemImage> item = button({100, 100}, &taps);
    RefPtr<Menu> menu = Menu::create({item});
    tree.scene->addChild(menu);
    tree.touches.touchBegan(0, {100, 100});
    tree.touches.cancelAllTouches();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
}

TEST_F(MenuTest, disabledOrHiddenButtonsAndMenusLetTheTouchThroughButTransparentOnesTakeIt) {
    struct Case {
        const char* name;
        // Gets the item, the menu and the menu's parent, so one loop can switch off any level of
        // the branch.
        std::function<void(MenuItem&, Menu&, Node& parent)> change;
        // Predicts three results at once: whether the button is selected, whether it fires, and
        // whether the touch is kept from the listener below.
        bool fires;
    };
    const Case cases[] = {
        {"disabled item", [](MenuItem& item, Menu&, Node&) { item.setEnabled(false); }, false},
        {"invisible item", [](MenuItem& item, Menu&, Node&) { item.setVisible(false); }, false},
        {"disabled menu", [](MenuItem&, Menu& menu, Node&) { menu.setEnabled(false); }, false},
        {"invisible menu", [](MenuItem&, Menu& menu, Node&) { menu.setVisible(false); }, false},
        {"invisible ancestor", [](MenuItem&, Menu&, Node& parent) { parent.setVisible(false); }, false},
        {"fully transparent item", [](MenuItem& item, Menu&, Node&) { item.setOpacity(0); }, true},
    };
    listenBelow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touchesBelow = 0;
        int taps = 0;
        RefPtr<MenuItemImage> item = button({100, 100}, &taps);
        RefPtr<Menu> menu = Menu::create({item});
        RefPtr<Node> parent = Node::create();
        parent->addChild(menu);
        tree.scene->addChild(parent);
        // Applied once the branch is in the running tree, so the change has to take effect on a
        // menu that already listens.
        c.change(*item, *menu, *parent);

        tree.touches.touchBegan(0, {100, 100});
        EXPECT_EQ(item->isSelected(), c.fires);
        tree.touches.touchEnded(0, {100, 100});
        EXPECT_EQ(taps, c.fires ? 1 : 0);
        EXPECT_EQ(touchesBelow, c.fires ? 0 : 1);
        // Each case puts its button at the same spot, so this one must leave before the next is
        // added.
        parent->removeFromParent();
    }
}

TEST_F(MenuTest, thePressedStateIsReadableOnEveryFrame) {
    int taps = 0;
    RefPtr<MenuItemImage> item = button({100, 100}, &taps);
    tree.scene->addChild(Menu::create({item}));
    // What a popup does to darken its button while it is held.
    std::vector<bool> pressedByFrame;
    RefPtr<Node> watcher = Node::create();
    // Interval 0 runs the function on each frame, giving one entry per step. It refers to locals
    // of this test, so the tree must not step after the body ends.
    watcher->schedule([&](float) { pressedByFrame.push_back(item->isSelected()); }, 0, "watch");
    tree.scene->addChild(watcher);

    tree.step();
    tree.touches.touchBegan(0, {100, 100});
    tree.step();
    tree.touches.touchMoved(0, {300, 100});
    tree.step();
    tree.touches.touchMoved(0, {100, 100});
    tree.step();
    tree.touches.touchEnded(0, {100, 100});
    tree.step();
    // One entry per step: before the press, pressed, slid off to x 300, back on, and released.
    EXPECT_EQ(pressedByFrame, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(MenuTest, aButtonInsideAScaledRotatedOrFlippedParentIsHitWhereItIsDrawn) {
    // The 40 x 20 button sits at the menu's origin, inside a parent placed at (500, 500).
    struct Case {
        const char* name;
        float scaleX, scaleY, rotation;
        std::vector<Vec2> hits, misses;
    };
    // Most points sit just inside or just outside an edge. Doubled, the button covers x 460 to 540
    // and y 480 to 520, so (539, 519) hits and (541, 500) misses. At 45 degrees, (508, 508) is
    // about 11.3 from the centre across the short side, past its half of 10, though an unrotated
    // button would take it.
    const Case cases[] = {
        {"scaled 2", 2, 2, 0, {{539, 519}, {461, 481}}, {{541, 500}, {500, 521}}},
        // Turned a quarter clockwise and doubled: 40 across, 80 high.
        {"rotated 90 and scaled 2", 2, 2, 90, {{519, 539}, {481, 461}}, {{530, 500}, {500, 541}}},
        {"flipped and halved", -0.5f, 0.5f, 0, {{509, 504}, {491, 496}}, {{511, 500}, {500, 506}}},
        // Turned an eighth clockwise: the long side runs from top left to bottom right.
        {"rotated 45", 1, 1, 45, {{510, 490}, {490, 510}}, {{508, 508}, {516, 484}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int taps = 0;
        RefPtr<Node> parent = Node::create();
        parent->setPosition(500, 500);
        parent->setScale(c.scaleX, c.scaleY);
        parent->setRotation(c.rotation);
        parent->addChild(Menu::create({button({0, 0}, &taps)}));
        tree.scene->addChild(parent);
        for (Vec2 point : c.hits) {
            tree.touches.touchBegan(0, point);
            tree.touches.touchEnded(0, point);
        }
        EXPECT_EQ(taps, static_cast<int>(c.hits.size()));
        for (Vec2 point : c.misses) {
            tree.touches.touchBegan(0, point);
            tree.touches.touchEnded(0, point);
        }
        // The count has not moved since the hits, so no miss fired.
        EXPECT_EQ(taps, static_cast<int>(c.hits.size()));
        parent->removeFromParent();
    }
}

TEST_F(MenuTest, aCallbackMayRemoveTheMenuOrReplaceTheScene) {
    struct Case {
        const char* name;
        std::function<void(RunningTree&, Node& menu)> act;
        // Children expected in the scene after the tap. Removing just the menu leaves its empty
        // holder behind, hence 1.
        size_t holdersLeft;
    };
    const Case cases[] = {
        {"removes its menu", [](RunningTree&, Node& menu) { menu.removeFromParent(); }, 1},
        {"removes the menu's parent", [](RunningTree&, Node& menu) { menu.getParent()->removeFromParent(); },
         0},
        {"replaces the scene", [](RunningTree& tree, Node&) { tree.replaceScene(Scene::create()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> holder = Node::create();
        RefPtr<Menu> menu = Menu::create();
        // A RefPtr in the callback would form a cycle from menu to item to callback and back, and
        // would keep the menu alive through the removal being tested.
        Menu* rawMenu = menu.get();
        int taps = 0;
        RefPtr<MenuItemImage> item = button({100, 100}, &taps);
        // The counter and the case are locals of the loop, so they stay valid even when the item
        // that owns this callback goes away.
        item->setCallback([&, rawMenu](MenuItem*) {
            ++taps;
            c.act(tree, *rawMenu);
        });
        menu->addChild(item);
        holder->addChild(menu);
        tree.scene->addChild(holder);
        // Only the tree holds them now, so the callback drops the last counts.
        item.reset();
        menu.reset();
        holder.reset();

        tree.touches.touchBegan(0, {100, 100});
        tree.touches.touchEnded(0, {100, 100});
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(tree.scene->getChildrenCount(), c.holdersLeft);
        // Guards the index below, since the other cases leave the scene without children.
        if (c.holdersLeft) {
            EXPECT_EQ(tree.scene->getChildren()[0]->getChildrenCount(), 0u);
        }
        // Runs a frame over the changed tree, so anything left pointing at the removed nodes would
        // be used here.
        tree.step();
        // Drops the holder that the first case leaves, so the next case counts from an empty
        // scene.
        tree.scene->removeAllChildren();
    }
}

TEST_F(MenuTest, aMenuTakenOutOfTheTreeDuringATouchIsReadyForTheNextOne) {
    int taps = 0;
    // The test's own references keep the item and the menu alive while they are out of the tree.
    RefPtr<MenuItemImage> item = button({100, 100}, &taps);
    RefPtr<Menu> menu = Menu::create({item});
    tree.scene->addChild(menu);
    tree.touches.touchBegan(0, {100, 100});
    menu->removeFromParent();  // the dispatcher will not send this touch's end
    tree.touches.touchEnded(0, {100, 100});
    EXPECT_FALSE(item->isSelected());

    tree.scene->addChild(menu);
    // A menu that still believed it was tracking the first touch would turn this one down, as it
    // does with a second finger.
    tree.touches.touchBegan(0, {100, 100});
    tree.touches.touchEnded(0, {100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, aMenuTracksOneTouchAtATime) {
    listenBelow();
    int left = 0, right = 0;
    RefPtr<MenuItemImage> leftItem = button({100, 100}, &left);
    RefPtr<MenuItemImage> rightItem = button({200, 100}, &right);
    tree.scene->addChild(Menu::create({leftItem, rightItem}));
    tree.touches.touchBegan(0, {100, 100});
    tree.touches.touchBegan(1, {200, 100});
    EXPECT_FALSE(rightItem->isSelected());
    // The first touch was swallowed; the second was refused by the busy menu and went on to the
    // listener, although it lay on a button.
    EXPECT_EQ(touchesBelow, 1);
    // Ending the untracked finger first must neither fire its button nor end the press of the
    // other finger.
    tree.touches.touchEnded(1, {200, 100});
    tree.touches.touchEnded(0, {100, 100});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
}

// A subclass listens without swallowing and cancels a press that leaves a 30-unit square.
class DragCancellingMenuTest : public MenuTest {};

TEST_F(DragCancellingMenuTest, letsEveryTouchThroughAndFiresOnlyOnATap) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // from the start point (100, 100)
        Vec2 end;
        bool fires;
    };
    // The limit of 30 is inclusive and applies to each axis alone: (25, 25) is about 35.4 away in
    // a straight line yet still a tap. Once a move leaves the square, coming back does not help,
    // because only a new begin sets the flag again. The flick has no move, so the check in
    // onTouchEnded rejects it.
    const Case cases[] = {
        {"plain tap", {}, {0, 0}, true},
        {"30 right and back", {{15, 0}, {30, 0}, {0, 0}}, {0, 0}, true},
        {"31 right and back", {{15, 0}, {31, 0}, {0, 0}}, {0, 0}, false},
        {"diagonal 25, 25 (per-axis square)", {{25, 25}}, {5, 5}, true},
        {"flick ending 40 away without a move", {}, {40, 0}, false},
        {"down 31 and back", {{0, -31}, {0, 0}}, {0, 0}, false},
    };
    listenBelow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touchesBelow = 0;
        int taps = 0;
        // 80 x 80 so that every point of the paths lies on the button.
        RefPtr<MenuItemImage> item = button({100, 100}, &taps);
        // At the plain height of 20, the point 31 down would be off the button and the case could
        // pass without the square rule.
        item->setScale(2, 4);
        RefPtr<DragCancellingMenu> menu = DragCancellingMenu::create({item});
        tree.scene->addChild(menu);

        const Vec2 start(100, 100);
        tree.touches.touchBegan(0, start);
        EXPECT_TRUE(item->isSelected());
        EXPECT_TRUE(menu->isStillTap());
        // Moves outside the square are not handed to Menu, so the button stays selected until the
        // end arrives.
        for (Vec2 move : c.moves) tree.touches.touchMoved(0, start + move);
        tree.touches.touchEnded(0, start + c.end);
        EXPECT_EQ(taps, c.fires ? 1 : 0);
        // Holds on both paths: a tap ends through Menu::onTouchEnded, a drag through
        // Menu::onTouchCancelled.
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(touchesBelow, 1);
        menu->removeFromParent();
    }
}

// The subclass notes the start point for any press but returns Menu's answer. With no item under
// (300, 300) the press is not taken, so sliding onto the button later does not select it, unlike a
// press that began on a button.
TEST_F(DragCancellingMenuTest, aPressThatBeganOffTheButtonsIsNotTracked) {
    int taps = 0;
    RefPtr<DragCancellingMenu> menu = DragCancellingMenu::create({button({100, 100}, &taps)});
    tree.scene->addChild(menu);
    tree.touches.touchBegan(0, {300, 300});
    tree.touches.touchMoved(0, {100, 100});
    tree.touches.touchEnded(0, {100, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
}

}  // namespace
}  // namespace engine

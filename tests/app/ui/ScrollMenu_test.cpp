// The scrolling-list menu: the tap square per axis, touches let through to the list, the pressed look,
// creation.
#include "ui/ScrollMenu.h"

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Image.h"
#include "engine/platform/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::MenuItem;
using engine::MenuItemImage;
using engine::RefPtr;
using engine::Vec2;

// Sends touches to a menu and compares three views of the outcome: the item callback count, the
// touches seen by a node below, and the press state the menu reports. A press starts on a cell and
// stays a tap while the finger is within 30 units of its starting point on each axis; going
// further cancels it for good, even if the finger returns. The touch carries on to whatever lies
// below in either case, which is what lets a list scroll under its cells. The remaining tests
// cover where items are laid out and how the create functions read their item lists.
constexpr Vec2 kCentre{600, 1000};

class ScrollMenuTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        // The texture is registered under the name that cell() asks for, so this has to run before
        // the first cell is made.
        engine::TextureCache::instance().addTexture(
            "scrollmenu/cell.png",
            engine::Texture::createFromImage(engine::Image(200, 200, engine::Color4B{240, 196, 62, 255})));
    }

    // A 200 x 200 cell centred on `centre` that counts its taps.
    RefPtr<MenuItemImage> cell(Vec2 centre = kCentre) {
        // The cell reaches 100 units from its centre on each side, well past the 30 unit limit, so
        // a press can stop being a tap while the finger is still on the cell.
        RefPtr<MenuItemImage> item = MenuItemImage::create("scrollmenu/cell.png", "scrollmenu/cell.png",
                                                           [this](MenuItem*) { ++taps; });
        item->setPosition(centre);
        return item;
    }

    // A cell in a menu at (0, 0) of `parent`, with a touch counter below it standing for the list.
    RefPtr<ScrollMenu> menuOverList(engine::Node& parent) {
        // The negative order puts the counter beneath the menu, so it counts only touches the menu
        // lets through.
        parent.addChild(touchCounter(listTouches), -1);
        RefPtr<ScrollMenu> menu = ScrollMenu::create(cell(), nullptr);
        // A new menu sits at the screen centre, which would move the cell to (600 + 621, 1000 +
        // 1104) = (1221, 2104), away from kCentre where the tests press.
        menu->setPosition(0, 0);
        parent.addChild(menu);
        return menu;
    }

    int taps = 0;
    int listTouches = 0;
};

// A press at the cell's centre, moves and an end, all relative to where it went down.
struct PressCase {
    // The name becomes the suffix of the generated test, so it must be unique and made of letters
    // and digits.
    std::string name;
    // Each offset is measured from the press point and not from the previous move: {15, 0}, {30,
    // 0}, {0, 0} goes out to 30 and back to the start.
    std::vector<Vec2> moves;
    Vec2 end;
    bool fires;
};

class TapSquareTest : public ScrollMenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TapSquareTest, aPressFiresOnlyIfTheFingerNeverLeftTheSquare) {
    const PressCase& press = GetParam();
    RefPtr<ScrollMenu> menu = menuOverList(*scene);
    harness->touchDown(kCentre);
    EXPECT_TRUE(menu->getTesttes());
    for (Vec2 move : press.moves) {
        harness->touchMove(kCentre + move);
        harness->step();
    }
    harness->touchUp(kCentre + press.end);
    // The callback runs on release, once at most; the checks after it hold for cancelled presses
    // as well as for taps.
    EXPECT_EQ(taps, press.fires ? 1 : 0);
    EXPECT_FALSE(menu->getTesttes()) << "the press is over";
    EXPECT_EQ(menu->getSelectedItem(), nullptr) << "nothing stays pressed";
    EXPECT_EQ(menu->getTouchEndPos(), kCentre + press.end);
    EXPECT_EQ(listTouches, 1) << "the list below gets the same touch";
}

// The limit is inclusive and applies to each axis separately: 30 fires and 31 does not. The
// diagonal (25, 25) is about 35 units away in a straight line and still fires, which a circular
// limit of 30 would refuse. The flick cases send no move at all, so the release position has to be
// tested too.
INSTANTIATE_TEST_SUITE_P(
    Presses, TapSquareTest,
    ::testing::Values(PressCase{"still", {}, {0, 0}, true},
                      PressCase{"thirtyRightAndBack", {{15, 0}, {30, 0}, {0, 0}}, {0, 0}, true},
                      PressCase{"thirtyOneRightAndBack", {{15, 0}, {31, 0}, {0, 0}}, {0, 0}, false},
                      PressCase{"thirtyLeftAndBack", {{-30, 0}, {0, 0}}, {0, 0}, true},
                      PressCase{"thirtyOneDownAndBack", {{0, -31}, {0, 0}}, {0, 0}, false},
                      PressCase{"thirtyOneUpAndBack", {{0, 31}, {0, 0}}, {0, 0}, false},
                      PressCase{"diagonalTwentyFive", {{25, 25}}, {25, 25}, true},
                      PressCase{"diagonalThirtyBothWays", {{-30, 30}}, {0, 0}, true},
                      PressCase{"endsThirtyAwayWithoutMoving", {}, {30, -30}, true},
                      PressCase{"flickEndingFortyAway", {}, {40, 0}, false},
                      PressCase{"flickEndingThirtyOneUp", {}, {0, 31}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScrollMenuTest, aTouchOutsideEveryItemIsNotTrackedButReachesTheListBelow) {
    RefPtr<ScrollMenu> menu = menuOverList(*scene);
    // The cell covers 500 to 700 across and 900 to 1100 up, so this tap misses it and the menu
    // stays in its waiting state.
    harness->tap({100, 100});
    EXPECT_EQ(listTouches, 1);
    EXPECT_EQ(menu->getState(), engine::Menu::State::Waiting);
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollMenuTest, thePressedLookLastsOnlyUntilTheFingerLeavesTheSquare) {
    RefPtr<ScrollMenu> menu = menuOverList(*scene);
    const auto pressedLook = [&menu] { return menu->getBtn()->isSelected() && menu->getTesttes(); };
    harness->touchDown(kCentre);
    EXPECT_TRUE(pressedLook());
    harness->touchMove(kCentre + Vec2(0, 20));
    EXPECT_TRUE(pressedLook());
    EXPECT_EQ(menu->getTouchNowPos(), kCentre + Vec2(0, 20));
    // 45 is over the 30 unit limit but within the cell's half height of 100, so only the square
    // can end the pressed look here.
    harness->touchMove(kCentre + Vec2(0, 45));
    EXPECT_FALSE(pressedLook()) << "the finger left the square though it is still on the cell";
    harness->touchMove(kCentre);
    EXPECT_FALSE(pressedLook()) << "coming back does not make it a tap again";
    // The start position stays where the finger first went down, so moving back cannot begin a new
    // press.
    EXPECT_EQ(menu->getTouchStartPos(), kCentre);
    harness->touchUp(kCentre);
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollMenuTest, draggingAListScrollsItWithoutFiringTheCellUnderTheFinger) {
    RefPtr<engine::ScrollView> list = engine::ScrollView::create({1242, 1200});
    list->setInnerSize({1242, 3000});
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setPosition(0, 500);
    scene->addChild(list);
    RefPtr<ScrollMenu> menu = ScrollMenu::create(cell({600, 700}), nullptr);
    menu->setPosition(0, 0);
    list->getContainer()->addChild(menu);
    harness->step();

    const Vec2 before = list->getContentOffset();
    // With the list at y = 500 and its content unscrolled, the cell's y of 700 lies at 1200 on
    // screen, where this drag begins. Its 200 unit travel is far past the tap limit.
    harness->drag({600, 1200}, {600, 1000}, 0.3f);
    // The extra frames give the list time to settle, so the cell is not moving when its position
    // is read for the tap.
    harness->step(120);
    EXPECT_NE(list->getContentOffset(), before) << "the menu let the drag through to the list";
    EXPECT_EQ(taps, 0);

    // Scrolling has moved the cell on screen, so its position is worked out again through the
    // container.
    const Vec2 onCell = list->getContainer()->convertToWorldSpace({600, 700});
    harness->tap(onCell);
    EXPECT_EQ(taps, 1) << "a tap on the cell inside the list still fires";
}

TEST_F(ScrollMenuTest, aSecondFingerDoesNotReviveAPressThatBecameADrag) {
    RefPtr<ScrollMenu> menu = menuOverList(*scene);
    // The dispatcher is driven directly because two touches with their own ids have to be down at
    // once.
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    touches.touchBegan(1, kCentre);
    touches.touchMoved(1, kCentre + Vec2(40, 0));
    // Finger 1 has moved 40 units and lost its tap. Finger 2 then lands on the same cell, and must
    // neither replace the start position nor turn the press back into a tap.
    touches.touchBegan(2, kCentre + Vec2(10, 0));
    EXPECT_FALSE(menu->getTesttes());
    EXPECT_EQ(menu->getTouchStartPos(), kCentre);
    touches.touchEnded(1, kCentre);
    touches.touchEnded(2, kCentre + Vec2(10, 0));
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollMenuTest, itStartsFullScreenAtTheCentreWithItsAnchorIgnored) {
    RefPtr<ScrollMenu> menu = ScrollMenu::createWithItem(cell({10, 20}));
    EXPECT_EQ(menu->getContentSize(), engine::Size(1242, 2208));
    EXPECT_EQ(menu->getPosition(), Vec2(621, 1104));
    EXPECT_EQ(menu->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_TRUE(menu->isCascadeColorEnabled());
    scene->addChild(menu);
    // With the anchor ignored, the menu's position is its lower left corner, so an item at (10,
    // 20) lands at (621 + 10, 1104 + 20). Were the anchor applied, the corner would be at (0, 0)
    // and the item at (10, 20).
    EXPECT_EQ(menu->getBtn()->convertToWorldSpaceAR({0, 0}), Vec2(631, 1124))
        << "at its default place the items are laid out from the centre of the screen";
}

TEST_F(ScrollMenuTest, theCreateVariantsTakeTheItemsUpToTheFirstNullWithTheFirstAsBtn) {
    RefPtr<MenuItemImage> first = cell(), second = cell(), third = cell();
    // The null ends the list, so third is never added; it still has no parent and can go into
    // another menu further down.
    RefPtr<ScrollMenu> listed = ScrollMenu::create(first, second, nullptr, third);
    ASSERT_EQ(listed->getChildrenCount(), 2u);
    EXPECT_EQ(listed->getChildren()[0].get(), first.get());
    EXPECT_EQ(listed->getChildren()[1].get(), second.get());
    // Items get their drawing order from their place in the list, so the second one has order 1.
    EXPECT_EQ(second->getLocalZOrder(), 1);
    EXPECT_EQ(listed->getBtn(), first.get());

    RefPtr<MenuItemImage> only = cell();
    RefPtr<ScrollMenu> single = ScrollMenu::createWithItem(only);
    ASSERT_EQ(single->getChildrenCount(), 1u);
    EXPECT_EQ(single->getBtn(), only.get());

    RefPtr<ScrollMenu> fromArray = ScrollMenu::createWithArray({third, cell()});
    EXPECT_EQ(fromArray->getChildrenCount(), 2u);
    EXPECT_EQ(fromArray->getBtn(), third.get());

    RefPtr<ScrollMenu> empty = ScrollMenu::createWithArray({});
    // An empty list still yields a usable menu, but getBtn is then null and callers have to allow
    // for that.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getBtn(), nullptr);
}

}  // namespace

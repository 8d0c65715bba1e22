// The mouse wheel and the trackpad scroll the scroll view under the pointer, through the window's events.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

class ScrollWheel : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        harness.director().runWithScene(scene);
    }

    // A 400 x 400 view at `corner` over content of `inner`, starting at its top (or left).
    RefPtr<ScrollView> addView(Vec2 corner, Size inner, ScrollView::Direction direction,
                               Node* parent = nullptr) {
        RefPtr<ScrollView> view = ScrollView::create({400, 400});
        view->setDirection(direction);
        view->setInnerSize(inner);
        view->setPosition(corner);
        view->setContentOffset({0, 400 - inner.height});
        (parent ? parent : scene.get())->addChild(view);
        return view;
    }

    Harness harness;
    RefPtr<Scene> scene = Scene::create();
};

TEST_F(ScrollWheel, theViewUnderThePointerScrollsAndStaysWithinItsLimits) {
    RefPtr<ScrollView> list = addView({100, 100}, {400, 1000}, ScrollView::Direction::Vertical);
    RefPtr<ScrollView> other = addView({600, 100}, {400, 1000}, ScrollView::Direction::Vertical);
    const Vec2 top = list->getContentOffset();

    harness.wheel({300, 300}, {0, -1});  // one notch down: the content moves up to show what is below
    EXPECT_EQ(list->getContentOffset(), top + Vec2(0, ScrollView::kWheelStep));
    EXPECT_EQ(other->getContentOffset(), top);
    harness.wheel({300, 300}, {0, 0.5f});  // half a notch up from a trackpad
    EXPECT_EQ(list->getContentOffset(), top + Vec2(0, ScrollView::kWheelStep / 2));

    harness.wheel({300, 300}, {0, -100});
    EXPECT_EQ(list->getContentOffset(), list->getMaxContainerOffset());
    harness.wheel({300, 300}, {0, 100});
    EXPECT_EQ(list->getContentOffset(), list->getMinContainerOffset());

    harness.wheel({50, 50}, {0, -1});  // over no view
    harness.wheel({300, 700}, {0, -1});
    EXPECT_EQ(list->getContentOffset(), list->getMinContainerOffset());
    EXPECT_EQ(other->getContentOffset(), top);
}

TEST_F(ScrollWheel, theFrontMostViewTakesTheWheelAndASidewaysListTakesTheVerticalWheel) {
    RefPtr<ScrollView> page = addView({100, 100}, {400, 1000}, ScrollView::Direction::Vertical);
    // A sideways strip inside the page's content, in front of the page.
    RefPtr<ScrollView> strip = ScrollView::create({400, 100});
    strip->setDirection(ScrollView::Direction::Horizontal);
    strip->setInnerSize({1200, 100});
    strip->setPosition(0, 850);
    page->getContainer()->addChild(strip);
    const Vec2 pageTop = page->getContentOffset();

    // The strip sits at 100 + (850 - 600) = 350 .. 450 on the screen.
    harness.wheel({300, 400}, {0, -1});
    EXPECT_EQ(strip->getContentOffset(), Vec2(-ScrollView::kWheelStep, 0)) << "down goes on to the right";
    harness.wheel({300, 400}, {1, 0});
    EXPECT_EQ(strip->getContentOffset(), Vec2(-2 * ScrollView::kWheelStep, 0));
    EXPECT_EQ(page->getContentOffset(), pageTop);

    harness.wheel({300, 200}, {0, -1});
    EXPECT_EQ(page->getContentOffset(), pageTop + Vec2(0, ScrollView::kWheelStep));

    // A hidden or untouchable view lets the wheel through to the one behind it.
    strip->setTouchEnabled(false);
    const Vec2 pageNow = page->getContentOffset();
    harness.wheel({300, 400 + ScrollView::kWheelStep}, {0, -1});
    EXPECT_EQ(page->getContentOffset(), pageNow + Vec2(0, ScrollView::kWheelStep));
}

}  // namespace
}  // namespace engine

// Holding a sticker on the real view screen: the trash bar and the held sticker are seen above the palette,
// and no sticker is left where no finger can pick it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ViewScreen.h"
#include "catalogue/ItemTypes.h"
#include "engine/math/Rect.h"
#include "engine/platform/Image.h"
#include "engine/ui/MenuItemImage.h"
#include "view/StickerBase.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Vec2;

constexpr float kStripBottom = 529;
constexpr float kStripTop = 529 + 175;

class HeldStickerTest : public ViewScreenTest {
protected:
    static StickerBase* addObject() {
        GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(VIEW_OBJSTICKER, 1);
        return canvas()->getStickerVec().back();
    }
    static Vec2 middle(const engine::Rect& r) { return {r.midX(), r.midY()}; }
    // Where a finger touches the middle of the sticker's touch rectangle, on the screen.
    static Vec2 grabPoint(StickerBase& sticker) {
        return middle(sticker.getTouchRect()) + canvas()->getPosition();
    }
    static bool near(Color4B a, Color4B b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    void lowerOrRaise() { tapAndSettle(board()->getUpDownBtn()->convertToWorldSpaceAR({0, 0})); }
};

// What the user sees over the tab strip while holding a sticker: the bar, pressed while the sticker reaches
// into the strip. Compared pixel by pixel with the bar's picture wherever that picture is opaque and the held
// sticker does not cover it; linear filtering of a picture drawn at its own size moves a channel by a unit
// or two at most.
struct BarCase {
    const char* name;
    float rectBottom;  // where the held sticker's touch rectangle ends up
    const char* picture;
};

class TrashBarTest : public HeldStickerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(TrashBarTest, whileAStickerIsHeldTheBarIsSeenAboveTheTabStripAsItsPicture) {
    const BarCase& c = GetParam();
    StickerBase* sticker = addObject();
    const Vec2 grab = grabPoint(*sticker);
    harness->touchDown(grab);
    harness->step();
    harness->touchMove({grab.x, grab.y + c.rectBottom - sticker->getTouchRect().minY()});
    harness->step();
    const Image screen = harness->screenshot();
    // The object's touch rectangle is its picture; a unit more for the filtered edge.
    const engine::Rect picture = sticker->getTouchRect();
    const engine::Rect held(picture.minX() - 1, picture.minY() - 1, picture.size.width + 2,
                            picture.size.height + 2);

    const std::optional<Image> bar = Image::load(std::string(LUNADEX_RESOURCE_DIR) + "/" + c.picture);
    ASSERT_TRUE(bar);
    // The bar's centre is at (621, 616.5): its rows run from screen y 527 + height down.
    const float barTop = 616.5f + static_cast<float>(bar->height()) / 2;
    int compared = 0, differing = 0;
    for (int y = 0; y < bar->height(); y += 3) {
        for (int x = 0; x < bar->width(); x += 3) {
            const Color4B expected = bar->at(x, y);
            const Vec2 point(static_cast<float>(x) + 0.5f, barTop - static_cast<float>(y) - 0.5f);
            if (expected.a != 255 || point.y < kStripBottom || point.y > kStripTop) continue;
            if (held.containsPoint(point)) continue;
            ++compared;
            if (!near(engine::Harness::pixelAt(screen, point), expected, 3)) ++differing;
        }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels of the strip";
    harness->touchUp({grab.x, grab.y});
}

INSTANTIATE_TEST_SUITE_P(HeldOverOrAboveTheStrip, TrashBarTest,
                         ::testing::Values(BarCase{"above", 900, "texture/ui/view/btn_deletebar.png"},
                                           BarCase{"over", 650, "texture/ui/view/btn_deletebar_prs.png"}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HeldStickerTest, theHeldStickerIsDrawnAboveThePaletteAndGoesBackUnderItWhenPutDown) {
    const Image empty = harness->screenshot();
    StickerBase* sticker = addObject();
    harness->step();
    const Image placed = harness->screenshot();
    const engine::Rect at = sticker->getTouchRect();  // an object's touch rectangle is its picture

    // Held over the middle of the board: the same picture must show there, over the palette.
    const Vec2 grab = grabPoint(*sticker);
    const Vec2 offset(0, 264.5f - at.midY());
    harness->touchDown(grab);
    harness->step();
    harness->touchMove(grab + offset);
    harness->step();
    const Image held = harness->screenshot();
    int stickerPixels = 0, shown = 0;
    for (float y = at.minY() + 1; y < at.maxY(); y += 4) {
        for (float x = at.minX() + 1; x < at.maxX(); x += 4) {
            const Vec2 point(x, y);
            const Color4B own = engine::Harness::pixelAt(placed, point);
            if (near(own, engine::Harness::pixelAt(empty, point), 0)) continue;  // the background shows
            ++stickerPixels;
            if (near(engine::Harness::pixelAt(held, point + offset), own, 8)) ++shown;
        }
    }
    ASSERT_GT(stickerPixels, 100);
    EXPECT_GT(shown, stickerPixels * 9 / 10) << shown << " of " << stickerPixels << " pixels of the sticker";
    harness->touchUp(grab + offset);
    harness->step();
    EXPECT_EQ(sticker->getParent(), canvas()) << "put down, it is one of the canvas's stickers again";
}

// A sticker left wholly under the raised board could never be picked again (touches there go to the
// palette): it is moved straight up until its touch rectangle clears the tab strip, and stored there.
struct LostCase {
    const char* name;
    bool lowered;  // left there while the board was lowered, then the board is raised
};

class UnderTheBoardTest : public HeldStickerTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(UnderTheBoardTest, aStickerLeftUnderTheBoardComesBackAboveTheStripWhereAFingerCanPickIt) {
    StickerBase* sticker = addObject();
    const float x = sticker->getPositionX();
    if (GetParam().lowered) lowerOrRaise();
    const Vec2 grab = grabPoint(*sticker);
    const float height = sticker->getTouchRect().size.height;
    // In one move, so that no step of it passes over the strip: the rectangle ends wholly under it.
    const Vec2 under(grab.x, kStripBottom - height / 2 - 20);
    harness->touchDown(grab);
    harness->step();
    harness->touchMove(under);
    harness->step();
    harness->touchUp(under);
    harness->step();
    if (GetParam().lowered) {
        EXPECT_LT(sticker->getTouchRect().maxY(), kStripBottom) << "the lowered board leaves it where it is";
        lowerOrRaise();
    }

    ASSERT_EQ(canvas()->getStickerVec().size(), 1u) << "not deleted";
    EXPECT_FLOAT_EQ(sticker->getPositionX(), x);
    EXPECT_GT(sticker->getTouchRect().minY(), kStripTop);
    EXPECT_LT(sticker->getTouchRect().minY(), kStripTop + 2) << "moved no further than it must";
    EXPECT_FLOAT_EQ(store().getFloat("viewdata_sticker_ypos_1"), sticker->getPositionY());
    const Vec2 lifted = sticker->getPosition();

    // A finger picks it: dragged up, it follows.
    const Vec2 pick = grabPoint(*sticker);
    harness->drag(pick, pick + Vec2(0, 300), 0.2f);
    EXPECT_FLOAT_EQ(sticker->getPositionY(), lifted.y + 300);

    restart();
    ASSERT_EQ(canvas()->getStickerVec().size(), 1u);
    EXPECT_EQ(canvas()->getStickerVec().front()->getPosition(), lifted + Vec2(0, 300));
}

INSTANTIATE_TEST_SUITE_P(ReleasedOrLeftUnderTheBoard, UnderTheBoardTest,
                         ::testing::Values(LostCase{"releasedUnderTheRaisedBoard", false},
                                           LostCase{"leftWhileLowered", true}),
                         [](const ::testing::TestParamInfo<LostCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

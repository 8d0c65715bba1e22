// The view screen's modal overlays are drawn over the whole interface: each dims the top guide strip with
// the rest of the screen, and the settings panel shows its frame whole.
#include <gtest/gtest.h>

#include <string>

#include "ViewScreen.h"
#include "catalogue/ItemTypes.h"
#include "engine/platform/Image.h"
#include "view/CharacterStickerBox.h"
#include "view/CharacterStickerNameBar.h"
#include "view/StickerBase.h"

namespace {

using engine::Color4B;
using engine::Vec2;

// Both buttons sit 70 units clear of a fixed band. The settings button is at y 2208 - 70 - 262 =
// 1876, below the 262 high strip at the top, and the reset button at 529 + 175 + 70 = 774, above
// the tab strip.
constexpr Vec2 kSettingBtn{1242 - 88, 2208 - 70 - 262};
constexpr Vec2 kResetBtn{1242 - 88, 529 + 175 + 70};
// In the top guide strip, away from its title.
constexpr Vec2 kInStrip{60, 2208 - 120};

enum class Overlay { kSettingsPanel, kResetQuestion, kBubbleEntry, kNameEntry };

class OverlayTest : public ViewScreenTest, public ::testing::WithParamInterface<Overlay> {
protected:
    // A failed ASSERT_NE in here returns from open() only, so the calling test would go on to
    // compare two undimmed pixels and fail there as well.
    void open(Overlay overlay) {
        switch (overlay) {
            case Overlay::kSettingsPanel:
                tapAndSettle(kSettingBtn);
                break;
            case Overlay::kResetQuestion:
                tapAndSettle(kResetBtn);
                break;
            case Overlay::kBubbleEntry: {
                GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(VIEW_SPEECHBUBBLE, 1);
                const engine::Rect rect = canvas()->getStickerVec().back()->getTouchRect();
                tapAndSettle({rect.midX(), rect.midY()});
                break;
            }
            case Overlay::kNameEntry: {
                // The character is made before the search, so that the list has a cell whose name
                // bar can be tapped.
                makeCharacters(1);
                CharacterStickerBox* cell = findNode<CharacterStickerBox>(*characterList());
                ASSERT_NE(cell, nullptr);
                tapAndSettle(onScreen(*cell->getNameBar()));
                break;
            }
        }
    }
};

TEST_P(OverlayTest, theTopGuideStripDimsWithTheScreenUnderTheOverlay) {
    // The same pixel is read before and after the overlay opens, so the strip's own colour does
    // not matter. A channel of 200 may keep at most 111. The added 1 leaves room for rounding in
    // channels that are almost black.
    const Color4B bright = engine::Harness::pixelAt(harness->screenshot(), kInStrip);
    open(GetParam());
    harness->step();
    const Color4B shown = engine::Harness::pixelAt(harness->screenshot(), kInStrip);
    // A black cover of opacity 127 or more leaves at most about half of each channel.
    EXPECT_LE(shown.r, bright.r * 0.55 + 1);
    EXPECT_LE(shown.g, bright.g * 0.55 + 1);
    EXPECT_LE(shown.b, bright.b * 0.55 + 1);
}

std::string overlayName(const ::testing::TestParamInfo<Overlay>& info) {
    // The names are indexed by the enumerator's value, so they must stay in the order of Overlay,
    // and a new overlay needs a name here too.
    static const char* const names[] = {"settingsPanel", "resetQuestion", "bubbleEntry", "nameEntry"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryDimmingOverlay, OverlayTest,
                         ::testing::Values(Overlay::kSettingsPanel, Overlay::kResetQuestion,
                                           Overlay::kBubbleEntry, Overlay::kNameEntry),
                         overlayName);

using SettingsPanelTest = ViewScreenTest;

TEST_F(SettingsPanelTest, theSettingsPanelsFrameIsWhollyVisibleAboveTheTopGuideStrip) {
    tapAndSettle(kSettingBtn);
    harness->step();
    const engine::Image screen = harness->screenshot();
    const std::optional<engine::Image> panel =
        engine::Image::load(std::string(LUNADEX_RESOURCE_DIR) + "/texture/share/img_setting_background.png");
    ASSERT_TRUE(panel);
    // The panel is centred on the screen; its top rows lie where the strip is.
    const int left = 621 - panel->width() / 2;
    const int top = 1104 + panel->height() / 2;
    ASSERT_GT(top, 2208 - 262) << "the case this test is about";
    int compared = 0, differing = 0;
    // Rows stop at the strip's lower edge, y 1946. With top at 2000, the even rows 0 to 52 are
    // read. That limit equals height / 2 - 842, so the row stays inside the picture.
    for (int row = 0; row < 2208 - top + panel->height() && top - row > 2208 - 262; row += 2) {
        for (int x = 0; x < panel->width(); x += 5) {
            const Color4B own = panel->at(x, row);
            // A translucent pixel is mixed with what lies behind it, so only opaque ones can be
            // compared with the file.
            if (own.a != 255) continue;
            ++compared;
            const Color4B seen = engine::Harness::pixelAt(
                screen, {static_cast<float>(left + x) + 0.5f, static_cast<float>(top - row) - 0.5f});
            if (std::abs(seen.r - own.r) > 3 || std::abs(seen.g - own.g) > 3 || std::abs(seen.b - own.b) > 3)
                ++differing;
        }
    }
    // Without this a picture with hardly any opaque pixels there would pass with nothing compared.
    ASSERT_GT(compared, 100);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels of the panel's top under the strip";
}

}  // namespace

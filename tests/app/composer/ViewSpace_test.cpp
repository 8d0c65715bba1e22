// The sticker canvas through real touches: picking, drawing order, dragging, the trash bar, taps, placement,
// the board bands, the editor, and what comes back after a restart.
#include "view/ViewSpace.h"

#include <gtest/gtest.h>

#include "ComposerFixture.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"
#include "view/SpeechBubbleSticker.h"

namespace {

using engine::Vec2;

TEST_F(ComposerTest, addingThreeDeletingTheFirstAndRestartingBringsBackTheOtherTwoAsRecordsOneAndTwo) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_PETSTICKER, 2);
    manager().addObjectSticker(VIEW_CHRISTMASSTICKER, 3);
    ASSERT_EQ(stickers().size(), 3u);
    canvas()->deleteSticker(sticker(0));
    const std::vector<Placed> before = placed();

    restart();
    EXPECT_EQ(placed(), before);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("viewdata_stickercnt"), 2);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("viewdata_sticker_type_1"), VIEW_PETSTICKER);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("viewdata_sticker_type_2"), VIEW_CHRISTMASSTICKER);
    EXPECT_TRUE(engine::SettingsStore::shared().contains("viewdata_sticker_type_3"))
        << "keys past the count stay in the store";
}

TEST_F(ComposerTest, stickersAddedInARowFanOutFromTheCentreAndStartThereAgainAfterAPick) {
    for (int i = 0; i < 3; ++i) manager().addObjectSticker(VIEW_OBJSTICKER, i + 1);
    EXPECT_EQ(sticker(0)->getPosition(), kCentre);
    EXPECT_EQ(sticker(1)->getPosition(), kCentre + Vec2(10, 10));
    EXPECT_EQ(sticker(2)->getPosition(), kCentre + Vec2(20, 20));
    harness->tap(touchPoint(sticker(0)));
    manager().addObjectSticker(VIEW_OBJSTICKER, 5);
    EXPECT_EQ(stickers().back()->getPosition(), kCentre);
}

}  // namespace

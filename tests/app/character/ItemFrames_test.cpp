// The table of item frames: always the frame the cache has under the item's name, never one it dropped.
#include "catalogue/ItemFrames.h"

#include "BodyFixture.h"
#include "catalogue/ItemTypes.h"

namespace {

using ItemFramesTest = BodyTest;

TEST_F(ItemFramesTest, followsTheCacheThroughReplacedDroppedAndReloadedFrames) {
    addPartFrames(PART_HAIR, {5});
    addSkinFrame(PART_HAIR, 5, 4, 4);
    EXPECT_EQ(ItemFrames::part(PART_HAIR, 5), frames().getSpriteFrameByName("hair_5.png"));
    EXPECT_EQ(ItemFrames::skinLayer(PART_HAIR, 5), frames().getSpriteFrameByName("hair_5_skin.png"));
    EXPECT_EQ(ItemFrames::part(PART_HAIR, 6), nullptr);

    // Replaced under the same name: the table gives the new frame, and a frame added later is found.
    addFrame("hair_5.png", 3, 3);
    addPartFrames(PART_HAIR, {6});
    EXPECT_EQ(ItemFrames::part(PART_HAIR, 5), frames().getSpriteFrameByName("hair_5.png"));
    EXPECT_EQ(ItemFrames::part(PART_HAIR, 6), frames().getSpriteFrameByName("hair_6.png"));

    // Dropped: nothing, rather than the frame the cache let go (a sanitizer run sees a freed one).
    frames().removeSpriteFrames();
    EXPECT_EQ(ItemFrames::part(PART_HAIR, 5), nullptr);
    EXPECT_EQ(ItemFrames::skinLayer(PART_HAIR, 5), nullptr);
    addPartFrames(PART_HAIR, {5});
    EXPECT_EQ(ItemFrames::part(PART_HAIR, 5), frames().getSpriteFrameByName("hair_5.png"));
}

TEST_F(ItemFramesTest, numbersNoCatalogueHasAreLookedUpByName) {
    addFrame(ResourceChannelUtil::getItemChannel(PART_EYE, 1000000), 2, 2);
    EXPECT_EQ(ItemFrames::part(PART_EYE, 1000000), frames().getSpriteFrameByName("eye_1000000.png"));
    EXPECT_EQ(ItemFrames::part(PART_EYE, -1), nullptr);
    EXPECT_EQ(ItemFrames::part(99, 1),
              frames().getSpriteFrameByName(ResourceChannelUtil::getItemChannel(99, 1)));
}

}  // namespace

// A placed character drawn as one baked picture: its draw calls, and its picture against the body drawn
// layer by layer while it is placed, moved, reordered and rebuilt.
#include <gtest/gtest.h>

#include "ComposerFixture.h"
#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/BakedNode.h"
#include "support/ImageDifference.h"
#include "view/CharacterSticker.h"

namespace {

using engine::Vec2;

class CharacterBakeTest : public ComposerTest {
protected:
    // Slot 1 fully dressed: layers of many item sheets, wings behind, hair over the face.
    static void dressSlot(int hair) {
        CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
        if (slots.getHaveDataCnt() == 0) {
            ASSERT_TRUE(slots.addData());
        }
        CharacterSaveData& slot = *slots.getSaveData(1);
        const int items[][2] = {{PART_HAIR, hair},    {PART_EYE, 69},        {PART_EYEBROW, 45},
                                {PART_MOUSE, 35},     {PART_TOPCLOTHES, 57}, {PART_COAT, 107},
                                {PART_BOTCLOTHES, 4}, {PART_SHOES, 9},       {PART_ACCESSORY, 13},
                                {PART_WING, 2}};
        for (const auto& item : items) slot.bodyInfo.changeCateType(item[0], item[1]);
        slot.save();
    }

    static CharacterSticker* character(std::size_t i) { return dynamic_cast<CharacterSticker*>(sticker(i)); }

    static void setBaking(bool on) {
        for (std::size_t i = 0; i < stickers().size(); ++i) character(i)->getBodyBake()->setBakingEnabled(on);
    }

    engine::Image shot() {
        harness->step();
        return harness->screenshot();
    }

    // The largest channel difference between the canvas baked and drawn layer by layer, as it stands now.
    int bakedAgainstLayers() {
        setBaking(false);
        const engine::Image layers = shot();
        setBaking(true);
        return testing_support::largestColourDifference(shot(), layers);
    }

    int frameDrawCalls() {
        harness->step();
        return harness->director().getLastFrameStats().drawCalls;
    }
};

// Channel values the baked picture may differ by: rounding of the premultiplied composition.
constexpr int kTolerance = 3;

// Their pictures share an atlas page, so overlapping characters are one draw call together.
TEST_F(CharacterBakeTest, dressedCharactersAreOneDrawCallInsteadOfOnePerLayer) {
    dressSlot(80);
    const int emptyCanvas = frameDrawCalls();
    for (int i = 0; i < 3; ++i) manager().addCharSticker(1);
    frameDrawCalls();
    EXPECT_EQ(frameDrawCalls() - emptyCanvas, 1);
    setBaking(false);
    EXPECT_GT(frameDrawCalls() - emptyCanvas, 3 * 8) << "drawn layer by layer";
}

TEST_F(CharacterBakeTest, theBakedCharacterLooksLikeItsLayersWhereverItStands) {
    dressSlot(80);
    manager().addCharSticker(1);
    // Between whole units the picture stands on the nearest one: the layers are compared there.
    struct Case {
        Vec2 position;
        Vec2 layersAt;
    };
    const Case cases[] = {
        {{400, 900}, {400, 900}}, {{700.3f, 1200.5f}, {700, 1201}}, {{80.5f, 600.2f}, {81, 600}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.position);
        setBaking(false);
        sticker(0)->setPosition(c.layersAt);
        const engine::Image layers = shot();
        setBaking(true);
        sticker(0)->setPosition(c.position);
        EXPECT_LE(testing_support::largestColourDifference(shot(), layers), kTolerance);
    }
}

TEST_F(CharacterBakeTest, draggingAndBringingToFrontMoveThePictureWithoutDrawingItAgain) {
    dressSlot(80);
    manager().addCharSticker(1);
    manager().addCharSticker(1);
    sticker(1)->setPosition(kCentre + Vec2(300, 40));
    harness->step();
    CharacterSticker* bottom = character(0);
    CharacterSticker* top = character(1);
    harness->drag(touchPoint(bottom), touchPoint(bottom) + Vec2(60, -30), 0.2f);
    ASSERT_EQ(character(1), bottom) << "the dragged character came to the front";
    EXPECT_EQ(bottom->getBodyBake()->getBakeCount(), 1);
    EXPECT_EQ(top->getBodyBake()->getBakeCount(), 1);
    EXPECT_LE(bakedAgainstLayers(), kTolerance);
}

TEST_F(CharacterBakeTest, aRebuiltCharacterShowsItsStoredLookAndAChangedBodyIsDrawnAgain) {
    dressSlot(80);
    manager().addCharSticker(1);
    dressSlot(5);
    restart();
    ASSERT_EQ(character(0)->getCharacterBody()->getBodyInfo().itemNumVec[PART_HAIR], 80);
    EXPECT_LE(bakedAgainstLayers(), kTolerance);

    const engine::Image before = shot();
    const int bakes = character(0)->getBodyBake()->getBakeCount();
    character(0)->getCharacterBody()->changeBody(PART_HAIR, 5, false);
    const engine::Image after = shot();
    EXPECT_EQ(character(0)->getBodyBake()->getBakeCount(), bakes + 1);
    EXPECT_FALSE(std::equal(before.data(), before.data() + before.byteSize(), after.data()))
        << "the new hair shows";
    EXPECT_LE(bakedAgainstLayers(), kTolerance);
}

}  // namespace

// The loading overlay: what it shows, the sample character's random outfit, and how long it blocks touches.
#include "ui/FakeLoadingLayer.h"

#include <set>
#include <string>
#include <vector>

#include "LaunchedGameScene.h"
#include "app/Depths.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "ui/TouchBlockLayer.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

// Creates overlays and inspects them directly for their contents and outfit, then places them in
// the running game scene to time how long taps are held back. The shared random generator is
// seeded before creation wherever the preset or the show time matters, because an overlay draws
// from it while being made. Outfits are compared through the body info of a reference body that
// starts plain and is dressed with the same preset. The timing tests rely on the fixture's tap
// counter: a tap that does not raise it was stopped on its way to the view screen.
class FakeLoadingLayerTest : public LaunchedGameSceneTest {
protected:
    // A body on the scratch slot with every part at item 0, as the overlay starts its sample.
    RefPtr<CharacterBody> plainBody() {
        RefPtr<CharacterBody> body = CharacterBody::create(0);
        // Clearing the parts first matters because a preset is compared as a full item vector: a
        // part the preset leaves alone must read 0, not whatever the new body started with.
        for (int type = 0; type < PART_TYPE_CNT; ++type) body->changeBody(type, 0, false);
        body->changeHairColor(0, false);
        return body;
    }
};

TEST_F(FakeLoadingLayerTest, itBlocksTouchesAndShowsAGreyScreenASampleCharacterAndItsLabel) {
    RefPtr<FakeLoadingLayer> overlay = FakeLoadingLayer::create(1.5f);
    EXPECT_EQ(overlay->getShowSeconds(), 1.5f);
    ASSERT_FALSE(overlay->getChildren().empty());
    // The touch blocker has to be the first child, so the check goes by index and type rather than
    // searching for it.
    const engine::Node* first = overlay->getChildren()[0].get();
    EXPECT_NE(dynamic_cast<const TouchBlockLayer*>(first), nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 0);

    engine::Sprite* grey = overlay->getBackground();
    // The grey sprite must cover the full 1242 x 2208 screen, which puts its centre at (621,
    // 1104); the body and label positions below are offsets from that same centre.
    EXPECT_EQ(grey->getWorldBoundingBox().size, engine::Size(1242, 2208));
    EXPECT_EQ(grey->getPosition(), Vec2(621, 1104));
    EXPECT_EQ(grey->getColor(), engine::Color3B(85, 85, 85));

    CharacterBody* body = overlay->getBody();
    EXPECT_EQ(body->getSaveNum(), 0);
    EXPECT_EQ(body->getPosition(), Vec2(621, 1104 - 300));

    engine::Label* label = overlay->getLabel();
    EXPECT_EQ(label->getString(), "loading...");
    EXPECT_EQ(label->getFontFile(), "fonts/BMJUA_otf.otf");
    EXPECT_EQ(label->getFontSize(), 100);
    EXPECT_EQ(label->getPosition(), Vec2(621, 1104 - 480));
    EXPECT_EQ(label->getLocalZOrder(), 3);
    // The end timer is already scheduled although the overlay has not been added to a scene.
    EXPECT_TRUE(overlay->isScheduled(FakeLoadingLayer::kEndKey));
}

TEST_F(FakeLoadingLayerTest, theOutfitIsDrawnFromTheSharedRandomGeneratorAndRepeatsMayComeTwiceInARow) {
    std::vector<int> presets;
    presets.reserve(60);
    engine::Random::seed(2024);
    for (int i = 0; i < 60; ++i) presets.push_back(FakeLoadingLayer::create(1.2f)->getPreset());
    // Seeding again replays the same sequence, so the plain draws match only if each creation
    // consumes exactly one number, from 0 to 14 inclusive. One more draw inside create would shift
    // the presets that follow.
    engine::Random::seed(2024);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(engine::Random::integer(0, 14), presets[static_cast<size_t>(i)]);

    const std::set<int> distinct(presets.begin(), presets.end());
    EXPECT_EQ(distinct.size(), 15u) << "every preset comes up";
    EXPECT_EQ(*distinct.begin(), 0);
    EXPECT_EQ(*distinct.rbegin(), 14);
    // A picker that avoided its previous choice would never give two equal neighbours, so one
    // adjacent pair among the 60 is enough.
    bool repeated = false;
    for (size_t i = 1; i < presets.size(); ++i) repeated = repeated || presets[i] == presets[i - 1];
    EXPECT_TRUE(repeated) << "each overlay picks on its own, with no memory of the last";
}

TEST_F(FakeLoadingLayerTest, theSampleWearsItsPresetWithEveryOtherPartLeftAtNothing) {
    engine::Random::seed(7);
    RefPtr<FakeLoadingLayer> overlay = FakeLoadingLayer::create(1.2f);
    RefPtr<CharacterBody> expected = plainBody();
    // The preset is read back from the overlay, so the comparison holds whichever one seed 7
    // picks.
    FakeLoadingLayer::dressInPreset(*expected, overlay->getPreset());
    EXPECT_EQ(overlay->getBody()->getBodyInfo().itemNumVec, expected->getBodyInfo().itemNumVec);
    EXPECT_EQ(overlay->getBody()->getBodyInfo().hairColor, expected->getBodyInfo().hairColor);

    // Two rows of the outfit table in full: types 0 to 12, hair colour, the rest at 0.
    RefPtr<CharacterBody> nine = plainBody();
    // The vector index is the part type, so for preset 9 type 1 wears item 115 and type 8 wears
    // item 64. Hair colour is a separate field and needs its own check.
    FakeLoadingLayer::dressInPreset(*nine, 9);
    EXPECT_EQ(nine->getBodyInfo().itemNumVec,
              (std::vector<int32_t>{5, 115, 143, 38, 66, 0, 0, 0, 64, 0, 17, 38, 33, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(nine->getBodyInfo().hairColor, 0);
    RefPtr<CharacterBody> eight = plainBody();
    FakeLoadingLayer::dressInPreset(*eight, 8);
    EXPECT_EQ(eight->getBodyInfo().itemNumVec,
              (std::vector<int32_t>{0, 27, 28, 24, 64, 0, 158, 97, 0, 14, 38, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(eight->getBodyInfo().hairColor, 12);
}

TEST_F(FakeLoadingLayerTest, everyPresetWearsItemsTheCatalogueHas) {
    for (int preset = 0; preset < FakeLoadingLayer::kPresetCount; ++preset) {
        RefPtr<CharacterBody> body = plainBody();
        FakeLoadingLayer::dressInPreset(*body, preset);
        const CharacterBodyInfo info = body->getBodyInfo();
        for (int type = 0; type < PART_TYPE_CNT; ++type) {
            // The bound is exclusive: with a maximum count of 10 the highest item that passes is
            // 9.
            EXPECT_LT(info.itemNumVec[static_cast<size_t>(type)], ItemStatics::getItemMaxCnt(type))
                << "preset " << preset << ", type " << type;
        }
        EXPECT_GE(info.hairColor, 0);
        EXPECT_LT(info.hairColor, 16);
    }
}

TEST_F(FakeLoadingLayerTest, dressingTheSampleWritesOnlyHairColourZeroToTheScratchSlot) {
    CharacterSaveData& scratch = *CharacterSaveDataManager::getInstance()->getSaveData(0);
    scratch.bodyInfo.changeCateType(PART_HAIR, 5);
    scratch.bodyInfo.changeCateType(PART_EYE, 7);
    // Hair colour starts at 3 so that finding 0 afterwards proves a write; the non-zero hair and
    // eye items would likewise show if the sample's parts had been saved.
    scratch.bodyInfo.hairColor = 3;
    scratch.save();

    engine::Random::seed(1);
    // The overlay is dropped at once and no frame runs, so the write being checked happens during
    // creation itself.
    FakeLoadingLayer::create(1.2f);
    CharacterSaveData stored;
    stored.init(0);
    EXPECT_EQ(stored.bodyInfo.itemNumVec[PART_HAIR], 5);
    EXPECT_EQ(stored.bodyInfo.itemNumVec[PART_EYE], 7);
    // The stored colour is the plain starting 0 and not the preset's own, which can differ: preset
    // 8 has colour 12.
    EXPECT_EQ(stored.bodyInfo.hairColor, 0);
}

TEST_F(FakeLoadingLayerTest, anOverlayOfOnePointTwoSecondsSwallowsATapAtOnePointOneAndNotAtOnePointThree) {
    uiLayer()->addChild(FakeLoadingLayer::create(1.2f), depth::kLoading);
    // The two checks sit 0.1 s either side of the 1.2 s limit: 1.1 s here, then 1.1 + 0.2 = 1.3 s.
    harness->wait(1.1f);
    EXPECT_FALSE(tapReachesView());
    harness->wait(0.2f);
    EXPECT_TRUE(tapReachesView());
}

TEST_F(FakeLoadingLayerTest, comingBackFromTheEditorShowsItForAtLeastOnePointTwoAndUnderTwoPointTwoSeconds) {
    for (uint64_t seed : {3u, 11u, 12u, 40u, 99u}) {
        engine::Random::seed(seed);
        scene->changeView(true);
        harness->wait(0.33f);
        scene->changeView(false);

        FakeLoadingLayer* overlay = nullptr;
        for (const auto& child : uiLayer()->getChildren())
            if (auto* found = dynamic_cast<FakeLoadingLayer*>(child.get())) overlay = found;
        ASSERT_NE(overlay, nullptr) << "seed " << seed;
        EXPECT_EQ(overlay->getLocalZOrder(), depth::kLoading);
        EXPECT_GE(overlay->getShowSeconds(), 1.2f);
        EXPECT_LT(overlay->getShowSeconds(), 2.2f);

        // Holding a reference keeps the overlay alive after the scene removes it, so getParent can
        // still be asked in the loop condition.
        const RefPtr<FakeLoadingLayer> watched(overlay);
        int frames = 0;
        bool blocked = true;
        // The 600 frame cap ends the loop if the overlay is never removed; the upper bound on the
        // shown time then fails.
        while (watched->getParent() != nullptr && frames < 600) {
            harness->step();
            ++frames;
            if (frames == 60 && watched->getParent() != nullptr) blocked = !tapReachesView();
        }
        const float shown = static_cast<float>(frames) * harness->getFrameSeconds();
        EXPECT_TRUE(blocked) << "the view screen is still covered after its own slide";
        EXPECT_GE(shown, 1.2f) << "seed " << seed;
        // Removal is only noticed after a whole step, so the measured time may run over the limit
        // by up to one frame.
        EXPECT_LT(shown, 2.2f + harness->getFrameSeconds()) << "seed " << seed;
        EXPECT_TRUE(tapReachesView());
    }
}

}  // namespace

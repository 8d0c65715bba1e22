// Skin and hair colours as they reach the screen: white test pictures drawn by a body and read back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/character/BodyFixture.h"
#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemTypes.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::RefPtr;
using engine::Vec2;

// Draws bodies with a real scene and reads single pixels back, so it checks colours after tinting
// and layering instead of sprite properties. The fixture caches white pictures where a tint should
// show and clear ones where a layer behind must shine through. A test builds a body with show,
// changes it, and then samples fixed points through at. The points depend on the picture sizes in
// SetUp and on where each part is placed, so they have to change together.
constexpr Color4B kRibbon{200, 40, 40, 255};
constexpr Vec2 kFeet{621, 300};

// Points in the body's space where one picture shows and nothing else is drawn over it.
constexpr Vec2 kBodyPoint{0, 20};
constexpr Vec2 kHeadPoint{0, 384};
constexpr Vec2 kCoatLayerPoint{0, 243};
// The accessory layer is 100 pixels wide and drawn at double size, while the head is 20 wide. A
// point far to the side therefore meets the accessory layer and not the head.
constexpr Vec2 kAccessoryLayerPoint{80, 381.5f};
constexpr Vec2 kCorsalyLayerPoint{0, 350};
// The hair picture is 20 pixels wide and drawn at double size, so each half covers 20 units. These
// two points lie in the middle of the left and the right half.
constexpr Vec2 kHairLeft{-10, 626};
constexpr Vec2 kHairRight{10, 626};

// Allows each colour channel to be off by 2 for rounding, but alpha must be exactly 255, so a spot
// that is not opaque fails whatever its colour. The casts in the message make byte channels print
// as numbers instead of characters.
testing::AssertionResult near(Color4B actual, Color3B expected) {
    const auto off = [](int a, int b) { return std::abs(a - b) > 2; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        actual.a != 255) {
        return testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ")";
    }
    return testing::AssertionSuccess();
}

class BodyTint : public BodyTest {
protected:
    void SetUp() override {
        BodyTest::SetUp();
        addDefaultFrames();
        // Replaces the clear default picture of the same name, so it has to come after
        // addDefaultFrames. Tinting multiplies, so a white picture shows the tint colour itself.
        addFrame("body_0.png", 20, 20, kWhite);
        addFrame("head_0.png", 20, 20, kWhite);
        addFrame("coat_1.png", 10, 10);
        addSkinFrame(PART_COAT, 1, 10, 10, kWhite);
        addFrame("accessory_54.png", 100, 10);
        addSkinFrame(PART_ACCESSORY, 54, 100, 10, kWhite);
        addFrame("accessory_corsaly_5.png", 10, 40);
        addSkinFrame(PART_ACCESSORY_CORSALY, 5, 10, 40, kWhite);
        // Hair 80 has a colourable layer under a picture whose left half is a red ribbon.
        engine::Image hair(20, 10, kClear);
        hair.fillRect(0, 0, 10, 10, kRibbon);
        addFrame("hair_80.png", hair);
        addSkinFrame(PART_HAIR, 80, 20, 10, kWhite);
        addFrame("hair_2.png", 20, 10, kWhite);
    }

    // Builds a body on slot 1 from `info`, standing at kFeet in a running scene.
    CharacterBody& show(const CharacterBodyInfo& info) {
        // The record must be in the slot before the body is created, because the body takes its
        // look from the slot at that moment.
        storeRecord(1, info);
        RefPtr<engine::Scene> scene = engine::Scene::create();
        RefPtr<CharacterBody> body = CharacterBody::create(1);
        body->setPosition(kFeet);
        scene->addChild(body);
        harness.director().runWithScene(scene);
        // The local pointers end here, so the reference is good only as long as the running scene
        // holds the body.
        return *body;
    }

    // Takes a new screenshot on each call, so a check sees the changes made just before it. Points
    // are relative to the feet: (0, 20) is read at (621, 320).
    Color4B at(Vec2 bodyPoint) { return engine::Harness::pixelAt(harness.screenshot(), kFeet + bodyPoint); }

    static CharacterBodyInfo dressed() {
        CharacterBodyInfo info;
        info.changeCateType(PART_SKINCOLOR, 21);
        info.changeCateType(PART_HAIR, 80);
        info.changeCateType(PART_COAT, 1);
        info.addAccessory(PART_ACCESSORY, 54);
        info.hairColor = 10;
        return info;
    }
};

TEST_F(BodyTint, skinTintsHeadBodyAndSkinLayersWhileTheHairLayerTakesTheHairColour) {
    show(dressed());
    const Color3B skin = CharacterStatic::getSkinColor(21);
    const Color3B hair = CharacterStatic::getHairColor(10);
    EXPECT_TRUE(near(at(kBodyPoint), skin));
    EXPECT_TRUE(near(at(kHeadPoint), skin));
    EXPECT_TRUE(near(at(kCoatLayerPoint), skin));
    EXPECT_TRUE(near(at(kAccessoryLayerPoint), skin));
    // The right half of the hair picture is clear and shows the tinted layer behind it. The left
    // half is the ribbon, which must keep its own red.
    EXPECT_TRUE(near(at(kHairRight), hair));
    EXPECT_TRUE(near(at(kHairLeft), Color3B(kRibbon.r, kRibbon.g, kRibbon.b)));
}

TEST_F(BodyTint, aNewSkinColourReachesEverySkinLayerButNotTheHairLayer) {
    CharacterBody& body = show(dressed());
    // The extra is added before the skin colour changes, so its layer already exists and has to be
    // recoloured.
    body.addAdditionalAccessory(PART_ACCESSORY_CORSALY, 5, false);
    body.changeBody(PART_SKINCOLOR, 14, false);
    const Color3B skin = CharacterStatic::getSkinColor(14);
    for (Vec2 point : {kBodyPoint, kHeadPoint, kCoatLayerPoint, kAccessoryLayerPoint, kCorsalyLayerPoint}) {
        EXPECT_TRUE(near(at(point), skin)) << point.x << ", " << point.y;
    }
    EXPECT_TRUE(near(at(kHairRight), CharacterStatic::getHairColor(10)));
}

TEST_F(BodyTint, addingAnExtraAccessoryWithASkinLayerKeepsTheHairLayerInTheHairColour) {
    for (int type : {PART_ACCESSORY, PART_ACCESSORY_CORSALY}) {
        SCOPED_TRACE(type);
        CharacterBody& body = show(dressed());
        // 54 and 5 are the items that have a skin layer in their type. Tinting that new layer with
        // the skin colour must not spill over to the layer of the hair.
        body.addAdditionalAccessory(type, type == PART_ACCESSORY ? 54 : 5, false);
        EXPECT_TRUE(near(at(kHairRight), CharacterStatic::getHairColor(10)));
        EXPECT_TRUE(near(at(kHairLeft), Color3B(kRibbon.r, kRibbon.g, kRibbon.b)));
    }
}

TEST_F(BodyTint, hairWithoutALayerIsTintedWholeAndLeavesNoLayerBehind) {
    CharacterBody& body = show(dressed());
    // Hair 2 has no layer picture, so the hair colour goes onto the picture itself and both halves
    // show it.
    body.changeBody(PART_HAIR, 2, false);
    const Color3B hair = CharacterStatic::getHairColor(10);
    EXPECT_TRUE(near(at(kHairLeft), hair));
    EXPECT_TRUE(near(at(kHairRight), hair));
    EXPECT_EQ(skinLayerCount(sprite(body, PART_HAIR)), 0);
    // Back on layered hair, the tint has to leave the picture again, or the ribbon would be
    // multiplied by the hair colour.
    body.changeBody(PART_HAIR, 80, false);
    EXPECT_TRUE(near(at(kHairLeft), Color3B(kRibbon.r, kRibbon.g, kRibbon.b)));
    EXPECT_TRUE(near(at(kHairRight), hair));
}

TEST_F(BodyTint, theCustomHairColourShowsOnlyWhileTheHairColourIsCustom) {
    CharacterBody& body = show(dressed());
    const Color3B custom{12, 200, 90};
    body.changeCustomHairColor(custom, false);
    // The custom colour is stored but stays unseen while colour 10 is selected. It appears with
    // the next change and disappears again when colour 4 is chosen.
    EXPECT_TRUE(near(at(kHairRight), CharacterStatic::getHairColor(10)));
    body.changeHairColor(CharacterBodyInfo::kCustomHairColor, false);
    EXPECT_TRUE(near(at(kHairRight), custom));
    body.changeHairColor(4, false);
    EXPECT_TRUE(near(at(kHairRight), CharacterStatic::getHairColor(4)));
}

}  // namespace

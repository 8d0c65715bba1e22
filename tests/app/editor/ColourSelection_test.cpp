// Hair colours through real touches: the presets, the RGB panel with its sliders, and where the presets work.
#include <vector>

#include "EditorFixture.h"
#include "app/Depths.h"
#include "app/GameData.h"
#include "app/GameScene.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "editor/NumberControlGage.h"
#include "editor/SelectRGBPanel.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "gtest/gtest.h"

namespace {

// Drives the hair colour presets and the RGB panel with simulated taps and drags, then compares
// what the panel shows, what slot 1 stores and how the worn hair is tinted. The tests start from
// openOnHair, which saves a character, opens it for revision and selects the hair tab. Those that
// need the panel call openPanel and then dragKnob, whose argument picks the red, green or blue
// slider (0, 1, 2). Slider changes are provisional until the panel's yes button stores them, while
// a tap on a preset is stored at once.
class ColourTest : public EditorTest {
protected:
    void openOnHair(const CharacterBodyInfo& info = {}) {
        saveCharacters(1, info);
        openRevise(1);
        tapTab(PART_HAIR);
    }
    EditColorBoard* colours() { return grid()->getEditColorBoard(); }
    static engine::Color3B hairTint() { return body()->getPartData(PART_HAIR)->partSpr->getColor(); }

    // The result is null when no panel came up. A gtest ASSERT cannot be used in a function that
    // returns a value, so the tests check the pointer themselves before using it.
    SelectRGBPanel* openPanel() {
        harness->tap(centreOf(colours()->getPaletteBtn()));
        harness->step();
        return colours()->getOpenPanel();
    }
    // Drags the knob of slider `index` by `dx`, starting `grabOffset` from the knob's centre.
    void dragKnob(SelectRGBPanel* panel, size_t index, float dx, engine::Vec2 grabOffset = {0, 0}) {
        const engine::Sprite* knob = panel->getGageVec()[index]->getScrollBtnSpr();
        // The knob's position is in its parent's space while touches are in world space. It is
        // read afresh for each drag, so a second drag on the same slider starts where the first
        // one left the knob.
        const engine::Vec2 from = knob->getParent()->convertToWorldSpace(knob->getPosition()) + grabOffset;
        harness->drag(from, from + engine::Vec2(dx, 0), 0.2f);
        harness->step();
    }
};

TEST_F(ColourTest, presetFiveIsStoredAndTintsTheHair) {
    openOnHair();
    harness->tap(centreOf(colours()->getColorBtnVec()[5]));
    harness->step();
    EXPECT_EQ(stored(1).hairColor, 5);
    EXPECT_EQ(hairTint(), (engine::Color3B{101, 85, 77}));
    EXPECT_EQ(colours()->getColorBtnVec()[5]->getColor(), (engine::Color3B{101, 85, 77}));
}

TEST_F(ColourTest, thePanelStartsAtThePresetAndXLeavesItAlone) {
    CharacterBodyInfo info;
    info.hairColor = 3;
    openOnHair(info);
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), GameData::getInstance()->gameScene) << "over the whole interface";
    EXPECT_EQ(panel->getLocalZOrder(), depth::kPopup);
    EXPECT_EQ(panel->getGageVec()[0]->getNum(), 235);
    EXPECT_EQ(panel->getGageVec()[1]->getNum(), 169);
    EXPECT_EQ(panel->getGageVec()[2]->getNum(), 101);
    // Moves red away from 235 first, so that leaving with X has a change to discard.
    dragKnob(panel, 0, -200);
    // Counted after the drag, so the comparison below covers the tap on X alone.
    const uint64_t writes = store().writeCount();
    harness->tap(centreOf(panel->getNoBtn()));
    harness->step();
    EXPECT_EQ(colours()->getOpenPanel(), nullptr);
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(stored(1).hairColor, 3);
    EXPECT_EQ(hairTint(), (engine::Color3B{235, 169, 101}));
}

TEST_F(ColourTest, oStoresTheCustomColourAndReopeningStartsFromIt) {
    openOnHair();
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // From preset 0 (52, 52, 52): red to the right end, blue to the left end.
    dragKnob(panel, 0, 800);
    // From 52 a move of 500 to the left goes far past the end, so the value has to stop at 0
    // instead of turning negative.
    dragKnob(panel, 2, -500);
    EXPECT_EQ(panel->getGageVec()[0]->getNum(), 255);
    EXPECT_EQ(panel->getGageVec()[2]->getNum(), 0);
    EXPECT_EQ(panel->getGageVec()[0]->getScrollBtnSpr()->getPositionX(), 300);
    // Green was not dragged and keeps the 52 of preset 0, so the sample combines two changed
    // channels with an untouched one.
    EXPECT_EQ(panel->getSampleSprVec()[0]->getColor(), (engine::Color3B{255, 52, 0}));
    EXPECT_EQ(panel->getNumLabelVec()[0]->getString(), "255");
    harness->tap(centreOf(panel->getYesBtn()));
    harness->step();
    EXPECT_EQ(colours()->getOpenPanel(), nullptr);
    const CharacterBodyInfo saved = stored(1);
    // A hairColor of -1 says that no preset applies and that the colour is to be taken from
    // customColor.
    EXPECT_EQ(saved.hairColor, -1);
    EXPECT_EQ(saved.customColor, (engine::Color3B{255, 52, 0}));
    EXPECT_EQ(hairTint(), (engine::Color3B{255, 52, 0}));

    // The character no longer has a preset, so the panel has to take its starting values from the
    // stored custom colour.
    SelectRGBPanel* again = openPanel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getSelectColor(), (engine::Color3B{255, 52, 0}));
}

TEST_F(ColourTest, aDragThatBeginsMoreThanSixtyUnitsFromTheKnobMovesNothing) {
    openOnHair();
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The two misses come first because a drag that takes hold would move the knob and change the
    // 52 they are checked against.
    dragKnob(panel, 1, 150, {61, 0});
    dragKnob(panel, 1, 150, {0, -61});
    EXPECT_EQ(panel->getGageVec()[1]->getNum(), 52);
    // This point is about 85 units from the knob's centre in a straight line, yet the drag takes
    // hold. The limit of 60 therefore applies to each axis separately and includes 60 itself; it
    // is not a radius.
    dragKnob(panel, 1, 150, {60, 60});
    EXPECT_GT(panel->getGageVec()[1]->getNum(), 52);
}

TEST_F(ColourTest, theSliderValueStaysWithinZeroAndTheMaximumWhateverTheDrag) {
    openOnHair();
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    NumberControlGage* gage = panel->getGageVec()[0];
    // One unit short of the right end still gives the value just below the maximum.
    dragKnob(panel, 0, 1000);
    dragKnob(panel, 0, -1);
    EXPECT_EQ(gage->getNum(), 254);
    EXPECT_EQ(gage->getScrollBtnSpr()->getPositionX(), 299);
    // Small drags back and forth never pass either end.
    for (float dx : {-700.0f, -3.0f, 5000.0f, 10.0f}) {
        // The knob stands at 299 before the loop. The drags then push it past the left end,
        // further left while already there, past the right end, and further right again.
        dragKnob(panel, 0, dx);
        EXPECT_GE(gage->getNum(), 0);
        EXPECT_LE(gage->getNum(), 255);
    }
    // A maximum of 0 is raised to 1, and the current number has to come down with the new maximum.
    gage->setMaxNum(0);
    EXPECT_EQ(gage->getMaxNum(), 1);
    EXPECT_LE(gage->getNum(), 1);
}

TEST_F(ColourTest, aHairWithALayerShowsOnlyThatLayerAsTheSample) {
    CharacterBodyInfo info;
    // Hair 80 has a separate layer picture and hair 20, picked further down, has none, so the two
    // cover both ways the sample is chosen.
    info.itemNumVec[PART_HAIR] = 80;
    openOnHair(info);
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getSampleSprVec().size(), 1u);
    // Compares frame pointers, so the sample must use the very frame held in the cache, not an
    // equal copy.
    EXPECT_EQ(panel->getSampleSprVec()[0]->getSpriteFrame(),
              engine::SpriteFrameCache::instance().getSpriteFrameByName("hair_80_skin.png").get());
    // The panel lies over the whole interface, so it is closed before a grid cell is tapped.
    // Opening it again then builds the sample for the new hair.
    harness->tap(centreOf(panel->getNoBtn()));
    harness->step();
    tapCell(20);
    SelectRGBPanel* plain = openPanel();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getSampleSprVec()[0]->getSpriteFrame(),
              engine::SpriteFrameCache::instance().getSpriteFrameByName("hair_20.png").get());
}

TEST_F(ColourTest, thePresetsCannotBeTappedInAnyOtherCategory) {
    openOnHair();
    // Both positions are taken while the buttons are on show, so the later taps land on the same
    // spots when the board is hidden.
    const engine::Vec2 preset = centreOf(colours()->getColorBtnVec()[7]);
    const engine::Vec2 palette = centreOf(colours()->getPaletteBtn());
    for (int type :
         {PART_SKINCOLOR, PART_EYE, PART_ACCESSORY, PART_ACCESSORY_CORSALY, PART_CHRISTMASCLOTHES}) {
        SCOPED_TRACE(type);
        tapTab(type);
        EXPECT_FALSE(colours()->isVisible());
        harness->tap(preset);
        harness->tap(palette);
        harness->step();
        // The character was saved with the default record, so 0 is its untouched preset.
        EXPECT_EQ(stored(1).hairColor, 0);
        EXPECT_EQ(colours()->getOpenPanel(), nullptr);
    }
    // Back on the hair tab the same spot works again, which shows that the earlier taps were aimed
    // correctly and were refused because of the category.
    tapTab(PART_HAIR);
    harness->tap(preset);
    harness->step();
    EXPECT_EQ(stored(1).hairColor, 7);
}

TEST_F(ColourTest, theCurrentPresetIsMarkedAndAFreeColourMarksThePalette) {
    CharacterBodyInfo info;
    info.hairColor = 3;
    openOnHair(info);
    const engine::Sprite* mark = colours()->getCurrentMarkSpr();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(centreOf(mark), centreOf(colours()->getColorBtnVec()[3]));
    harness->tap(centreOf(colours()->getColorBtnVec()[12]));
    harness->step();
    EXPECT_EQ(centreOf(mark), centreOf(colours()->getColorBtnVec()[12]));
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // No slider was moved, so the colour still equals preset 12. Confirming with O makes it a free
    // colour all the same, and the mark moves to the palette button.
    harness->tap(centreOf(panel->getYesBtn()));
    harness->step();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(centreOf(mark), centreOf(colours()->getPaletteBtn()));
}

// Hair cells show each style in the character's hair colour (as the character wears it: on the layer
// when the item has one), darkened when the colour is too light to read on a white cell.
TEST_F(ColourTest, hairCellsFollowTheHairColourAndStayDarkEnoughToRead) {
    openOnHair();
    // Reads the tint from where it is applied: the child with tag 100 when the item has a layer,
    // otherwise the picture itself. The cast relies on that child being a Sprite.
    const auto shown = [this](int num) {
        const engine::Sprite* picture = cell(num)->getItemSpr();
        const auto* layer = static_cast<const engine::Sprite*>(picture->getChildByTag(100));
        return layer != nullptr ? layer->getColor() : picture->getColor();
    };
    EXPECT_EQ(shown(20), (engine::Color3B{52, 52, 52}));
    EXPECT_EQ(shown(80), (engine::Color3B{52, 52, 52}));
    // With a layer present the base picture stays white, which means untinted; colouring it too
    // would tint the parts of the picture that are not hair.
    EXPECT_EQ(cell(80)->getItemSpr()->getColor(), engine::Color3B::white());
    harness->tap(centreOf(colours()->getColorBtnVec()[7]));
    harness->step();
    // Red is 167 here, above the 150 that preset 1 is held to below, yet the colour comes through
    // unchanged. The darkening therefore does not go by a single channel.
    EXPECT_EQ(shown(20), (engine::Color3B{167, 41, 41}));
    EXPECT_EQ(shown(80), (engine::Color3B{167, 41, 41}));
    // Preset 1 (205, 205, 205) is lighter than the cells allow.
    harness->tap(centreOf(colours()->getColorBtnVec()[1]));
    harness->step();
    const engine::Color3B light = shown(20);
    // Equal channels show that darkening keeps the hue: a grey stays grey. The bounds leave some
    // room for rounding and also catch a colour made much darker than needed.
    EXPECT_EQ(light.r, light.g);
    EXPECT_EQ(light.g, light.b);
    EXPECT_LE(light.r, 150);
    EXPECT_GE(light.r, 140);
}

// At either end of a slider the knob reaches past the line by half its width: it never covers the letter
// on the left nor the number on the right.
TEST_F(ColourTest, theKnobAtEitherEndCoversNoLabel) {
    openOnHair();
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Converts two opposite corners to world space, so any scale on the parents is included and
    // nodes with different parents can be compared. It holds for nodes that are not rotated.
    const auto box = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        NumberControlGage* gage = panel->getGageVec()[i];
        gage->setNum(0);
        EXPECT_FALSE(box(gage->getScrollBtnSpr()).intersectsRect(box(panel->getNameLabelVec()[i])));
        // 255 brings the knob to the right end and also gives the number three digits, so the
        // label is at its longest when the two are compared.
        gage->setNum(255);
        harness->step();
        EXPECT_FALSE(box(gage->getScrollBtnSpr()).intersectsRect(box(panel->getNumLabelVec()[i])));
    }
}

}  // namespace

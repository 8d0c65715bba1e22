// The random outfit button through real taps: sensible outfits over many seeded draws, one write each,
// and the same sequence again from the same seed.
#include "editor/RandomOutfit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "EditorFixture.h"
#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "engine/base/Random.h"
#include "gtest/gtest.h"
#include "ui/UndoRedoButtons.h"

namespace {

constexpr int kDraws = 400;

class RandomOutfitTest : public EditorTest {
protected:
    // Taps the random button `count` times; the outfit stored after each tap.
    std::vector<CharacterBodyInfo> tapRandom(int count) {
        std::vector<CharacterBodyInfo> outfits;
        const engine::Vec2 button = centreOf(editor()->getRandomBtn());
        for (int i = 0; i < count; ++i) {
            harness->tap(button);
            harness->step();
            // Copies the record of slot 1, so a test using this helper must have the editor open
            // on slot 1.
            outfits.push_back(slots().getSaveData(1)->bodyInfo);
        }
        return outfits;
    }
    static bool nearAPreset(engine::Color3B color) {
        for (int i = 0; i < 16; ++i) {
            const engine::Color3B preset = CharacterStatic::getHairColor(i);
            const auto within = [](int a, int b) {
                return std::abs(a - b) <= RandomOutfit::kFreeHairColorReach;
            };
            // All three channels must lie near the same preset; being near one preset in red and
            // another in blue does not count.
            if (within(color.r, preset.r) && within(color.g, preset.g) && within(color.b, preset.b))
                return true;
        }
        return false;
    }
};

TEST_F(RandomOutfitTest, theButtonSitsUnderTheSaveButtonClearOfEveryOtherControl) {
    openNew();
    const engine::MenuItemImage* random = editor()->getRandomBtn();
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->getName(), "randomButton");
    // Both corners go through convertToWorldSpace, so a node's scale is part of its box and boxes
    // from different parents can be compared.
    const auto box = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    };
    const engine::Rect button = box(random);
    EXPECT_FALSE(button.intersectsRect(box(editor()->getSaveBtn())));
    EXPECT_FALSE(button.intersectsRect(box(grid()->getEditColorBoard()->getPaletteBtn())));
    for (const engine::MenuItemImage* preset : grid()->getEditColorBoard()->getColorBtnVec())
        EXPECT_FALSE(button.intersectsRect(box(preset)));
    // 529 of board and 185 of tabs reach up to 714; with the guide strip's 262 taken off 2208, the
    // button has to fit between 714 and 1946.
    EXPECT_GT(button.minY(), 529 + 185) << "above the board and its tab strip";
    EXPECT_LT(button.maxY(), 2208 - 262) << "below the top guide strip";
}

// Over many seeded taps: every outfit is one write of the slot, keeps the skin colour, differs from the
// one before, never holds an item that another of its items hides, and each rule comes out about as often
// as it should.
TEST_F(RandomOutfitTest, manyTapsGiveSensibleOutfitsEachInOneWrite) {
    // The start holds values that the draws must treat by rule: skin colour 7 stays, the free
    // colour 1, 2, 3 stays until a draw replaces it, and the extra accessory 4 must be gone from
    // the first outfit on.
    CharacterBodyInfo start;
    start.changeCateType(PART_SKINCOLOR, 7);
    start.customColor = {1, 2, 3};
    start.addAccessory(PART_ACCESSORY, 4);
    saveCharacters(1, start);
    openRevise(1);
    // A fixed seed, set after the editor is open, makes the draws and so the shares below the same
    // on every run.
    engine::Random::seed(20270102);
    const uint64_t tapsStart = store().writeCount();
    const std::vector<CharacterBodyInfo> outfits = tapRandom(kDraws);
    const uint64_t tapsWrites = store().writeCount() - tapsStart;
    // The writes of one slot without extra accessories, as every random outfit is.
    const uint64_t before = store().writeCount();
    // One save is measured instead of assuming what it adds to the count; the 400 taps must then
    // have added exactly 400 times as much.
    ASSERT_TRUE(slots().getSaveData(1)->save());
    EXPECT_EQ(tapsWrites, (store().writeCount() - before) * kDraws);
    EXPECT_EQ(body()->getBodyInfo(), outfits.back());
    restartStore();
    EXPECT_EQ(stored(1), outfits.back());

    int wholeBody = 0, noble = 0, christmas = 0, separates = 0, coat = 0, animal = 0, withoutCoat = 0;
    int accessory = 0, corsaly = 0, bag = 0, wing = 0, freeColour = 0;
    const CharacterBodyInfo* previous = &start;
    for (const CharacterBodyInfo& outfit : outfits) {
        const auto item = [&outfit](int type) { return outfit.itemNumVec[static_cast<size_t>(type)]; };
        EXPECT_NE(outfit, *previous);
        // Read before previous moves on to this outfit; after the next line the check on a kept
        // free colour would compare the outfit with itself.
        const engine::Color3B previousFreeColour = previous->customColor;
        previous = &outfit;
        EXPECT_EQ(item(PART_SKINCOLOR), 7);
        EXPECT_TRUE(outfit.additionalAccessoryVec.empty());
        EXPECT_TRUE(outfit.additionalCorsalyAccessoryVec.empty());
        for (int type = 0; type < PART_TYPE_CNT; ++type) {
            EXPECT_GE(item(type), 0);
            EXPECT_LT(item(type), ItemStatics::getItemMaxCnt(type));
            if (item(type) == 0) continue;
            // An item above 0 needs every category that could hide it to be at 0. Item 0 is
            // skipped, so a category left at 0 may be covered.
            for (int hider : CharacterBody::typesHiding(type))
                EXPECT_EQ(item(hider), 0) << "item " << item(type) << " of type " << type << " is hidden";
        }
        const int outfitsWorn =
            (item(PART_WHOLEBODYCLOTHES) > 0) + (item(PART_NOBLE) > 0) + (item(PART_CHRISTMASCLOTHES) > 0);
        EXPECT_LE(outfitsWorn, 1);
        wholeBody += item(PART_WHOLEBODYCLOTHES) > 0;
        noble += item(PART_NOBLE) > 0;
        christmas += item(PART_CHRISTMASCLOTHES) > 0;
        // Coats and animal clothes are counted only on draws without one of the three outfits, and
        // the two exclude each other. With 200 such draws and 60 coats, the coat share is 60 / 200
        // = 0.3 and animal clothes are measured against the other 140.
        if (outfitsWorn == 0) {
            ++separates;
            coat += item(PART_COAT) > 0;
            withoutCoat += item(PART_COAT) == 0;
            animal += item(PART_ANIMALCLOTHES) > 0;
            EXPECT_FALSE(item(PART_COAT) > 0 && item(PART_ANIMALCLOTHES) > 0);
        }
        accessory += item(PART_ACCESSORY) > 0;
        corsaly += item(PART_ACCESSORY_CORSALY) > 0;
        bag += item(PART_BAG) > 0;
        wing += item(PART_WING) > 0;
        if (outfit.hairColor == CharacterBodyInfo::kCustomHairColor) {
            ++freeColour;
            EXPECT_TRUE(nearAPreset(outfit.customColor));
        } else {
            EXPECT_GE(outfit.hairColor, 0);
            EXPECT_LT(outfit.hairColor, 16);
            EXPECT_EQ(outfit.customColor, previousFreeColour) << "a free colour not drawn is kept";
        }
    }
    const auto share = [](int count, int of) { return static_cast<double>(count) / of; };
    struct Rule {
        const char* name;
        double share;
        double low;
        double high;
    };
    // At most one of the three outfits is worn, so whole-body, noble, christmas and separates add
    // up to the 400 draws. The bounds leave room for chance: christmas at 0.02 to 0.11 allows 8 to
    // 44 of 400.
    for (const Rule& rule :
         {Rule{"whole-body", share(wholeBody, kDraws), 0.25, 0.47},
          Rule{"noble", share(noble, kDraws), 0.03, 0.14},
          Rule{"christmas", share(christmas, kDraws), 0.02, 0.11},
          Rule{"top and bottom", share(separates, kDraws), 0.40, 0.60},
          Rule{"coat over them", share(coat, separates), 0.18, 0.42},
          Rule{"animal clothes", share(animal, withoutCoat), 0.03, 0.20},
          Rule{"accessory", share(accessory, kDraws), 0.25, 0.45},
          Rule{"second accessory", share(corsaly, kDraws), 0.06, 0.19},
          Rule{"bag", share(bag, kDraws), 0.12, 0.28}, Rule{"wings", share(wing, kDraws), 0.06, 0.19},
          Rule{"free hair colour", share(freeColour, kDraws), 0.17, 0.33}}) {
        EXPECT_GE(rule.share, rule.low) << rule.name;
        EXPECT_LE(rule.share, rule.high) << rule.name;
    }
}

TEST_F(RandomOutfitTest, theSameSeedGivesTheSameOutfitsAgain) {
    saveCharacters(1);
    openRevise(1);
    engine::Random::seed(7);
    const std::vector<CharacterBodyInfo> first = tapRandom(12);
    ASSERT_TRUE(slots().getSaveData(1)->save());
    // An outfit depends on the one before it, which gives the skin colour and a free hair colour
    // that is not redrawn, so the second run has to start from the default record, as the first
    // did.
    body()->changeBodyInfo(CharacterBodyInfo(), true);
    engine::Random::seed(7);
    EXPECT_EQ(tapRandom(12), first);
    engine::Random::seed(8);
    EXPECT_NE(tapRandom(12), first);
}

// The grid follows the outfit: its marks show what the random outfit put on.
TEST_F(RandomOutfitTest, theGridMarksTheItemsOfTheNewOutfit) {
    openNew();
    // The eye grid is already open when the outfit is drawn, so its marks must be renewed in
    // place.
    tapTab(PART_EYE);
    engine::Random::seed(3);
    tapRandom(1);
    EXPECT_EQ(marked(), std::vector<int>{body()->getBodyInfo().itemNumVec[PART_EYE]});
}

// The whole outfit is one step of the editor's history: one undo brings back the outfit before it.
TEST_F(RandomOutfitTest, oneUndoTakesBackTheWholeOutfit) {
    CharacterBodyInfo start;
    // Two categories are set, hair 9 and whole-body 4, so that an undo step covering one category
    // alone would show as a difference in the stored slot or on the body.
    start.changeCateType(PART_HAIR, 9);
    start.changeCateType(PART_WHOLEBODYCLOTHES, 4);
    saveCharacters(1, start);
    openRevise(1);
    engine::Random::seed(11);
    tapRandom(1);
    ASSERT_NE(stored(1), start);
    harness->step();
    ASSERT_TRUE(editor()->getUndoRedoButtons()->getUndoBtn()->isEnabled());
    ASSERT_TRUE(harness->tapNode("undoButton"));
    harness->step();
    EXPECT_EQ(stored(1), start);
    EXPECT_EQ(body()->getBodyInfo(), start);
}

}  // namespace

// What taps in the editor lead to beyond a single item: picks under an outfit, and the place the editor
// reopens at.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EditorFixture.h"
#include "catalogue/ItemTypes.h"
#include "engine/scene/Sprite.h"
#include "gtest/gtest.h"

namespace {

using Worn = std::vector<std::pair<int, int>>;

struct HidingCase {
    const char* name;
    Worn worn;  // the outfit on before the tap
    int type;   // the pick
    int item;
    std::vector<int> takenOff;  // what the pick takes off
};

class HidingPickTest : public EditorTest, public ::testing::WithParamInterface<HidingCase> {};

// The pick shows at once: whatever would hide it comes off, all stored in one write of the slot.
TEST_P(HidingPickTest, aHiddenPickTakesOffWhatHidesItInTheSameWrite) {
    const HidingCase& c = GetParam();
    CharacterBodyInfo info;
    for (const auto& [type, item] : c.worn) info.changeCateType(type, item);
    saveCharacters(1, info);
    openRevise(1);
    tapTab(c.type);
    const uint64_t before = store().writeCount();
    ASSERT_TRUE(slots().getSaveData(1)->save());
    const uint64_t oneSlotWrite = store().writeCount() - before;

    tapCell(c.item);
    EXPECT_EQ(store().writeCount() - before - oneSlotWrite, oneSlotWrite);
    const CharacterBodyInfo saved = stored(1);
    EXPECT_EQ(saved.itemNumVec[static_cast<size_t>(c.type)], c.item);
    for (int type : c.takenOff) EXPECT_EQ(saved.itemNumVec[static_cast<size_t>(type)], 0) << "type " << type;
    for (const auto& [type, item] : c.worn) {
        const bool off = std::find(c.takenOff.begin(), c.takenOff.end(), type) != c.takenOff.end();
        if (!off && type != c.type) {
            EXPECT_EQ(saved.itemNumVec[static_cast<size_t>(type)], item);
        }
    }
    EXPECT_EQ(body()->getBodyInfo(), saved);
    EXPECT_TRUE(body()->getPartData(c.type)->partSpr->isVisible());
    EXPECT_TRUE(cell(c.item)->getIsSelect());
}

constexpr int kTop = PART_TOPCLOTHES;
constexpr int kBottom = PART_BOTCLOTHES;
constexpr int kCoat = PART_COAT;
constexpr int kAnimal = PART_ANIMALCLOTHES;
constexpr int kWhole = PART_WHOLEBODYCLOTHES;
constexpr int kNoble = PART_NOBLE;
constexpr int kChristmas = PART_CHRISTMASCLOTHES;

INSTANTIATE_TEST_SUITE_P(
    Editor, HidingPickTest,
    ::testing::Values(HidingCase{"topUnderWholeBody", {{kWhole, 3}}, kTop, 5, {kWhole}},
                      HidingCase{"plainTopUnderWholeBody", {{kWhole, 3}, {kTop, 7}}, kTop, 0, {kWhole}},
                      HidingCase{"bottomUnderNoble", {{kNoble, 2}}, kBottom, 4, {kNoble}},
                      HidingCase{"coatUnderChristmas", {{kChristmas, 1}}, kCoat, 3, {kChristmas}},
                      HidingCase{"animalUnderAllThree",
                                 {{kWhole, 3}, {kNoble, 2}, {kChristmas, 1}},
                                 kAnimal,
                                 2,
                                 {kWhole, kNoble, kChristmas}},
                      HidingCase{"wholeBodyUnderNoble", {{kNoble, 2}, {kTop, 6}}, kWhole, 3, {kNoble}},
                      HidingCase{"wholeBodyUnderChristmas", {{kChristmas, 1}}, kWhole, 3, {kChristmas}},
                      HidingCase{
                          "nobleUnderChristmas", {{kChristmas, 1}, {kWhole, 3}}, kNoble, 2, {kChristmas}},
                      // Its cell is marked, and the tap still puts it on show rather than taking it off.
                      HidingCase{"theMarkedTopUnderWholeBody", {{kWhole, 3}, {kTop, 5}}, kTop, 5, {kWhole}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, wearingNothingOfACategoryUnderAnOutfitKeepsTheOutfit) {
    CharacterBodyInfo info;
    info.changeCateType(PART_WHOLEBODYCLOTHES, 3);
    info.changeCateType(PART_COAT, 4);
    saveCharacters(1, info);
    openRevise(1);
    tapTab(PART_COAT);
    tapCell(0);
    EXPECT_EQ(stored(1).itemNumVec[PART_COAT], 0);
    EXPECT_EQ(stored(1).itemNumVec[PART_WHOLEBODYCLOTHES], 3);
    EXPECT_TRUE(body()->getPartData(PART_WHOLEBODYCLOTHES)->partSpr->isVisible());
}

// For the rest of the run the editor opens on the category it was left at, scrolled where it was; the
// place belongs to the editor, not to a character.
TEST_F(EditorTest, theEditorReopensWhereItWasLeft) {
    ScreenSeams::shared().createFakeLoadingLayer = [](float) { return engine::Node::create(); };
    saveCharacters(2);
    openRevise(1);
    tapTab(PART_WING);
    EditItemBox* far = grid()->getEditItemBoxVec()[30];
    scrollTo(far);
    const engine::Vec2 gridOffset = grid()->getItemScroll()->getContentOffset();
    const engine::Vec2 stripOffset = board()->getTapListScroll()->getContentOffset();
    ASSERT_NE(gridOffset.y, 529 - grid()->getInnerSize().height);
    GameData::getInstance()->gameScene->changeView(false);
    harness->wait(3);
    ASSERT_EQ(editor(), nullptr);

    openRevise(2);
    EXPECT_EQ(board()->getPartType(), PART_WING);
    EXPECT_EQ(grid()->getPartType(), PART_WING);
    EXPECT_EQ(grid()->getItemScroll()->getContentOffset(), gridOffset);
    EXPECT_EQ(board()->getTapListScroll()->getContentOffset(), stripOffset);
    EXPECT_EQ(board()->getSelectBgSpr()->getPositionX(), 92.5f + 185 * EditBoard::tabIndexOf(PART_WING));
    // The cells in view take taps at once.
    EditItemBox* again = grid()->getEditItemBoxVec()[30];
    harness->tap(worldOf(again));
    harness->step();
    EXPECT_EQ(stored(2).itemNumVec[PART_WING], again->getNum());
}

}  // namespace

// The editor screen through real touches: its pieces, the grid, the tap rules, badges and the save question.
#include <algorithm>
#include <vector>

#include "EditorFixture.h"
#include "app/Depths.h"
#include "app/GameData.h"
#include "app/GameScene.h"
#include "app/LayoutBands.h"
#include "catalogue/ItemTypes.h"
#include "data/UserData.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "ui/ScrollMenu.h"
#include "ui/YesNoConfirmPopUpUi.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST_F(EditorTest, openingOnANewCharacterShowsTheScreenWithItsPiecesWhereTheyBelong) {
    openNew();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(slots().getHaveDataCnt(), 1);
    EXPECT_EQ(body()->getSaveNum(), 1);
    EXPECT_EQ(editor()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(editor()->getEditCharacter()->getPosition(), engine::Vec2(621, 1004));
    EXPECT_EQ(board()->getPosition(), engine::Vec2(621, 264.5f));
    EXPECT_EQ(editor()->getSaveBtn()->getPosition(), engine::Vec2(1154, 1876));
    EXPECT_EQ(board()->getTapListBtnVec().size(), 18u);
    EXPECT_FALSE(grid()->getEditColorBoard()->isVisible());
}

TEST_F(EditorTest, theSkinColourGridHasFourRowsWithTheWornColourMarked) {
    CharacterBodyInfo info;
    info.itemNumVec[PART_SKINCOLOR] = 7;
    saveCharacters(1, info);
    openRevise(1);
    const std::vector<EditItemBox*>& cells = grid()->getEditItemBoxVec();
    ASSERT_EQ(cells.size(), 23u);
    // 23 cells at 6 to a row fill three rows and leave 5 cells for a fourth; 4 rows of 204 plus a
    // fixed 50 make 866.
    EXPECT_EQ(grid()->getInnerSize().height, 866);
    EXPECT_THAT(marked(), ElementsAre(7));
    // The first two rows, and the grid scrolled to its top.
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Rows run from the top down while y grows upward, so the row is taken off the height.
        // Cell 7 is column 1 of row 1: x = 137 + 196 = 333 and y = 866 - 122 - 204 = 540. The
        // division i / 6 is done on whole numbers before the cast, which is what gives the row.
        EXPECT_EQ(cells[i]->getPosition(), engine::Vec2(137 + 196 * static_cast<float>(i % 6),
                                                        866 - 122 - 204 * static_cast<float>(i / 6)));
    }
    EXPECT_EQ(grid()->getItemScroll()->getContentOffset(), engine::Vec2(0, layout::kBoardHeight - 866));
    EXPECT_EQ(cells[7]->getItemSpr()->getColor(), (engine::Color3B{242, 207, 183}));
}

TEST_F(EditorTest, theHairGridListsOrdinaryItemsFirstThenFeaturedOnesOnGold) {
    openNew();
    tapTab(PART_HAIR);
    EXPECT_EQ(board()->getPartType(), PART_HAIR);
    EXPECT_EQ(board()->getSelectBgSpr()->getPositionX(), 92.5f + 185);
    const std::vector<EditItemBox*>& cells = grid()->getEditItemBoxVec();
    ASSERT_EQ(cells.size(), 182u);
    std::vector<int> expected;
    // The three ranges hold 67 + 7 + 22 = 96 ordinary items. The other 86 of the 182, numbers 67
    // to 126 and 134 to 159, are the featured ones, so from cell 67 on a cell's index is no longer
    // its item number.
    for (int n = 0; n <= 66; ++n) expected.push_back(n);
    for (int n = 127; n <= 133; ++n) expected.push_back(n);
    for (int n = 160; n <= 181; ++n) expected.push_back(n);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        if (i < expected.size()) {
            EXPECT_EQ(cells[i]->getNum(), expected[i]);
            EXPECT_FALSE(cells[i]->getIsFeatured());
        } else {
            EXPECT_TRUE(cells[i]->getIsFeatured());
            EXPECT_EQ(cells[i]->getBgSpr()->getColor(), (engine::Color3B{240, 196, 62}));
        }
    }
    EXPECT_EQ(cells[expected.size()]->getNum(), 67);
    // 182 items make 30 full rows and 2 cells over, so 31 rows and a height of 6374. The + 1 holds
    // because 182 is not a multiple of 6; a category that fills its last row gets no extra one.
    EXPECT_EQ(grid()->getInnerSize().height, 204 * (182 / 6 + 1) + 50);
    EXPECT_TRUE(grid()->getEditColorBoard()->isVisible());
}

// Multi-choice accessories: the cases start from main item 5 with extras 7 and 9.
struct AccessoryCase {
    const char* name;
    std::vector<int> taps;
    int mainItem;
    std::vector<int32_t> extras;
    std::vector<int> marks;
};

class AccessoryTest : public EditorTest, public ::testing::WithParamInterface<AccessoryCase> {};

TEST_P(AccessoryTest, tapsFollowTheMultiChoiceRules) {
    CharacterBodyInfo info;
    info.itemNumVec[PART_ACCESSORY] = 5;
    info.addAccessory(PART_ACCESSORY, 7);
    info.addAccessory(PART_ACCESSORY, 9);
    saveCharacters(1, info);
    openRevise(1);
    tapTab(PART_ACCESSORY);
    EXPECT_THAT(marked(), UnorderedElementsAre(5, 7, 9));
    for (int num : GetParam().taps) tapCell(num);
    const CharacterBodyInfo saved = stored(1);
    EXPECT_EQ(saved.itemNumVec[PART_ACCESSORY], GetParam().mainItem);
    EXPECT_EQ(saved.additionalAccessoryVec, GetParam().extras);
    EXPECT_EQ(body()->getBodyInfo().additionalAccessoryVec, GetParam().extras);
    std::vector<int> marks = marked();
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, GetParam().marks);
}

// Main item and extras are kept apart. Taking off main item 5 leaves the main place at 0 without
// moving 7 or 9 into it, and cell 0 stays unmarked while an extra is worn. In the last case the
// tap on 0 empties both places, so 4 becomes the main item; in the fourth case the main place is
// taken, so 3 goes to the end of the extras.
INSTANTIATE_TEST_SUITE_P(
    Editor, AccessoryTest,
    ::testing::Values(AccessoryCase{"extraSevenComesOffAlone", {7}, 5, {9}, {5, 9}},
                      AccessoryCase{"theMainItemComesOffAndNineStays", {5}, 0, {7, 9}, {7, 9}},
                      AccessoryCase{"cellZeroTakesOffEverything", {0}, 0, {}, {0}},
                      AccessoryCase{"aFourthIsAddedAsAnExtra", {3}, 5, {7, 9, 3}, {3, 5, 7, 9}},
                      AccessoryCase{"afterTakingOffAllTheNextIsTheMainItem", {0, 4}, 4, {}, {4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, withOneAccessoryWornCellZeroTakesItOff) {
    CharacterBodyInfo info;
    info.itemNumVec[PART_ACCESSORY_CORSALY] = 3;
    saveCharacters(1, info);
    openRevise(1);
    tapTab(PART_ACCESSORY_CORSALY);
    EXPECT_THAT(marked(), ElementsAre(3));
    tapCell(0);
    EXPECT_EQ(stored(1).itemNumVec[PART_ACCESSORY_CORSALY], 0);
    EXPECT_THAT(marked(), ElementsAre(0));
}

TEST_F(EditorTest, singleChoiceTapsDressAndTheMarkedItemGoesBackToZero) {
    openNew();
    tapTab(PART_EYE);
    tapCell(12);
    EXPECT_EQ(stored(1).itemNumVec[PART_EYE], 12);
    EXPECT_THAT(marked(), ElementsAre(12));
    // The same cell again is a toggle: the worn item comes off and the category falls back to item
    // 0.
    tapCell(12);
    EXPECT_EQ(stored(1).itemNumVec[PART_EYE], 0);
    EXPECT_EQ(body()->getBodyInfo().itemNumVec[PART_EYE], 0);
    EXPECT_THAT(marked(), ElementsAre(0));
}

TEST_F(EditorTest, aTapWritesTheSlotInOneTransactionAndComesBackAfterARestart) {
    openNew();
    tapTab(PART_TOPCLOTHES);
    tapCell(3);
    // Closing the store makes stored() load from the file, so a value that had only reached memory
    // would show up as missing.
    restartStore();
    EXPECT_EQ(stored(1).itemNumVec[PART_TOPCLOTHES], 3);
}

TEST_F(EditorTest, pressesThatAreNotTapsOnACellDressNothing) {
    openNew();
    tapTab(PART_EYE);
    EditItemBox* target = cell(2);
    const engine::Vec2 at = worldOf(target);
    const uint64_t writes = store().writeCount();
    // Begins above the board, ends on the cell.
    harness->touchDown({at.x, 700});
    harness->step();
    harness->touchMove(at);
    harness->touchUp(at);
    harness->step();
    // Drags the grid up from the cell.
    harness->drag(at, {at.x, at.y + 300}, 0.3f);
    harness->wait(1.0f);
    // The grid must really have left its top position. Otherwise the drag might have missed it,
    // and the unchanged write count below would prove nothing about drags.
    EXPECT_NE(grid()->getItemScroll()->getContentOffset().y,
              layout::kBoardHeight - grid()->getInnerSize().height);
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(stored(1).itemNumVec[PART_EYE], 0);
    EXPECT_FALSE(target->getIsSelect());
    // A touch that begins off the board raises this flag; lifting the finger has to lower it even
    // when the finger is over a cell by then.
    EXPECT_FALSE(GameData::getInstance()->isOutBoardTouch);
}

// Only the cells near the view take touches and are drawn (the rest are clipped away); scrolling brings
// others in.
TEST_F(EditorTest, cellsScrolledIntoViewShowAndTakeTapsWhileThoseFarOutOfViewAreLeftOut) {
    openNew();
    tapTab(PART_HAIR);
    const std::vector<EditItemBox*>& cells = grid()->getEditItemBoxVec();
    EditItemBox* first = cells.front();
    EditItemBox* last = cells.back();
    EXPECT_TRUE(first->getBtnMenu()->isEnabled());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(last->getBtnMenu()->isEnabled());
    EXPECT_FALSE(last->isVisible());

    // A drag with its glide, then the wheel, to the end of the grid.
    const engine::Vec2 from = worldOf(cells[6]);
    harness->drag(from, {from.x, from.y + 400}, 0.1f);
    harness->wait(1.0f);
    // The finger moves 400 units, so an offset more than 400 past the top position shows that the
    // glide carried the grid on after the release.
    EXPECT_GT(grid()->getItemScroll()->getContentOffset().y,
              layout::kBoardHeight - grid()->getInnerSize().height + 400);
    harness->wheel(from, {0, -100});
    harness->step();
    EXPECT_FALSE(first->getBtnMenu()->isEnabled());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(last->isVisible());
    harness->tap(worldOf(last));
    harness->step();
    EXPECT_EQ(stored(1).itemNumVec[PART_HAIR], last->getNum());

    // A row 80 units below the view's bottom edge shows its top 12 units, and they take a tap.
    EditItemBox* partly = cells[6 * 4];
    engine::ScrollView* scroll = grid()->getItemScroll();
    // A cell's world y is the content offset plus its own y, so this offset puts the centre of
    // cell 24, the first of the fifth row, at -80. Cells reach 92 units above their centre, which
    // leaves the strip from 0 to 12 in view, and the tap at y = 5 falls inside it.
    scroll->setContentOffset({0, -80 - partly->getPositionY()});
    harness->step();
    ASSERT_FLOAT_EQ(worldOf(partly).y, -80);
    EXPECT_TRUE(partly->isVisible());
    harness->tap({worldOf(partly).x, 5});
    harness->step();
    EXPECT_EQ(stored(1).itemNumVec[PART_HAIR], partly->getNum());
}

TEST_F(EditorTest, aCancelledTouchLeavesNoFlagAndNoCellHeld) {
    openNew();
    EditItemBox* target = cell(3);
    harness->touchDown({600, 900});
    harness->step();
    EXPECT_TRUE(GameData::getInstance()->isOutBoardTouch);
    // Going to the background ends the touch without a release. The flag must come down on that
    // path too, or it would outlive the touch that raised it.
    harness->background();
    harness->foreground();
    EXPECT_FALSE(GameData::getInstance()->isOutBoardTouch);
    harness->touchDown(worldOf(target));
    harness->step();
    EXPECT_EQ(target->getBgSpr()->getOpacity(), 102) << "pressed while the press can still be a tap";
    harness->background();
    harness->foreground();
    harness->step();
    EXPECT_EQ(target->getBgSpr()->getOpacity(), 255);
    EXPECT_FALSE(target->getBtnMenu()->getBtn()->isSelected());
}

TEST_F(EditorTest, twoTapsOnACellInOneFrameApplyOnceAndACellThatIsGoneTakesNone) {
    openNew();
    tapTab(PART_EYE);
    const engine::Vec2 at = worldOf(cell(3));
    // No step lies between the two taps, so the grid meets both in the same frame. If both
    // counted, the second would find 3 already worn and toggle it back to 0.
    harness->tap(at);
    harness->tap(at);
    harness->step();
    EXPECT_EQ(stored(1).itemNumVec[PART_EYE], 3);
    EXPECT_THAT(marked(), ElementsAre(3));

    // A cell of the grid that a category switch replaced takes no tap.
    const engine::RefPtr<EditItemBox> gone(cell(5));
    // The switch replaces the grid's cells. The RefPtr above keeps this one alive past that, so
    // calling it below does not touch a freed object.
    tapTab(PART_MOUSE);
    const uint64_t writes = store().writeCount();
    gone->onBtn();
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(stored(1).itemNumVec[PART_EYE], 3);
}

TEST_F(EditorTest, aFeaturedCellKeepsItsBadgeUntilFirstMarkedAndNotAfterARestart) {
    openNew();
    tapTab(PART_WING);
    EditItemBox* featured = cell(11);
    ASSERT_TRUE(featured->getIsFeatured());
    EXPECT_TRUE(featured->getNewIconSpr()->isVisible());
    EXPECT_FALSE(cell(1)->getNewIconSpr()->isVisible());
    tapCell(11);
    EXPECT_FALSE(featured->getNewIconSpr()->isVisible());
    EXPECT_TRUE(store().getBool("premiumitem_12_11_newcheck"));
    tapCell(11);  // off again: the badge stays away
    EXPECT_FALSE(featured->getNewIconSpr()->isVisible());
    EXPECT_TRUE(cell(12)->getNewIconSpr()->isVisible());

    // A restart: the flags are loaded again at start.
    restartStore();
    // The flags are held in UserData as well as in the store, so closing the store does not reset
    // them; init() reads them again from the file.
    UserData::getInstance()->init();
    // Leaving the category and coming back builds its cells anew, so their badges come from the
    // reloaded flags and not from the old cells.
    tapTab(PART_HAIR);
    tapTab(PART_WING);
    EXPECT_FALSE(cell(11)->getNewIconSpr()->isVisible());
    EXPECT_TRUE(cell(12)->getNewIconSpr()->isVisible());
}

TEST_F(EditorTest, storedValuesOutOfRangeShowTheDefaultCellAndStayUsable) {
    CharacterBodyInfo info;
    info.itemNumVec[PART_EYE] = 999;
    info.itemNumVec[PART_ACCESSORY] = -4;
    info.addAccessory(PART_ACCESSORY, 500);
    info.hairColor = 42;
    saveCharacters(1, info);
    openRevise(1);
    tapTab(PART_EYE);
    EXPECT_EQ(board()->getPartType(), PART_EYE);
    EXPECT_THAT(marked(), ElementsAre(0));
    tapCell(0);
    EXPECT_EQ(stored(1).itemNumVec[PART_EYE], 0);
    tapTab(PART_ACCESSORY);
    EXPECT_THAT(marked(), ElementsAre(0));
    // One tap on cell 0 clears both the main item, -4, and the extra, 500.
    tapCell(0);
    EXPECT_EQ(stored(1).itemNumVec[PART_ACCESSORY], 0);
    EXPECT_TRUE(stored(1).additionalAccessoryVec.empty());
    tapTab(PART_HAIR);
    EXPECT_EQ(body()->getPartData(PART_HAIR)->partSpr->getColor(), engine::Color3B::white());
}

// The save question, answered by tapping its buttons.
class SaveQuestionTest : public EditorTest {
protected:
    YesNoConfirmPopUpUi* askToSave() {
        harness->tap(centreOf(editor()->getSaveBtn()));
        harness->step();
        // Over the whole interface, the top guide strip included.
        for (const auto& child : GameData::getInstance()->gameScene->getChildren()) {
            if (auto* popup = dynamic_cast<YesNoConfirmPopUpUi*>(child.get())) return popup;
        }
        return nullptr;
    }
    // Advances one step after the tap, enough for the record and the slots to be settled but not
    // for the editor to slide away; a test that checks the closed editor waits longer.
    void answer(bool yes) {
        YesNoConfirmPopUpUi* popup = askToSave();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), depth::kPopup);
        EXPECT_EQ(popup->getNameLabel()->getString(), "Save ?");
        harness->tap(centreOf(yes ? popup->getYesBtn() : popup->getNoBtn()));
        harness->step();
    }
};

TEST_F(SaveQuestionTest, noOnANewCharacterRemovesItAndLaterCharactersMoveUp) {
    saveCharacters(2);
    openNew();
    ASSERT_EQ(body()->getSaveNum(), 3);
    tapTab(PART_HAIR);
    tapCell(4);
    answer(false);
    EXPECT_EQ(slots().getHaveDataCnt(), 2);
    EXPECT_FALSE(stored(3).itemNumVec[PART_HAIR] == 4);
    // The editor slides out first; only after this wait are the layer and editBody expected to be
    // gone.
    harness->wait(kSlideSeconds);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(GameData::getInstance()->editBody, nullptr);
    EXPECT_FALSE(GameData::getInstance()->isEditView);
}

TEST_F(SaveQuestionTest, noOnTheFirstOfSeveralNewCharactersClosesTheGap) {
    CharacterBodyInfo later;
    later.itemNumVec[PART_EYE] = 8;
    saveCharacters(1);
    openNew();  // slot 2
    // A third character saved meanwhile (as if the slot list held one after the new slot).
    ASSERT_TRUE(slots().addData());
    slots().getSaveData(3)->bodyInfo = later;
    slots().getSaveData(3)->nameStr = "later";
    slots().getSaveData(3)->save();
    // The editor is on slot 2, so No removes that one and slot 3 moves down into it: the count
    // goes from 3 to 2, and both the record with eye 8 and the name must make the move.
    answer(false);
    EXPECT_EQ(slots().getHaveDataCnt(), 2);
    EXPECT_EQ(stored(2).itemNumVec[PART_EYE], 8);
    EXPECT_EQ(slots().getSaveData(2)->nameStr, "later");
}

TEST_F(SaveQuestionTest, noAfterChangesOnASavedCharacterBringsBackTheOpeningRecord) {
    CharacterBodyInfo info;
    info.itemNumVec[PART_HAIR] = 10;
    info.itemNumVec[PART_SKINCOLOR] = 2;
    info.itemNumVec[PART_ACCESSORY] = 5;
    info.addAccessory(PART_ACCESSORY, 7);
    info.addAccessory(PART_ACCESSORY, 9);
    saveCharacters(1, info);
    openRevise(1);
    tapCell(6);  // skin colour
    tapTab(PART_HAIR);
    tapCell(20);
    tapTab(PART_ACCESSORY);
    tapCell(7);
    tapCell(9);
    // The edits are in the store before the question is asked, so No has to write the opening
    // record back, not merely drop unsaved changes.
    ASSERT_TRUE(stored(1).additionalAccessoryVec.empty());
    // Fetched before the answer because editBody becomes null once the editor has closed; the
    // checks below read the body after a single step, before the slide is over.
    CharacterBody* edited = body();
    answer(false);
    const CharacterBodyInfo back = stored(1);
    EXPECT_EQ(back.itemNumVec, info.itemNumVec);
    EXPECT_EQ(back.additionalAccessoryVec, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(edited->getBodyInfo().itemNumVec, info.itemNumVec);
    EXPECT_EQ(edited->getAdditionalAccessorySprVec().size(), 2u);
    EXPECT_EQ(slots().getHaveDataCnt(), 1);
}

TEST_F(SaveQuestionTest, yesKeepsEveryChangeWithNoFurtherWrite) {
    ScreenSeams::shared().createFakeLoadingLayer = [](float) { return engine::Node::create(); };
    openNew();
    tapTab(PART_MOUSE);
    tapCell(5);
    YesNoConfirmPopUpUi* popup = askToSave();
    ASSERT_NE(popup, nullptr);
    // Counted with the popup open: the tap on item 5 has already been written, and Yes must add
    // nothing. That is why the test uses askToSave() and not answer(), which leaves no room
    // between question and reply.
    const uint64_t writes = store().writeCount();
    harness->tap(centreOf(popup->getYesBtn()));
    harness->wait(kSlideSeconds);
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(stored(1).itemNumVec[PART_MOUSE], 5);
    EXPECT_EQ(slots().getHaveDataCnt(), 1);
    EXPECT_EQ(editor(), nullptr);
}

}  // namespace

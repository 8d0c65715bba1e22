// The character list: its layout, placing, deleting and revising characters, renaming, and the full list.
#include "view/CharacterStickerArray.h"

#include <cmath>
#include <string>
#include <vector>

#include "ViewScreen.h"
#include "app/Depths.h"
#include "app/LayoutBands.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "ui/ScrollMenu.h"
#include "ui/YesNoConfirmPopUpUi.h"
#include "view/CharacterStickerBox.h"
#include "view/CharacterStickerNameBar.h"
#include "view/NameChangeUi.h"
#include "view/StickerBase.h"
#include "view/TextEntryField.h"

namespace {

using engine::Vec2;

// Measured from the middle of the screen, (621, 1104): Yes is at (361, 769) and No at (881, 769).
constexpr Vec2 kYesBtn{621 - 260, 1104 - 335};
constexpr Vec2 kNoBtn{621 + 260, 1104 - 335};

class CharacterStickerArrayTest : public ViewScreenTest {
protected:
    // Lists the save numbers in the order the boxes are held, which lets a test check both the
    // order and the contents at once.
    static std::vector<int> shownSlots() {
        std::vector<int> slots;
        for (CharacterStickerBox* box : characterList()->getBoxVec()) slots.push_back(box->getSaveNum());
        return slots;
    }
    // Finds a box by its save number, or gives null. Deleting a character or restarting rebuilds
    // the list and renumbers the slots, so look the box up again afterwards instead of keeping the
    // pointer.
    static CharacterStickerBox* cell(int saveNum) {
        for (CharacterStickerBox* box : characterList()->getBoxVec()) {
            if (box->getSaveNum() == saveNum) return box;
        }
        return nullptr;
    }
    // Scrolls the list so that `node`'s centre is at screen y `y`.
    static void scrollTo(const engine::Node& node, float y) {
        // The offset changes by the distance still missing: a node now at 100 that should be at
        // 264.5 raises it by 164.5.
        engine::ScrollView* view = characterList()->getScrollView();
        view->setContentOffset({0, view->getContentOffset().y + y - onScreen(node).y});
    }
    static size_t stickerCount() { return canvas()->getStickerVec().size(); }
    static NameChangeUi* nameEntry() { return findNode<NameChangeUi>(runningScene()); }
    static YesNoConfirmPopUpUi* question() { return findNode<YesNoConfirmPopUpUi>(runningScene()); }
    // Counts the saved characters, not the boxes shown, so it also tells when the list and the
    // saved data disagree.
    static int characterCount() { return CharacterSaveDataManager::getInstance()->getHaveDataCnt(); }
};

TEST_F(CharacterStickerArrayTest, withNoCharacterOnlyThePlusButtonShowsInTheTopLeftPlace) {
    EXPECT_TRUE(shownSlots().empty());
    // Even an empty list is one row of 499 high plus 40, because the plus button takes a cell of
    // its own.
    EXPECT_FLOAT_EQ(characterList()->getContentHeight(), 499 + 40);
    ScrollMenu* plus = characterList()->getPlusBtn();
    ASSERT_NE(plus, nullptr);
    const Vec2 at = onScreen(*plus->getBtn());
    EXPECT_FLOAT_EQ(at.x, 233);
    EXPECT_FLOAT_EQ(at.y, layout::kBoardHeight - 214.5f);
}

TEST_F(CharacterStickerArrayTest, fiveCharactersFillTwoRowsAfterThePlusButtonNewestFirst) {
    makeCharacters(5);
    // The plus button and five characters need six cells, which at three to a row is two rows, or
    // 1038.
    EXPECT_FLOAT_EQ(characterList()->getContentHeight(), 499 * 2 + 40);
    EXPECT_EQ(shownSlots(), (std::vector<int>{5, 4, 3, 2, 1}));
    struct Place {
        int slot;
        float x;
        int row;
    };
    // The first row's centres are at 1038 - 214.5 = 823.5, and the second row's 499 lower, at
    // 324.5.
    const float top = 499 * 2 + 40 - 214.5f;
    // The columns are at 233, 621 and 1009. The plus button holds the first place, so the newest
    // character starts in the second column.
    for (const Place p :
         {Place{5, 621, 0}, Place{4, 1009, 0}, Place{3, 233, 1}, Place{2, 621, 1}, Place{1, 1009, 1}}) {
        EXPECT_FLOAT_EQ(cell(p.slot)->getPositionX(), p.x) << p.slot;
        EXPECT_FLOAT_EQ(cell(p.slot)->getPositionY(), top - 499 * static_cast<float>(p.row)) << p.slot;
    }
    EXPECT_EQ(cell(3)->getNameBar()->getNameLabel()->getString(), "charater #3");
}

TEST_F(CharacterStickerArrayTest, aTapOnACellPlacesThatCharacterOnTheCanvas) {
    makeCharacters(2);
    tapAndSettle(onScreen(*cell(2)));
    ASSERT_EQ(stickerCount(), 1u);
    // Type 0 is a character sticker, and its number is the save slot it was made from.
    EXPECT_EQ(canvas()->getStickerVec().front()->getStickerType(), 0);
    EXPECT_EQ(canvas()->getStickerVec().front()->getNum(), 2);
}

TEST_F(CharacterStickerArrayTest, aPressBegunOnTheTabStripNeverPlacesACharacter) {
    makeCharacters(1);
    const Vec2 target = onScreen(*cell(1));
    // The finger goes down on the tab strip above the cell, slides onto it and lifts there. Where
    // the press began decides, so the release on the cell places nothing.
    harness->touchDown({target.x, 600});
    harness->step();
    harness->touchMove(target);
    harness->step();
    harness->touchUp(target);
    harness->wait(0.2f);
    EXPECT_EQ(stickerCount(), 0u);
}

TEST_F(CharacterStickerArrayTest, deletingSlotTwoOfFiveAsksThenRebuildsTheListAtOnce) {
    makeCharacters(5);
    CharacterStickerBox* second = cell(2);
    // Slot 2 is in the second row, so the list is scrolled first to bring the cell to a height
    // where its button can be tapped.
    scrollTo(*second, 264.5f);
    const Vec2 deleteAt = onScreen(*second->getDeleteBtn());
    tapAndSettle(deleteAt);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->getNameLabel()->getString(), "Delete the character ?");
    tapAndSettle(kNoBtn);
    EXPECT_EQ(characterCount(), 5) << "no keeps the character";

    // The same point can be used again because answering no neither rebuilds nor scrolls the list.
    tapAndSettle(deleteAt);
    tapAndSettle(kYesBtn);
    EXPECT_EQ(characterCount(), 4);
    // The slots stay without gaps: 3, 4 and 5 become 2, 3 and 4. The names move with their
    // characters, as the next check shows.
    EXPECT_EQ(shownSlots(), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(cell(2)->getNameBar()->getNameLabel()->getString(), "charater #3") << "slot 3 moved down to 2";
    // Four characters and the plus button take five cells, which is still two rows.
    EXPECT_FLOAT_EQ(characterList()->getContentHeight(), 499 * 2 + 40);
}

TEST_F(CharacterStickerArrayTest, aCellScrolledUnderTheTabStripCannotBeDeletedOrRevised) {
    makeCharacters(4);  // two rows, so the first can scroll up under the strip
    for (const bool revise : {false, true}) {
        SCOPED_TRACE(revise ? "revise" : "delete");
        CharacterStickerBox* box = cell(4);
        engine::MenuItemImage* button = revise ? box->getReviseBtn() : box->getDeleteBtn();
        // Half the height as drawn, so the button's scale is included.
        const float half = button->getContentSize().height * button->getScale() / 2;
        ASSERT_GT(half, 4);
        // The centre ends up half / 2 above the edge of the board. With a half height of 40 the
        // centre is 20 above the edge, the lower rim 20 below it, and the tap 10 below it. The tap
        // therefore lands on the visible part and must still do nothing.
        scrollTo(*button,
                 layout::kBoardHeight + half / 2);  // centre under the strip, lower half still showing
        tapAndSettle({onScreen(*button).x, layout::kBoardHeight - half / 4});
        EXPECT_EQ(question(), nullptr);
        EXPECT_FALSE(GameData::getInstance()->isEditView);
        EXPECT_EQ(characterCount(), 4);
    }
}

TEST_F(CharacterStickerArrayTest, reviseOpensTheEditorOnThatCharacter) {
    makeCharacters(3);
    tapAndSettle(onScreen(*cell(2)->getReviseBtn()));
    // This flag tells an edit of an existing character from a new one, since both open the same
    // editor. The number says which slot is being edited.
    EXPECT_TRUE(GameData::getInstance()->isRevise);
    EXPECT_EQ(GameData::getInstance()->editNum, 2);
    EXPECT_TRUE(GameData::getInstance()->isEditView);
}

TEST_F(CharacterStickerArrayTest, plusAddsASlotAndOpensTheEditorOnIt) {
    makeCharacters(2);
    tapAndSettle(onScreen(*characterList()->getPlusBtn()->getBtn()));
    EXPECT_EQ(characterCount(), 3);
    EXPECT_FALSE(GameData::getInstance()->isRevise);
    // The new slot follows the two existing ones, so it is number 3.
    EXPECT_EQ(GameData::getInstance()->editNum, 3);
    EXPECT_TRUE(GameData::getInstance()->isEditView);
}

// A store that refuses every write while another connection holds its write lock: the plus button adds
// nothing, opens no editor and says so, and the last saved character stays as it was.
TEST_F(CharacterStickerArrayTest, plusOnAStoreThatRefusesWritesOpensNoEditorAndKeepsTheLastCharacter) {
    makeCharacters(2);
    CharacterSaveData& last = *CharacterSaveDataManager::getInstance()->getSaveData(2);
    // The name and item 9 differ from what a new character gets, so the checks at the end would
    // notice if slot 2 had been overwritten.
    last.nameStr = "kept";
    last.bodyInfo.changeCateType(1, 9);
    ASSERT_TRUE(last.save());
    {
        auto other = engine::SettingsStore::open(engine::FileUtils::writablePath() + "settings.sqlite");
        // The transaction with a write inside it keeps the file's write lock until the end of this
        // block, where it is released before its connection closes. The tap has to happen in
        // between.
        engine::SettingsStore::Transaction holding(*other);
        other->setInteger("lock", 1);
        tapAndSettle(onScreen(*characterList()->getPlusBtn()->getBtn()));
        EXPECT_EQ(characterCount(), 2);
        EXPECT_FALSE(GameData::getInstance()->isEditView);
        EXPECT_EQ(GameData::getInstance()->editNum, 0);
        engine::Node& scene = *GameData::getInstance()->gameScene;
        const engine::Label* notice = findNode<engine::Label>(scene, [](const engine::Label& label) {
            return label.getString() == "Could not add a character";
        });
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getLocalZOrder(), 111);
    }
    // Closing the store and loading again drops what is in memory, so the checks below see what
    // the file really holds.
    engine::SettingsStore::closeShared();
    CharacterSaveDataManager::getInstance()->init();
    EXPECT_EQ(characterCount(), 2);
    EXPECT_EQ(CharacterSaveDataManager::getInstance()->getSaveData(2)->nameStr, "kept");
    EXPECT_EQ(CharacterSaveDataManager::getInstance()->getSaveData(2)->bodyInfo.itemNumVec[1], 9);
}

TEST_F(CharacterStickerArrayTest, atAHundredCharactersPlusCreatesNothingAndShowsTheFadingNotice) {
    makeCharacters(100);
    ASSERT_EQ(characterCount(), 100);
    // The plus button is not among the boxes, so a full list has exactly 100 of them.
    EXPECT_EQ(characterList()->getBoxVec().size(), 100u);
    tapAndSettle(onScreen(*characterList()->getPlusBtn()->getBtn()));
    EXPECT_EQ(characterCount(), 100);
    EXPECT_FALSE(GameData::getInstance()->isEditView);
    engine::Node& scene = *GameData::getInstance()->gameScene;
    engine::Label* notice = findNode<engine::Label>(
        scene, [](const engine::Label& label) { return label.getString() == "Up to 100 can be stored"; });
    ASSERT_NE(notice, nullptr);
    // The notice hangs on the game scene itself and not on the list, so it stands in the middle of
    // the screen and does not scroll.
    EXPECT_EQ(notice->getParent(), &scene);
    EXPECT_EQ(notice->getLocalZOrder(), depth::kNotice);
    EXPECT_FLOAT_EQ(notice->getPositionX(), 621);
    EXPECT_FLOAT_EQ(notice->getPositionY(), 1104);
    harness->wait(1.1f);
    // The notice is searched for again, because the old pointer must not be used once the node has
    // been removed.
    EXPECT_EQ(
        findNode<engine::Label>(
            scene, [](const engine::Label& label) { return label.getString() == "Up to 100 can be stored"; }),
        nullptr)
        << "gone after its fade";
}

TEST_F(CharacterStickerArrayTest, renamingShowsEachKeystrokeOnTheBarAndTheNameSurvivesARestart) {
    makeCharacters(1);
    CharacterStickerNameBar* bar = cell(1)->getNameBar();
    tapAndSettle(onScreen(*bar));
    NameChangeUi* entry = nameEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getLocalZOrder(), depth::kTextEntry);
    EXPECT_EQ(entry->getTextField()->getString(), "charater #1");
    // "charater #1" has eleven characters, so eleven backspaces empty the field. The bar must then
    // show the empty name.
    for (int i = 0; i < 11; ++i) harness->key(engine::TextKey::BackSpace);
    harness->step();
    EXPECT_EQ(bar->getNameLabel()->getString(), "");
    harness->type("L");
    harness->step();
    EXPECT_EQ(bar->getNameLabel()->getString(), "L");
    harness->type("una");
    harness->step();
    EXPECT_EQ(bar->getNameLabel()->getString(), "Luna");
    // While typing goes on only the label changes. The saved name is replaced when Return ends the
    // entry, so leaving early can still bring back the old one.
    EXPECT_EQ(CharacterSaveDataManager::getInstance()->getSaveData(1)->nameStr, "charater #1")
        << "stored only when the entry ends";
    harness->key(engine::TextKey::Return);
    harness->step(2);
    EXPECT_EQ(nameEntry(), nullptr);
    // Read straight from the store, to show that the name was written and not just set on the
    // object.
    EXPECT_EQ(store().getString("charactersavedata_1_namestr"), "Luna");

    restart();
    // The box is looked up anew, since the bar used above belonged to the screen before the
    // restart.
    EXPECT_EQ(cell(1)->getNameBar()->getNameLabel()->getString(), "Luna");
}

TEST_F(CharacterStickerArrayTest, aNameTakesThirteenHangulSyllablesAndRefusesTheFourteenth) {
    makeCharacters(1);
    tapAndSettle(onScreen(*cell(1)->getNameBar()));
    NameChangeUi* entry = nameEntry();
    ASSERT_NE(entry, nullptr);
    for (int i = 0; i < 11; ++i) harness->key(engine::TextKey::BackSpace);
    std::string thirteen;
    for (int i = 0; i < 13; ++i) {
        // Each syllable takes three bytes in UTF-8, so the thirteen that fit make 39 bytes. The
        // string grows alongside for the comparisons below.
        harness->type("가");
        harness->step();
        thirteen += "가";
    }
    EXPECT_EQ(entry->getNowStr(), thirteen);
    ASSERT_NE(entry->getEntryField(), nullptr);
    EXPECT_TRUE(entry->getEntryField()->getCaret()->isVisibleInTree()) << "a caret shows where typing goes";
    const uint64_t sounds = effects();
    // The fourteenth syllable is a different one, so it would be easy to spot if it replaced or
    // followed the last.
    harness->type("나");
    // Two frames are run so that the shake has already moved the text when its position is read.
    harness->step(2);
    EXPECT_EQ(entry->getTextField()->getString(), thirteen) << "the keystroke is refused";
    EXPECT_EQ(effects(), sounds + 1) << "with the click";
    // The shake may be to the left or to the right at this moment, so the distance is taken
    // without its sign.
    EXPECT_GT(std::abs(entry->getTextField()->getPositionX()), 1) << "and a shake of the text";
    EXPECT_EQ(cell(1)->getNameBar()->getNameLabel()->getString(), thirteen);
    tapAndSettle({621, 300});  // OK
    EXPECT_EQ(nameEntry(), nullptr);
    // OK stores the name just as Return does, without the refused syllable.
    EXPECT_EQ(CharacterSaveDataManager::getInstance()->getSaveData(1)->nameStr, thirteen);
}

}  // namespace

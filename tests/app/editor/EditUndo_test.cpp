// Undo and redo in the editor through real keys and taps: every kind of change, the buttons, the limits,
// the save question left without an answer, and Escape on what the editor opens.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "app/GameData.h"
#include "app/GameScene.h"
#include "catalogue/ItemTypes.h"
#include "editor/EditHistory.h"
#include "editor/NumberControlGage.h"
#include "editor/SelectRGBPanel.h"
#include "engine/platform/KeyEvent.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "gtest/gtest.h"
#include "ui/UndoRedoButtons.h"
#include "ui/YesNoConfirmPopUpUi.h"

namespace {

// Checks undo and redo in the character editor by sending keys and taps and comparing the worn
// record, the stored slot and the grid's marks after each move. Most tests open a dressed
// character, change it, and walk back and forth through the resulting steps. The steps belong to
// one opening of the editor: they survive a save question that is dismissed, but not the closing
// of the editor. Escape acts on whatever is open, so the same key closes the colour panel, raises
// the save question or dismisses it.
const engine::KeyEvent kUndo{engine::Key::Z, engine::kModifierCtrl};
// Redo has two shortcuts, this one and Ctrl+Y, and the tests use both.
const engine::KeyEvent kRedoShift{engine::Key::Z, engine::kModifierCtrl | engine::kModifierShift};
const engine::KeyEvent kRedoY{engine::Key::Y, engine::kModifierCtrl};
const engine::KeyEvent kEscape{engine::Key::Escape};

// Helpers shared by the undo tests. The ones that send input also step the harness, so the editor
// has handled the key or tap before the next check reads its state.
class EditUndoTest : public EditorTest {
protected:
    // A saved character in slot 1 with hair 2 and one extra accessory, open for revision.
    void openDressed() {
        CharacterBodyInfo info;
        info.changeCateType(PART_HAIR, 2);
        info.changeCateType(PART_ACCESSORY, 3);
        info.addAccessory(PART_ACCESSORY, 5);
        saveCharacters(1, info);
        openRevise(1);
    }
    UndoRedoButtons* buttons() { return editor()->getUndoRedoButtons(); }
    // Goes by whether the button is enabled, so it tells if there is a step to take back without
    // taking one.
    bool undoShown() { return buttons()->getUndoBtn()->isEnabled(); }
    bool redoShown() { return buttons()->getRedoBtn()->isEnabled(); }
    void press(const engine::KeyEvent& key) {
        harness->key(key);
        harness->step();
    }
    // A failed ASSERT leaves this helper alone; the calling test carries on, with the failure
    // recorded.
    void tapNamed(const std::string& name) {
        ASSERT_TRUE(harness->tapNode(name)) << name;
        harness->step();
    }
    SelectRGBPanel* openPanel() {
        harness->tap(centreOf(grid()->getEditColorBoard()->getPaletteBtn()));
        harness->step();
        return grid()->getEditColorBoard()->getOpenPanel();
    }
    void dragKnob(SelectRGBPanel* panel, size_t index, float dx) {
        const engine::Sprite* knob = panel->getGageVec()[index]->getScrollBtnSpr();
        const engine::Vec2 from = knob->getParent()->convertToWorldSpace(knob->getPosition());
        harness->drag(from, from + engine::Vec2(dx, 0), 0.2f);
        harness->step();
    }
    // The save question goes over the whole interface, on the game scene.
    YesNoConfirmPopUpUi* question() {
        // Looks the popup up afresh on each call and gives null when there is none. Tests should
        // call it again after an answer instead of keeping the pointer, because the popup goes
        // away.
        for (const auto& child : GameData::getInstance()->gameScene->getChildren()) {
            if (auto* popup = dynamic_cast<YesNoConfirmPopUpUi*>(child.get())) return popup;
        }
        return nullptr;
    }
    // The shown record, the stored slot and the grid's marks agree with `info`.
    void expectShown(const CharacterBodyInfo& info) {
        // Checks the character on show and the saved slot separately, since an undo has to reach
        // both.
        EXPECT_EQ(body()->getBodyInfo(), info);
        EXPECT_EQ(stored(1), info);
        const CharacterBodyInfo shown = body()->getBodyInfo();
        std::vector<int> wanted;
        // Accessories can be worn several at a time, so the expected marks are the extras plus the
        // main one, sorted and without duplicates. For the record of openDressed, main 3 and extra
        // 5 give {3, 5}. Other categories have a single mark.
        if (grid()->getPartType() == PART_ACCESSORY) {
            wanted = shown.additionalAccessoryVec;
            wanted.push_back(shown.itemNumVec[PART_ACCESSORY]);
            std::sort(wanted.begin(), wanted.end());
            wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        } else {
            wanted = {shown.itemNumVec[static_cast<size_t>(grid()->getPartType())]};
        }
        std::vector<int> marks = marked();
        std::sort(marks.begin(), marks.end());
        // With no accessory worn the list is just {0}, and the marks are not compared in that
        // case.
        if (!(wanted.size() == 1 && wanted[0] == 0 && grid()->getPartType() == PART_ACCESSORY)) {
            EXPECT_EQ(marks, wanted);
        }
    }
};

TEST_F(EditUndoTest, eachKindOfChangeIsOneStepThatUndoAndRedoTakeBackAndBringAgain) {
    struct Case {
        const char* name;
        int tab;
        std::function<void()> change;
    };
    // Each entry is meant to make one undoable step, however many touches it takes. The last one
    // drags two sliders and confirms once.
    const std::vector<Case> cases = {
        {"an item", PART_HAIR, [this] { tapCell(7); }},
        {"nothing worn", PART_HAIR, [this] { tapCell(0); }},
        {"an extra accessory", PART_ACCESSORY, [this] { tapCell(8); }},
        {"an extra accessory taken off", PART_ACCESSORY, [this] { tapCell(5); }},
        {"a colour preset", PART_HAIR,
         [this] {
             harness->tap(centreOf(grid()->getEditColorBoard()->getColorBtnVec()[6]));
             harness->step();
         }},
        {"the colour panel's O after two slider drags", PART_HAIR,
         [this] {
             SelectRGBPanel* panel = openPanel();
             ASSERT_NE(panel, nullptr);
             dragKnob(panel, 0, 300);
             dragKnob(panel, 2, 200);
             harness->tap(centreOf(panel->getYesBtn()));
             harness->step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDressed();
        tapTab(c.tab);
        // Taken after the tab is chosen and before the change, so it is the record that undo has
        // to bring back.
        const CharacterBodyInfo before = body()->getBodyInfo();
        EXPECT_FALSE(undoShown());
        c.change();
        harness->step();
        const CharacterBodyInfo after = body()->getBodyInfo();
        // Without a real difference the undo and redo checks below would compare equal records and
        // prove nothing.
        ASSERT_NE(after, before);
        expectShown(after);
        EXPECT_TRUE(undoShown());
        EXPECT_FALSE(redoShown());

        press(kUndo);
        expectShown(before);
        EXPECT_FALSE(undoShown()) << "the whole change was one step";
        EXPECT_TRUE(redoShown());
        press(kRedoShift);
        expectShown(after);
        tapNamed("undoButton");
        expectShown(before);
        press(kRedoY);
        expectShown(after);
        // Undo and redo are repeated with the on-screen buttons, so both the keys and the buttons
        // are seen to move through the same steps.
        tapNamed("undoButton");
        tapNamed("redoButton");
        expectShown(after);
        EXPECT_FALSE(redoShown());

        // Close with yes for the next case.
        harness->tap(centreOf(editor()->getSaveBtn()));
        // The save button raises the question, and yes closes the editor. The wait lets it finish
        // closing, and deleting the slot lets the next case save its own character from scratch.
        harness->step();
        ASSERT_NE(question(), nullptr);
        harness->tap(centreOf(question()->getYesBtn()));
        harness->wait(3);
        slots().deleteData(1);
    }
}

TEST_F(EditUndoTest, aPanelLeftWithXOrEscapeIsNoStepAndAChangeAfterAnUndoDropsTheRedo) {
    openDressed();
    tapTab(PART_HAIR);
    const CharacterBodyInfo start = body()->getBodyInfo();
    SelectRGBPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Leaves an unconfirmed colour in the panel, so Escape has something to throw away.
    dragKnob(panel, 0, 300);
    press(kEscape);
    EXPECT_EQ(grid()->getEditColorBoard()->getOpenPanel(), nullptr) << "Escape closes the panel as X does";
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(question(), nullptr) << "and asks nothing";
    EXPECT_FALSE(undoShown());
    expectShown(start);

    // Hair goes from 2 to 4 to 6, and undo returns to 4 with 6 left to redo. The tap on 9 replaces
    // that branch, leaving 2, 4, 9.
    tapCell(4);
    tapCell(6);
    press(kUndo);
    EXPECT_TRUE(redoShown());
    tapCell(9);
    harness->step();
    EXPECT_FALSE(redoShown()) << "a new change forgets what was undone";
    // There is nothing left to redo, so 9 stays on. The two undos that follow go to 4 and then to
    // 2, the opening hair.
    press(kRedoY);
    EXPECT_EQ(body()->getBodyInfo().itemNumVec[PART_HAIR], 9);
    press(kUndo);
    press(kUndo);
    EXPECT_EQ(body()->getBodyInfo().itemNumVec[PART_HAIR], 2);
    EXPECT_FALSE(undoShown());
}

TEST_F(EditUndoTest, aHundredStepsCanBeTakenBackAndTheOldestGoFirst) {
    openDressed();
    tapTab(PART_HAIR);
    // Index 0 is the opening record and states[n] is the record after n taps, so the indexes below
    // can be read as step counts.
    std::vector<CharacterBodyInfo> states{body()->getBodyInfo()};
    for (int i = 0; i < 110; ++i) {
        // Alternates between hairs 3 and 4, starting from hair 2, so each tap changes the record
        // and adds a step.
        tapCell(3 + i % 2);
        states.push_back(body()->getBodyInfo());
    }
    // Of the 110 steps the latest 100 are kept. A hundred undos from states[110] therefore end at
    // states[10], and the ten oldest changes can no longer be taken back.
    for (int i = 0; i < 100; ++i) press(kUndo);
    expectShown(states[10]);
    EXPECT_FALSE(undoShown());
    // One undo too many has to leave the record as it is.
    press(kUndo);
    expectShown(states[10]);
    for (int i = 0; i < 100; ++i) press(kRedoShift);
    expectShown(states[110]);
}

TEST_F(EditUndoTest, theStepsGoWhenTheEditorClosesAndXStillRestoresTheOpeningRecord) {
    openDressed();
    tapTab(PART_HAIR);
    // The opening hair is 2. The taps and the undo leave hair 4 on, so a restored 2 can come
    // neither from the latest state nor from the undone one.
    const CharacterBodyInfo opening = body()->getBodyInfo();
    tapCell(4);
    tapCell(6);
    press(kUndo);
    // X: the record the editor opened with, whatever was undone.
    harness->tap(centreOf(editor()->getSaveBtn()));
    harness->step();
    ASSERT_NE(question(), nullptr);
    harness->tap(centreOf(question()->getNoBtn()));
    harness->wait(3);
    EXPECT_EQ(stored(1), opening);

    openRevise(1);
    EXPECT_FALSE(undoShown());
    EXPECT_FALSE(redoShown());
    // The record is the same as before, so a step kept from the last opening would show here by
    // changing the stored slot.
    press(kUndo);
    EXPECT_EQ(stored(1), opening);
}

TEST_F(EditUndoTest, theSaveQuestionLeftWithoutAnAnswerKeepsTheEditingAndItsSteps) {
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Way> ways = {
        {"Escape", [this] { press(kEscape); }},
        {"the back key", [this] { press(engine::KeyEvent{engine::Key::AcBack}); }},
        {"the close button", [this] { tapNamed("closeButton"); }},
        {"a tap beside it",
         [this] {
             // A point outside the popup.
             harness->tap({621, 2100});
             harness->step();
         }},
    };
    openDressed();
    tapTab(PART_HAIR);
    // The editor stays open through all four ways, so each round works on the record and steps the
    // one before it left.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const CharacterBodyInfo before = body()->getBodyInfo();
        // Picks a hair that is not worn, so the tap is a real change: 2 becomes 4, then 4 becomes
        // 5, then 5 becomes 4, and so on.
        tapCell(before.itemNumVec[PART_HAIR] == 4 ? 5 : 4);
        // Escape with nothing open asks the question, a second time too.
        press(kEscape);
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->getNameLabel()->getString(), "Save ?");
        ASSERT_TRUE(question()->canLeave());
        way.leave();
        EXPECT_EQ(question(), nullptr);
        ASSERT_NE(editor(), nullptr);
        EXPECT_TRUE(GameData::getInstance()->isEditView);
        EXPECT_EQ(slots().getHaveDataCnt(), 1);
        // The step made before the question must still be there afterwards. The redo below puts
        // the change back, so the next round starts from the other hair.
        press(kUndo);
        expectShown(before);
        press(kRedoY);
    }
}

TEST_F(EditUndoTest, aNewCharacterStillGoesWithXAfterUndoingEverything) {
    // One saved character beside the new one, so the count at the end tells whether the new one
    // was kept.
    saveCharacters(1);
    openNew();
    tapTab(PART_HAIR);
    tapCell(4);
    // After this the record has no change left to undo, yet Escape still asks and X still has to
    // remove the new character.
    press(kUndo);
    press(kEscape);
    ASSERT_NE(question(), nullptr);
    harness->tap(centreOf(question()->getNoBtn()));
    harness->wait(3);
    EXPECT_EQ(slots().getHaveDataCnt(), 1);
}

}  // namespace

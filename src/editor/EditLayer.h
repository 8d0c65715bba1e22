// The editor screen: background, the character being edited, the category board and the save button.
#pragma once

#include "app/Depths.h"
#include "engine/math/Size.h"
#include "engine/platform/KeyEvent.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class CharacterBody;
class EditBoard;
class EditCharacter;
class EditHistory;
class UndoRedoButtons;
class YesNoConfirmPopUpUi;

// Every change is stored as it is made; a random button under the save button
// dresses the character in a random outfit. The save button only ends the editing
// with the question "Save ?": yes keeps the slot as it is, no brings back the
// opening record of an existing character (GameData::isRevise) or deletes the
// slot of a new one. Either way the game scene returns to the view screen.
// The question can also be left unanswered (Escape, a tap beside it, its close
// button): the editing goes on.
//
// Every change can be taken back (the undo and redo buttons left of the save
// button, Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y) while the editor is open; Escape or
// the back key with nothing open above the screen asks the save question.
class EditLayer : public engine::Node {
public:
    static constexpr int kPopupZOrder = depth::kPopup;

    static engine::RefPtr<EditLayer> create();

    void onXBtn();
    // Dresses the character in a random outfit (RandomOutfit) and marks its items in the grid.
    void onRandomBtn();
    // The whole outfit in one change of the body: one write of the slot.
    static void wearRandomOutfit(CharacterBody& body);
    // One step back / forward, the grid's marks following.
    void onUndoBtn();
    void onRedoBtn();

    EditCharacter* getEditCharacter() const { return editCharacter; }
    EditBoard* getEditBoard() const { return editBoard; }
    engine::MenuItemImage* getSaveBtn() const { return saveBtn; }
    engine::MenuItemImage* getRandomBtn() const { return randomBtn; }
    engine::Sprite* getBgSpr() const { return bgSpr; }
    EditHistory* getEditHistory() const { return editHistory; }
    UndoRedoButtons* getUndoRedoButtons() const { return undoRedoButtons; }

protected:
    EditLayer();

private:
    friend struct engine::RefFactory;

    void init();
    void generateBg();
    void generateEditCharacter();
    void generateEditBoard();
    void generateXBtn();
    void generateRandomBtn();
    void generateUndoRedo();
    void generateKeyListener();
    bool onKey(const engine::KeyEvent& key);
    // What the answers do.
    static void keepAndClose();
    void declineAndClose();

    engine::Size visibleSize;
    EditCharacter* editCharacter = nullptr;
    engine::Sprite* bgSpr = nullptr;
    EditBoard* editBoard = nullptr;
    engine::MenuItemImage* saveBtn = nullptr;
    engine::MenuItemImage* randomBtn = nullptr;
    EditHistory* editHistory = nullptr;
    UndoRedoButtons* undoRedoButtons = nullptr;
};

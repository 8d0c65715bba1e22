// The editor screen: background, the character being edited, the category board and the save button.
#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class CharacterBody;
class EditBoard;
class EditCharacter;
class YesNoConfirmPopUpUi;

// Every change is stored as it is made; a random button under the save button
// dresses the character in a random outfit. The save button only ends the editing
// with the question "Save ?": yes keeps the slot as it is, no brings back the
// opening record of an existing character (GameData::isRevise) or deletes the
// slot of a new one. Either way the game scene returns to the view screen.
class EditLayer : public engine::Node {
public:
    static constexpr int kPopupZOrder = 123123;

    static engine::RefPtr<EditLayer> create();

    void onXBtn();
    // Dresses the character in a random outfit (RandomOutfit) and marks its items in the grid.
    void onRandomBtn();
    // The whole outfit in one change of the body: one write of the slot.
    static void wearRandomOutfit(CharacterBody& body);

    EditCharacter* getEditCharacter() const { return editCharacter; }
    EditBoard* getEditBoard() const { return editBoard; }
    engine::MenuItemImage* getSaveBtn() const { return saveBtn; }
    engine::MenuItemImage* getRandomBtn() const { return randomBtn; }
    engine::Sprite* getBgSpr() const { return bgSpr; }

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
    // What the answers do.
    static void keepAndClose();
    void declineAndClose();

    engine::Size visibleSize;
    EditCharacter* editCharacter = nullptr;
    engine::Sprite* bgSpr = nullptr;
    EditBoard* editBoard = nullptr;
    engine::MenuItemImage* saveBtn = nullptr;
    engine::MenuItemImage* randomBtn = nullptr;
};

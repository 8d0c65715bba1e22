// One cell of the character list: a small picture of a saved character with its name, delete and revise
// buttons.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
class CharacterBody;
class CharacterStickerNameBar;
class ScrollMenu;

// The cell's origin is the card's centre (368 x 414), the name bar hangs
// below it. A tap on the card places the character on the canvas unless the
// press began above the board or the palette is lowered. Delete and revise
// count only for a press that began on the board and a button whose centre is
// below the tab strip (screen y < 529).
class CharacterStickerBox : public engine::Node {
public:
    using TestFunc = std::function<void()>;

    static engine::RefPtr<CharacterStickerBox> create(int saveNum);

    virtual void init(int saveNum);
    virtual int getSaveNum() const { return saveNum; }
    virtual void setSaveNum(int num) { saveNum = num; }
    // Run after the character has been deleted (the list rebuilds itself).
    virtual TestFunc getTestFunc() const { return testFunc; }
    virtual void setTestFunc(TestFunc func) { testFunc = std::move(func); }
    virtual ScrollMenu* getBtn() const { return btn; }
    virtual void setBtn(ScrollMenu* menu) { btn = menu; }

    // Places the character as a sticker.
    void onBtn();
    // Asks "Delete the character ?"; yes deletes the slot and rebuilds the list.
    void onDeleteBtn();
    // Opens the editor on this character.
    void onReviseBtn();

    CharacterBody* getCharacterBody() const { return characterBody; }
    CharacterStickerNameBar* getNameBar() const { return nameBar; }
    engine::MenuItemImage* getDeleteBtn() const { return deleteBtn; }
    engine::MenuItemImage* getReviseBtn() const { return reviseBtn; }

    // The card shows its pressed look while a tap is still possible.
    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    CharacterStickerBox() = default;

private:
    // The press began on the board and the button's centre is below the tab strip.
    static bool buttonTapCounts(const engine::Node& button);
    void deleteCharacter();

    int saveNum = 0;
    engine::Sprite* card = nullptr;
    CharacterBody* characterBody = nullptr;
    engine::MenuItemImage* deleteBtn = nullptr;
    engine::MenuItemImage* reviseBtn = nullptr;
    CharacterStickerNameBar* nameBar = nullptr;
    TestFunc testFunc;
    ScrollMenu* btn = nullptr;
};

// The name under a character cell; a tap on it opens the name entry, which renames the character live.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ScrollMenu;

// The bar follows each accepted keystroke at once; the new name is stored in
// the save slot (one transaction) when the entry ends.
class CharacterStickerNameBar : public engine::Node {
public:
    static engine::RefPtr<CharacterStickerNameBar> create(int saveNum);

    virtual void init(int saveNum);

    // Opens the name entry unless the press began above the board.
    void onBtn();
    // The label shows the name being typed.
    void updateEditName(const std::string& text);
    // The name is shown and stored in the save slot.
    void endEdit(const std::string& text);
    void renewLabel();

    const std::string& getName() const { return name; }
    engine::Label* getNameLabel() const { return nameLabel; }
    ScrollMenu* getBtn() const { return btn; }

    // The bar shows its pressed look while a tap is still possible.
    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    CharacterStickerNameBar() = default;

private:
    int saveNum = 0;
    std::string name;
    engine::Sprite* bar = nullptr;
    engine::Label* nameLabel = nullptr;
    ScrollMenu* btn = nullptr;
};

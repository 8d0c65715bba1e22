// The hair colour choices above the item board: 16 preset buttons and the palette button.
#pragma once

#include <vector>

#include "app/Depths.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class SelectRGBPanel;

// A child of the item grid, in the board's coordinates; shown only while the
// hair category is chosen (on()), hidden and not touchable otherwise (off()).
// Each choice goes to GameData::editBody with the save flag.
class EditColorBoard : public engine::Node {
public:
    static constexpr int kColorCnt = 16;
    static constexpr int kRgbPanelZOrder = depth::kPopup;

    static engine::RefPtr<EditColorBoard> create();

    void on();
    void off();

    // Preset `index` on the edited body, stored at once.
    void onColorBtns(int index);
    // Opens the RGB panel on the editor screen, starting from the hair's colour
    // and showing the part of the worn hair that takes the colour. O stores the
    // custom colour and makes it the hair colour (one transaction).
    void onTestRgbBtn();

    const std::vector<engine::MenuItemImage*>& getColorBtnVec() const { return colorBtnVec; }
    engine::MenuItemImage* getPaletteBtn() const { return paletteBtn; }
    // The panel opened last, while it is open; else null.
    SelectRGBPanel* getOpenPanel() const;
    // A check badge on the preset the character wears, or on the palette button for a free colour.
    engine::Sprite* getCurrentMarkSpr() const { return currentMarkSpr; }

    // Keeps the current-colour mark on the character's hair colour.
    void update(float dt) override;

protected:
    EditColorBoard();

private:
    friend struct engine::RefFactory;

    void init();
    void generateColorBtns();
    void generateTestRgbBtn();
    // Where the panel goes: the editor screen this board is on, else the top of its tree.
    engine::Node* panelParent();
    void renewCurrentMark();

    float visibleWidth = 0;
    float visibleHeight = 0;
    std::vector<engine::MenuItemImage*> colorBtnVec;
    int colorCnt = kColorCnt;
    engine::MenuItemImage* paletteBtn = nullptr;
    engine::Sprite* currentMarkSpr = nullptr;
    // The hair colour index the mark shows; -2 before the first.
    int markedIndex = -2;
    engine::RefPtr<engine::Node> openPanel;
};

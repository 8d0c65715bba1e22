// The editor's category board: the tab strip of the 18 categories above the item grid.
#pragma once

#include <cstdint>
#include <vector>

#include "app/LayoutBands.h"
#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
class Sprite;
class Touch;
}  // namespace engine

class EditItemArray;
class ScrollMenu;

// 1242 x 529 units with its origin at its centre, on the bottom edge of the
// screen. The tabs scroll horizontally in a strip above the board; tapping one
// rebuilds the grid for its category. The board's touch listener keeps
// GameData::isOutBoardTouch: set for a touch that began at world y >= 529,
// cleared when a touch begins below, ends or is cancelled. For the rest of the
// run the board opens where it was last left: its category, grid scroll and
// tab strip scroll (kept in GameData when it leaves the screen).
class EditBoard : public engine::Node {
public:
    static constexpr int kTabCnt = 18;
    static constexpr float kTabWidth = 185;
    static constexpr float kBoardTop = layout::kBoardHeight;
    static constexpr uint8_t kPressedOpacity = 102;

    static engine::RefPtr<EditBoard> create();

    // The categories in tab order: 0 to 12, 17, 13 to 16.
    static const std::vector<int>& tabOrder();
    // The tab index of a category, or -1 for one without a tab.
    static int tabIndexOf(int type);

    // Switches the grid to `type` and moves the highlight under its tab.
    void onTapListBtn(int type);
    void renewSelectBg();

    int getPartType() const { return partType; }
    EditItemArray* getEditItemArray() const { return editItemArray; }
    engine::ScrollView* getTapListScroll() const { return tapListScroll; }
    const std::vector<ScrollMenu*>& getTapListBtnVec() const { return tapListBtnVec; }
    engine::Sprite* getSelectBgSpr() const { return selectBgSpr; }

    // The tabs' pressed opacity.
    void update(float dt) override;

protected:
    EditBoard();
    // Keeps where the board was left.
    void onExit() override;

private:
    friend struct engine::RefFactory;

    void init();
    void generateBg();
    void generateTapListScroll();
    void generateTapListBtns();
    void generateTouch();
    void returnToPlace();

    float visibleWidth = 0;
    float visibleHeight = 0;
    int32_t partType = 0;
    engine::Sprite* boardBgSpr = nullptr;
    engine::Sprite* categoryBgSpr = nullptr;
    engine::ScrollView* tapListScroll = nullptr;
    engine::Node* tapListLayer = nullptr;
    std::vector<ScrollMenu*> tapListBtnVec;
    engine::Sprite* selectBgSpr = nullptr;
    EditItemArray* editItemArray = nullptr;
};

// The editor's item grid: the chosen category's cells in a vertically scrolling view over the board.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/LayoutBands.h"
#include "character/CharacterBodyInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
}

class EditColorBoard;
class EditItemBox;

// Six columns of 184 x 184 cells with gaps of 12 and 20, in the order of
// ItemStatics::getEditItemArraySort, starting scrolled to the top. Its origin
// is the board's centre. The cells of the items the character wears are
// marked. The hair colour board is created once and shown only for hair.
// Only the cells reaching into the view take touches, and only those within a
// row of it are drawn: the clip hides the others from every touch and every
// frame, so the dispatcher passes them by unasked and drawing skips them.
class EditItemArray : public engine::Node {
public:
    static constexpr int kColumnCnt = 6;
    static constexpr float kViewWidth = 1242;
    static constexpr float kViewHeight = layout::kBoardHeight;

    static engine::RefPtr<EditItemArray> create(int type);

    virtual int getPartType() const { return partType; }
    virtual void setPartType(int type) { partType = type; }

    // Builds the grid of `type` anew (the colour board stays).
    void renewPartType(int type);
    // Marks the cells for a selection of item `num` (see the multi-choice rule in the .cpp).
    void selectCallBack(int num);
    // Marks the items the edited character wears.
    void loadSelected();

    // Content height for a category of `itemCnt` items: its rows and a margin.
    static float innerHeightFor(int itemCnt);
    // The colour of the hair cells for a character: its hair colour, darkened when too light to read
    // on a white cell.
    static engine::Color3B hairCellColor(const CharacterBodyInfo& info);

    // The hair cells follow the edited character's hair colour.
    void update(float dt) override;

    engine::ScrollView* getItemScroll() const { return itemScroll; }
    engine::Node* getItemLayer() const { return itemLayer; }
    const std::vector<EditItemBox*>& getEditItemBoxVec() const { return editItemBoxVec; }
    EditColorBoard* getEditColorBoard() const { return editColorBoard; }
    engine::Size getInnerSize() const { return innerSize; }

protected:
    EditItemArray() = default;

private:
    friend struct engine::RefFactory;

    bool init(int type);
    void setData(int type);
    void generateScrollView();
    void generateLists();
    void refreshCellsNearView();
    void mark(size_t cell, bool selected);
    void showColorBoard();
    void showHairColor();

    int32_t partType = 0;
    engine::Size boxSize{184, 184};
    engine::Size boxGap{12, 20};
    int32_t itemCnt = 0;
    int32_t columnCnt = kColumnCnt;
    engine::Size innerSize;
    engine::Size viewSize{kViewWidth, kViewHeight};
    engine::Node* itemLayer = nullptr;
    engine::ScrollView* itemScroll = nullptr;
    std::vector<EditItemBox*> editItemBoxVec;
    // What the grid knows of each cell, side by side with editItemBoxVec: a tap reads these few bytes
    // per cell instead of every cell's node.
    struct CellState {
        int32_t num;
        float y;         // position in the content
        bool marked;     // as last set here
        bool touchable;  // the cell's button takes touches
        bool shown;      // the cell is drawn
    };
    std::vector<CellState> cells;
    EditColorBoard* editColorBoard = nullptr;
    // The colour the hair cells show, once shown.
    std::optional<engine::Color3B> shownHairColor;
};

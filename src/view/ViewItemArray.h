// The palette's item grid: every offered item of one view type in a vertically scrolling grid of 6 columns.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
}
class ViewItemBox;

// Lives in the board's space (origin at the centre of the board area). The
// scroll view fills the board area, 1242 x 529, and starts on the first row.
// Items the palette does not offer (ItemStatics::isHideViewItem) get no cell
// and the following cells move up, but the content height still counts them:
// Hc = 204 x (count / 6 + 1) + 50. The name-plate type offers its plates
// only (its other items are no plates), and counts only those.
class ViewItemArray : public engine::Node {
public:
    static constexpr int kColumns = 6;

    static engine::RefPtr<ViewItemArray> create(int type);

    virtual bool init(int type);
    virtual int getPartType() const { return partType; }
    virtual void setPartType(int type) { partType = type; }

    // Shows another type: the old grid goes, a new one is built.
    void renewPartType(int type);
    // Whether the grid of `type` has a cell for item `num`.
    static bool isOffered(int type, int num);
    // Every cell's allRenew().
    void allRenewBox();

    engine::ScrollView* getScrollView() const { return scrollView; }
    const std::vector<ViewItemBox*>& getBoxVec() const { return boxVec; }
    float getContentHeight() const { return contentHeight; }

protected:
    friend struct engine::RefFactory;
    ViewItemArray() = default;

private:
    void generateScrollView();
    void generateLists();

    int partType = 0;
    int itemCnt = 0;
    float contentHeight = 0;
    engine::ScrollView* scrollView = nullptr;
    std::vector<ViewItemBox*> boxVec;
};

// One cell of the palette's item grid: the item's picture on a card; a tap sets a background or adds a
// sticker.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class ScrollMenu;

// The cell's origin is its centre; the card is 184 x 184. A featured item
// sits on a gold-tinted card and wears a new-item badge until it is tapped
// once (the flag is stored at once). A tap counts only when the press began
// on the board (not on the tab strip or the canvas), while the palette is
// raised, and while the cell's centre is below the tab strip (y < 529 on the
// screen): a cell scrolled up under the strip does nothing.
class ViewItemBox : public engine::Node {
public:
    using SelectCallback = std::function<void(int num)>;

    static constexpr float kCellSize = 184;

    static engine::RefPtr<ViewItemBox> create(int type, int num);

    virtual void init(int type, int num);
    virtual int getPartType() const { return partType; }
    virtual void setPartType(int type) { partType = type; }
    virtual int getNum() const { return num; }
    virtual void setNum(int value) { num = value; }
    virtual bool getIsSelect() const { return isSelect; }
    virtual void setIsSelect(bool value) { isSelect = value; }
    virtual bool getIsFeatured() const { return isFeatured; }
    virtual void setIsFeatured(bool value) { isFeatured = value; }
    virtual SelectCallback getSelectCallFunc() const { return selectCallFunc; }
    virtual void setSelectCallFunc(SelectCallback callback) { selectCallFunc = std::move(callback); }
    virtual ScrollMenu* getBtn() const { return btn; }
    virtual void setBtn(ScrollMenu* menu) { btn = menu; }

    // Type 1: the background; type 7 items 0 and 1: backgrounds 45 and 46; any other: a sticker.
    void onBtn();
    // Clears the new-item badge of a featured item (stored at once).
    void selected();
    void unSelected();
    // After the editor: the featured look, the picture's fit, the badge and the card again.
    void allRenew();
    void renewBgColor();
    void renewItemScale();
    void renewNew();

    engine::Sprite* getItemSpr() const { return itemSpr; }
    engine::Sprite* getNewIconSpr() const { return newIconSpr; }
    engine::Sprite* getBgSpr() const { return bgSpr; }

    // The card shows its pressed look while a tap is still possible.
    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    ViewItemBox() = default;

private:
    bool tapCounts() const;

    int partType = 0;
    int num = 0;
    bool isSelect = false;
    bool isFeatured = false;
    SelectCallback selectCallFunc;
    ScrollMenu* btn = nullptr;
    engine::Sprite* bgSpr = nullptr;
    engine::Sprite* itemSpr = nullptr;
    engine::Sprite* selectedSpr = nullptr;
    engine::Sprite* newIconSpr = nullptr;
};

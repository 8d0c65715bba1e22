// The sticker palette: the board with its item grid or character list, the category tab strip, the
// lower/raise control.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/LayoutBands.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class ScrollView;
class Sprite;
}  // namespace engine
class CharacterStickerArray;
class ScrollMenu;
class ViewItemArray;

// The board's origin is the centre of the board area, the bottom 529 units of
// the screen; the tab strip is the 175 units above it (screen y 529 to 704),
// the lower/raise control sits on top of the strip. One tab per view type in
// the order 0, 1, 2, 3, 7, 4, 5, 6 (name plates, last); the strip scrolls to
// show the tabs past the screen's edge. Tab 0 shows the character list, any
// other the item grid of its type.
//
// The board's own listener records, for the cells below it, whether the touch
// in progress began on the board or above it (GameData::isOutBoardTouch).
class StickerBoard : public engine::Node {
public:
    using ChangeViewLayerTypeFunc = std::function<void(bool isDown)>;

    static constexpr float kBoardWidth = 1242;
    static constexpr float kBoardHeight = layout::kBoardHeight;
    static constexpr float kTapListHeight = layout::kTabStripHeight;
    static constexpr float kTapPitch = 185;

    static engine::RefPtr<StickerBoard> create();

    virtual int getSelectTap() const { return selectTap; }
    virtual void setSelectTap(int type) { selectTap = type; }
    virtual CharacterStickerArray* getCharacterStickerArray() const { return characterStickerArray; }
    virtual void setCharacterStickerArray(CharacterStickerArray* list) { characterStickerArray = list; }
    virtual ChangeViewLayerTypeFunc getChangeViewLayerTypeFunc() const { return changeViewLayerTypeFunc; }
    virtual void setChangeViewLayerTypeFunc(ChangeViewLayerTypeFunc func) {
        changeViewLayerTypeFunc = std::move(func);
    }
    virtual bool getIsDown() const { return isDown; }
    virtual void setIsDown(bool down) { isDown = down; }

    // The view types that have a tab, in tab order.
    static std::vector<int> tapListTypes();

    // Selects a tab: tab 0 shows the character list, any other the item grid of that type.
    void onTapListBtn(int type);
    // Shows and enables, or hides and disables, every tab button and the selection marker.
    void changeTapListEnabled(bool on);
    // After the editor: every cell renewed and the tab strip built again.
    void allRenewBox();
    // Moves the selection marker under the selected tab.
    void renewSelectBg();
    // Lower/raise: flips isDown, turns the button, tells the view screen.
    void onUpDownBtn();

    ViewItemArray* getViewItemArray() const { return viewItemArray; }
    engine::ScrollView* getTapListScroll() const { return tapListScroll; }
    const std::vector<ScrollMenu*>& getTapListMenus() const { return tapListMenus; }
    engine::Sprite* getSelectBg() const { return selectBg; }
    engine::MenuItemImage* getUpDownBtn() const { return upDownBtn; }

    // Pressed tabs are drawn at opacity 102.
    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    StickerBoard() = default;

private:
    bool init();
    void generateTapListScroll();
    void generateTapListBtns();
    void generateUpDownBtn();
    void generateTouch();

    int selectTap = 0;
    bool isDown = false;
    CharacterStickerArray* characterStickerArray = nullptr;
    ChangeViewLayerTypeFunc changeViewLayerTypeFunc;
    ViewItemArray* viewItemArray = nullptr;
    std::vector<ScrollMenu*> tapListMenus;
    engine::Sprite* selectBg = nullptr;
    engine::Sprite* upDownBar = nullptr;
    engine::MenuItemImage* upDownBtn = nullptr;
    engine::ScrollView* tapListScroll = nullptr;
};

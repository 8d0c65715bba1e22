// Building the board and its tab strip, switching categories, and keeping the above-the-board touch flag.
#include "editor/EditBoard.h"

#include <algorithm>

#include "app/GameData.h"
#include "catalogue/ResourceChannelUtil.h"
#include "editor/EditItemArray.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScrollMenu.h"

namespace {

// Builds the editor's board from two linked views, a sideways strip of category tabs and an item
// grid, with partType as the state both follow. A tap goes to onTapListBtn(), which sets partType,
// renews the grid for it and moves the highlight. onExit() leaves the category and both scroll
// offsets in GameData, where init() of the next board picks them up. The touch listener reports
// through GameData too, while update() dims the pressed tab frame by frame.
constexpr const char* kBoardBg = "texture/ui/bg_board.png";
constexpr const char* kCategoryBg = "texture/ui/bg_catergory.png";
constexpr const char* kSelectBg = "texture/ui/bg_categoryselect.png";
constexpr float kCategoryBgY = 352;
constexpr float kStripHeight = 185;
constexpr float kStripY = 264.5f;
constexpr int kStripZOrder = 2;
constexpr int kTabZOrder = 4;
constexpr float kTabCentreY = 87.5f;

void setOutBoardTouch(bool value) { GameData::getInstance()->isOutBoardTouch = value; }

}  // namespace

engine::RefPtr<EditBoard> EditBoard::create() {
    engine::RefPtr<EditBoard> board = engine::makeRef<EditBoard>();
    board->init();
    return board;
}

EditBoard::EditBoard() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

const std::vector<int>& EditBoard::tabOrder() {
    static const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 13, 14, 15, 16};
    return order;
}

// Category and tab index differ from 13 on: category 17 is tab 13 and category 13 is tab 14.
int EditBoard::tabIndexOf(int type) {
    const std::vector<int>& order = tabOrder();
    const auto it = std::find(order.begin(), order.end(), type);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// The order matters: the strip must exist before its tabs, and the grid and strip before
// returnToPlace() scrolls them. A kept category without a tab counts as no kept place, so the
// board opens on category 0, unscrolled.
void EditBoard::init() {
    const GameData& game = *GameData::getInstance();
    const bool returning = game.hasEditPlace && tabIndexOf(game.editPlacePartType) >= 0;
    partType = returning ? game.editPlacePartType : 0;
    generateBg();
    generateTapListScroll();
    generateTapListBtns();
    editItemArray = addChild(EditItemArray::create(partType));
    if (returning) returnToPlace();
    generateTouch();
    scheduleUpdate();
    renewSelectBg();
}

void EditBoard::returnToPlace() {
    // Clamped to the scroll ranges as they are now, so a place can never leave a view past its content.
    const GameData& game = *GameData::getInstance();
    // Offsets run from this negative value up to 0. Content shorter than the view makes it
    // positive, and the min() below then pins the offset to 0, since std::clamp needs its low
    // bound not above its high one.
    const float gridLowest = EditItemArray::kViewHeight - editItemArray->getInnerSize().height;
    editItemArray->getItemScroll()->setContentOffset(
        {0, std::clamp(game.editPlaceGridOffsetY, std::min(gridLowest, 0.0f), 0.0f)});
    // On a screen 1242 wide this is 1242 - 185 * 18 = -2088, so a kept offset of -2500 would
    // become -2088.
    const float stripLeftmost = visibleWidth - kTabWidth * kTabCnt;
    tapListScroll->setContentOffset(
        {std::clamp(game.editPlaceTabOffsetX, std::min(stripLeftmost, 0.0f), 0.0f), 0});
}

void EditBoard::onExit() {
    GameData& game = *GameData::getInstance();
    game.hasEditPlace = true;
    game.editPlacePartType = partType;
    game.editPlaceGridOffsetY = editItemArray->getItemScroll()->getContentOffset().y;
    game.editPlaceTabOffsetX = tapListScroll->getContentOffset().x;
    engine::Node::onExit();
}

void EditBoard::generateBg() {
    boardBgSpr = addChild(engine::Sprite::create(kBoardBg));
    categoryBgSpr = addChild(engine::Sprite::create(kCategoryBg));
    categoryBgSpr->setPosition(0, kCategoryBgY);
}

void EditBoard::generateTapListScroll() {
    const engine::Size view{visibleWidth, kStripHeight};
    engine::RefPtr<engine::ScrollView> strip = engine::ScrollView::create(view);
    strip->setDirection(engine::ScrollView::Direction::Horizontal);
    strip->setClippingToBounds(true);
    strip->setBounceable(true);
    // The width comes from kTabCnt while the tabs are laid out from tabOrder(), so the two must
    // change together or the last tabs fall outside the scroll range.
    strip->setInnerSize({kTabWidth * kTabCnt, kStripHeight});
    strip->setPosition(-visibleWidth * 0.5f, kStripY);
    tapListLayer = strip->getContainer();
    tapListScroll = addChild(strip, kStripZOrder);
    tapListScroll->setContentOffset({0, 0});
}

void EditBoard::generateTapListBtns() {
    const std::vector<int>& order = tabOrder();
    for (size_t k = 0; k < order.size(); ++k) {
        const int type = order[k];
        const std::string icon = ResourceChannelUtil::getTapListIconChannel(type);
        // Both states use the same icon, so the pressed look comes from update() alone. Each tab
        // gets a menu of its own, which lets its opacity change without touching its neighbours.
        engine::RefPtr<engine::MenuItemImage> tab = engine::MenuItemImage::create(
            icon, icon, [this, type](engine::MenuItem*) { onTapListBtn(type); });
        tab->setPosition(kTabWidth * 0.5f + kTabWidth * static_cast<float>(k), kTabCentreY);
        ScrollMenu* menu = tapListLayer->addChild(ScrollMenu::createWithItem(tab.get()), kTabZOrder);
        menu->setPosition(0, 0);
        tapListBtnVec.push_back(menu);
    }
    // A child of the scrolled layer, so the highlight moves with the tabs, and at depth 0 it is
    // drawn beneath them.
    selectBgSpr = tapListLayer->addChild(engine::Sprite::create(kSelectBg), 0);
    selectBgSpr->setPositionY(kTabCentreY);
}

void EditBoard::generateTouch() {
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->onTouchBegan = [](const engine::Touch& touch) {
        setOutBoardTouch(false);
        if (touch.getLocation().y >= kBoardTop) setOutBoardTouch(true);
        return true;
    };
    listener->onTouchEnded = [](const engine::Touch&) { setOutBoardTouch(false); };
    listener->onTouchCancelled = [](const engine::Touch&) { setOutBoardTouch(false); };
    addTouchListener(listener);
}

void EditBoard::onTapListBtn(int type) {
    // An unknown category is refused before partType changes, so grid, highlight and kept place
    // stay in agreement.
    if (tabIndexOf(type) < 0) return;
    partType = type;
    editItemArray->renewPartType(type);
    renewSelectBg();
}

void EditBoard::renewSelectBg() {
    // The max() puts a category without a tab under the first one, x = 92.5, instead of at -92.5
    // left of the strip.
    selectBgSpr->setPositionX(kTabWidth * 0.5f +
                              kTabWidth * static_cast<float>(std::max(tabIndexOf(partType), 0)));
}

void EditBoard::update(float) {
    for (ScrollMenu* menu : tapListBtnVec) {
        const bool pressed = menu->getBtn() != nullptr && menu->getBtn()->isSelected();
        menu->setOpacity(pressed ? kPressedOpacity : 255);
    }
}

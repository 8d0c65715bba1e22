// Building the palette board, its tabs and its lower/raise control.
#include "view/StickerBoard.h"

#include "app/GameData.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScrollMenu.h"
#include "ui/SoundManager.h"
#include "view/CharacterStickerArray.h"
#include "view/ViewItemArray.h"

namespace {

constexpr const char* kBoardBg = "texture/ui/bg_board.png";
constexpr const char* kTapListBg = "texture/ui/bg_catergory.png";
constexpr const char* kSelectBg = "texture/ui/bg_categoryselect.png";
constexpr const char* kUpDownBar = "texture/share/bg_updownbtn.png";
constexpr const char* kDownBtn = "texture/share/btn_down.png";
constexpr const char* kDownBtnPressed = "texture/share/btn_down_prs.png";
constexpr const char* kClick = "sound/click.wav";
constexpr float kTapListViewHeight = 185;
// Half of kTapPitch: each tab sits in the middle of a cell 185 wide, the first cell starting at
// the strip's left end.
constexpr float kFirstTapX = 92.5f;
// Half of the 175-unit strip, not of the slightly taller scroll view, so the tabs line up with the
// strip's background picture.
constexpr float kTapY = 87.5f;
constexpr int kTapListZOrder = 2;
constexpr int kTapMenuZOrder = 4;
constexpr uint8_t kPressedOpacity = 102;
constexpr float kDownRotation = 180;

}  // namespace

engine::RefPtr<StickerBoard> StickerBoard::create() {
    engine::RefPtr<StickerBoard> board = engine::makeRef<StickerBoard>();
    board->init();
    return board;
}

// Both the button row and the selection marker take their x from a position in this list, so a
// reordering here moves the two together.
std::vector<int> StickerBoard::tapListTypes() {
    // Name plates come last, after every tab the palette has always had.
    static const std::vector<int> order = {VIEW_CHARSTICKER,      VIEW_BG,      VIEW_OBJSTICKER,
                                           VIEW_SPEECHBUBBLE,     VIEW_CORSALY, VIEW_PETSTICKER,
                                           VIEW_CHRISTMASSTICKER, VIEW_BRIMLARK};
    return order;
}

// The order matters: both content views must exist before onTapListBtn() shows one of them, and
// the tabs before renewSelectBg(), which reads the first tab's position.
bool StickerBoard::init() {
    selectTap = VIEW_CHARSTICKER;
    isDown = false;

    addChild(engine::Sprite::create(kBoardBg));
    // Measured from the board's centre: 264.5 up to the board's top edge plus 87.5 to the middle
    // of the strip, 352 in all.
    addChild(engine::Sprite::create(kTapListBg))->setPosition(0, kBoardHeight / 2 + kTapListHeight / 2);

    characterStickerArray = addChild(CharacterStickerArray::create());
    viewItemArray = addChild(ViewItemArray::create(VIEW_BG));

    generateTapListScroll();
    generateTapListBtns();
    generateUpDownBtn();
    generateTouch();

    renewSelectBg();
    onTapListBtn(selectTap);
    scheduleUpdate();
    return true;
}

void StickerBoard::generateTapListScroll() {
    engine::RefPtr<engine::Node> container = engine::Node::create();
    // Wider than the screen, so the strip scrolls: half a pitch of margin at either end.
    const float contentWidth = kFirstTapX * 2 + kTapPitch * static_cast<float>(tapListTypes().size() - 1);
    container->setContentSize({contentWidth, kTapListViewHeight});
    tapListScroll =
        addChild(engine::ScrollView::create({kBoardWidth, kTapListViewHeight}, container), kTapListZOrder);
    tapListScroll->setDirection(engine::ScrollView::Direction::Horizontal);
    // Its lower-left corner on the screen's left edge at the top of the board area.
    tapListScroll->setPosition(-kBoardWidth / 2, kBoardHeight / 2);
    tapListScroll->setContentOffset({0, 0});
}

void StickerBoard::generateTapListBtns() {
    engine::Node* container = tapListScroll->getContainer();
    float x = kFirstTapX;
    for (const int type : tapListTypes()) {
        const std::string icon = ResourceChannelUtil::getViewTapListIconChannel(type);
        // The tabs are the board's children, so their callbacks never outlive it.
        engine::RefPtr<engine::MenuItemImage> button = engine::MenuItemImage::create(
            icon, icon, [this, type](engine::MenuItem*) { onTapListBtn(type); });
        button->setPosition(0, 0);
        ScrollMenu* menu = container->addChild(ScrollMenu::create(button.get(), nullptr), kTapMenuZOrder);
        menu->setPosition(x, kTapY);
        // Plain pointers: the container keeps the menus, so this list has to be emptied whenever
        // the strip is taken down.
        tapListMenus.push_back(menu);
        x += kTapPitch;
    }
    // Added without the tabs' raised z order, so the icons stay in front of it. Its x of 0 holds
    // only until renewSelectBg() runs.
    selectBg = container->addChild(engine::Sprite::create(kSelectBg));
    selectBg->setPosition(0, kTapY);
}

void StickerBoard::generateUpDownBtn() {
    // The bar sits on top of the tab strip.
    upDownBar = addChild(engine::Sprite::create(kUpDownBar));
    upDownBar->setPosition(0, kBoardHeight / 2 + kTapListHeight + upDownBar->getContentSize().height / 2);

    engine::RefPtr<engine::MenuItemImage> button = engine::MenuItemImage::create(
        kDownBtn, kDownBtnPressed, [this](engine::MenuItem*) { onUpDownBtn(); });
    // The menu is placed at the board's origin, so the bar's position can be used unchanged for
    // the button inside it.
    button->setPosition(upDownBar->getPosition());
    upDownBtn = button.get();
    addChild(engine::Menu::create({button}))->setPosition(0, 0);
}

void StickerBoard::generateTouch() {
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    // The listener only observes: tabs, cells and the canvas must still receive the same touch.
    listener->setSwallowTouches(false);
    // The board owns the listener, so the handlers never outlive it.
    listener->onTouchBegan = [](const engine::Touch& touch) {
        // The touch's y is compared with the board's full height, not with a position relative to
        // its centre; a touch at exactly 529 counts as outside.
        GameData::getInstance()->isOutBoardTouch = touch.getLocation().y >= kBoardHeight;
        return true;
    };
    listener->onTouchEnded = [](const engine::Touch&) { GameData::getInstance()->isOutBoardTouch = false; };
    // An interrupted touch clears the flag too, otherwise it would stay set after the touch is
    // gone.
    listener->onTouchCancelled = [](const engine::Touch&) {
        GameData::getInstance()->isOutBoardTouch = false;
    };
    addTouchListener(listener);
}

// selectTap is set first because renewSelectBg() reads it. Exactly one of the two views ends up
// visible, and the hidden item grid keeps its last type while the character list shows.
void StickerBoard::onTapListBtn(int type) {
    selectTap = type;
    renewSelectBg();
    characterStickerArray->setVisible(type == VIEW_CHARSTICKER);
    viewItemArray->setVisible(type != VIEW_CHARSTICKER);
    if (type != VIEW_CHARSTICKER) viewItemArray->renewPartType(type);
}

void StickerBoard::changeTapListEnabled(bool on) {
    for (ScrollMenu* menu : tapListMenus) {
        menu->setEnabled(on);
        menu->setVisible(on);
    }
    selectBg->setVisible(on);
}

// The marker lives in the scroll view's container and goes with it, so its pointer is only
// cleared. selectTap survives the rebuild and puts the new marker on the same tab, while the
// strip's scroll offset returns to 0.
void StickerBoard::allRenewBox() {
    viewItemArray->allRenewBox();
    for (ScrollMenu* menu : tapListMenus) menu->removeFromParent();
    tapListMenus.clear();
    selectBg = nullptr;
    tapListScroll->removeFromParent();
    tapListScroll = nullptr;
    generateTapListScroll();
    generateTapListBtns();
    renewSelectBg();
}

// Counts pitches from the first tab, so tapListMenus must not be empty. For VIEW_PETSTICKER, sixth
// in the order, x is 92.5 + 5 * 185 = 1017.5. A type without a tab runs through the whole list and
// lands one pitch past the last tab.
void StickerBoard::renewSelectBg() {
    float x = tapListMenus.front()->getPositionX();
    for (const int type : tapListTypes()) {
        if (type == selectTap) break;
        x += kTapPitch;
    }
    selectBg->setPositionX(x);
}

// The state flips before the callback, which therefore receives the new value. Without a callback
// the button still turns.
void StickerBoard::onUpDownBtn() {
    SoundManager::effectSound(kClick, false);
    isDown = !isDown;
    upDownBtn->setRotation(isDown ? kDownRotation : 0);
    if (changeViewLayerTypeFunc) changeViewLayerTypeFunc(isDown);
}

// Polls the pressed state every frame, so a released tab returns to full opacity without an event
// of its own.
void StickerBoard::update(float) {
    for (ScrollMenu* menu : tapListMenus) {
        menu->setOpacity(menu->getBtn()->isSelected() ? kPressedOpacity : 255);
    }
}

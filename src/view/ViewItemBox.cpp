// Building a palette cell and what its tap does.
#include "view/ViewItemBox.h"

#include <algorithm>

#include "app/GameBackGroundManager.h"
#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/ViewSpaceManager.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "data/UserData.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/ScrollMenu.h"
#include "ui/SoundManager.h"
#include "view/StickerBoard.h"

namespace {

// Stacks a card, a picture, an unseen button and a badge into one tappable cell and carries out
// its tap. init() builds the sprites once; the renew methods then restyle them from isFeatured and
// the seen flag in UserData, and allRenew() runs them together. A tap goes from the button's
// callback to onBtn(), which checks tapCounts(), applies the item, marks it seen and then calls
// selectCallFunc. update() polls the button for the pressed look.
constexpr const char* kCard = "texture/ui/edit/bg_edititembox.png";
constexpr const char* kFeaturedCard = "texture/ui/edit/bg_edititembox_premium_unlock.png";
constexpr const char* kSelectedCard = "texture/ui/edit/bg_edititembox_prs.png";
constexpr const char* kNewIcon = "texture/ui/edit/img_new_icon.png";
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kClick = "sound/click.wav";
constexpr engine::Color3B kFeaturedTint{240, 196, 62};
constexpr float kItemScale = 2;
// The picture's longer side at most the card less a margin of 8 on each side.
constexpr float kItemFit = ViewItemBox::kCellSize - 16;
constexpr int kItemZOrder = 5;
constexpr int kNewIconZOrder = 10;
constexpr engine::Vec2 kNewIconPosition{-60, 60};
// The pixel picture is 4 x 4.
constexpr float kPixelSide = 4;
constexpr uint8_t kPressedOpacity = 102;
// The two items of the corsaly category that are backgrounds, and the background numbers they set.
constexpr int kCorsalyBackgroundItems = 2;
constexpr int kCorsalyFirstBackground = 45;

}  // namespace

engine::RefPtr<ViewItemBox> ViewItemBox::create(int type, int num) {
    engine::RefPtr<ViewItemBox> box = engine::makeRef<ViewItemBox>();
    box->init(type, num);
    return box;
}

void ViewItemBox::init(int type, int itemNum) {
    partType = type;
    num = itemNum;
    isSelect = false;
    // Set before the sprites are built, because renewBgColor() and renewNew() below read it.
    isFeatured = ItemStatics::isFeaturedViewItem(type, itemNum);

    bgSpr = addChild(engine::Sprite::create(kCard));
    renewBgColor();

    // Character pictures are image files; backgrounds show their thumbnail frame, drawn at the size the cell
    // shows (the full picture loads only when it is chosen); every other item is a frame of a loaded sheet.
    if (type == VIEW_CHARSTICKER) {
        itemSpr = addChild(engine::Sprite::create(ResourceChannelUtil::getViewItemChannel(type, itemNum)),
                           kItemZOrder);
    } else {
        const std::string frame = type == VIEW_BG ? ResourceChannelUtil::getBgThumbnailFrame(itemNum)
                                                  : ResourceChannelUtil::getViewItemChannel(type, itemNum);
        itemSpr = addChild(engine::Sprite::createWithSpriteFrameName(frame), kItemZOrder);
    }
    renewItemScale();

    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kPixel, kPixel, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onBtn();
        });
    // The 4 x 4 picture is scaled by 184 / 4 = 46 to cover the whole card; at opacity 0 it only
    // catches taps.
    button->setScale(kCellSize / kPixelSide);
    button->setOpacity(0);
    button->setPosition(0, 0);
    btn = addChild(ScrollMenu::create(button.get(), nullptr));
    btn->setPosition(0, 0);

    // The palette never shows the selected look; the editor's cells do.
    selectedSpr = addChild(engine::Sprite::create(kSelectedCard));
    selectedSpr->setVisible(false);

    newIconSpr = addChild(engine::Sprite::create(kNewIcon), kNewIconZOrder);
    newIconSpr->setPosition(kNewIconPosition);
    renewNew();

    scheduleUpdate();
}

bool ViewItemBox::tapCounts() const {
    const GameData& game = *GameData::getInstance();
    if (game.isOutBoardTouch || game.isHideBar) return false;
    // The centre is taken in world space at the moment of the tap, as scrolling moves the cell; a
    // centre at 528 counts, one at 529 does not.
    return convertToWorldSpace({0, 0}).y < StickerBoard::kBoardHeight;
}

void ViewItemBox::onBtn() {
    if (!tapCounts()) return;
    GameDirector& director = *GameDirector::getInstance();
    if (partType == VIEW_BG) {
        director.getGameBackGroundMng()->changeBg(num);
    } else if (partType == VIEW_CORSALY && num < kCorsalyBackgroundItems) {
        director.getGameBackGroundMng()->changeBg(num + kCorsalyFirstBackground);
    } else {
        director.getViewSpaceManager()->addObjectSticker(partType, num);
    }
    // Reached for backgrounds and stickers alike, but not for a tap that tapCounts() refused, so a
    // refused tap leaves the badge on.
    selected();
    if (selectCallFunc) selectCallFunc(num);
}

void ViewItemBox::selected() {
    ItemNewCheckManager& newCheck = UserData::getInstance()->itemNewCheckManager;
    // An item already seen is left alone, so the flag is not written again on later taps.
    if (isFeatured && !newCheck.getViewItemIsNewCheck(partType, num)) {
        newCheck.changeViewItemNewCheck(partType, num, true);
        newIconSpr->setVisible(false);
    }
}

void ViewItemBox::unSelected() { isSelect = false; }

void ViewItemBox::allRenew() {
    // Read again first, since renewNew() and renewBgColor() below both depend on it.
    isFeatured = ItemStatics::isFeaturedViewItem(partType, num);
    renewItemScale();
    renewNew();
    renewBgColor();
}

void ViewItemBox::renewBgColor() {
    if (isFeatured) {
        bgSpr->setTexture(kFeaturedCard);
        bgSpr->setColor(kFeaturedTint);
    } else {
        bgSpr->setTexture(kCard);
        // White removes the tint that a featured look may have left on the same sprite.
        bgSpr->setColor(engine::Color3B::white());
    }
}

void ViewItemBox::renewItemScale() {
    const engine::Size size = itemSpr->getContentSize();
    const float longer = std::max(size.width, size.height);
    // The limit is 168: a longer side of 70 doubles to 140 and keeps scale 2, while 100 would give
    // 200 and gets 168 / 100 = 1.68 instead. A side of 0 fails the test, so nothing is divided by
    // zero.
    itemSpr->setScale(kItemScale * longer > kItemFit ? kItemFit / longer : kItemScale);
}

void ViewItemBox::renewNew() {
    const bool seen = UserData::getInstance()->itemNewCheckManager.getViewItemIsNewCheck(partType, num);
    newIconSpr->setVisible(isFeatured && !seen);
}

void ViewItemBox::update(float) {
    // Polled on each update, so the card returns to full opacity as soon as either condition ends,
    // without needing a release event.
    const bool pressed = btn->getBtn()->isSelected() && btn->getTesttes();
    bgSpr->setOpacity(pressed ? kPressedOpacity : 255);
}

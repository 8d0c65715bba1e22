// Building a grid cell, its pressed look, its selection mark and badge, and the choice rules of a tap.
#include "editor/EditItemBox.h"

#include <algorithm>

#include "app/GameData.h"
#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "data/UserData.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/ScrollMenu.h"
#include "ui/SoundManager.h"

namespace {

constexpr const char* kBg = "texture/ui/edit/bg_edititembox.png";
constexpr const char* kFeaturedBg = "texture/ui/edit/bg_edititembox_premium_unlock.png";
constexpr const char* kSelectedBg = "texture/ui/edit/bg_edititembox_prs.png";
constexpr const char* kNewIcon = "texture/ui/edit/img_new_icon.png";
constexpr const char* kSelectCheck = "texture/ui/edit/img_select_check.png";
constexpr const char* kWearNothing = "texture/ui/edit/img_wear_nothing.png";
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kClick = "sound/click.wav";
constexpr const char* kSkinColorFrame = "skincolor_0.png";
constexpr engine::Color3B kFeaturedColor{240, 196, 62};
constexpr int kItemZOrder = 5;
constexpr int kSelectCheckZOrder = 6;
constexpr int kNewIconZOrder = 10;
constexpr float kNewIconX = -60;
constexpr float kNewIconY = 60;
// The check badge sits in the cell's lower right corner, over the picture.
constexpr float kSelectCheckX = 60;
constexpr float kSelectCheckY = -60;
// Part pictures are drawn at scale 2 on a character.
constexpr float kPartScale = 2;
// 4 x 4 pixels scaled by 46 cover the 184 x 184 cell.
constexpr float kPixelScale = 46;

// These two part types can be worn several at a time: one main item plus a list of extras. Every
// other type holds a single item.
bool isMultiChoice(int type) { return type == PART_ACCESSORY || type == PART_ACCESSORY_CORSALY; }

// The result refers into `info`, so the caller must keep that object alive while using it. Call it
// for the two multi-choice types only: whatever is not PART_ACCESSORY gets the corsaly list.
const std::vector<int32_t>& extrasOf(const CharacterBodyInfo& info, int type) {
    return type == PART_ACCESSORY ? info.additionalAccessoryVec : info.additionalCorsalyAccessoryVec;
}

ItemNewCheckManager& newChecks() { return UserData::getInstance()->itemNewCheckManager; }

// What a sprite's frame shows, in the sprite's own space: the frame less its transparent border.
engine::Rect shownRect(const engine::Sprite& sprite) {
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    return frame != nullptr ? frame->trimmedRectInOriginal() : engine::Rect();
}

// What a cell picture shows, its skin layer included, in the picture's own space.
engine::Rect pictureBounds(const engine::Sprite& picture) {
    engine::Rect bounds = shownRect(picture);
    const auto* layer = static_cast<const engine::Sprite*>(picture.getChildByTag(EditItemBox::kSkinLayerTag));
    if (layer == nullptr) return bounds;
    engine::Rect inParent = shownRect(*layer);
    inParent.origin += layer->getPosition() - layer->getAnchorPointInPoints();
    return bounds.size.width > 0 ? bounds.unionWith(inParent) : inParent;
}

}  // namespace

// The result of init is not looked at, since init has no failing path and returns true.
engine::RefPtr<EditItemBox> EditItemBox::create(int type, int num) {
    engine::RefPtr<EditItemBox> box = engine::makeRef<EditItemBox>();
    box->init(type, num);
    return box;
}

bool EditItemBox::init(int type, int itemNum) {
    partType = type;
    num = itemNum;
    isSelect = false;
    isFeatured = ItemStatics::isFeaturedEditItem(type, itemNum);

    bgSpr = addChild(engine::Sprite::create(isFeatured ? kFeaturedBg : kBg));
    if (isFeatured) bgSpr->setColor(kFeaturedColor);
    generateItemSpr();
    generateBtn();
    // Added after the background and the button: over the background, under the picture.
    selectedSpr = addChild(engine::Sprite::create(kSelectedBg), 0);
    selectedSpr->setVisible(false);
    selectCheckSpr = addChild(engine::Sprite::create(kSelectCheck), kSelectCheckZOrder);
    selectCheckSpr->setPosition(kSelectCheckX, kSelectCheckY);
    selectCheckSpr->setVisible(false);
    newIconSpr = addChild(engine::Sprite::create(kNewIcon), kNewIconZOrder);
    newIconSpr->setPosition(kNewIconX, kNewIconY);
    newIconSpr->setVisible(isFeatured && !newChecks().getEditItemIsNewCheck(type, itemNum));

    scheduleUpdate();
    return true;
}

void EditItemBox::generateItemSpr() {
    if (ItemStatics::isWearNothingItem(partType, num)) {
        // One look for "wear nothing" in every category, whatever its item 0 frame holds.
        itemSpr = addChild(engine::Sprite::create(kWearNothing), kItemZOrder);
    } else if (ItemStatics::isExistThumnailPart(partType)) {
        itemSpr = addChild(engine::Sprite::createWithSpriteFrameName(
                               ResourceChannelUtil::getItemThumnailChannel(partType, num)),
                           kItemZOrder);
    } else if (partType == PART_SKINCOLOR) {
        itemSpr = addChild(engine::Sprite::createWithSpriteFrameName(kSkinColorFrame), kItemZOrder);
        itemSpr->setColor(CharacterStatic::getSkinColor(num));
    } else {
        itemSpr = addChild(
            engine::Sprite::createWithSpriteFrameName(ResourceChannelUtil::getItemChannel(partType, num)),
            kItemZOrder);
        if (ItemStatics::isHaveAttachedSkinSpr(partType, num)) {
            engine::Sprite* layer =
                itemSpr->addChild(engine::Sprite::createWithSpriteFrameName(
                                      ResourceChannelUtil::getItemAttachedSkinChannel(partType, num)),
                                  -1, kSkinLayerTag);
            const engine::Size size = itemSpr->getContentSize();
            layer->setPosition(size.width * 0.5f, size.height * 0.5f);
            // A hair layer takes the hair colour (showHairColor); other layers show the default skin.
            if (partType != PART_HAIR) layer->setColor(CharacterStatic::getSkinColor(0));
        }
    }
    fitPicture();
}

void EditItemBox::fitPicture() {
    // Sized and centred on what the picture shows, not on its frame: part frames are the part type's
    // whole canvas, so a mouth would be a speck and blushers would sit at the cell's edges.
    const engine::Rect shown = pictureBounds(*itemSpr);
    const float longest = std::max(shown.size.width, shown.size.height);
    if (longest <= 0) return;
    // The character's own scale when the picture fits at it, else the largest that fits.
    const float scale = longest * kPartScale <= kPictureSide ? kPartScale : kPictureSide / longest;
    itemSpr->setScale(scale);
    const engine::Vec2 middle = itemSpr->getAnchorPointInPoints();
    itemSpr->setPosition((middle.x - shown.midX()) * scale, (middle.y - shown.midY()) * scale);
}

void EditItemBox::showHairColor(engine::Color3B color) {
    if (partType != PART_HAIR || ItemStatics::isWearNothingItem(partType, num)) return;
    // As on the character: the colourable layer when the item has one, else the picture itself.
    if (auto* layer = static_cast<engine::Sprite*>(itemSpr->getChildByTag(kSkinLayerTag))) {
        layer->setColor(color);
        itemSpr->setColor(engine::Color3B::white());
    } else {
        itemSpr->setColor(color);
    }
}

// The button is a fully transparent picture stretched over the cell, so it only catches the tap.
// The visible reaction comes from update(), which fades the background instead.
void EditItemBox::generateBtn() {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kPixel, kPixel, [this](engine::MenuItem*) {
            // The sound comes before the guards in onBtn, so a tap that is then refused still
            // clicks.
            SoundManager::effectSound(kClick, false);
            onBtn();
        });
    button->setScale(kPixelScale);
    button->setOpacity(0);
    btnMenu = addChild(ScrollMenu::createWithItem(button.get()));
    btnMenu->setPosition(0, 0);
}

// Opens the cell for the next tap and polls the button for the pressed look. The background fades
// to 102 of 255, which is 40 percent, only while the menu has a button, that button is selected
// and getTesttes() is true.
void EditItemBox::update(float) {
    tappedThisFrame = false;
    const bool pressed =
        btnMenu->getBtn() != nullptr && btnMenu->getBtn()->isSelected() && btnMenu->getTesttes();
    bgSpr->setOpacity(pressed ? kPressedOpacity : 255);
}

// Only checks and changes nothing; onBtn sets tappedThisFrame itself. The height tested is that of
// the cell's centre, so a cell with its centre at 528 still answers even though its upper part
// reaches above the board, while one at 529 does not.
bool EditItemBox::acceptsTap() const {
    const GameData* data = GameData::getInstance();
    if (data->isHideBar || data->isOutBoardTouch) return false;
    // A cell scrolled out of the view above the board, or one whose grid was rebuilt since the press.
    if (convertToWorldSpace({0, 0}).y >= kBoardTop || !isRunning()) return false;
    // The tap methods dereference editBody without a check of their own, so they must be reached
    // only through this test.
    return !tappedThisFrame && data->editBody != nullptr;
}

void EditItemBox::onBtn() {
    if (!acceptsTap()) return;
    tappedThisFrame = true;
    // One tap is one change of the slot, even when it takes two body operations.
    const engine::SettingsStore::Transaction oneChange(engine::SettingsStore::shared());
    if (isMultiChoice(partType)) {
        tapMultiChoice();
    } else {
        tapSingleChoice();
    }
}

void EditItemBox::tapSingleChoice() {
    CharacterBody& body = *GameData::getInstance()->editBody;
    CharacterBodyInfo info = body.getBodyInfo();
    const std::vector<int>& hiders = CharacterBody::typesHiding(partType);
    const auto worn = [&info](int type) { return info.itemNumVec[static_cast<size_t>(type)] > 0; };
    if (!ItemStatics::isWearNothingItem(partType, num) && std::any_of(hiders.begin(), hiders.end(), worn)) {
        // The pick would not show under the outfit worn over it, so that outfit comes off: both in one
        // write of the slot. A marked cell taps the same way, as its item is just as hidden.
        for (int type : hiders) info.changeCateType(type, 0);
        info.changeCateType(partType, num);
        body.changeBodyInfo(info, true);
        selected();
        report(num);
        return;
    }
    if (isSelect && num != 0) {
        // Choosing the worn item again returns the category to item 0.
        body.changeBody(partType, 0, true);
        unSelectAndReport();
        return;
    }
    body.changeBody(partType, num, true);
    selected();
    report(num);
}

// Rule for categories that hold a main item and extras. A tap on an unmarked cell adds its item, a
// tap on a marked one takes only that item off, and cell 0 clears the whole category.
void EditItemBox::tapMultiChoice() {
    CharacterBody& body = *GameData::getInstance()->editBody;
    // A copy made before any change, so `mainItem` and `extras` keep describing the body as it was
    // when the tap came, whatever the calls below do to it.
    const CharacterBodyInfo info = body.getBodyInfo();
    const int mainItem = info.itemNumVec[static_cast<size_t>(partType)];
    const std::vector<int32_t>& extras = extrasOf(info, partType);
    if (num == 0) {
        // The cell for wearing nothing of the category.
        if (mainItem != 0 || !extras.empty()) {
            // The main item and the extras are stored apart, so emptying the category takes both
            // calls.
            body.changeBody(partType, 0, true);
            body.cleanAdditionalAccessory(partType, true);
        } else {
            selected();
        }
        report(0);
        return;
    }
    if (isSelect) {
        // The mark alone does not tell where the item is held. The number is compared with the
        // main item to choose between clearing the main place and removing an extra.
        if (num == mainItem) {
            body.changeBody(partType, 0, true);
        } else {
            body.removeAdditionalAccessory(partType, num, true);
        }
        unSelectAndReport();
        return;
    }
    // The main place is filled first. With nothing worn, tapping item 4 makes it the main item,
    // and tapping item 9 next adds it as an extra.
    if (mainItem == 0) {
        body.changeBody(partType, num, true);
    } else {
        body.addAdditionalAccessory(partType, num, true);
    }
    selected();
    report(num);
}

void EditItemBox::unSelectAndReport() {
    unSelected();
    report(0);
}

// The callback is optional, and calling an empty std::function would throw. The tap methods call
// this last, so the listener finds the body and this cell's mark already changed.
void EditItemBox::report(int selectedNum) {
    if (selectCallFunc) selectCallFunc(selectedNum);
}

void EditItemBox::selected() {
    selectedSpr->setVisible(true);
    selectCheckSpr->setVisible(true);
    isSelect = true;
    if (isFeatured && !newChecks().getEditItemIsNewCheck(partType, num)) {
        newChecks().changeEditItemNewCheck(partType, num, true);
    }
    // Hidden once seen; a featured item outside the flag store (no flags loaded) loses it too.
    if (isFeatured) newIconSpr->setVisible(false);
}

void EditItemBox::unSelected() {
    selectedSpr->setVisible(false);
    selectCheckSpr->setVisible(false);
    isSelect = false;
}

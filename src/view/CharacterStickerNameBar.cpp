// Building the name bar, and renaming the character through the view screen's name entry.
#include "view/CharacterStickerNameBar.h"

#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/UiManager.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/ScrollMenu.h"
#include "ui/SoundManager.h"
#include "view/ViewLayer.h"

namespace {

// Shows the name of a save slot and lets the player change it. init reads the name from the slot
// into the bar's own copy, and a tap opens the name entry of the view screen with that copy. While
// the player types, updateEditName changes only the copy and the label; endEdit is the one step
// that writes the slot. Both go through renewLabel, which fits the text to the bar.
constexpr const char* kBar = "texture/ui/view/bg_namebar.png";
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kClick = "sound/click.wav";
constexpr float kNameFontSize = 40;
constexpr float kLabelMargin = 24;
// The pixel picture is 4 x 4.
constexpr float kPixelSide = 4;
constexpr uint8_t kPressedOpacity = 102;

}  // namespace

engine::RefPtr<CharacterStickerNameBar> CharacterStickerNameBar::create(int saveNum) {
    engine::RefPtr<CharacterStickerNameBar> bar = engine::makeRef<CharacterStickerNameBar>();
    bar->init(saveNum);
    return bar;
}

void CharacterStickerNameBar::init(int num) {
    saveNum = num;
    const CharacterSaveData* slot = CharacterSaveDataManager::getInstance()->getSaveData(saveNum);
    name = slot ? slot->nameStr : std::string();

    // Bar and name baked together: in the list they draw from the atlas page of the cells' characters.
    engine::Node* face = addChild(engine::BakedNode::create());
    bar = face->addChild(engine::Sprite::create(kBar));
    nameLabel = face->addChild(
        engine::Label::createWithTTF(name, CountryText::getInstance()->getCountryFont(), kNameFontSize));
    nameLabel->setHorizontalAlignment(engine::TextHAlignment::Center);
    renewLabel();

    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(kPixel, kPixel, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onBtn();
        });
    const engine::Size barSize = bar->getContentSize();
    button->setScale(barSize.width / kPixelSide, barSize.height / kPixelSide);
    button->setOpacity(0);
    button->setPosition(0, 0);
    btn = addChild(ScrollMenu::create(button.get(), nullptr));
    btn->setPosition(0, 0);

    scheduleUpdate();
}

void CharacterStickerNameBar::onBtn() {
    if (GameData::getInstance()->isOutBoardTouch) return;
    auto* viewLayer = dynamic_cast<ViewLayer*>(GameDirector::getInstance()->getUiManager()->getViewLayer());
    // The cast also gives null when the current view is of another type; the tap then does
    // nothing.
    if (!viewLayer) return;
    // The entry lives on the view screen, not in the list: keep the bar alive for its callbacks.
    const engine::RefPtr<CharacterStickerNameBar> keep(this);
    viewLayer->generateNameChangeUi(
        name, [keep](const std::string& text) { keep->updateEditName(text); },
        [keep](const std::string& text) { keep->endEdit(text); });
}

void CharacterStickerNameBar::updateEditName(const std::string& text) {
    name = text;
    renewLabel();
}

void CharacterStickerNameBar::endEdit(const std::string& text) {
    name = text;
    renewLabel();
    // The slot is looked up again by number, as it may have gone while the entry was open. In that
    // case the label shows the new name but nothing is stored.
    CharacterSaveData* slot = CharacterSaveDataManager::getInstance()->getSaveData(saveNum);
    if (!slot) return;
    slot->nameStr = text;
    slot->save();
}

void CharacterStickerNameBar::renewLabel() {
    nameLabel->setString(name);
    // A long name (up to 39 letters) is shrunk to stay on the bar instead of running over the next cell.
    const float room = bar->getContentSize().width - kLabelMargin;
    const float width = nameLabel->getContentSize().width;
    // With a bar 324 wide there is room for 300, so a label 400 wide is scaled to 0.75. The scale
    // is set on every call, so a name that gets shorter returns to full size. A bar narrower than
    // the margin would give a negative scale and is left at 1.
    nameLabel->setScale(width > room && room > 0 ? room / width : 1.0f);
}

void CharacterStickerNameBar::update(float) {
    // The button itself has opacity 0, so the press is shown on the bar's picture instead.
    const bool pressed = btn->getBtn()->isSelected() && btn->getTesttes();
    bar->setOpacity(pressed ? kPressedOpacity : 255);
}

// The preset hair colour buttons, the palette button and the opening of the RGB panel.
#include "editor/EditColorBoard.h"

#include "app/GameData.h"
#include "catalogue/CharacterStatic.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "editor/EditLayer.h"
#include "editor/SelectRGBPanel.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/ModalOverlay.h"

namespace {

// Lays out the preset hair colours and a palette button, and passes the choice made to the
// character in GameData::editBody. Presets apply at once through onColorBtns(), while the palette
// opens an RGB panel whose callback applies a free colour on confirmation. Neither path moves the
// check mark: update() compares the character's hair colour with the marked one each frame, so the
// mark also follows changes made elsewhere.
constexpr const char* kColorBtn = "texture/ui/edit/bg_color.png";
constexpr const char* kColorBtnPressed = "texture/ui/edit/bg_color_prs.png";
constexpr const char* kPaletteBtn = "texture/shop/btn_color_palette.png";
constexpr const char* kPaletteBtnPressed = "texture/shop/btn_color_palette_prs.png";
constexpr const char* kCurrentMark = "texture/ui/edit/img_select_check.png";
constexpr int kCurrentMarkZOrder = 1;
constexpr int kColumns = 8;
constexpr float kColorBtnScale = 0.8f;
// With 8 columns the presets run from x = -535.92 to 317.52, in rows at y = 627 and 512. The
// palette button's y of 569.5 is midway between those rows.
constexpr float kFirstX = -535.92f;
constexpr float kStepX = 121.92f;
constexpr float kFirstY = 627;
constexpr float kStepY = 115;
constexpr float kPaletteInset = 124;
constexpr float kPaletteY = 569.5f;
constexpr float kPaletteScale = 0.84f;

// For user actions only, because it logs when there is no body. renewCurrentMark() reads GameData
// directly, or it would log on every frame without one.
CharacterBody* editBody() {
    CharacterBody* body = GameData::getInstance()->editBody;
    if (body == nullptr)
        engine::logMessage(engine::LogLevel::Warning, "EDITOR", "no character is being edited");
    return body;
}

}  // namespace

engine::RefPtr<EditColorBoard> EditColorBoard::create() {
    engine::RefPtr<EditColorBoard> board = engine::makeRef<EditColorBoard>();
    board->init();
    return board;
}

EditColorBoard::EditColorBoard() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

// The buttons come before the mark, since renewCurrentMark() looks them up. The mark is hidden
// explicitly because without a body the index is -2, equal to the initial markedIndex, and
// renewCurrentMark() returns before it sets visibility.
void EditColorBoard::init() {
    generateColorBtns();
    generateTestRgbBtn();
    currentMarkSpr = addChild(engine::Sprite::create(kCurrentMark), kCurrentMarkZOrder);
    currentMarkSpr->setVisible(false);
    renewCurrentMark();
    scheduleUpdate();
}

void EditColorBoard::update(float) { renewCurrentMark(); }

void EditColorBoard::renewCurrentMark() {
    const CharacterBody* body = GameData::getInstance()->editBody;
    const int index = body != nullptr ? body->getBodyInfo().hairColor : -2;
    // Runs every frame, so an unchanged index ends here and the sprite is touched only on a
    // change.
    if (index == markedIndex) return;
    markedIndex = index;
    // On the preset worn, or on the palette button for a free colour; nothing for a stored index
    // outside both.
    const engine::MenuItemImage* marked = nullptr;
    if (index >= 0 && index < colorCnt) marked = colorBtnVec[static_cast<size_t>(index)];
    if (index == CharacterBodyInfo::kCustomHairColor) marked = paletteBtn;
    currentMarkSpr->setVisible(marked != nullptr);
    // The button's position is taken unconverted although the button sits in a menu and the mark
    // on the board, so the two line up only while that menu adds no offset.
    if (marked != nullptr) currentMarkSpr->setPosition(marked->getPosition());
}

void EditColorBoard::generateColorBtns() {
    std::vector<engine::RefPtr<engine::MenuItem>> buttons;
    for (int i = 0; i < colorCnt; ++i) {
        engine::RefPtr<engine::MenuItemImage> button = engine::MenuItemImage::create(
            kColorBtn, kColorBtnPressed, [this, i](engine::MenuItem*) { onColorBtns(i); });
        button->setColor(CharacterStatic::getHairColor(i));
        button->setScale(kColorBtnScale);
        // Preset 10 lands in row 1, column 2: x = -535.92 + 2 * 121.92 = -292.08, y = 627 - 115 =
        // 512.
        const int row = i / kColumns;
        button->setPosition(kFirstX + kStepX * static_cast<float>(i % kColumns),
                            kFirstY - kStepY * static_cast<float>(row));
        // Pushed in preset order, because renewCurrentMark() uses the hair colour index as the
        // position in this vector.
        colorBtnVec.push_back(button.get());
        buttons.push_back(button);
    }
    addChild(engine::Menu::create(buttons));
}

void EditColorBoard::generateTestRgbBtn() {
    engine::RefPtr<engine::MenuItemImage> button = engine::MenuItemImage::create(
        kPaletteBtn, kPaletteBtnPressed, [this](engine::MenuItem*) { onTestRgbBtn(); });
    button->setPosition(visibleWidth * 0.5f - kPaletteInset, kPaletteY);
    button->setScale(kPaletteScale);
    paletteBtn = button.get();
    addChild(engine::Menu::create({button}));
}

void EditColorBoard::on() {
    setVisible(true);
    for (engine::MenuItemImage* button : colorBtnVec) {
        button->setVisible(true);
        button->setEnabled(true);
    }
}

void EditColorBoard::off() {
    setVisible(false);
    for (engine::MenuItemImage* button : colorBtnVec) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void EditColorBoard::onColorBtns(int index) {
    if (CharacterBody* body = editBody()) body->changeHairColor(index, true);
}

void EditColorBoard::onTestRgbBtn() {
    CharacterBody* body = editBody();
    if (body == nullptr) return;
    const CharacterBodyInfo info = body->getBodyInfo();
    const int hair = info.itemNumVec[PART_HAIR];
    // The part of the hair that takes the colour: its layer when it has one.
    const std::string frame = ItemStatics::isHaveAttachedSkinSpr(PART_HAIR, hair)
                                  ? ResourceChannelUtil::getItemAttachedSkinChannel(PART_HAIR, hair)
                                  : ResourceChannelUtil::getItemChannel(PART_HAIR, hair);
    // The custom index is not a preset, so its colour comes from the body record and
    // getHairColor() is asked for the others only.
    const engine::Color3B start = info.hairColor == CharacterBodyInfo::kCustomHairColor
                                      ? info.customColor
                                      : CharacterStatic::getHairColor(info.hairColor);

    engine::RefPtr<SelectRGBPanel> panel =
        SelectRGBPanel::create(start, {engine::Sprite::createWithSpriteFrameName(frame)});
    panel->setPosition(visibleWidth * 0.5f, visibleHeight * 0.5f);
    // A plain pointer on purpose: a RefPtr captured by the panel's own callback would make the
    // panel hold itself and never be freed.
    SelectRGBPanel* shown = panel.get();
    // The callback belongs to the panel, so the panel outlives every call of it.
    panel->setYesBtnCallBack([shown] {
        // Looked up again on confirmation, because the edited body may have changed or gone since
        // the panel opened.
        CharacterBody* target = editBody();
        if (target == nullptr) return;
        engine::SettingsStore& store = engine::SettingsStore::shared();
        // Stays open until the callback returns, so the custom index and its colour are stored
        // together and neither can be kept without the other.
        const engine::SettingsStore::Transaction oneChange(store);
        target->changeHairColor(CharacterBodyInfo::kCustomHairColor, true);
        target->changeCustomHairColor(shown->getSelectColor(), true);
    });
    openPanel = panel;
    ModalOverlay::add(*panelParent(), panel, kRgbPanelZOrder);
}

SelectRGBPanel* EditColorBoard::getOpenPanel() const {
    // openPanel still holds a closed panel until the next one replaces it, so having a parent is
    // what tells open from closed.
    if (!openPanel || openPanel->getParent() == nullptr) return nullptr;
    return static_cast<SelectRGBPanel*>(openPanel.get());
}

// Climbs from the board to the nearest EditLayer. Without one it returns the last node that had no
// parent, which is the board itself when it is detached, so the result is never null.
engine::Node* EditColorBoard::panelParent() {
    engine::Node* top = this;
    for (engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (dynamic_cast<EditLayer*>(node) != nullptr) return node;
        top = node;
    }
    return top;
}

// Building a character cell and what its three buttons do.
#include "view/CharacterStickerBox.h"

#include "app/Depths.h"
#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/ViewSpaceManager.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "ui/ScrollMenu.h"
#include "ui/SoundManager.h"
#include "ui/YesNoConfirmPopUpUi.h"
#include "view/CharacterStickerNameBar.h"
#include "view/StickerBoard.h"

namespace {

// Builds one cell of the saved-character list and sends its taps on. init stacks the card, the
// baked character, an invisible button over the card, the delete and revise buttons and the name
// bar, with picture and name taken from one save slot. A tap on the card asks the view space
// manager for a sticker, revise passes the slot number to the editor through GameData, and delete
// waits for a popup's yes. After a deletion the cell does not refresh itself: it runs the callback
// its owner set, which has to rebuild the list.
constexpr const char* kCard = "texture/ui/view/bg_chracterstickerbox.png";
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kClick = "sound/click.wav";
constexpr float kCardWidth = 368;
constexpr float kCardHeight = 414;
constexpr float kBodyScale = 0.45f;
constexpr float kBodyLift = 20;
constexpr float kNameBarDrop = 40;
constexpr int kNameBarZOrder = 2;
// Offsets from the card's centre. The card reaches 184 to each side and 207 up, so (-130, 140) and
// (130, 140) lie in its upper corners.
constexpr engine::Vec2 kDeletePosition{-130, 140};
constexpr engine::Vec2 kRevisePosition{130, 140};
constexpr float kSmallButtonScale = 0.5f;
// The pixel picture is 4 x 4.
constexpr float kPixelSide = 4;
constexpr uint8_t kPressedOpacity = 102;
constexpr int kDeleteQuestionText = 1;
constexpr int kPopupZOrder = depth::kPopup;

}  // namespace

engine::RefPtr<CharacterStickerBox> CharacterStickerBox::create(int saveNum) {
    engine::RefPtr<CharacterStickerBox> box = engine::makeRef<CharacterStickerBox>();
    box->init(saveNum);
    return box;
}

void CharacterStickerBox::init(int num) {
    saveNum = num;

    card = addChild(engine::Sprite::create(kCard));

    // The body's origin is at its feet: they stand 20 above the card's bottom edge. Baked, its layers are one
    // quad from a shared atlas page instead of a draw call each.
    characterBody = addChild(engine::BakedNode::create())->addChild(CharacterBody::create(saveNum));
    characterBody->setScale(kBodyScale);
    // -414 / 2 + 20 puts the feet at y = -187, measured from the card's centre.
    characterBody->setPosition(0, -kCardHeight / 2 + kBodyLift);

    engine::RefPtr<engine::MenuItemImage> cellButton =
        engine::MenuItemImage::create(kPixel, kPixel, [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onBtn();
        });
    // 368 / 4 = 92 and 414 / 4 = 103.5, so the tap area matches the card exactly.
    cellButton->setScale(kCardWidth / kPixelSide, kCardHeight / kPixelSide);
    // The button is there only to take the tap; update shows the press by dimming the card
    // instead.
    cellButton->setOpacity(0);
    cellButton->setPosition(0, 0);
    btn = addChild(ScrollMenu::create(cellButton.get(), nullptr));
    btn->setPosition(0, 0);

    engine::RefPtr<engine::MenuItemImage> remove = engine::MenuItemImage::create(
        "texture/ui/view/btn_delete.png", "texture/ui/view/btn_delete_prs.png", [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onDeleteBtn();
        });
    remove->setPosition(kDeletePosition);
    remove->setScale(kSmallButtonScale);
    deleteBtn = remove.get();
    engine::RefPtr<engine::MenuItemImage> revise = engine::MenuItemImage::create(
        "texture/ui/view/btn_revise.png", "texture/ui/view/btn_revise_prs.png", [this](engine::MenuItem*) {
            SoundManager::effectSound(kClick, false);
            onReviseBtn();
        });
    revise->setPosition(kRevisePosition);
    revise->setScale(kSmallButtonScale);
    reviseBtn = revise.get();
    addChild(engine::Menu::create({remove, revise}))->setPosition(0, 0);

    nameBar = addChild(CharacterStickerNameBar::create(saveNum), kNameBarZOrder);
    nameBar->setPosition(0, -kCardHeight / 2 - kNameBarDrop);

    // Without this update never runs and the card keeps one look during a press.
    scheduleUpdate();
}

// Cells scroll, so a button can slide up behind the tab strip. Its centre is taken in world space
// at the moment of the tap, and the comparison is strict: a centre exactly at the board's height
// no longer counts.
bool CharacterStickerBox::buttonTapCounts(const engine::Node& button) {
    if (GameData::getInstance()->isOutBoardTouch) return false;
    return button.convertToWorldSpaceAR({0, 0}).y < StickerBoard::kBoardHeight;
}

void CharacterStickerBox::onBtn() {
    const GameData& game = *GameData::getInstance();
    if (game.isOutBoardTouch || game.isHideBar) return;
    GameDirector::getInstance()->getViewSpaceManager()->addCharSticker(saveNum);
}

// Deletes nothing by itself. Without a game scene there is nowhere to put the question, so the tap
// is dropped.
void CharacterStickerBox::onDeleteBtn() {
    if (!buttonTapCounts(*deleteBtn)) return;
    GameScene* scene = GameData::getInstance()->gameScene;
    if (!scene) return;
    engine::RefPtr<YesNoConfirmPopUpUi> popup = YesNoConfirmPopUpUi::create();
    popup->getNameLabel()->setString(CountryText::getInstance()->getTypeText(kDeleteQuestionText));
    popup->renewNameLabelSize();
    scene->addChild(popup, kPopupZOrder);
    // The popup lives on the game scene, not in the list: keep this cell alive for its answer.
    const engine::RefPtr<CharacterStickerBox> keep(this);
    popup->setYesFunc([keep] { keep->deleteCharacter(); });
}

void CharacterStickerBox::deleteCharacter() {
    // The slot must go before the rebuild, because the list counts the saved characters again and
    // would otherwise still include this one.
    CharacterSaveDataManager::getInstance()->deleteData(saveNum);
    // The list rebuilds itself and lets this cell go: run a copy, with the cell kept until it returns.
    const engine::RefPtr<CharacterStickerBox> keep(this);
    const TestFunc rebuild = testFunc;
    // Calling an empty std::function throws, so a cell that was given no callback just deletes its
    // slot.
    if (rebuild) rebuild();
}

void CharacterStickerBox::onReviseBtn() {
    if (!buttonTapCounts(*reviseBtn)) return;
    GameData& game = *GameData::getInstance();
    // Both values are set before changeView, so they are in place when the view changes. The
    // list's plus button uses the same pair with isRevise false for a new slot.
    game.isRevise = true;
    game.editNum = saveNum;
    if (game.gameScene) game.gameScene->changeView(true);
}

void CharacterStickerBox::update(float) {
    const bool pressed = btn->getBtn()->isSelected() && btn->getTesttes();
    // Set on every frame, so the card returns to 255 without a release event; 102 of 255 is 40
    // percent.
    card->setOpacity(pressed ? kPressedOpacity : 255);
}

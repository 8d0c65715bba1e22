// Text stickers: the picture, the stored text and the text entry they open.
#include "view/TextSticker.h"

#include "app/GameData.h"
#include "app/GameScene.h"
#include "data/ViewDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "view/SpeechBubbleStrChangeUi.h"
#include "view/StickerPicture.h"

namespace {

constexpr float kDefaultTouchWidth = 220;
constexpr float kDefaultTouchHeight = 400;

}  // namespace

void TextSticker::typeInit() {
    touchSize = {kDefaultTouchWidth, kDefaultTouchHeight};
    touchCenter = {0, 0};
    isShowTouchArea = false;
    if (str.empty()) str = getPlaceholder();
}

void TextSticker::generateSpr() {
    spr = StickerPicture::add(*this, stickerType, num);
    touchSize = StickerPicture::shownSize(*spr);
}

void TextSticker::renew() {
    renewStr();
    renewLabel();
}

void TextSticker::renewStr() {
    if (const StickerSaveInfo* record = ViewDataManager::getInstance()->getStickerSaveInfo(this))
        str = record->str;
    if (str.empty()) str = getPlaceholder();
}

void TextSticker::startEnterStr() {
    GameScene* scene = GameData::getInstance()->gameScene;
    if (scene == nullptr) return;
    const std::string startStr = isPlaceholder() ? std::string() : str;
    // The overlay keeps the sticker alive while it may still call back, even if the sticker leaves the
    // canvas.
    const engine::RefPtr<TextSticker> self(this);
    engine::RefPtr<SpeechBubbleStrChangeUi> ui = SpeechBubbleStrChangeUi::create(
        startStr, [self](const std::string& text) { self->changeStrCallBack(text); },
        [self](const std::string& text) { self->endEnterStrCallBack(text); }, getMaxStrCnt());
    if (!ui) return;
    ui->setCancelFunc([self, before = str] { self->cancelEnterStrCallBack(before); });
    strChangeUi = ui.get();
    scene->addChild(ui, kStrChangeUiZOrder);
}

void TextSticker::changeStrCallBack(const std::string& text) {
    setStr(text);
    renewLabel();
}

void TextSticker::cancelEnterStrCallBack(const std::string& before) {
    strChangeUi = nullptr;
    setStr(before);
    renewLabel();
}

void TextSticker::endEnterStrCallBack(const std::string& text) {
    strChangeUi = nullptr;
    setStr(text);
    renewLabel();
    ViewDataManager::getInstance()->save();
}

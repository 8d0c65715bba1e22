// Text stickers: the picture, the stored text and the text entry they open.
#include "view/TextSticker.h"

#include <algorithm>
#include <cmath>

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

// This touch size is provisional: generateSpr() runs next and replaces it with the picture's. The
// placeholder is filled in here so that the label built in typeGenerate() has a text to show.
void TextSticker::typeInit() {
    touchSize = {kDefaultTouchWidth, kDefaultTouchHeight};
    touchCenter = {0, 0};
    isShowTouchArea = false;
    if (str.empty()) str = getPlaceholder();
}

void TextSticker::generateSpr() {
    spr = StickerPicture::add(*this, stickerType, num);
    // The picture is centred on the sticker, so the centre of (0, 0) from typeInit() still fits.
    touchSize = StickerPicture::shownSize(*spr);
}

void TextSticker::fitLabel(float fontSize) {
    if (speechLabel == nullptr || spr == nullptr) return;
    const engine::Size picture = StickerPicture::shownSize(*spr);
    const float roomWidth = picture.width * kTextRoomWidth;
    const float roomHeight = picture.height * kTextRoomHeight;
    // Starts again from the full size each time, so a label shrunk for a long text grows back for
    // a shorter one.
    speechLabel->setFontSize(fontSize);
    // Glyph sizes follow the font size closely but not exactly: a few rounds settle it.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const engine::Size text = speechLabel->getContentSize();
        const float width = text.width * std::abs(speechLabel->getScaleX());
        const float height = text.height * std::abs(speechLabel->getScaleY());
        if (width <= roomWidth && height <= roomHeight) return;
        // The tighter direction decides: with a room of 340 x 140 and a text of 680 x 100, the
        // factor is 0.5. Later rounds take off a further 3 % so that the size does not hover just
        // above the limit.
        const float fit = std::min(roomWidth / width, roomHeight / height);
        speechLabel->setFontSize(speechLabel->getFontSize() * fit * (round == 0 ? 1.0f : 0.97f));
    }
}

void TextSticker::renew() {
    renewStr();
    renewLabel();
}

// A sticker without a record keeps the text it has.
void TextSticker::renewStr() {
    if (const StickerSaveInfo* record = ViewDataManager::getInstance()->getStickerSaveInfo(this))
        str = record->str;
    if (str.empty()) str = getPlaceholder();
}

void TextSticker::startEnterStr() {
    GameScene* scene = GameData::getInstance()->gameScene;
    if (scene == nullptr) return;
    // The placeholder is a prompt, not typed text, so it is not offered for editing.
    const std::string startStr = isPlaceholder() ? std::string() : str;
    // The overlay keeps the sticker alive while it may still call back, even if the sticker leaves the
    // canvas.
    const engine::RefPtr<TextSticker> self(this);
    engine::RefPtr<SpeechBubbleStrChangeUi> ui = SpeechBubbleStrChangeUi::create(
        startStr, [self](const std::string& text) { self->changeStrCallBack(text); },
        [self](const std::string& text) { self->endEnterStrCallBack(text); }, getMaxStrCnt());
    if (!ui) return;
    // Captures `str` itself rather than startStr, so cancelling brings the placeholder back where
    // it was showing.
    ui->setCancelFunc([self, before = str] { self->cancelEnterStrCallBack(before); });
    strChangeUi = ui.get();
    scene->addChild(ui, kStrChangeUiZOrder);
}

// Runs during entry and changes only the sticker; storing waits for endEnterStrCallBack().
void TextSticker::changeStrCallBack(const std::string& text) {
    setStr(text);
    renewLabel();
}

void TextSticker::cancelEnterStrCallBack(const std::string& before) {
    strChangeUi = nullptr;
    setStr(before);
    renewLabel();
}

// The final text is set before the save, and the overlay pointer is dropped first because the
// entry is over.
void TextSticker::endEnterStrCallBack(const std::string& text) {
    strChangeUi = nullptr;
    setStr(text);
    renewLabel();
    ViewDataManager::getInstance()->saveChangedRecords();
}

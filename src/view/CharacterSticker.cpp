// The character sticker: the slot's body at sticker scale.
#include "view/CharacterSticker.h"

#include "character/CharacterBody.h"

namespace {

constexpr float kBodyScale = 0.8f;
constexpr float kTouchWidth = 250;
constexpr float kTouchHeight = 550;
constexpr float kTouchCenterY = 300;

}  // namespace

engine::RefPtr<CharacterSticker> CharacterSticker::create(int type, int num) {
    engine::RefPtr<CharacterSticker> sticker = engine::makeRef<CharacterSticker>();
    sticker->init(type, num);
    return sticker;
}

void CharacterSticker::typeInit() {
    touchSize = {kTouchWidth, kTouchHeight};
    touchCenter = {0, kTouchCenterY};
    isShowTouchArea = false;
}

void CharacterSticker::generateSpr() {
    engine::RefPtr<CharacterBody> body = CharacterBody::create(num);
    body->setScale(kBodyScale);
    addChild(body);
    characterBody = body.get();
}

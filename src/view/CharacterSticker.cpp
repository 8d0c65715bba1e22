// The character sticker: the slot's body at sticker scale.
#include "view/CharacterSticker.h"

#include "character/CharacterBody.h"
#include "engine/scene/BakedNode.h"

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
    // At the window's own density: at the art's (one pixel per art pixel, 1.6 units here) the layers would
    // be resampled twice, into the picture and onto the screen, and outlines would differ visibly from the
    // body drawn directly.
    bodyBake = addChild(engine::BakedNode::create());
    engine::RefPtr<CharacterBody> body = CharacterBody::create(num);
    body->setScale(kBodyScale);
    characterBody = bodyBake->addChild(body);
}

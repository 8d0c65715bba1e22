// The character sticker: the slot's body at sticker scale.
#include "view/CharacterSticker.h"

#include <cmath>

#include "character/CharacterBody.h"
#include "engine/scene/BakedNode.h"

namespace {

constexpr float kBodyScale = 0.8f;
constexpr float kTouchWidth = 250;
constexpr float kTouchHeight = 550;
constexpr float kTouchCenterY = 300;
// One pixel per unit of the canvas. At the art's own density (one pixel per art pixel, 1.6 units here) the
// layers would be resampled twice, into the texture and onto the screen, and outlines would differ visibly
// from the body drawn directly; a capture of the canvas is also taken at one pixel per unit.
constexpr float kBakePixelsPerUnit = 1;
// Bake densities are whole quarters of the sticker's scale.
constexpr float kBakeDensitySteps = 4;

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
    bodyBake = addChild(engine::BakedNode::create(kBakePixelsPerUnit));
    engine::RefPtr<CharacterBody> body = CharacterBody::create(num);
    body->setScale(kBodyScale);
    characterBody = bodyBake->addChild(body);
}

void CharacterSticker::transformChanged() {
    if (bodyBake == nullptr) return;
    const float steps = std::ceil(transform.scale * kBakeDensitySteps);
    bodyBake->setPixelsPerUnit(kBakePixelsPerUnit * steps / kBakeDensitySteps);
}

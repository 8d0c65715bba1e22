// Setting up a sticker: its identity, its touch rectangle and the kind's own pieces.
#include "view/StickerBase.h"

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "data/ViewDataManager.h"
#include "engine/scene/Sprite.h"

namespace {

// Sets up a sticker in a fixed order and answers where it can be touched. init stores the identity
// and the defaults, then runs the steps that a kind can adapt. The touch area is kept in local
// coordinates as a centre and a size; the touch methods move it by the position alone while the
// transform is the identity, and use the node's full transform otherwise.
constexpr const char* kPixel = "texture/share/pixel.png";
// The pixel picture is 4 x 4: a quarter of a size as scale covers that size.
constexpr float kPixelCover = 0.25f;
constexpr uint8_t kTouchAreaOpacity = 76;
constexpr float kDefaultTouchSide = 200;
constexpr float kDefaultTouchCenterY = 100;

}  // namespace

StickerBase::~StickerBase() { ViewDataManager::getInstance()->unbindSticker(this); }

bool StickerBase::init(int type, int number) {
    setStickerType(type);
    setNum(number);
    stickerState = ItemStatics::getStickerStateByType(type, number);
    setStr("");
    // dataInit must come before typeInit, or its defaults would overwrite the touch area a kind
    // has chosen. The visible touch area comes last, since it is drawn from the final size and
    // centre.
    dataInit();
    typeInit();
    generateSpr();
    typeGenerate();
    if (isShowTouchArea) generateShowTouchArea();
    return true;
}

engine::Rect StickerBase::getTouchRect() {
    if (transform.isIdentity()) return uprightTouchRect();
    return getNodeToParentTransform().applyToRect(getLocalTouchRect());
}

engine::Rect StickerBase::uprightTouchRect() const {
    // With the default area and a position of (300, 400) the centre is (300, 500), and the
    // rectangle runs from (200, 400) to (400, 600). Scale and rotation are left out, so this holds
    // only for an identity transform.
    const engine::Vec2 center = getPosition() + touchCenter;
    return {center.x - touchSize.width / 2, center.y - touchSize.height / 2, touchSize.width,
            touchSize.height};
}

engine::Rect StickerBase::getLocalTouchRect() const {
    return {touchCenter.x - touchSize.width / 2, touchCenter.y - touchSize.height / 2, touchSize.width,
            touchSize.height};
}

bool StickerBase::containsTouchPoint(engine::Vec2 point) const {
    if (transform.isIdentity()) return uprightTouchRect().containsPoint(point);
    // The point is brought into local space, so a turned sticker is tested against its real shape
    // and not against an upright box around it.
    return getLocalTouchRect().containsPoint(getParentToNodeTransform().apply(point));
}

void StickerBase::setTransform(const StickerTransform& value) {
    const StickerTransform next = value.normalized();
    if (next == transform) return;
    transform = next;
    // Mirroring is a negative x scale: scale 1.5 with flip gives (-1.5, 1.5).
    setScale(transform.flip ? -transform.scale : transform.scale, transform.scale);
    setRotation(transform.rotation);
}

void StickerBase::dataInit() {
    touchSize = {kDefaultTouchSide, kDefaultTouchSide};
    touchCenter = {0, kDefaultTouchCenterY};
    isShowTouchArea = true;
}

void StickerBase::generateShowTouchArea() {
    engine::RefPtr<engine::Sprite> area = engine::Sprite::create(kPixel);
    area->setScale(touchSize.width * kPixelCover, touchSize.height * kPixelCover);
    area->setPosition(touchCenter);
    area->setOpacity(kTouchAreaOpacity);
    area->setColor(engine::Color3B{255, 0, 0});
    addChild(area, kTouchAreaZOrder);
}

bool StickerBase::isTextKind(int state) {
    // The test relies on the numeric order of the state constants: a new text kind has to lie
    // between these two, and any other kind outside them.
    return state >= STICKER_SPEECHBUBBLE && state <= STICKER_BRIMLARK_NAME_BIGBIG;
}

// The object sticker: one picture with a touch rectangle a finger can hit.
#include "view/ObjectSticker.h"

#include <algorithm>

#include "view/StickerPicture.h"

namespace {

// Builds a sticker from one sheet picture. StickerBase::init() calls typeInit() before
// generateSpr(), so the 220 x 400 rectangle set first lasts only until the picture's size replaces
// it.
constexpr float kDefaultTouchWidth = 220;
constexpr float kDefaultTouchHeight = 400;

}  // namespace

engine::RefPtr<ObjectSticker> ObjectSticker::create(int type, int num) {
    engine::RefPtr<ObjectSticker> sticker = engine::makeRef<ObjectSticker>();
    sticker->init(type, num);
    return sticker;
}

void ObjectSticker::typeInit() {
    touchSize = {kDefaultTouchWidth, kDefaultTouchHeight};
    touchCenter = {0, 0};
    isShowTouchArea = false;
}

void ObjectSticker::generateSpr() {
    spr = StickerPicture::add(*this, stickerType, num);
    const engine::Size picture = StickerPicture::shownSize(*spr);
    // Each side is raised on its own: a picture shown at 50 x 120 gets a 70 x 120 touch rectangle.
    touchSize = {std::max(picture.width, kMinTouchSide), std::max(picture.height, kMinTouchSide)};
}

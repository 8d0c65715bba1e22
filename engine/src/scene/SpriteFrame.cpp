// Sprite frames: texture regions with trimming and rotation.
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Describes a picture as a region of a texture plus its place in the untrimmed original, and
// yields null instead of a frame without a texture.
RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset,
                                        Size originalSize) {
    if (!texture) return nullptr;
    return makeRef<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    // Read before the texture is moved into the frame.
    const Size size = texture->contentSize();
    return create(std::move(texture), {0, 0, size.width, size.height}, false, {}, size);
}

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : texture_(std::move(texture)),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize) {}

Rect SpriteFrame::trimmedRectInOriginal() const {
    const Size trimmed = rect_.size;
    // The offset runs from centre to centre. A 60x40 picture in a 100x80 original with offset (5,
    // -10) starts at x = 20 + 5 = 25 and y = 20 - 10 = 10.
    return {(originalSize_.width - trimmed.width) / 2 + offset_.x,
            (originalSize_.height - trimmed.height) / 2 + offset_.y, trimmed.width, trimmed.height};
}

}  // namespace engine

// Sprites: frame geometry (trim offset, rotation) turned into one textured quad.
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// Turns a sprite frame into one textured quad. The setters end in showFrame(), which changes the
// frame, the image name and the content size together; a setter whose lookup by name fails returns
// false before that and leaves the sprite as it was. draw() maps the frame's trimmed box to the
// node's space and its texture region to texture coordinates, while describe() reports where the
// picture came from.
Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    RefPtr<Sprite> sprite = create();
    // The failed load left no frame, so the name is stored by hand: draw() shows nothing and
    // describe() can report the image as missing.
    if (!sprite->setTexture(file)) sprite->imageName_ = file;
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    RefPtr<Sprite> sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

bool Sprite::setTexture(const std::string& file) {
    RefPtr<Texture> texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    showFrame(SpriteFrame::createWithTexture(texture), file);
    return true;
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    // The path is copied before the next line moves the texture away.
    const std::string name = texture ? texture->path() : std::string();
    showFrame(SpriteFrame::createWithTexture(std::move(texture)), name);
}

// The empty image name clears that of an earlier picture, which describe() could otherwise still
// report.
void Sprite::setSpriteFrame(RefPtr<SpriteFrame> frame) { showFrame(std::move(frame), std::string()); }

bool Sprite::setSpriteFrame(const std::string& name) {
    RefPtr<SpriteFrame> frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        logf(LogLevel::Error, "SPRITE", "no sprite frame named '%s'", name.c_str());
        return false;
    }
    showFrame(std::move(frame), std::string());
    return true;
}

void Sprite::showFrame(RefPtr<SpriteFrame> frame, const std::string& imageName) {
    frame_ = std::move(frame);
    imageName_ = imageName;
    // Replaces a content size set by hand, so a new frame starts unstretched; without a frame the
    // size is the default one.
    setContentSize(frame_ ? frame_->getOriginalSize() : Size());
    markContentChanged();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!frame_) return;
    Texture* texture = frame_->getTexture();
    const Size original = frame_->getOriginalSize();
    const Size content = getContentSize();
    // The sizes tested here are divisors below.
    if (original.width <= 0 || original.height <= 0 || texture->pixelsWide() <= 0) return;

    // The frame's picture box, stretched if the content size was changed by hand.
    const float sx = content.width / original.width, sy = content.height / original.height;
    // Trimmed edges are left out of the quad but keep their place. With an original width of 100
    // and a content width of 200, sx is 2, and a box from x 10 to 90 is drawn from 20 to 180.
    const Rect box = frame_->trimmedRectInOriginal();
    const Vec2 corners[4] = {{box.minX() * sx, box.minY() * sy},
                             {box.maxX() * sx, box.minY() * sy},
                             {box.minX() * sx, box.maxY() * sy},
                             {box.maxX() * sx, box.maxY() * sy}};

    const Rect& r = frame_->getRect();
    const float tw = static_cast<float>(texture->pixelsWide()),
                th = static_cast<float>(texture->pixelsHigh());
    // Texture coordinates of the corners, bottom-left, bottom-right, top-left, top-right.
    Vec2 uv[4];
    if (frame_->isRotated()) {
        // Stored turned 90 degrees clockwise: the picture's bottom edge runs down the
        // region's left side, its left edge along the region's top.
        const float left = r.minX() / tw, right = (r.minX() + r.size.height) / tw;
        const float top = r.minY() / th, bottom = (r.minY() + r.size.width) / th;
        uv[0] = {left, top};
        uv[1] = {left, bottom};
        uv[2] = {right, top};
        uv[3] = {right, bottom};
    } else {
        const float left = r.minX() / tw, right = r.maxX() / tw;
        const float top = r.minY() / th, bottom = r.maxY() / th;
        // Rows count downwards in the texture but y grows upwards in the node, so the lower
        // corners take the larger v.
        uv[0] = {left, bottom};
        uv[1] = {right, bottom};
        uv[2] = {left, top};
        uv[3] = {right, top};
    }

    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {world.apply(corners[i]), color, uv[i]};
    renderer.drawQuad(texture, quad);
}

void Sprite::describe(Properties& properties) const {
    // The frame's own name comes first, then the stored image name, then the texture's path, so at
    // most one source is listed.
    if (frame_ && !frame_->getName().empty()) {
        properties.emplace_back("frame", frame_->getName());
    } else if (!imageName_.empty()) {
        properties.emplace_back("image", imageName_);
    } else if (frame_ && !frame_->getTexture()->path().empty()) {
        properties.emplace_back("image", frame_->getTexture()->path());
    }
    if (!frame_ && !imageName_.empty()) properties.emplace_back("missing", "true");
}

}  // namespace engine

// Labels: fonts from the cache, lines laid out at once, the picture drawn lazily and shown as one or two
// quads.
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "TextBlock.h"
#include "TextLayout.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace engine {
namespace {

uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

float blockStart(float spare, float centreFactor) { return std::floor(spare * centreFactor); }

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Label> Label::create() { return makeRef<Label>(); }

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    RefPtr<Label> label = create();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->reloadFonts();
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == fontFile_) return;
    fontFile_ = fontFile;
    reloadFonts();
    relayout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    reloadFonts();
    relayout();
}

void Label::setTextColor(Color3B color) { textColor_ = color; }

void Label::enableOutline(Color4B color, int size) {
    outlineColor_ = color;
    size = std::max(size, 0);
    if (size == outlineSize_) return;
    outlineSize_ = size;
    reloadFonts();
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == hAlignment_) return;
    hAlignment_ = alignment;
    // The lines move against each other inside the picture; the size stays.
    textureDirty_ = true;
}

void Label::setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    setHorizontalAlignment(h);
    setVerticalAlignment(v);
}

void Label::setMaxLineWidth(float width) {
    width = std::max(width, 0.0f);
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    relayout();
}

void Label::setDimensions(float width, float height) {
    const Size dimensions(std::max(width, 0.0f), std::max(height, 0.0f));
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayout();
}

void Label::reloadFonts() {
    fill_.reset();
    stroke_.reset();
    if (fontFile_.empty()) return;
    const int pixels = static_cast<int>(std::lround(fontSize_));
    fill_ = FontCache::instance().getFont(fontFile_, pixels);
    if (fill_ && outlineSize_ > 0) stroke_ = FontCache::instance().getFont(fontFile_, pixels, outlineSize_);
}

void Label::relayout() {
    lines_.clear();
    const int outline = stroke_ ? outlineSize_ : 0;
    if (fill_ && !text_.empty()) {
        float wrap = maxLineWidth_;
        if (dimensions_.width > 0) wrap = wrap > 0 ? std::min(wrap, dimensions_.width) : dimensions_.width;
        // The outline is part of the width a line may take.
        const int fillWidth = wrap > 0 ? std::max(1, static_cast<int>(wrap) - 2 * outline) : 0;
        lines_ = layoutLines(text_, *fill_, fillWidth);
    }
    const TextBlockSize block = fill_ ? measureTextBlock(lines_, *fill_, outline) : TextBlockSize{};
    blockWidth_ = block.width;
    blockHeight_ = block.height;
    Node::setContentSize({dimensions_.width > 0 ? dimensions_.width : static_cast<float>(block.width),
                          dimensions_.height > 0 ? dimensions_.height : static_cast<float>(block.height)});
    textureDirty_ = true;
}

Texture* Label::getTexture() {
    if (!textureDirty_) return texture_.get();
    textureDirty_ = false;
    texture_.reset();
    if (!fill_ || lines_.empty()) return nullptr;
    Image picture = renderTextBlock(lines_, *fill_, stroke_.get(), hAlignment_);
    if (picture.empty()) return nullptr;
    texture_ = Texture::createFromImage(std::move(picture));
    if (texture_) ++renderCount_;
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (getDisplayedOpacity() == 0 || !getTexture()) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (stroke_) {
        drawBlock(renderer, world, 0,
                  {outlineColor_.r, outlineColor_.g, outlineColor_.b, multiply(outlineColor_.a, opacity)});
    }
    const Color3B tint = getDisplayedColor();
    const Color4B fill(multiply(textColor_.r, tint.r), multiply(textColor_.g, tint.g),
                       multiply(textColor_.b, tint.b), opacity);
    drawBlock(renderer, world, stroke_ ? blockHeight_ : 0, fill);
}

// Places the block in the content rectangle by the alignment and draws the part of it
// that lies inside: a fixed box cuts what does not fit.
void Label::drawBlock(Renderer& renderer, const AffineTransform& world, int rowOffset, Color4B color) {
    const Size content = getContentSize();
    const float bw = static_cast<float>(blockWidth_), bh = static_cast<float>(blockHeight_);
    const float hFactor = hAlignment_ == TextHAlignment::Left     ? 0
                          : hAlignment_ == TextHAlignment::Center ? 0.5f
                                                                  : 1;
    const float vFactor = vAlignment_ == TextVAlignment::Bottom   ? 0
                          : vAlignment_ == TextVAlignment::Center ? 0.5f
                                                                  : 1;
    const float bx = blockStart(content.width - bw, hFactor);
    const float by = blockStart(content.height - bh, vFactor);
    const float x0 = std::max(bx, 0.0f), x1 = std::min(bx + bw, content.width);
    const float y0 = std::max(by, 0.0f), y1 = std::min(by + bh, content.height);
    if (x1 <= x0 || y1 <= y0) return;

    const float tw = static_cast<float>(texture_->pixelsWide()),
                th = static_cast<float>(texture_->pixelsHigh());
    auto uv = [&](float x, float y) {
        return Vec2((x - bx) / tw, (static_cast<float>(rowOffset) + (by + bh - y)) / th);
    };
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {world.apply(corners[i]), color, uv(corners[i].x, corners[i].y)};
    renderer.drawQuad(texture_.get(), quad);
}

void Label::describe(Properties& properties) const { properties.emplace_back("text", text_); }

}  // namespace engine

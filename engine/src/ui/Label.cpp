// Labels: fonts from the cache, lines laid out at once, the pictures of blocks of lines drawn lazily near
// the screen and shown as one or two quads each.
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "TextBlock.h"
#include "TextLayout.h"
#include "engine/platform/FontCache.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Visible.h"

namespace engine {
namespace {

// Lays text out as lines, groups the lines into blocks that fit a texture and draws each block as
// textured quads. Setters that affect measurements run relayout(), which measures and splits but
// draws no picture; where the font or outline size changes, reloadFonts() must come first, as the
// layout reads the fonts. draw() then makes missing pictures through blockTexture(), and
// drawBlock() places and clips them. Colours are applied to the quads, so changing one keeps the
// pictures.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

// Rounds down to whole units, also below zero: a spare of 5 centred starts at 2, a spare of -5 at
// -3.
float blockStart(float spare, float centreFactor) { return std::floor(spare * centreFactor); }

int& textureSizeLimit() {
    static int limit = 4096;
    return limit;
}

// The world rectangle that holds `rect` of node space.
Rect worldBounds(const AffineTransform& world, const Rect& rect) {
    // All four corners are needed, since under a rotation any of them may be the outermost.
    const Vec2 corners[4] = {world.apply({rect.minX(), rect.minY()}), world.apply({rect.maxX(), rect.minY()}),
                             world.apply({rect.minX(), rect.maxY()}),
                             world.apply({rect.maxX(), rect.maxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect grown(const Rect& rect, float by) {
    return {rect.minX() - by, rect.minY() - by, rect.size.width + 2 * by, rect.size.height + 2 * by};
}

}  // namespace

// Shared by all labels. A label already laid out keeps its division into blocks until its next
// relayout.
void Label::setTextureSizeLimit(int pixels) { textureSizeLimit() = std::max(pixels, 64); }

int Label::getTextureSizeLimit() { return textureSizeLimit(); }

int Label::getLiveBlockCount() const {
    int live = 0;
    for (const LineBlock& block : blocks_) live += block.texture ? 1 : 0;
    return live;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Label> Label::create() { return makeRef<Label>(); }

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    // The fields are set directly, not through the setters, so the fonts are loaded and the text
    // laid out only once.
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

void Label::setTextColor(Color3B color) {
    if (color == textColor_) return;
    textColor_ = color;
    markContentChanged();
}

void Label::enableOutline(Color4B color, int size) {
    // A new colour alone needs no new layout; a new size does, because the outline takes up room
    // around the lines.
    if (!(color == outlineColor_)) markContentChanged();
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
    markBlocksDirty();
    markContentChanged();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == vAlignment_) return;
    // This only moves the text inside the content box, which textRect() works out at each draw, so
    // the pictures stay valid.
    vAlignment_ = alignment;
    markContentChanged();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    setHorizontalAlignment(h);
    setVerticalAlignment(v);
}

void Label::setMaxLineWidth(float width) {
    // Zero, and anything below it, means no limit.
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
    // Fonts are loaded in whole pixels, so a size of 17.6 uses the font of 18.
    const int pixels = static_cast<int>(std::lround(fontSize_));
    fill_ = FontCache::instance().getFont(fontFile_, pixels);
    // The stroke is loaded only after the fill, so a stroke implies a fill. If the stroke cannot
    // be loaded, the label is laid out and drawn without an outline.
    if (fill_ && outlineSize_ > 0) stroke_ = FontCache::instance().getFont(fontFile_, pixels, outlineSize_);
}

void Label::relayout() {
    lines_.clear();
    const int outline = stroke_ ? outlineSize_ : 0;
    if (fill_ && !text_.empty()) {
        float wrap = maxLineWidth_;
        // The narrower of the two limits counts, and 0 stands for no wrapping. With a line limit
        // of 200, a box 150 wide and an outline of 2, the fill may take 150 - 4 = 146. The width
        // is kept at 1 or more, since 0 would turn wrapping off.
        if (dimensions_.width > 0) wrap = wrap > 0 ? std::min(wrap, dimensions_.width) : dimensions_.width;
        // The outline is part of the width a line may take.
        const int fillWidth = wrap > 0 ? std::max(1, static_cast<int>(wrap) - 2 * outline) : 0;
        lines_ = layoutLines(text_, *fill_, fillWidth);
    }
    widestLine_ = widestLine(lines_);
    const TextBlockSize block =
        fill_ ? measureLines(static_cast<int>(lines_.size()), widestLine_, *fill_, outline) : TextBlockSize{};
    blockWidth_ = block.width;
    blockHeight_ = block.height;
    // A fixed dimension wins on its own axis; an axis left at 0 takes the size of the text.
    Node::setContentSize({dimensions_.width > 0 ? dimensions_.width : static_cast<float>(block.width),
                          dimensions_.height > 0 ? dimensions_.height : static_cast<float>(block.height)});
    splitIntoBlocks();
    markContentChanged();
}

void Label::splitIntoBlocks() {
    // This also drops the textures, so after a relayout the pictures are made again when next
    // needed.
    blocks_.clear();
    if (!fill_ || lines_.empty()) return;
    const int outline = stroke_ ? outlineSize_ : 0;
    // The outline picture is stacked above the fill picture, so a block may use half the height then.
    const int usable = textureSizeLimit() / (stroke_ ? 2 : 1);
    // At least 1, as it is a divisor below.
    const int skip = std::max(fill_->lineSkip(), 1);
    const int spare = usable - fill_->lineHeight() - 2 * outline;
    // The first line takes a line height and each further one a skip. With a limit of 4096 and an
    // outline of 2, usable is 2048; a line height of 40 and a skip of 50 leave 2048 - 40 - 4 =
    // 2004, so a block holds 2004 / 50 + 1 = 41 lines, and 100 lines make blocks of 41, 41 and 18.
    // If not even one line fits, a block still takes one, so the loop moves on.
    const size_t perBlock = spare > 0 ? static_cast<size_t>(spare / skip) + 1 : 1;
    for (size_t first = 0; first < lines_.size(); first += perBlock) {
        LineBlock block;
        block.firstLine = first;
        block.lineCount = std::min(perBlock, lines_.size() - first);
        // Counted downwards from the top of the whole text, while node space has y up; the drawing
        // code therefore subtracts it.
        block.top = static_cast<int>(first) * fill_->lineSkip();
        block.height = measureLines(static_cast<int>(block.lineCount), widestLine_, *fill_, outline).height;
        blocks_.push_back(std::move(block));
    }
}

void Label::markBlocksDirty() {
    for (LineBlock& block : blocks_) block.dirty = true;
}

// Returns the kept picture or renders a new one. The fill font can be dereferenced because blocks
// exist only when there is one. After a failure the texture stays null, so the next call tries
// again even though the block is no longer dirty.
Texture* Label::blockTexture(LineBlock& block) {
    if (!block.dirty && block.texture) return block.texture.get();
    block.dirty = false;
    block.texture.reset();
    Image picture = renderTextBlock(lines_, block.firstLine, block.lineCount, widestLine_, *fill_,
                                    stroke_.get(), hAlignment_, textureSizeLimit());
    if (picture.empty()) return nullptr;
    block.texture = Texture::createFromImage(std::move(picture));
    if (block.texture) ++renderCount_;
    return block.texture.get();
}

// Renders the first block if needed, wherever the label stands.
Texture* Label::getTexture() { return blocks_.empty() ? nullptr : blockTexture(blocks_.front()); }

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (getDisplayedOpacity() == 0 || blocks_.empty()) return;
    // Blocks within half a screen of the screen are drawn (made if needed); blocks
    // more than two screens away give their pictures back. A text of one block is
    // always drawn, wherever it is, as a render-to-texture may show any place.
    const Size screen = visibleSize();
    const Rect screenRect(0, 0, screen.width, screen.height);
    // Between the two rectangles a block is not drawn but keeps its picture, so scrolling back and
    // forth over the edge does not render it each time. On a screen 640 high the margins are 320
    // and 1280, on all four sides.
    const Rect nearRect = grown(screenRect, screen.height / 2);
    const Rect farRect = grown(screenRect, screen.height * 2);
    const Rect text = textRect();
    std::vector<LineBlock*> shown;
    for (LineBlock& block : blocks_) {
        if (blocks_.size() > 1) {
            const float top = text.maxY() - static_cast<float>(block.top);
            const Rect bounds = worldBounds(world, {text.minX(), top - static_cast<float>(block.height),
                                                    text.size.width, static_cast<float>(block.height)});
            if (!bounds.intersectsRect(nearRect)) {
                if (!bounds.intersectsRect(farRect)) block.texture.reset();
                continue;
            }
        }
        // A block whose picture could not be made is left out here, because drawBlock() uses the
        // texture without a check.
        if (blockTexture(block)) shown.push_back(&block);
    }
    const uint8_t opacity = getDisplayedOpacity();
    // Every outline first, so that no block's outline covers the fill of the block above it.
    if (stroke_) {
        // The outline keeps its own colour and takes on only the node's opacity: an alpha of 200
        // at opacity 128 gives 200 * 128 / 255 = 100. The node's tint colours the fill alone.
        const Color4B color{outlineColor_.r, outlineColor_.g, outlineColor_.b,
                            multiply(outlineColor_.a, opacity)};
        for (const LineBlock* block : shown) drawBlock(renderer, world, *block, true, color);
    }
    const Color3B tint = getDisplayedColor();
    const Color4B fill(multiply(textColor_.r, tint.r), multiply(textColor_.g, tint.g),
                       multiply(textColor_.b, tint.b), opacity);
    for (const LineBlock* block : shown) drawBlock(renderer, world, *block, false, fill);
}

Rect Label::textRect() const {
    const Size content = getContentSize();
    const float bw = static_cast<float>(blockWidth_), bh = static_cast<float>(blockHeight_);
    const float hFactor = hAlignment_ == TextHAlignment::Left     ? 0
                          : hAlignment_ == TextHAlignment::Center ? 0.5f
                                                                  : 1;
    const float vFactor = vAlignment_ == TextVAlignment::Bottom   ? 0
                          : vAlignment_ == TextVAlignment::Center ? 0.5f
                                                                  : 1;
    // The factor is the share of the spare room that goes before the text. A text 41 wide in a box
    // of 100 has 59 to spare and starts at 0, 29 or 59 for left, centre and right.
    return {blockStart(content.width - bw, hFactor), blockStart(content.height - bh, vFactor), bw, bh};
}

// Places the block in the content rectangle by the alignment and draws the part of it
// that lies inside: a fixed box cuts what does not fit.
void Label::drawBlock(Renderer& renderer, const AffineTransform& world, const LineBlock& block, bool outline,
                      Color4B color) {
    Texture* texture = block.texture.get();
    const Size content = getContentSize();
    const Rect text = textRect();
    const float bx = text.minX();
    const float blockTop = text.maxY() - static_cast<float>(block.top);
    // The height comes from the block, not the texture, which is taller when it holds an outline
    // picture as well.
    const float bw = static_cast<float>(texture->pixelsWide()), bh = static_cast<float>(block.height);
    const float x0 = std::max(bx, 0.0f), x1 = std::min(bx + bw, content.width);
    const float y0 = std::max(blockTop - bh, 0.0f), y1 = std::min(blockTop, content.height);
    if (x1 <= x0 || y1 <= y0) return;

    const float tw = bw, th = static_cast<float>(texture->pixelsHigh());
    // With an outline, the fill picture starts one block height down in the texture.
    const float rowOffset = outline || !stroke_ ? 0.0f : bh;
    // Texture rows run down from the block's top while y runs up. For a block 40 high with an
    // outline in a texture 80 high, the outline spans 0 to 0.5 and the fill 0.5 to 1. Taking the
    // coordinates from the clipped corners cuts the picture instead of squeezing it.
    auto uv = [&](float x, float y) { return Vec2((x - bx) / tw, (rowOffset + (blockTop - y)) / th); };
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {world.apply(corners[i]), color, uv(corners[i].x, corners[i].y)};
    renderer.drawQuad(texture, quad);
}

// The text as it was set, not the wrapped lines, so the property does not depend on fonts or
// widths.
void Label::describe(Properties& properties) const { properties.emplace_back("text", text_); }

}  // namespace engine

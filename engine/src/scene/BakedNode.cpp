// Baked subtrees: the per-frame walk into quads, the comparison with the baked ones, drawing them into the
// texture and showing it.
#include "engine/scene/BakedNode.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Image.h"
#include "engine/platform/PremultipliedTarget.h"
#include "engine/scene/Stage.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// Replaces the drawing of a subtree by one textured quad for as long as the subtree keeps
// producing the same quads. On each visit the children are walked into a recorder in the node's
// own space, and the result is compared with what was last baked. A match draws the stored
// picture, a difference bakes again if this frame's allowance permits, and otherwise the recorded
// quads are drawn directly. Since the node's own transform is applied only afterwards, moving or
// turning the node needs no new bake.
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color == b.color &&
           a.texCoord.x == b.texCoord.x && a.texCoord.y == b.texCoord.y;
}

// Premultiplied pixels back to straight alpha, for a device that can only blend straight-alpha textures.
void unpremultiply(Image& image) {
    uint8_t* p = image.data();
    for (size_t i = 0; i < image.byteSize(); i += 4) {
        const int alpha = p[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            p[i + c] = static_cast<uint8_t>(std::min(255, (p[i + c] * 255 + alpha / 2) / alpha));
    }
}

// The box around the quads' corners; empty without quads.
Rect boundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Bake densities are whole quarters of the node's scale in the world.
constexpr float kScaleSteps = 4;
// A picture this much coarser than a texture target still counts as fine enough for it (rounding).
constexpr float kDensityTolerance = 0.999f;

// The page the last picture drawn on the window came from: the next node baked goes there if it can, so
// that neighbours in drawing order share a page and a draw call.
const Texture*& lastPageDrawn() {
    static const Texture* page = nullptr;
    return page;
}

// What drawing `vertices` (four a quad) at `density` pixels per unit costs, in pixels filled: on a software
// renderer the fill is most of a bake's time, and each quad's draw call adds about a fixed amount.
double fillCost(const std::vector<Vertex>& vertices, float density) {
    double pixels = 0;
    for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
        const Vec2 across = vertices[q + 1].position - vertices[q].position;
        const Vec2 up = vertices[q + 2].position - vertices[q].position;
        pixels += std::fabs(static_cast<double>(across.x) * up.y - static_cast<double>(across.y) * up.x);
    }
    const size_t quads = vertices.size() / 4;
    return pixels * density * density + static_cast<double>(quads) * BakedNode::kBakePixelsPerQuad;
}

using Clock = std::chrono::steady_clock;

double frameBakeMilliseconds = 0;

// True while this frame may still bake a picture costing `pixels`; counts the bake it allows.
bool takeBakeTurn(double pixels) {
    static uint64_t frame = 0;
    static int used = 0;
    static double filled = 0;
    static Clock::time_point firstBake;
    if (Scheduler::currentTickSerial() != frame) {
        frame = Scheduler::currentTickSerial();
        used = 0;
        filled = 0;
    }
    // The clock starts with the first bake, which also waits for the device to finish the frame before:
    // on a busy machine that wait is long, and fewer bakes follow.
    if (used == 0) firstBake = Clock::now();
    if (used > 0 && (used >= BakedNode::kBakesPerFrame || filled + pixels > BakedNode::kBakePixelsPerFrame ||
                     (frameBakeMilliseconds > 0 &&
                      std::chrono::duration<double, std::milli>(Clock::now() - firstBake).count() >
                          frameBakeMilliseconds))) {
        return false;
    }
    ++used;
    filled += pixels;
    return true;
}

}  // namespace

// Keeps the quads a subtree hands to the renderer, and whether it clipped.
class BakedNodeRecorder : public Renderer {
public:
    BakedNodeRecorder(std::vector<RefPtr<Texture>>& textures, std::vector<Vertex>& vertices, float density)
        : textures_(textures), vertices_(vertices) {
        mapping_.scale = density;
    }
    void drawQuad(Texture* texture, const Vertex (&quad)[4]) override {
        textures_.emplace_back(texture);
        vertices_.insert(vertices_.end(), quad, quad + 4);
    }
    void pushClipRect(const Rect&) override { clipped = true; }
    void popClipRect() override {}
    // Baked nodes inside are drawn at the density of this one.
    PixelMapping pixelMapping() const override { return mapping_; }

    bool clipped = false;

private:
    PixelMapping mapping_;
    std::vector<RefPtr<Texture>>& textures_;
    std::vector<Vertex>& vertices_;
};

RefPtr<BakedNode> BakedNode::create(float densityScale) { return makeRef<BakedNode>(densityScale); }

void BakedNode::setFrameBakeMilliseconds(double milliseconds) {
    frameBakeMilliseconds = std::max(0.0, milliseconds);
}

BakedNode::BakedNode(float densityScale) : densityScale_(densityScale > 0 ? densityScale : 1) {}

void BakedNode::setDensityScale(float densityScale) {
    if (!(densityScale > 0)) {
        logf(LogLevel::Error, "RENDER", "ignored a baked node's density scale of %g", densityScale);
        return;
    }
    if (densityScale == densityScale_) return;
    densityScale_ = densityScale;
    markContentChanged();
}

void BakedNode::setBakingEnabled(bool enabled) {
    if (enabled == bakingEnabled_) return;
    bakingEnabled_ = enabled;
    if (!enabled) releaseTexture();
    markContentChanged();
}

size_t BakedNode::getBakedBytes() const {
    if (!shown_) return 0;
    const size_t picture = static_cast<size_t>(bakedWidth_) * static_cast<size_t>(bakedHeight_) * 4;
    return shown_ == target_ || region_ ? picture : 2 * picture;
}

void BakedNode::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!isVisible()) return;
    if (!bakingEnabled_ || isClippingToBounds() || !recordChildren()) {
        if (bakingEnabled_) releaseTexture();
        Node::visit(renderer, parentWorld);
        return;
    }
    if (textures_.empty()) return;
    const AffineTransform world = parentWorld.concat(getNodeToParentTransform());
    // Wholly clipped away or off the target: nothing to draw, and no picture to bake for it yet.
    if (renderer.showsNothingOf(world.applyToRect(recordedBounds_))) return;
    const float steps = scaleSteps(world);
    const float density = renderer.pixelMapping().scale * steps / kScaleSteps * densityScale_;
    if (renderer.drawsIntoTexture()) {
        // A capture or screenshot: the picture where it is fine enough, else the layers themselves. The
        // picture's density follows the window, so nothing is baked for such a target.
        if (matchesBaked(bakedPixelsPerUnit_) && bakedPixelsPerUnit_ >= density * kDensityTolerance) {
            drawBaked(renderer, world);
        } else {
            drawLayers(renderer, world);
        }
        return;
    }
    const bool matches = matchesBaked(density);
    const bool turn = matches || takeBakeTurn(fillCost(vertices_, density));
    if (matches || (turn && bake(density, steps > kScaleSteps))) {
        drawBaked(renderer, world);
        lastPageDrawn() = region_ ? &region_->texture() : nullptr;
        return;
    }
    if (!turn && !shown_) {
        // Never baked: nothing on the window until its turn comes.
        markContentChanged();
        return;
    }
    // Not baked now: the walked quads, placed in the world, are what the subtree would draw. The bake is
    // still owed, so the next frame must be drawn.
    markContentChanged();
    drawLayers(renderer, world);
}

float BakedNode::scaleSteps(const AffineTransform& world) {
    const float scale = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    // The small allowance keeps a scale of exactly 1 at 1 despite rounding in the transforms.
    return std::max(1.0f, std::ceil(scale * kScaleSteps - 1e-3f));
}

void BakedNode::drawLayers(Renderer& renderer, const AffineTransform& world) const {
    for (size_t q = 0; q < textures_.size(); ++q) {
        Vertex quad[4];
        for (size_t i = 0; i < 4; ++i) {
            quad[i] = vertices_[q * 4 + i];
            quad[i].position = world.apply(quad[i].position);
        }
        renderer.drawQuad(textures_[q].get(), quad);
    }
}

bool BakedNode::recordChildren() {
    if (recorded_ && recordedSerial_ == getDescendantChangeSerial()) return !recordClipped_;
    // Taken before the walk: a change made while walking is walked again next time.
    recordedSerial_ = getDescendantChangeSerial();
    textures_.clear();
    vertices_.clear();
    BakedNodeRecorder recorder(textures_, vertices_, bakedPixelsPerUnit_ > 0 ? bakedPixelsPerUnit_ : 1);
    for (const RefPtr<Node>& child : getChildren()) child->visit(recorder, AffineTransform::identity());
    recorded_ = true;
    recordClipped_ = recorder.clipped;
    recordedBounds_ = boundsOf(vertices_);
    ++recordCount_;
    return !recordClipped_;
}

bool BakedNode::matchesBaked(float density) const {
    if (!shown_ || !premultiplied_target::isLive(*shown_) || (region_ && !region_->isLive())) return false;
    if (bakedPixelsPerUnit_ != density || bakedResets_ != premultiplied_target::contentResets()) return false;
    if (textures_.size() != bakedTextures_.size()) return false;
    for (size_t q = 0; q < textures_.size(); ++q) {
        if (textures_[q] != bakedTextures_[q]) return false;
    }
    for (size_t v = 0; v < vertices_.size(); ++v) {
        if (!sameVertex(vertices_[v], bakedVertices_[v])) return false;
    }
    return true;
}

bool BakedNode::takePlace(int width, int height, bool scaledUp) {
    // The region held already, when it fits the new picture without wasting most of itself.
    if (region_ && region_->isLive()) {
        const ShelfPacker::Place& place = region_->place();
        if (place.width >= width + 2 && place.height >= height + 2 &&
            place.width * place.height <= 2 * (width + 2) * (height + 2)) {
            return true;
        }
    }
    // A gutter of one pixel on every side, cleared with the picture: filtering at the picture's border
    // then reads transparent pixels, never a neighbour's.
    // A node scaled up (a sticker in a scaling gesture) opens no page: it is one of a few, for a while, and
    // making a page would stall the frame; it takes a texture of its own when the pages are full.
    RefPtr<AtlasRegion> region = texture_atlas::allocate(width + 2, height + 2, lastPageDrawn(), !scaledUp);
    if (region) {
        releaseTexture();
        region_ = std::move(region);
        premultiplied_ = true;
        return true;
    }
    if (target_ && premultiplied_target::isLive(*target_) && target_->pixelsWide() == width &&
        target_->pixelsHigh() == height) {
        return true;
    }
    releaseTexture();
    target_ = premultiplied_target::create(width, height, premultiplied_);
    return target_ != nullptr;
}

bool BakedNode::bake(float density, bool scaledUp) {
    GraphicsDevice* device = Stage::current() ? Stage::current()->getGraphics() : nullptr;
    if (!device) return false;
    const float x0 = recordedBounds_.minX(), x1 = recordedBounds_.maxX();
    const float y0 = recordedBounds_.minY(), y1 = recordedBounds_.maxY();
    // One transparent pixel around the picture, so that filtering at its border fades to nothing.
    const float px0 = std::floor(x0 * density) - 1, py0 = std::floor(y0 * density) - 1;
    const float px1 = std::ceil(x1 * density) + 1, py1 = std::ceil(y1 * density) + 1;
    if (!(px1 - px0 <= kMaxTextureSide && py1 - py0 <= kMaxTextureSide)) {
        if (!reportedTooBig_) {
            reportedTooBig_ = true;
            logf(LogLevel::Warning, "RENDER", "a baked node of %gx%g pixels is drawn unbaked (more than %d)",
                 px1 - px0, py1 - py0, kMaxTextureSide);
        }
        releaseTexture();
        return false;
    }
    const int width = static_cast<int>(px1 - px0), height = static_cast<int>(py1 - py0);
    if (!takePlace(width, height, scaledUp)) return false;
    Texture& target = region_ ? region_->texture() : *target_;
    // The picture's bottom-left pixel in the target, in its design space (one unit a pixel, y up).
    Vec2 corner{0, 0};
    if (region_) {
        const ShelfPacker::Place& place = region_->place();
        const float side = static_cast<float>(target.pixelsHigh());
        corner = {static_cast<float>(place.x + 1), side - static_cast<float>(place.y + 1 + height)};
        texCoords_ = {static_cast<float>(place.x + 1) / side, static_cast<float>(place.y + 1) / side,
                      static_cast<float>(width) / side, static_cast<float>(height) / side};
    } else {
        texCoords_ = {0, 0, 1, 1};
    }
    if (!device->beginTarget(target, {0, 0}, region_ ? std::nullopt : std::optional<Color4B>({0, 0, 0, 0}))) {
        releaseTexture();
        return false;
    }
    if (region_) {
        device->eraseRect(
            {corner.x - 1, corner.y - 1, static_cast<float>(width + 2), static_cast<float>(height + 2)});
    }
    for (size_t q = 0; q < textures_.size(); ++q) {
        Vertex quad[4];
        for (size_t i = 0; i < 4; ++i) {
            quad[i] = vertices_[q * 4 + i];
            quad[i].position = {corner.x + quad[i].position.x * density - px0,
                                corner.y + quad[i].position.y * density - py0};
        }
        device->drawQuad(textures_[q].get(), quad);
    }
    if (premultiplied_) {
        shown_ = &target;
    } else {
        Image picture = device->readPixels();
        unpremultiply(picture);
        shown_ = Texture::createFromImage(std::move(picture));
    }
    device->endTarget();
    if (!shown_) {
        releaseTexture();
        return false;
    }
    bakedWidth_ = width;
    bakedHeight_ = height;
    bakedRect_ = {px0 / density, py0 / density, static_cast<float>(width) / density,
                  static_cast<float>(height) / density};
    bakedTextures_ = textures_;
    bakedVertices_ = vertices_;
    bakedPixelsPerUnit_ = density;
    bakedResets_ = premultiplied_target::contentResets();
    ++bakeCount_;
    return true;
}

void BakedNode::drawBaked(Renderer& renderer, const AffineTransform& world) const {
    const Color4B white{255, 255, 255, 255};
    const Rect& r = bakedRect_;
    const Rect& t = texCoords_;
    Vertex quad[4] = {{world.apply({r.minX(), r.minY()}), white, {t.minX(), t.maxY()}},
                      {world.apply({r.maxX(), r.minY()}), white, {t.maxX(), t.maxY()}},
                      {world.apply({r.minX(), r.maxY()}), white, {t.minX(), t.minY()}},
                      {world.apply({r.maxX(), r.maxY()}), white, {t.maxX(), t.minY()}}};
    // Unturned, the picture's corner goes to the nearest whole pixel of the target: its pixels then meet
    // the target's one to one where the densities agree, instead of being blurred across two wherever the
    // node sits between.
    if (world.b == 0 && world.c == 0) {
        const PixelMapping mapping = renderer.pixelMapping();
        const Vec2 pixel = mapping.toPixels(quad[0].position);
        // Pixel rows run down: a corner halfway between two goes up, as it would rounded in design space.
        const Vec2 snapped = mapping.toDesign({std::floor(pixel.x + 0.5f), std::ceil(pixel.y - 0.5f)});
        const Vec2 shift = snapped - quad[0].position;
        for (Vertex& v : quad) v.position = v.position + shift;
    }
    renderer.drawQuad(shown_.get(), quad);
}

void BakedNode::releaseTexture() {
    region_ = nullptr;
    target_ = nullptr;
    shown_ = nullptr;
    bakedTextures_.clear();
    bakedVertices_.clear();
}

}  // namespace engine

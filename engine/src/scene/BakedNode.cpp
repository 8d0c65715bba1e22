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

// What drawing `vertices` (four a quad) at `density` pixels per unit costs, in pixels filled: on a software
// renderer the fill is most of a bake's time, and each quad's draw call adds about a fixed amount.
double fillCost(const std::vector<Vertex>& vertices, float density) {
    double pixels = 0;
    for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
        const Vec2 across = vertices[q + 1].position - vertices[q].position;
        const Vec2 up = vertices[q + 2].position - vertices[q].position;
        pixels += std::fabs(static_cast<double>(across.x) * up.y - static_cast<double>(across.y) * up.x);
    }
    const double quads = static_cast<double>(vertices.size() / 4);
    return pixels * density * density + quads * BakedNode::kBakePixelsPerQuad;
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
    BakedNodeRecorder(std::vector<RefPtr<Texture>>& textures, std::vector<Vertex>& vertices)
        : textures_(textures), vertices_(vertices) {}
    void drawQuad(Texture* texture, const Vertex (&quad)[4]) override {
        textures_.emplace_back(texture);
        vertices_.insert(vertices_.end(), quad, quad + 4);
    }
    void pushClipRect(const Rect&) override { clipped = true; }
    void popClipRect() override {}

    bool clipped = false;

private:
    std::vector<RefPtr<Texture>>& textures_;
    std::vector<Vertex>& vertices_;
};

RefPtr<BakedNode> BakedNode::create(float pixelsPerUnit) { return makeRef<BakedNode>(pixelsPerUnit); }

void BakedNode::setFrameBakeMilliseconds(double milliseconds) {
    frameBakeMilliseconds = std::max(0.0, milliseconds);
}

BakedNode::BakedNode(float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

void BakedNode::setPixelsPerUnit(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0)) {
        logf(LogLevel::Error, "RENDER", "ignored a baked node's density of %g pixels per unit",
             pixelsPerUnit);
        return;
    }
    if (pixelsPerUnit == pixelsPerUnit_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    markContentChanged();
}

void BakedNode::setBakingEnabled(bool enabled) {
    if (enabled == bakingEnabled_) return;
    bakingEnabled_ = enabled;
    if (!enabled) releaseTexture();
    markContentChanged();
}

size_t BakedNode::getBakedBytes() const {
    size_t bytes = 0;
    for (const Texture* texture : {target_.get(), shown_ != target_ ? shown_.get() : nullptr}) {
        if (texture) {
            bytes +=
                static_cast<size_t>(texture->pixelsWide()) * static_cast<size_t>(texture->pixelsHigh()) * 4;
        }
    }
    return bytes;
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
    const bool matches = matchesBaked();
    const bool turn = matches || takeBakeTurn(fillCost(vertices_, pixelsPerUnit_));
    if (matches || (turn && bake())) {
        drawBaked(renderer, world);
        return;
    }
    if (!turn && !shown_ && !renderer.drawsIntoTexture()) {
        // Never baked: nothing on the window until its turn comes.
        markContentChanged();
        return;
    }
    // Not baked now: the walked quads, placed in the world, are what the subtree would draw. The bake is
    // still owed, so the next frame must be drawn.
    markContentChanged();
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
    BakedNodeRecorder recorder(textures_, vertices_);
    for (const RefPtr<Node>& child : getChildren()) child->visit(recorder, AffineTransform::identity());
    recorded_ = true;
    recordClipped_ = recorder.clipped;
    ++recordCount_;
    return !recordClipped_;
}

bool BakedNode::matchesBaked() const {
    if (!shown_ || !premultiplied_target::isLive(*shown_)) return false;
    if (bakedPixelsPerUnit_ != pixelsPerUnit_ || bakedResets_ != premultiplied_target::contentResets())
        return false;
    if (textures_.size() != bakedTextures_.size()) return false;
    for (size_t q = 0; q < textures_.size(); ++q) {
        if (textures_[q] != bakedTextures_[q]) return false;
    }
    for (size_t v = 0; v < vertices_.size(); ++v) {
        if (!sameVertex(vertices_[v], bakedVertices_[v])) return false;
    }
    return true;
}

bool BakedNode::bake() {
    GraphicsDevice* device = Stage::current() ? Stage::current()->getGraphics() : nullptr;
    if (!device) return false;
    float x0 = vertices_[0].position.x, x1 = x0, y0 = vertices_[0].position.y, y1 = y0;
    for (const Vertex& v : vertices_) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const float density = pixelsPerUnit_;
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
    if (!target_ || !premultiplied_target::isLive(*target_) || target_->pixelsWide() != width ||
        target_->pixelsHigh() != height) {
        releaseTexture();
        target_ = premultiplied_target::create(width, height, premultiplied_);
        if (!target_) return false;
    }
    if (!device->beginTarget(*target_, {0, 0}, Color4B{0, 0, 0, 0})) {
        releaseTexture();
        return false;
    }
    for (size_t q = 0; q < textures_.size(); ++q) {
        Vertex quad[4];
        for (size_t i = 0; i < 4; ++i) {
            quad[i] = vertices_[q * 4 + i];
            quad[i].position = {quad[i].position.x * density - px0, quad[i].position.y * density - py0};
        }
        device->drawQuad(textures_[q].get(), quad);
    }
    if (premultiplied_) {
        shown_ = target_;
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
    Vertex quad[4] = {{world.apply({r.minX(), r.minY()}), white, {0, 1}},
                      {world.apply({r.maxX(), r.minY()}), white, {1, 1}},
                      {world.apply({r.minX(), r.maxY()}), white, {0, 0}},
                      {world.apply({r.maxX(), r.maxY()}), white, {1, 0}}};
    // Unturned, the picture's corner goes to the nearest whole unit: its pixels then meet the target's one
    // to one where a unit is a pixel, instead of being blurred across two wherever the node sits between.
    if (world.b == 0 && world.c == 0) {
        const Vec2 corner = quad[0].position;
        const Vec2 shift{std::floor(corner.x + 0.5f) - corner.x, std::floor(corner.y + 0.5f) - corner.y};
        for (Vertex& v : quad) v.position = v.position + shift;
    }
    renderer.drawQuad(shown_.get(), quad);
}

void BakedNode::releaseTexture() {
    target_ = nullptr;
    shown_ = nullptr;
    bakedTextures_.clear();
    bakedVertices_.clear();
}

}  // namespace engine

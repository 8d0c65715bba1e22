// Batching of quads into SDL_RenderGeometry calls, clip stacks and render targets.
#include "engine/platform/GraphicsDevice.h"

#include <cmath>

#include "GraphicsDeviceImpl.h"
#include "TextureStorage.h"
#include "engine/base/Log.h"
#include "engine/platform/Texture.h"

namespace engine {
namespace {

// Without an overlap the result has zero size at a's corner, which isEmpty() recognises.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

SDL_Rect roundedPixelRect(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.minX())), y0 = static_cast<int>(std::lround(r.minY()));
    const int x1 = static_cast<int>(std::lround(r.maxX())), y1 = static_cast<int>(std::lround(r.maxY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Wholly transparent under ordinary blending (an invisible button's picture): drawn, it would change no
// pixel, but it would still split the batches of the quads around it.
bool leavesTargetUnchanged(SDL_Texture* native, const Vertex (&quad)[4]) {
    for (const Vertex& v : quad) {
        if (v.color.a != 0) return false;
    }
    // A quad without a texture counts as ordinarily blended. If the mode cannot be read, the quad
    // is kept and drawn.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (native && SDL_GetTextureBlendMode(native, &mode) != 0) return false;
    return mode == SDL_BLENDMODE_BLEND;
}

}  // namespace

void GraphicsDevice::Impl::reportFailure() {
    if (reportedDrawFailure) return;
    reportedDrawFailure = true;
    logf(LogLevel::Error, "RENDER", "SDL_RenderGeometry failed (%s)", SDL_GetError());
}

void GraphicsDevice::Impl::useTarget(SDL_Texture* texture) {
    // SDL ignores a switch to the target already in use.
    if (SDL_SetRenderTarget(renderer, texture) != 0) {
        logf(LogLevel::Error, "RENDER", "cannot switch render target (%s)", SDL_GetError());
    }
}

// Sends the current target's queued quads now. Whatever reads, erases or switches targets calls
// this first, so that the quads land in the order they were drawn.
void GraphicsDevice::Impl::sendPending() {
    Target& level = current();
    if (level.pending.empty()) return;
    useTarget(level.texture);
    bool failed = false;
    stats.drawCalls += level.pending.submit(renderer, indices, failed);
    stats.quads += level.pending.quadCount();
    if (failed) reportFailure();
    // From here on the list no longer holds the window's whole frame, so endFrame() can neither
    // compare it with the last one nor keep it for the next.
    if (onWindow() && frameOpen) frameSent = true;
    // No clear colour this time: the rest of the frame must add to what was just sent, not wipe
    // it.
    level.pending.reset(std::nullopt, level.clips.back());
}

// The first target is the window. It is never popped, and its clip stack always keeps one entry,
// so back() is valid on both without a check.
GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->targets.push_back({});
    const Size out = outputPixels();
    impl_->targets.back().clips.push_back({0, 0, static_cast<int>(out.width), static_cast<int>(out.height)});
    impl_->targets.back().pending.reset(std::nullopt, impl_->targets.back().clips.back());
}

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::drawQuad(Texture* texture, const Vertex (&quad)[4]) {
    Impl& d = *impl_;
    Impl::Target& level = d.current();
    const SDL_Rect& clip = level.clips.back();
    if (isEmpty(clip)) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        // A null handle further on means a plain coloured quad, so a texture that has none must
        // stop here.
        native = textures::nativeFor(*texture);
        if (!native) return;
    }
    if (leavesTargetUnchanged(native, quad)) {
        ++d.stats.culledQuads;
        return;
    }
    SDL_Vertex pixels[4];
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quad[i];
        const Vec2 p = level.mapping.toPixels(v.position);
        pixels[i] = {{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.texCoord.x, v.texCoord.y}};
    }
    const PixelBox box = PixelBox::of(pixels);
    // The clip never reaches past the target, so this also drops quads off the screen.
    if (!box.overlaps(PixelBox::of(clip))) {
        ++d.stats.culledQuads;
        return;
    }
    level.pending.add(native, texture ? textures::serialOf(*texture) : 0, pixels, box, d.reorder);
}

// Nested clips can only shrink: inside a clip covering pixels 0 to 100, pushing 50 to 150 leaves
// 50 to 100. Each push needs its own popClipRect().
void GraphicsDevice::pushClipRect(const Rect& worldRect) {
    Impl::Target& level = impl_->current();
    const SDL_Rect wanted = roundedPixelRect(level.mapping.toPixelRect(worldRect));
    level.clips.push_back(intersect(level.clips.back(), wanted));
    level.pending.setClip(level.clips.back());
}

void GraphicsDevice::popClipRect() {
    Impl::Target& level = impl_->current();
    // The bottom entry is the target's own area, not a pushed clip, and has to stay.
    if (level.clips.size() <= 1) {
        logf(LogLevel::Error, "RENDER", "popClipRect without a matching pushClipRect");
        return;
    }
    level.clips.pop_back();
    level.pending.setClip(level.clips.back());
}

PixelMapping GraphicsDevice::pixelMapping() const { return impl_->targets.back().mapping; }

bool GraphicsDevice::drawsIntoTexture() const { return !impl_->onWindow(); }

bool GraphicsDevice::showsNothingOf(const Rect& worldRect) const {
    const Impl::Target& level = impl_->targets.back();
    const Rect pixels = level.mapping.toPixelRect(worldRect);
    const PixelBox box{pixels.minX(), pixels.minY(), pixels.maxX(), pixels.maxY()};
    const SDL_Rect& clip = level.clips.back();
    return isEmpty(clip) || !box.overlaps(PixelBox::of(clip));
}

// Sets the pixels to transparent black at once instead of queueing a quad, so earlier quads are
// sent first and get erased along with the rest.
void GraphicsDevice::eraseRect(const Rect& worldRect) {
    Impl& d = *impl_;
    d.sendPending();
    Impl::Target& level = d.current();
    // Measured against the bottom clip, not the top one: pushed clips do not limit the erasing,
    // the target's own area does.
    const SDL_Rect area =
        intersect(level.clips.front(), roundedPixelRect(level.mapping.toPixelRect(worldRect)));
    if (isEmpty(area)) return;
    d.useTarget(level.texture);
    // Sending the batches may have left a clip rectangle in SDL, which would cut the fill short.
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // Under ordinary blending a fill with alpha 0 would change nothing; without blending it
    // overwrites the pixels.
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 0);
    if (SDL_RenderFillRect(d.renderer, &area) != 0) {
        logf(LogLevel::Error, "RENDER", "cannot erase %dx%d pixels (%s)", area.w, area.h, SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
}

void GraphicsDevice::beginFrame(const PixelMapping& screen, const Rect& designArea, Color4B clear) {
    Impl& d = *impl_;
    // Closing the leftover targets sends their quads and makes the window current again, which the
    // lines below need for both its level and its size.
    if (d.targets.size() > 1) {
        logf(LogLevel::Error, "RENDER", "frame started with %d render targets still open",
             int(d.targets.size()) - 1);
        while (d.targets.size() > 1) endTarget();
    }
    Impl::Target& window = d.current();
    window.mapping = screen;
    const Size out = outputPixels();
    const SDL_Rect whole{0, 0, static_cast<int>(out.width), static_cast<int>(out.height)};
    // Replaces the whole stack, so a clip left pushed in the last frame does not carry over into
    // this one.
    window.clips.assign(1, intersect(whole, roundedPixelRect(screen.toPixelRect(designArea))));
    window.pending.reset(clear, window.clips.back());
    d.frameOpen = true;
    d.frameSent = false;
    d.presentPending = false;
}

// Ends in one of three ways: outside a frame it only sends loose quads, a frame equal to the last
// one shown is dropped, and any other is submitted and marked for present().
void GraphicsDevice::endFrame() {
    Impl& d = *impl_;
    if (!d.frameOpen || !d.onWindow()) {
        // Quads drawn on the window outside a frame go out as they are.
        if (d.onWindow()) d.sendPending();
        return;
    }
    Impl::Target& window = d.current();
    d.stats.unchanged = false;
    // Equality counts only if the list holds the whole frame and the window still shows `shown`; a
    // frame sent in part, or a call to invalidate(), rules the shortcut out.
    if (!d.frameSent && d.skipUnchanged && d.shownValid && window.pending.sameAs(d.shown)) {
        d.stats.unchanged = true;
        d.stats.drawCalls += window.pending.batchCount();
        d.stats.quads += window.pending.quadCount();
        // Dropped, not left for present(): sent without a present, every idle frame would pile its quads
        // up in SDL's command queue until the next flush ran them all at once.
        window.pending.reset(std::nullopt, window.clips.back());
        d.frameOpen = false;
        return;
    }
    const bool whole = !d.frameSent;
    // Swapping keeps this frame for the next comparison without copying it. window.pending then
    // holds the older frame until the reset below.
    if (whole) std::swap(d.shown, window.pending);
    // Sent from `shown` when the frame went out whole, so the next frame compares with it.
    DrawList& toSend = whole ? d.shown : window.pending;
    d.useTarget(nullptr);
    bool failed = false;
    d.stats.drawCalls += toSend.submit(d.renderer, d.indices, failed);
    d.stats.quads += toSend.quadCount();
    if (failed) d.reportFailure();
    // A frame sent in pieces leaves only its tail in the list, so the next frame has nothing to be
    // compared with and is sent in full.
    d.shownValid = whole;
    window.pending.reset(std::nullopt, window.clips.back());
    d.frameOpen = false;
    d.presentPending = true;
}

void GraphicsDevice::present() {
    Impl& d = *impl_;
    // Closes a frame that is still open. After an explicit endFrame() this only sends quads drawn
    // on the window since.
    endFrame();
    // After an unchanged frame the flag is still false, so the picture already on the window stays
    // and presentedFrames does not grow.
    if (!d.presentPending) return;
    d.presentPending = false;
    SDL_RenderPresent(d.renderer);
    if (d.finishEachPresent) finish();
    ++d.presentedFrames;
}

// Opens a new level with its own mapping, clips and list; the outer level waits untouched below
// it. Only a true result may be paired with endTarget(), since a failed call pushes nothing and
// the extra pop would close the outer target.
bool GraphicsDevice::beginTarget(Texture& target, Vec2 designOrigin, std::optional<Color4B> clear) {
    Impl& d = *impl_;
    SDL_Texture* native = target.isRenderTarget() ? textures::nativeFor(target) : nullptr;
    if (!native) {
        logf(LogLevel::Error, "RENDER", "cannot draw into a %dx%d texture that is not a live render target",
             target.pixelsWide(), target.pixelsHigh());
        return false;
    }
    // What was drawn before may show this target's old picture: it goes out first.
    d.sendPending();
    // Called directly, not through useTarget(), because a failure must end the call here and put
    // the previous target back.
    if (SDL_SetRenderTarget(d.renderer, native) != 0) {
        logf(LogLevel::Error, "RENDER", "cannot draw into a render target (%s)", SDL_GetError());
        d.useTarget(d.current().texture);
        return false;
    }
    Impl::Target level;
    level.texture = native;
    level.mapping = PixelMapping::fromOrigin(designOrigin, static_cast<float>(target.pixelsHigh()));
    level.clips.push_back({0, 0, target.pixelsWide(), target.pixelsHigh()});
    level.pending.reset(clear, level.clips.back());
    d.targets.push_back(std::move(level));
    return true;
}

void GraphicsDevice::endTarget() {
    Impl& d = *impl_;
    if (d.targets.size() <= 1) {
        logf(LogLevel::Error, "RENDER", "endTarget without a matching beginTarget");
        return;
    }
    // Must come before the pop: afterwards current() is the outer level, and this target's quads
    // would be lost.
    d.sendPending();
    d.targets.pop_back();
    // Also what outputPixels() reports: the size of SDL's current target.
    d.useTarget(d.current().texture);
    // The window may show the picture that just changed.
    d.shownValid = false;
}

// Makes the next endFrame() submit its quads even if they equal the last frame's.
void GraphicsDevice::invalidate() { impl_->shownValid = false; }

Image GraphicsDevice::readPixels() {
    Impl& d = *impl_;
    d.sendPending();
    // sendPending() returns without switching targets when its list is empty, so the target is set
    // here in any case.
    d.useTarget(d.current().texture);
    int w = 0, h = 0;
    if (d.current().texture) {
        SDL_QueryTexture(d.current().texture, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(d.renderer, &w, &h);
    }
    Image image(w, h);
    // Reads cover the whole target whatever the clip rectangle.
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // Four bytes a pixel, rows without padding: a 100 pixel wide target has a pitch of 400. If the
    // read fails, the caller still gets an image of the full size, and only the log tells.
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
        logf(LogLevel::Error, "RENDER", "cannot read back %dx%d pixels (%s)", w, h, SDL_GetError());
    }
    return image;
}

void GraphicsDevice::finish() {
    Impl& d = *impl_;
    uint8_t pixel[4];
    // One pixel is enough, as the wait matters and not the colour, which is thrown away.
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // A read-back waits until the device has drawn everything sent before it.
    SDL_RenderReadPixels(d.renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

void GraphicsDevice::setBatchReordering(bool on) { impl_->reorder = on; }
void GraphicsDevice::setSkipUnchangedFrames(bool on) { impl_->skipUnchanged = on; }
uint64_t GraphicsDevice::presentedFrames() const { return impl_->presentedFrames; }
// True only while the window holds a complete frame that the next one could be compared with, and
// no frame or texture target is open.
bool GraphicsDevice::showsLastFrame() const {
    return impl_->skipUnchanged && impl_->shownValid && !impl_->frameOpen && impl_->onWindow();
}

const RenderStats& GraphicsDevice::stats() const { return impl_->stats; }
void GraphicsDevice::resetStats() { impl_->stats = {}; }
const std::string& GraphicsDevice::driverName() const { return impl_->driverName; }

Size GraphicsDevice::outputPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine

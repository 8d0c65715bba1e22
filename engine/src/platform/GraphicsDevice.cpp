// Batching of quads into SDL_RenderGeometry calls, clip stacks and render targets.
#include "engine/render/GraphicsDevice.h"

#include <cmath>

#include "GraphicsDeviceImpl.h"
#include "TextureStorage.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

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

}  // namespace

void GraphicsDevice::Impl::flush() {
    if (vertices.empty()) return;
    if (SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0 &&
        !reportedDrawFailure) {
        reportedDrawFailure = true;
        logf(LogLevel::Error, "RENDER", "SDL_RenderGeometry failed (%s)", SDL_GetError());
    }
    ++stats.drawCalls;
    stats.quads += static_cast<int>(vertices.size() / 4);
    vertices.clear();
    indices.clear();
}

void GraphicsDevice::Impl::applyClip() {
    const SDL_Rect& clip = current().clips.back();
    // An empty clip draws nothing; drawQuad drops quads before they reach SDL.
    if (!isEmpty(clip)) SDL_RenderSetClipRect(renderer, &clip);
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->targets.push_back({});
    const Size out = outputPixels();
    impl_->targets.back().clips.push_back({0, 0, static_cast<int>(out.width), static_cast<int>(out.height)});
}

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::drawQuad(Texture* texture, const Vertex (&quad)[4]) {
    Impl& d = *impl_;
    if (isEmpty(d.current().clips.back())) return;
    SDL_Texture* native = nullptr;
    if (texture) {
        native = textures::nativeFor(*texture);
        if (!native) return;
    }
    if (native != d.batchTexture) {
        d.flush();
        d.batchTexture = native;
    }
    const PixelMapping& mapping = d.current().mapping;
    const int base = static_cast<int>(d.vertices.size());
    for (const Vertex& v : quad) {
        const Vec2 p = mapping.toPixels(v.position);
        d.vertices.push_back({{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.texCoord.x, v.texCoord.y}});
    }
    // Corners arrive bottom-left, bottom-right, top-left, top-right.
    const int order[6] = {0, 1, 2, 2, 1, 3};
    for (int i : order) d.indices.push_back(base + i);
}

void GraphicsDevice::pushClipRect(const Rect& worldRect) {
    Impl& d = *impl_;
    d.flush();
    const SDL_Rect wanted = roundedPixelRect(d.current().mapping.toPixelRect(worldRect));
    d.current().clips.push_back(intersect(d.current().clips.back(), wanted));
    d.applyClip();
}

void GraphicsDevice::popClipRect() {
    Impl& d = *impl_;
    if (d.current().clips.size() <= 1) {
        logf(LogLevel::Error, "RENDER", "popClipRect without a matching pushClipRect");
        return;
    }
    d.flush();
    d.current().clips.pop_back();
    d.applyClip();
}

void GraphicsDevice::beginFrame(const PixelMapping& screen, const Rect& designArea, Color4B clear) {
    Impl& d = *impl_;
    d.flush();
    if (d.targets.size() > 1) {
        logf(LogLevel::Error, "RENDER", "frame started with %d render targets still open", int(d.targets.size()) - 1);
        d.targets.resize(1);
    }
    SDL_SetRenderTarget(d.renderer, nullptr);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    SDL_SetRenderDrawColor(d.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(d.renderer);
    Impl::Target& window = d.current();
    window.mapping = screen;
    const Size out = outputPixels();
    const SDL_Rect whole{0, 0, static_cast<int>(out.width), static_cast<int>(out.height)};
    window.clips.assign(1, intersect(whole, roundedPixelRect(screen.toPixelRect(designArea))));
    d.applyClip();
}

void GraphicsDevice::endFrame() { impl_->flush(); }

void GraphicsDevice::present() {
    impl_->flush();
    SDL_RenderPresent(impl_->renderer);
}

bool GraphicsDevice::beginTarget(Texture& target, Vec2 designOrigin, std::optional<Color4B> clear) {
    Impl& d = *impl_;
    SDL_Texture* native = target.isRenderTarget() ? textures::nativeFor(target) : nullptr;
    if (!native) {
        logf(LogLevel::Error, "RENDER", "cannot draw into a %dx%d texture that is not a live render target",
             target.pixelsWide(), target.pixelsHigh());
        return false;
    }
    d.flush();
    if (SDL_SetRenderTarget(d.renderer, native) != 0) {
        logf(LogLevel::Error, "RENDER", "cannot draw into a render target (%s)", SDL_GetError());
        SDL_SetRenderTarget(d.renderer, d.current().texture);
        d.applyClip();
        return false;
    }
    Impl::Target level;
    level.texture = native;
    level.mapping = PixelMapping::fromOrigin(designOrigin, static_cast<float>(target.pixelsHigh()));
    level.clips.push_back({0, 0, target.pixelsWide(), target.pixelsHigh()});
    d.targets.push_back(std::move(level));
    SDL_RenderSetClipRect(d.renderer, nullptr);
    if (clear) {
        SDL_SetRenderDrawColor(d.renderer, clear->r, clear->g, clear->b, clear->a);
        SDL_RenderClear(d.renderer);
    }
    d.applyClip();
    return true;
}

void GraphicsDevice::endTarget() {
    Impl& d = *impl_;
    if (d.targets.size() <= 1) {
        logf(LogLevel::Error, "RENDER", "endTarget without a matching beginTarget");
        return;
    }
    d.flush();
    d.targets.pop_back();
    SDL_SetRenderTarget(d.renderer, d.current().texture);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    d.applyClip();
}

Image GraphicsDevice::readPixels() {
    Impl& d = *impl_;
    d.flush();
    int w = 0, h = 0;
    if (d.current().texture) {
        SDL_QueryTexture(d.current().texture, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(d.renderer, &w, &h);
    }
    Image image(w, h);
    // Reads cover the whole target whatever the clip rectangle.
    SDL_RenderSetClipRect(d.renderer, nullptr);
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
        logf(LogLevel::Error, "RENDER", "cannot read back %dx%d pixels (%s)", w, h, SDL_GetError());
    }
    d.applyClip();
    return image;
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

// Recording a frame's quads and drawing them straight through SDL.
#include "support/RawQuadBaseline.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <unordered_map>

#include "engine/math/AffineTransform.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace bench_support {

namespace {

// Captures the quads a scene draws in one frame and replays them through plain SDL calls to time
// them. recordFrame visits a node tree with a QuadRecorder, which keeps quads in draw order and
// refers to clip rectangles by index. RawQuadBaseline prepares textures, pixel clips, runs and a
// shared index list once in its constructor, so drawFrame only maps vertices and issues one call
// per run. timeRawFrames builds that baseline, checks its error and averages the frame times.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    // Rectangles that do not meet get size zero, not a negative one: x ranges 0 to 100 and 150 to
    // 200 give x0 150, x1 100 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the four corners, whatever their order, so a rotated quad is tested by
// its full extent. Corners spanning x 10 to 30 and y 5 to 20 give {10, 5, 20, 15}.
engine::Rect bounds(const engine::Vertex (&quad)[4]) {
    float x0 = quad[0].position.x, x1 = x0, y0 = quad[0].position.y, y1 = y0;
    for (const engine::Vertex& v : quad) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void QuadRecorder::drawQuad(engine::Texture* texture, const engine::Vertex (&quad)[4]) {
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    const engine::Rect area = clip < 0 ? screen_ : clips_[static_cast<size_t>(clip)];
    const engine::Rect box = bounds(quad);
    // An empty area drops the quad whatever intersectsRect would answer for a rectangle without
    // size.
    if (area.size.width <= 0 || area.size.height <= 0 || !box.intersectsRect(area)) return;
    Quad recorded{texture, {quad[0], quad[1], quad[2], quad[3]}, clip};
    quads_.push_back(recorded);
}

// Each rectangle is stored already cut by the one around it, so a quad needs only one index to
// carry its whole nesting. Popping shortens the stack but not clips_, which keeps the indices in
// recorded quads valid. After pushing A and B, popping B and pushing C, the list is A, B, C; C has
// index 2 and is cut by A.
void QuadRecorder::pushClipRect(const engine::Rect& worldRect) {
    const engine::Rect inner = clipStack_.empty()
                                   ? intersection(worldRect, screen_)
                                   : intersection(worldRect, clips_[static_cast<size_t>(clipStack_.back())]);
    clips_.push_back(inner);
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void QuadRecorder::popClipRect() {
    // A pop without a matching push is ignored.
    if (!clipStack_.empty()) clipStack_.pop_back();
}

std::vector<engine::Texture*> QuadRecorder::textures() const {
    std::vector<engine::Texture*> out;
    for (const Quad& quad : quads_) {
        if (quad.texture && std::find(out.begin(), out.end(), quad.texture) == out.end())
            out.push_back(quad.texture);
    }
    return out;
}

size_t QuadRecorder::textureBytes() const {
    size_t bytes = 0;
    // Four bytes a pixel, and a texture shared by many quads counts once: 256 x 128 adds 131072.
    for (const engine::Texture* texture : textures())
        bytes += static_cast<size_t>(texture->pixelsWide()) * static_cast<size_t>(texture->pixelsHigh()) * 4;
    return bytes;
}

QuadRecorder recordFrame(engine::Node& root, int width, int height) {
    const float h = static_cast<float>(height);
    // Here the window has as many pixels as the screen has design units.
    return recordFrame(root, width, height, engine::PixelMapping::fromOrigin({0, 0}, h),
                       {static_cast<float>(width), h});
}

QuadRecorder recordFrame(engine::Node& root, int width, int height, const engine::PixelMapping& mapping,
                         engine::Size windowPixels) {
    // The screen rectangle stays in design units, the space in which quads are culled; the mapping
    // is applied only when the frame is replayed.
    QuadRecorder recorder({0, 0, static_cast<float>(width), static_cast<float>(height)}, mapping,
                          windowPixels);
    root.visit(recorder, engine::AffineTransform::identity());
    return recorder;
}

struct RawQuadBaseline::Impl {
    // Neighbouring quads that one SDL call can draw. first and count are in quads, not vertices.
    struct Run {
        SDL_Texture* texture;
        int clip;
        size_t first;
        size_t count;
    };

    engine::PixelMapping mapping;
    std::string error;
    std::string driver;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    std::vector<SDL_Texture*> textures;
    std::vector<QuadRecorder::Quad> quads;
    std::vector<SDL_Rect> clips;
    std::vector<Run> runs;
    std::vector<int> indices;
    // Kept between frames so that clearing it retains its capacity and drawFrame does not
    // allocate.
    std::vector<SDL_Vertex> vertices;
};

RawQuadBaseline::RawQuadBaseline(const QuadRecorder& frame) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.mapping = frame.pixelMapping();
    const int width = static_cast<int>(frame.windowPixels().width);
    const int height = static_cast<int>(frame.windowPixels().height);
    // SDL reads this hint when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        d.error = SDL_GetError();
        return;
    }
    // Noted only after success, so that the destructor quits the subsystem just when this object
    // started it.
    d.videoStarted = true;
    d.window = SDL_CreateWindow("raw", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (d.window)
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Without an accelerated renderer the software one is tried; driverName() shows which was
    // obtained.
    if (d.window && !d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.renderer) {
        d.error = SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d.renderer, &info);
    d.driver = info.name ? info.name : "";

    // A stand-in of the same size for each texture: the same pixels to fetch and blend.
    std::unordered_map<const engine::Texture*, SDL_Texture*> standIns;
    for (engine::Texture* texture : frame.textures()) {
        const int w = texture->pixelsWide(), h = texture->pixelsHigh();
        SDL_Texture* made =
            SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!made) continue;
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0xC0A0A0A0u);
        SDL_UpdateTexture(made, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        standIns[texture] = made;
        d.textures.push_back(made);
    }
    for (const engine::Rect& clip : frame.clips()) {
        const engine::Rect pixels = d.mapping.toPixelRect(clip);
        // The near edges are cut down and the far edges rounded to the nearest pixel: 10.7 to 20.6
        // becomes 10 to 21, a width of 11.
        const int x0 = static_cast<int>(pixels.minX()), x1 = static_cast<int>(pixels.maxX() + 0.5f);
        const int top = static_cast<int>(pixels.minY()), bottom = static_cast<int>(pixels.maxY() + 0.5f);
        d.clips.push_back({x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)});
    }
    // A clip pushed again with the same rectangle is the same clip: a hand-written loop would not start a
    // new call for it, so every clip is named by the first one of its rectangle.
    std::vector<int> sameClip(d.clips.size());
    for (size_t c = 0; c < d.clips.size(); ++c) {
        sameClip[c] = static_cast<int>(c);
        // Searching from the front finds the earliest equal rectangle, so clips A, B, A become 0,
        // 1, 0.
        for (size_t e = 0; e < c; ++e) {
            if (SDL_RectEquals(&d.clips[c], &d.clips[e])) {
                sameClip[c] = static_cast<int>(e);
                break;
            }
        }
    }
    d.quads = frame.quads();
    // Only adjacent quads are joined, because reordering would change how blended quads cover each
    // other. Textures T, T, U, T under one clip give three runs, starting at 0, 2 and 3 with
    // counts 2, 1 and 1.
    for (size_t i = 0; i < d.quads.size(); ++i) {
        const QuadRecorder::Quad& quad = d.quads[i];
        SDL_Texture* texture = quad.texture ? standIns[quad.texture] : nullptr;
        const int clip = quad.clip < 0 ? -1 : sameClip[static_cast<size_t>(quad.clip)];
        if (!d.runs.empty() && d.runs.back().texture == texture && d.runs.back().clip == clip) {
            ++d.runs.back().count;
        } else {
            d.runs.push_back({texture, clip, i, 1});
        }
    }
    // One index list serves every run, as drawFrame passes a vertex pointer moved to the run's
    // first quad. It therefore only has to reach the longest run. Each quad becomes two triangles:
    // quad 1 uses 4, 5, 6 and 6, 5, 7.
    size_t longest = 0;
    for (const Impl::Run& run : d.runs) longest = std::max(longest, run.count);
    for (size_t q = 0; q < longest; ++q) {
        const int base = static_cast<int>(q * 4);
        for (int corner : {0, 1, 2, 2, 1, 3}) d.indices.push_back(base + corner);
    }
    d.vertices.reserve(d.quads.size() * 4);
}

// Runs after a constructor that stopped early too, hence the checks. Textures go before their
// renderer, the renderer before its window, and the video subsystem last.
RawQuadBaseline::~RawQuadBaseline() {
    Impl& d = *impl_;
    for (SDL_Texture* texture : d.textures) SDL_DestroyTexture(texture);
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.window) SDL_DestroyWindow(d.window);
    if (d.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const std::string& RawQuadBaseline::error() const { return impl_->error; }

void RawQuadBaseline::drawFrame() {
    Impl& d = *impl_;
    if (!d.renderer) return;
    // The per-frame work of a minimal hand-written loop: design positions mapped to pixels, one call a run.
    d.vertices.clear();
    for (const QuadRecorder::Quad& quad : d.quads) {
        for (const engine::Vertex& v : quad.vertices) {
            const engine::Vec2 p = d.mapping.toPixels(v.position);
            d.vertices.push_back(
                {{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.texCoord.x, v.texCoord.y}});
        }
    }
    // Removes the clip left by the previous frame, so that SDL's state agrees with the -1 that
    // clip starts from. Otherwise a first run without a clip would be drawn inside the old one.
    SDL_RenderSetClipRect(d.renderer, nullptr);
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    SDL_RenderClear(d.renderer);
    int clip = -1;
    for (const Impl::Run& run : d.runs) {
        // The clip is set only when it differs from the last run's, which spares calls between
        // runs that change only the texture.
        if (run.clip != clip) {
            clip = run.clip;
            SDL_RenderSetClipRect(d.renderer, clip < 0 ? nullptr : &d.clips[static_cast<size_t>(clip)]);
        }
        // A run with first 5 and count 3 starts at vertex 20 and uses 12 vertices and the first 18
        // indices.
        SDL_RenderGeometry(d.renderer, run.texture, d.vertices.data() + run.first * 4,
                           static_cast<int>(run.count * 4), d.indices.data(),
                           static_cast<int>(run.count * 6));
    }
    SDL_RenderPresent(d.renderer);
    uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    // The pixel itself is not used. Reading it back makes SDL carry out its queued commands and
    // wait for the result, so the measured time includes the drawing.
    SDL_RenderReadPixels(d.renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

int RawQuadBaseline::drawCalls() const { return static_cast<int>(impl_->runs.size()); }

int RawQuadBaseline::quads() const { return static_cast<int>(impl_->quads.size()); }

const std::string& RawQuadBaseline::driverName() const { return impl_->driver; }

double timeRawFrames(benchmark::State& state, const QuadRecorder& frame) {
    // Built ahead of the loop, so creating the window and textures stays out of the timed frames.
    RawQuadBaseline raw(frame);
    if (!raw.error().empty()) {
        state.SkipWithError(raw.error().c_str());
        return 0;
    }
    double totalMs = 0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        raw.drawFrame();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    }
    state.counters["draw_calls"] = raw.drawCalls();
    state.counters["quads"] = raw.quads();
    state.SetLabel(raw.driverName());
    // The check avoids dividing by zero when no iteration has run.
    return state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0;
}

}  // namespace bench_support

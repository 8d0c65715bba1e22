// N textured, tinted, alpha-blended sprites through the scene graph against the same quads sent raw to SDL,
// and sprites interleaved over several textures with and without batching across textures. Every frame is
// finished on the device (a one-pixel read-back), so pixel fill is measured, not left queued.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kWidth = 1242;
constexpr int kHeight = 2208;
constexpr int kPictureSize = 64;

struct Placement {
    float x, y;
    uint8_t r, g, b, a;
};

std::vector<Placement> placements(int count) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
    std::uniform_int_distribution<int> channel(64, 255);
    std::vector<Placement> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        out.push_back({x(random), y(random), static_cast<uint8_t>(channel(random)),
                       static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random)), 200});
    }
    return out;
}

engine::Image spritePicture() {
    engine::Image image(kPictureSize, kPictureSize, {255, 255, 255, 255});
    image.fillRect(8, 8, 48, 48, {200, 200, 200, 128});
    return image;
}

// `count` sprites of `size` design units over `textures` textures taken in turn, drawn every frame
// (unchanged frames are drawn too) and finished on the device.
void drawSprites(benchmark::State& state, int count, float size, int textures, bool reorder) {
    engine::HarnessOptions options;
    options.designSize = {kWidth, kHeight};
    engine::Harness harness(options);
    engine::Director& director = harness.director();
    if (!harness.isReady()) {
        state.SkipWithError("no window");
        return;
    }
    engine::GraphicsDevice& device = *director.getGraphics();
    device.setSkipUnchangedFrames(false);
    device.setBatchReordering(reorder);
    std::vector<engine::RefPtr<engine::Texture>> pictures;
    pictures.reserve(static_cast<size_t>(textures));
    for (int i = 0; i < textures; ++i) pictures.push_back(engine::Texture::createFromImage(spritePicture()));
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    int index = 0;
    for (const Placement& p : placements(count)) {
        engine::RefPtr<engine::Sprite> sprite =
            engine::Sprite::createWithTexture(pictures[index++ % textures]);
        sprite->setPosition(p.x, p.y);
        sprite->setColor({p.r, p.g, p.b});
        sprite->setOpacity(p.a);
        sprite->setScale(size / kPictureSize);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    for (auto _ : state) {
        director.step(1.0f / 60.0f);
        device.finish();
    }
    state.counters["draw_calls"] = director.getLastFrameStats().drawCalls;
    state.SetLabel(device.driverName());
    scene.reset();
    pictures.clear();
}

// Arguments: sprite count, and the size each sprite is drawn at in design units. At 64 the frame is
// dominated by pixel fill (llvmpipe); at 2 almost only the per-sprite work of each path remains.
void sceneGraph(benchmark::State& state) {
    drawSprites(state, static_cast<int>(state.range(0)), static_cast<float>(state.range(1)), 1, true);
}

// Arguments: sprite count, textures interleaved (sprite i uses texture i mod n), batching across
// textures on (1) or off (0: one draw call per run of one texture, as drawing in order needs).
void interleavedTextures(benchmark::State& state) {
    drawSprites(state, static_cast<int>(state.range(0)), 64, static_cast<int>(state.range(1)),
                state.range(2) != 0);
}

void rawGeometry(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float size = static_cast<float>(state.range(1));
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    const engine::Image picture = spritePicture();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             kPictureSize, kPictureSize);
    SDL_UpdateTexture(texture, nullptr, picture.data(), kPictureSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const std::vector<Placement> sprites = placements(count);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (auto _ : state) {
        // The same work a minimal hand-written loop does: corners from positions, one call.
        vertices.clear();
        indices.clear();
        const float half = size / 2.0f;
        for (const Placement& p : sprites) {
            const SDL_Color c{p.r, p.g, p.b, p.a};
            const float left = p.x - half, right = p.x + half;
            const float top = kHeight - (p.y + half), bottom = kHeight - (p.y - half);
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{left, bottom}, c, {0, 1}});
            vertices.push_back({{right, bottom}, c, {1, 1}});
            vertices.push_back({{left, top}, c, {0, 0}});
            vertices.push_back({{right, top}, c, {1, 0}});
            for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
        uint8_t pixel[4];
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

BENCHMARK(sceneGraph)->ArgsProduct({{500, 2000, 5000}, {64, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(rawGeometry)->ArgsProduct({{500, 2000, 5000}, {64, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(interleavedTextures)->ArgsProduct({{2000}, {1, 2, 4}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

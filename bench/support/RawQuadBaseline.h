// The floor a drawn screen is measured against: the quads one frame of it hands to the renderer, recorded,
// then sent straight to SDL_RenderGeometry in the same order without the scene graph or the device's
// batching. Benchmarks only.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/platform/PixelMapping.h"
#include "engine/platform/Renderer.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace bench_support {

// A renderer that keeps the quads instead of drawing them, each with the clip rectangle in force. Quads
// wholly outside their clip rectangle or the screen are dropped, as the graphics device drops them.
class QuadRecorder : public engine::Renderer {
public:
    struct Quad {
        engine::Texture* texture;
        engine::Vertex vertices[4];
        int clip;  // index into clips(), -1 when no clip rectangle is pushed
    };

    // `mapping` places design space on a window of `windowPixels`, as the window being recorded does.
    QuadRecorder(const engine::Rect& screen, const engine::PixelMapping& mapping, engine::Size windowPixels)
        : screen_(screen), mapping_(mapping), windowPixels_(windowPixels) {}

    void drawQuad(engine::Texture* texture, const engine::Vertex (&quad)[4]) override;
    void pushClipRect(const engine::Rect& worldRect) override;
    void popClipRect() override;
    // The window's: baked nodes keep the pictures they show there.
    engine::PixelMapping pixelMapping() const override { return mapping_; }
    engine::Size windowPixels() const { return windowPixels_; }

    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<engine::Rect>& clips() const { return clips_; }
    // Distinct textures the quads use, in order of first use (null, a solid colour, left out).
    std::vector<engine::Texture*> textures() const;
    // Width x height x 4 summed over textures().
    size_t textureBytes() const;

private:
    engine::Rect screen_;
    engine::PixelMapping mapping_;
    engine::Size windowPixels_;
    std::vector<Quad> quads_;
    std::vector<engine::Rect> clips_;
    std::vector<int> clipStack_;
};

// What one frame of `root` (drawn from the identity transform, as the director draws the running scene)
// sends, on a screen of `width` x `height` design units shown at one pixel per unit.
QuadRecorder recordFrame(engine::Node& root, int width, int height);
// The same on a window of `windowPixels` onto which `mapping` places the design (Window::screenMapping).
QuadRecorder recordFrame(engine::Node& root, int width, int height, const engine::PixelMapping& mapping,
                         engine::Size windowPixels);

// The recorded quads on a window of its own of the recorded window's size, placed by its mapping: a
// texture of the same size for each texture the frame used (blended, linear), one SDL_RenderGeometry call
// per run of one texture and one clip rectangle, in recorded order, and every frame finished with a
// one-pixel read-back.
class RawQuadBaseline {
public:
    explicit RawQuadBaseline(const QuadRecorder& frame);
    ~RawQuadBaseline();
    RawQuadBaseline(const RawQuadBaseline&) = delete;
    RawQuadBaseline& operator=(const RawQuadBaseline&) = delete;

    // Empty when the window and renderer exist, else what failed.
    const std::string& error() const;
    // Positions mapped to pixels, clear, the calls, present, read-back.
    void drawFrame();
    int drawCalls() const;
    int quads() const;
    const std::string& driverName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Draws `frame` raw once per benchmark iteration and returns the mean frame time in milliseconds,
// with the draw calls, quads and driver reported on `state`; 0 (and the benchmark skipped with the
// reason) when the raw window cannot be made.
double timeRawFrames(benchmark::State& state, const QuadRecorder& frame);

}  // namespace bench_support

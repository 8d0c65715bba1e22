// The renderer of a window: batched textured quads, clip rectangles, render targets and pixel read-back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/platform/Image.h"
#include "engine/platform/PixelMapping.h"
#include "engine/platform/RenderStats.h"
#include "engine/platform/Renderer.h"

namespace engine {

class Texture;

// Quads are recorded and sent in batches, one draw call per texture batch: a
// quad joins the last batch of its texture when it overlaps nothing drawn since
// (the picture is the one drawing in order gives), and quads wholly outside
// the clip rectangle or the target, or wholly transparent, are dropped. A clip
// change starts a new run of batches, but a quad inside both the old clip and
// the new one may still join a batch of the old run (see DrawList). Colours
// are straight alpha with ordinary alpha blending.
//
// A window frame is sent at endFrame, unless its recorded quads, clips and
// clear colour equal those of the frame the window already shows: then nothing
// is drawn or presented and the last picture stays (idle frames cost nothing).
class GraphicsDevice : public Renderer {
public:
    struct Impl;
    explicit GraphicsDevice(std::unique_ptr<Impl> impl);
    ~GraphicsDevice() override;

    void drawQuad(Texture* texture, const Vertex (&quad)[4]) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    PixelMapping pixelMapping() const override;
    bool drawsIntoTexture() const override;
    bool showsNothingOf(const Rect& worldRect) const override;

    // Starts a frame on the window: clears it to `clear` and maps design space with
    // `screen`; nothing is drawn outside `designArea` (the letterbox bands stay empty).
    void beginFrame(const PixelMapping& screen, const Rect& designArea, Color4B clear = {0, 0, 0, 255});
    // Sends the frame, or leaves the window's picture when nothing changed. The
    // frame shows once present() is called.
    void endFrame();
    void present();
    // The window's picture must be drawn again at the next frame (exposed, resized, device reset).
    void invalidate();
    // Waits until the device has drawn everything sent so far (benchmarks measure fill with it).
    void finish();

    // Draws into `target` (a render target texture) until the matching endTarget():
    // its bottom-left pixel shows design point `designOrigin`, at one pixel per unit.
    // Clears it first when `clear` is given. Targets nest. False when `target` cannot be drawn into.
    [[nodiscard]] bool beginTarget(Texture& target, Vec2 designOrigin, std::optional<Color4B> clear);
    void endTarget();
    // Sets the pixels under `worldRect` (design space of the current target) to transparent black,
    // in drawing order with the quads around it: for one picture's area of a texture shared by several.
    void eraseRect(const Rect& worldRect);

    // Pixels of what the current target (the window or a texture) holds so far.
    Image readPixels();

    // On by default. Off, quads keep strict drawing order: one batch per run of one texture.
    void setBatchReordering(bool on);
    // On by default. Off, every frame is drawn and presented (benchmarks of drawing).
    void setSkipUnchangedFrames(bool on);
    // Window frames drawn and presented, unchanged frames left out.
    uint64_t presentedFrames() const;
    // Skipping is on and the window holds the last frame sent: a frame that would record the same quads
    // need not be recorded at all.
    bool showsLastFrame() const;

    // Counters since the last resetStats().
    const RenderStats& stats() const;
    void resetStats();

    // The SDL render driver in use ("opengl", "opengles2", "software").
    const std::string& driverName() const;
    Size outputPixels() const;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

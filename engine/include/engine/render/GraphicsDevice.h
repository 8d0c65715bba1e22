// The renderer of a window: batched textured quads, clip rectangles, render targets and pixel read-back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMapping.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Quads are queued and sent as one draw call per run of consecutive quads of one
// texture; a texture change, a clip change, a target change or a read flushes.
// Colours are straight alpha with ordinary alpha blending.
class GraphicsDevice : public Renderer {
public:
    struct Impl;
    explicit GraphicsDevice(std::unique_ptr<Impl> impl);
    ~GraphicsDevice() override;

    void drawQuad(Texture* texture, const Vertex (&quad)[4]) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;

    // Starts a frame on the window: clears it to `clear` and maps design space with
    // `screen`; nothing is drawn outside `designArea` (the letterbox bands stay empty).
    void beginFrame(const PixelMapping& screen, const Rect& designArea, Color4B clear = {0, 0, 0, 255});
    // Sends what is queued. The frame shows once present() is called.
    void endFrame();
    void present();

    // Draws into `target` (a render target texture) until the matching endTarget():
    // its bottom-left pixel shows design point `designOrigin`, at one pixel per unit.
    // Clears it first when `clear` is given. Targets nest. False when `target` cannot be drawn into.
    [[nodiscard]] bool beginTarget(Texture& target, Vec2 designOrigin, std::optional<Color4B> clear);
    void endTarget();

    // Pixels of what the current target (the window or a texture) holds so far.
    Image readPixels();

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

// What nodes draw through: textured, coloured quads in design units, and nested clip rectangles.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/platform/PixelMapping.h"

namespace engine {

class Texture;

struct Vertex {
    Vec2 position;  // design units, y up
    Color4B color;  // per-vertex colour: tint x opacity (straight alpha)
    Vec2 texCoord;  // 0..1, origin at the texture's top-left
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Queues one quad: vertices bottom-left, bottom-right, top-left, top-right.
    // A null texture draws a solid colour. Quads of one texture are sent
    // together where that leaves the picture unchanged.
    virtual void drawQuad(Texture* texture, const Vertex (&quad)[4]) = 0;

    // Clips what is drawn until the matching pop to the intersection with
    // the clip rectangles already pushed. The rectangle is in world space.
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;

    // How design units land on the pixels of what is drawn into now; scale 1 where quads are only kept.
    // Baked nodes size their pictures by it.
    virtual PixelMapping pixelMapping() const { return {}; }
    // True when nothing inside `worldRect` would be drawn: it lies wholly outside the clip in force or the
    // target (a list cell scrolled away). Baked nodes so skip baking pictures nobody sees.
    virtual bool showsNothingOf(const Rect& worldRect) const {
        (void)worldRect;
        return false;
    }
    // True while drawing goes into a texture of its own (a capture, a screenshot) rather than the window:
    // a baked node whose picture is coarser than such a target draws its layers there instead.
    virtual bool drawsIntoTexture() const { return false; }
};

}  // namespace engine

// What drawing a node into a render texture hands to the renderer, kept, and sent to the device a part at a
// time, so that a large capture is spread over a few frames instead of stalling one.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/PixelMapping.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace engine {

// Records quads and clips as a texture target would get them (its mapping; drawing into a texture, so baked
// nodes hand over their layers where their pictures are coarser than the target). Textures are held.
class RenderTextureSteps : public Renderer {
public:
    explicit RenderTextureSteps(const PixelMapping& mapping) : mapping_(mapping) {}

    void drawQuad(Texture* texture, const Vertex (&quad)[4]) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    PixelMapping pixelMapping() const override { return mapping_; }
    bool drawsIntoTexture() const override { return true; }

    bool done() const { return next_ == steps_.size(); }
    // Changes of texture in what is left to send.
    int textureChangesLeft() const;
    // Some quad draws from a render target (a baked picture): its pixels may be drawn anew before a later
    // frame, so such a drawing cannot be spread over frames.
    bool samplesRenderTargets() const { return samplesRenderTargets_; }
    // Sends the next steps to `target`, which draws into the render texture now, until `textureChanges`
    // changes of texture have gone (each costs about a draw call); all that is left when it is negative.
    // The clips open where a part ends are pushed again at the start of the next.
    void sendTo(Renderer& target, int textureChanges);

private:
    struct Step {
        enum class Kind { Quad, Push, Pop } kind;
        RefPtr<Texture> texture;
        Vertex quad[4];
        Rect clip;
    };

    PixelMapping mapping_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool samplesRenderTargets_ = false;
    std::vector<Rect> openClips_;  // pushed before step next_ and not popped
};

}  // namespace engine

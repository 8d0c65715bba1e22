// A node that draws its children once into a picture and then shows that picture as one quad.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"
#include "engine/platform/TextureAtlas.h"
#include "engine/scene/Node.h"

namespace engine {

// Many overlapping layers from different textures cost one draw call each;
// baked, they cost one quad. When something beneath the node changed (its
// descendant change serial moved), the children are walked again into a list
// of quads in this node's own space (no drawing); while that list is the one
// last baked (same textures, vertices, colours), the baked texture is drawn,
// else the list is drawn again into the texture first. So moving, turning or
// reordering the baked node itself never rebakes (scaling it only past a step,
// below), and any change beneath it shows at the next frame. The texture is
// also drawn again when the device lost its contents (a render-target reset, a
// new device).
//
// The picture holds as many pixels as it covers where it is drawn: the pixels per design unit of the
// window (0.42 in a window at 0.42 of the design size) times the node's own scale in the world, rounded up
// to a quarter step of that scale (so that a gesture scaling the node bakes it again only every quarter
// step), times getDensityScale(). When the window's density changes (a resize) or the node is scaled past
// a step, it is baked again. Drawn into a texture target finer than its picture (a capture at design
// resolution from a smaller window), the node draws its layers straight into that target instead, so the
// capture is as sharp as the layers; such draws never bake. There is one transparent pixel around the
// picture. Layers are composed premultiplied, so the baked picture blends over what lies behind it like
// the layers would. Unless the node is turned, the picture is drawn with its corner on the nearest whole
// pixel of the target (at most half a pixel from where the children would draw), so where the picture
// meets the target one to one its pixels are not blurred.
//
// Pictures go to regions of shared atlas pages (TextureAtlas.h), so that many baked nodes draw from one
// texture and batch into one draw call; a picture over half a page, one on a device without premultiplied
// blending, and one of a node scaled up when no page has room (no page is made mid-gesture) get textures
// of their own.
//
// At most kBakesPerFrame nodes bake in one frame (a canvas rebuilt with many
// of them would otherwise stall its first frame); the others draw their
// children as they are until their turn comes, which shows the same picture,
// and mark themselves changed so that the next frame is drawn.
//
// A node wholly outside the clip in force or the target (a list cell scrolled
// away) draws nothing and bakes nothing until it comes into view.
//
// Like a plain node it draws nothing of its own: its opacity and colour reach
// the picture only through cascading children. A subtree that clips, or one
// too big for a texture, is drawn as it is, unbaked. Baking needs the window's
// graphics device; without one the children are drawn as they are.
class BakedNode : public Node {
    friend struct RefFactory;

public:
    static constexpr int kMaxTextureSide = 4096;
    static constexpr int kBakesPerFrame = 10;

    static RefPtr<BakedNode> create(float densityScale = 1);

    // Picture pixels per pixel the node covers on the window (before the quarter-step rounding); 1 by
    // default. Values <= 0 are ignored (logged).
    float getDensityScale() const { return densityScale_; }
    void setDensityScale(float densityScale);
    // Pixels per unit of this node's space in the picture shown; 0 before the first bake.
    float getBakedPixelsPerUnit() const { return shown_ ? bakedPixelsPerUnit_ : 0; }
    // On by default; off, the children are drawn as they are and the texture is released.
    bool isBakingEnabled() const { return bakingEnabled_; }
    void setBakingEnabled(bool enabled);

    // How many times the children were drawn into the texture.
    int getBakeCount() const { return bakeCount_; }
    // How many times the children were walked into a list of quads.
    int getRecordCount() const { return recordCount_; }
    // The picture the node shows; null before its first bake or while baking is off.
    Texture* getBakedTexture() const { return shown_.get(); }
    // The texture's area that holds the picture, in texture coordinates (0..1; all of it unless shared).
    const Rect& getBakedTexCoords() const { return texCoords_; }
    // Width x height x 4 of the picture (and of its straight-alpha copy, where one is needed).
    size_t getBakedBytes() const;

    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;

protected:
    ~BakedNode() override = default;

private:
    explicit BakedNode(float densityScale);
    // Walks the children into textures_ and vertices_ in this node's space when something beneath changed
    // since the last walk; false when the subtree clips.
    bool recordChildren();
    // The node's scale in `world` in quarter steps, rounded up, at least one.
    static float scaleSteps(const AffineTransform& world);
    bool matchesBaked(float density) const;
    // Draws the walked quads into a picture of `density` (`scaledUp`: the node is drawn larger than its
    // own size); false when it cannot (the subtree is then drawn as it is).
    bool bake(float density, bool scaledUp);
    // Where the picture goes: a region of a shared page, else a texture of its own. False when neither
    // can be had.
    bool takePlace(int width, int height, bool scaledUp);
    void drawBaked(Renderer& renderer, const AffineTransform& world) const;
    void drawLayers(Renderer& renderer, const AffineTransform& world) const;
    void releaseTexture();

    float densityScale_;
    bool bakingEnabled_ = true;
    int bakeCount_ = 0;
    int recordCount_ = 0;
    bool recorded_ = false;
    bool recordClipped_ = false;
    uint64_t recordedSerial_ = 0;  // the descendant change serial the walk saw

    // The last walk: one texture (null: a solid colour) and four vertices per quad. Held, so that a walk
    // kept over frames never points at a freed texture.
    std::vector<RefPtr<Texture>> textures_;
    std::vector<Vertex> vertices_;
    Rect recordedBounds_;  // around vertices_
    // What the texture shows; holding its textures means a pointer seen again is the same texture.
    std::vector<RefPtr<Texture>> bakedTextures_;
    std::vector<Vertex> bakedVertices_;
    // Where the picture is drawn: a region of a shared page, or (target_ alone) a texture of its own.
    RefPtr<AtlasRegion> region_;
    RefPtr<Texture> target_;
    // The target itself, or its straight-alpha copy where blending cannot be premultiplied.
    RefPtr<Texture> shown_;
    bool premultiplied_ = false;
    Rect texCoords_{0, 0, 1, 1};
    int bakedWidth_ = 0;
    int bakedHeight_ = 0;
    Rect bakedRect_;  // the picture's area in this node's space
    float bakedPixelsPerUnit_ = 0;
    uint64_t bakedResets_ = 0;
    bool reportedTooBig_ = false;
};

}  // namespace engine

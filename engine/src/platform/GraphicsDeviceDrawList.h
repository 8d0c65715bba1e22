// The quads of one target recorded for a frame: batches per texture, clip segments, comparison with the last
// frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Axis-aligned bounds of a quad in pixels. Boxes that only touch do not overlap:
// the rasteriser gives a pixel on a shared edge to one side only.
struct PixelBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool overlaps(const PixelBox& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
    void include(const PixelBox& o);
    bool isInside(const SDL_Rect& r) const;
    static PixelBox of(const SDL_Vertex (&quad)[4]);
    static PixelBox of(const SDL_Rect& r);
};

// Quads of one texture sent in one SDL_RenderGeometry call.
struct Batch {
    SDL_Texture* native = nullptr;  // null: solid colour
    uint64_t textureSerial = 0;     // tells apart textures that reuse a freed address
    size_t run = 0;                 // the clip run it is drawn in
    std::vector<SDL_Vertex> vertices;
    std::vector<PixelBox> boxes;  // one per quad
    PixelBox bounds;
};

// Everything one target gets between two submissions: an optional clear, then
// runs of batches, each run under one clip rectangle.
//
// A quad joins the last batch of its texture when no quad in the batches after
// that one overlaps it; drawing it there, before those batches, gives the same
// pixels as drawing it in order, since blending only combines overlapping
// pixels. A batch of an earlier clip run takes it only when the quad lies
// wholly inside both that run's clip and the current one, where neither clip
// cuts it: a clip pushed and popped around a list then leaves the quads of
// one texture on both sides in one batch. The search looks back a bounded
// number of batches and boxes, so recording stays linear in the number of
// quads. Setting the clip in force again starts no run.
class DrawList {
public:
    void reset(std::optional<Color4B> clear, const SDL_Rect& clip);
    // Starts a new run under `clip`; an empty run just takes the new clip.
    void setClip(const SDL_Rect& clip);
    // `reorder` false keeps strict drawing order: only the last batch can take the quad.
    void add(SDL_Texture* native, uint64_t serial, const SDL_Vertex (&quad)[4], const PixelBox& box,
             bool reorder);

    // Same clear, clips, textures and vertices, bit for bit: the same picture.
    bool sameAs(const DrawList& other) const;
    bool empty() const { return !clear_ && used_ == 0; }

    // Clears, sets the clip rectangles and draws, on the renderer's current target.
    // Returns the number of draw calls; failures are reported once through `failed`.
    int submit(SDL_Renderer* renderer, std::vector<int>& indices, bool& failed) const;
    int batchCount() const { return static_cast<int>(used_); }
    int quadCount() const;

private:
    struct Run {
        SDL_Rect clip;
        size_t firstBatch;
    };

    Batch& newBatch(SDL_Texture* native, uint64_t serial);
    Batch* batchFor(SDL_Texture* native, uint64_t serial, const PixelBox& box, bool reorder);

    std::optional<Color4B> clear_;
    std::vector<Run> runs_;
    // Batches [0, used_) are this frame's; later ones keep their storage for reuse.
    std::vector<Batch> batches_;
    size_t used_ = 0;
};

}  // namespace engine

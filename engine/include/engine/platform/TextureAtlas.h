// Pictures drawn by the engine itself (baked subtrees) packed into a few large shared render targets, so
// that many of them draw from one texture and a run of them is one draw call.
#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/platform/ShelfPacker.h"
#include "engine/platform/Texture.h"

namespace engine {

class AtlasPage;

// One picture's area of a page: held while the picture is shown, given back to the page when released.
// The page lives while any of its regions does.
class AtlasRegion : public Ref {
    friend struct RefFactory;

public:
    // The page's texture: a premultiplied render target (see PremultipliedTarget.h).
    Texture& texture() const;
    // The area in the page's pixels, origin at its top-left; it may be larger than asked for.
    const ShelfPacker::Place& place() const { return place_; }
    // False once the device lost the page's picture.
    bool isLive() const;

protected:
    ~AtlasRegion() override;

private:
    AtlasRegion(RefPtr<AtlasPage> page, ShelfPacker::Place place);

    RefPtr<AtlasPage> page_;
    ShelfPacker::Place place_;
};

namespace texture_atlas {

inline constexpr int kPageSide = 2048;

// Room for width x height pixels on a live page, a new page made when none has it; on the page whose
// texture is `nearPage` first, when it has room (pictures drawn one after the other then share a page and
// a draw call). Null when the size is over half a page (such a picture is better in a texture of its
// own), before a graphics device exists, or when the device cannot blend premultiplied pictures (the
// software renderer).
RefPtr<AtlasRegion> allocate(int width, int height, const Texture* nearPage = nullptr);

// Pages alive and their texture bytes (width x height x 4 each), for tests and benchmarks.
int pageCount();
size_t pageBytes();

}  // namespace texture_atlas
}  // namespace engine

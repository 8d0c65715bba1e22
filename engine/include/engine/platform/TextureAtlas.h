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
// Larger pictures get textures of their own: a few of them would fill a page.
inline constexpr int kLargestSide = kPageSide / 2;

// Room for width x height pixels on a live page, on the page whose texture is `nearPage` first when it has
// room (pictures drawn one after the other then share a page and a draw call). When no page has room a
// new one is made if `mayOpenPage` (making one takes several milliseconds on a software renderer). Null
// when a side is over kLargestSide, when no page has room and none may be made, before a graphics device
// exists, or when the device cannot blend premultiplied pictures (the software renderer).
RefPtr<AtlasRegion> allocate(int width, int height, const Texture* nearPage = nullptr,
                             bool mayOpenPage = true);

// Pages alive and their texture bytes (width x height x 4 each), for tests and benchmarks.
int pageCount();
size_t pageBytes();

}  // namespace texture_atlas
}  // namespace engine

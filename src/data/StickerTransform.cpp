// Keeping a sticker's transform inside its limits.
#include "data/StickerTransform.h"

#include <algorithm>
#include <cmath>

StickerTransform StickerTransform::normalized() const {
    StickerTransform out = *this;
    out.scale = std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0f;
    if (!std::isfinite(rotation)) {
        out.rotation = 0;
        return out;
    }
    out.rotation = std::fmod(rotation, 360.0f);
    if (out.rotation < 0) out.rotation += 360.0f;
    // fmod of a value just below 0 can round up to 360 itself.
    if (out.rotation >= 360.0f) out.rotation = 0;
    return out;
}

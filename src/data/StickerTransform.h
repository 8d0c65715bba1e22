// How a sticker is sized, turned and mirrored on the canvas, as stored with its record.
#pragma once

// A value type. The sticker turns and scales about the centre of its touch
// rectangle; `flip` mirrors it left-right before it turns.
struct StickerTransform {
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMaxScale = 4.0f;

    // A factor of the sticker's own size, kMinScale to kMaxScale.
    float scale = 1;
    // Degrees, clockwise on screen, in [0, 360).
    float rotation = 0;
    bool flip = false;

    bool isIdentity() const { return scale == 1 && rotation == 0 && !flip; }
    bool operator==(const StickerTransform& other) const {
        return scale == other.scale && rotation == other.rotation && flip == other.flip;
    }
    bool operator!=(const StickerTransform& other) const { return !(*this == other); }

    // The same transform with the scale inside the limits and the angle in [0, 360); a value that is not
    // finite (read from a damaged store) becomes the untransformed one.
    StickerTransform normalized() const;
};

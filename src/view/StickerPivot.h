// Turning and scaling a sticker about the centre of its touch rectangle.
#pragma once

#include "data/StickerTransform.h"
#include "engine/math/Vec2.h"

class StickerBase;

// The sticker node turns and scales about its own position; these keep the
// centre of its touch rectangle where it is instead, by moving the position
// with every change of the transform.
namespace StickerPivot {

// The centre of the sticker's touch rectangle in the canvas's coordinates, as drawn.
engine::Vec2 touchCentre(const StickerBase& sticker);
// Gives the sticker `value` (kept inside its limits) with its touch centre left in place.
void setTransformAboutCentre(StickerBase& sticker, const StickerTransform& value);

// The transform after one finger went from `from` to `to` around `centre`,
// starting from `start`: scaled by the ratio of the distances from the centre,
// turned by the angle between them. `start` itself when `from` is on the centre.
StickerTransform dragged(const StickerTransform& start, engine::Vec2 centre, engine::Vec2 from,
                         engine::Vec2 to);
// Wheel notches (positive: away from the user): scaled by 10 % a notch, or turned 15 degrees a notch
// clockwise when `turn`.
StickerTransform wheeled(const StickerTransform& start, float notches, bool turn);

}  // namespace StickerPivot

// Linear interpolation that lands exactly on the end value at progress 1.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

inline float lerp(float from, float to, double progress) {
    if (progress == 1.0) return to;
    return static_cast<float>(from + (static_cast<double>(to) - from) * progress);
}

inline Vec2 lerp(Vec2 from, Vec2 to, double progress) {
    return {lerp(from.x, to.x, progress), lerp(from.y, to.y, progress)};
}

}  // namespace engine

// Where two synthetic fingers are during a played pinch, for the harness and automation scripts.
#pragma once

#include <utility>

#include "engine/math/Vec2.h"

namespace engine {

// Two fingers placed symmetrically about `centre`, level and kStartSpan apart,
// whose distance grows to `factor` times that and whose line turns by `degrees`
// (clockwise on screen; negative: the other way), both evenly over the path.
struct PinchPath {
    static constexpr float kStartSpan = 200;

    Vec2 centre;
    float factor = 1;
    float degrees = 0;

    // The first and the second finger at `t`, 0 (the start) to 1 (the end).
    std::pair<Vec2, Vec2> fingersAt(float t) const;
};

}  // namespace engine

// The fingers of a played pinch along its path.
#include "engine/testing/PinchPath.h"

#include <cmath>

namespace engine {

std::pair<Vec2, Vec2> PinchPath::fingersAt(float t) const {
    constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
    const float halfSpan = kStartSpan * (1 + (factor - 1) * t) / 2;
    const float angle = -degrees * t * kRadiansPerDegree;  // clockwise on screen, with y up
    const Vec2 arm(std::cos(angle) * halfSpan, std::sin(angle) * halfSpan);
    return {centre - arm, centre + arm};
}

}  // namespace engine

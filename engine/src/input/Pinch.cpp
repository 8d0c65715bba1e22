// The scale and turn of a two-finger gesture.
#include "engine/input/Pinch.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;
// Closer than this, two fingers have no meaningful distance or direction.
constexpr float kMinSpan = 1;

}  // namespace

Pinch::Pinch(Vec2 first, Vec2 second)
    : first_(first), second_(second), firstStart_(first), secondStart_(second) {}

float Pinch::getScale() const {
    const float start = firstStart_.distance(secondStart_);
    const float now = first_.distance(second_);
    if (start < kMinSpan || now < kMinSpan) return 1;
    return now / start;
}

void Pinch::moveFirstTo(Vec2 location) { turnTo(location, second_); }

void Pinch::moveSecondTo(Vec2 location) { turnTo(first_, location); }

void Pinch::turnTo(Vec2 first, Vec2 second) {
    const Vec2 before = second_ - first_;
    const Vec2 after = second - first;
    first_ = first;
    second_ = second;
    if (before.length() < kMinSpan || after.length() < kMinSpan) return;
    // The signed angle from `before` to `after`, counter-clockwise positive in y-up units.
    const float counterClockwise =
        std::atan2(before.x * after.y - before.y * after.x, before.dot(after)) * kDegreesPerRadian;
    turned_ -= counterClockwise;
}

}  // namespace engine

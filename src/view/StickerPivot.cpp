// Gesture arithmetic of sticker transforms.
#include "view/StickerPivot.h"

#include <cmath>

#include "view/StickerBase.h"

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;
constexpr float kWheelScaleStep = 1.1f;
constexpr float kWheelTurnStep = 15;
// Closer to the centre than this, a finger's angle and distance mean nothing.
constexpr float kMinArm = 1;

float length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

// Clockwise on screen, as node rotations are.
float clockwiseDegreesBetween(engine::Vec2 from, engine::Vec2 to) {
    // atan2 grows counterclockwise, hence the minus: from (1, 0) to (0, -1) gives +90. Across the
    // 180 degree line the result may be 340 instead of -20, which is the same orientation.
    return -(std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * kDegreesPerRadian;
}

StickerTransform scaledAndTurned(const StickerTransform& start, engine::Vec2 fromArm, engine::Vec2 toArm) {
    // Also keeps the division below away from a length near zero.
    if (length(fromArm) < kMinArm || length(toArm) < kMinArm) return start;
    StickerTransform next = start;
    next.scale = start.scale * length(toArm) / length(fromArm);
    next.rotation = start.rotation + clockwiseDegreesBetween(fromArm, toArm);
    return next.normalized();
}

}  // namespace

namespace StickerPivot {

// Uses the node's current position, scale and rotation, so the result changes with every
// setTransform().
engine::Vec2 touchCentre(const StickerBase& sticker) {
    const engine::Rect local = sticker.getLocalTouchRect();
    return sticker.getNodeToParentTransform().apply({local.midX(), local.midY()});
}

// The centre must be measured before and after the change. With an upright sticker whose centre
// lies 100 above its position, going from scale 1 to 2 lifts the centre by 100, and the position
// is lowered by 100 to make up for it.
void setTransformAboutCentre(StickerBase& sticker, const StickerTransform& value) {
    const engine::Vec2 before = touchCentre(sticker);
    sticker.setTransform(value);
    sticker.setPosition(sticker.getPosition() + (before - touchCentre(sticker)));
}

// All three points must be in the same coordinates.
StickerTransform dragged(const StickerTransform& start, engine::Vec2 centre, engine::Vec2 from,
                         engine::Vec2 to) {
    return scaledAndTurned(start, from - centre, to - centre);
}

StickerTransform wheeled(const StickerTransform& start, float notches, bool turn) {
    StickerTransform next = start;
    if (turn) {
        next.rotation = start.rotation + kWheelTurnStep * notches;
    } else {
        // A power, so notches in opposite directions cancel out: two up give 1.21, two down about
        // 0.83.
        next.scale = start.scale * std::pow(kWheelScaleStep, notches);
    }
    return next.normalized();
}

}  // namespace StickerPivot

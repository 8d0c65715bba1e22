// A turn of the mouse wheel (or a trackpad's scroll) at a point, with the modifiers held.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/platform/KeyEvent.h"

namespace engine {

struct WheelEvent {
    // Where the pointer is, in design units.
    Vec2 point;
    // Notches, fractions from precise devices: y > 0 away from the user (up), x > 0 to the right.
    Vec2 amount;
    // KeyModifier bits held while the wheel turned.
    unsigned modifiers = kModifierNone;
};

}  // namespace engine

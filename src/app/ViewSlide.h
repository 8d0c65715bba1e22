// The motion of the switch between the view and the editor: 0.33 s slides with touches blocked meanwhile.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace ViewSlide {

inline constexpr float kSeconds = 0.33f;

// A linear move of `node` to `destination`, lasting kSeconds.
void moveTo(engine::Node& node, engine::Vec2 destination);
// A touch block layer added to `node` (z 0) that removes itself after kSeconds.
void blockTouches(engine::Node& node);

}  // namespace ViewSlide

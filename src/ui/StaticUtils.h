// Shared helpers of the screens: touch blocks that stay with their parent or go after a while.
#pragma once

namespace engine {
class Node;
}

class TouchBlockLayer;

class StaticUtils {
public:
    StaticUtils() = delete;

    // A touch block added to `parent` at `zOrder`; it lives as long as the
    // parent. Nodes added to the parent after it (or at a higher z) still get
    // touches. The parent keeps it; the pointer does not own.
    static TouchBlockLayer* addTouchBlock(engine::Node* parent, int zOrder);
    // A touch block added to `node` at z 0 that removes itself after `seconds`.
    static void layerTocuhBlock(engine::Node* node, float seconds);
};

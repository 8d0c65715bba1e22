// Shared helpers of the screens: touch blocks that stay with their parent or go after a while, key blocks.
#pragma once

#include <functional>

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
    // The keyboard's side of a modal popup: a key listener added to `parent` that takes every key
    // while the parent shows, so nothing below reacts, and runs `onBack` (when set) for Escape and
    // the back key. It lives as long as the parent.
    static void addKeyBlock(engine::Node* parent, std::function<void()> onBack);
};

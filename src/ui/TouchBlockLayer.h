// An invisible full-screen layer that takes every touch, so that nothing drawn below it reacts.
#pragma once

#include "engine/scene/Layer.h"

// Its listener has scene-graph priority and swallows: it claims every touch
// wherever it lands. Nodes added after it to the same parent (or at a higher
// z) are asked first and still get touches; this is how a popup's buttons
// stay usable above its own block.
class TouchBlockLayer : public engine::Layer {
public:
    static engine::RefPtr<TouchBlockLayer> create();

    TouchBlockLayer();
};

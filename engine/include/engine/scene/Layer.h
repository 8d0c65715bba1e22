// A full-screen node (the visible size) for screens and overlays; it takes touches through its listeners.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    Layer();
};

}  // namespace engine

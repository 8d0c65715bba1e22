// The root of what is shown: a node of the full visible size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();
};

}  // namespace engine

// The lifecycle that every manager of the game scene follows.
#pragma once

#include "engine/math/Size.h"

namespace engine {
class Node;
}

// A plain object, not a node. The target is the node to which the manager
// attaches the nodes it creates; it is not owned. The hooks from gameReady()
// to update() do nothing unless a manager overrides them.
class BaseManager {
public:
    // Reads the visible size from the engine.
    BaseManager();
    virtual ~BaseManager() = default;
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;

    virtual void initManager() = 0;
    virtual void endManager() = 0;
    virtual void gameReady() {}
    virtual void gameStart() {}
    virtual void gameOver() {}
    virtual void gameContinue() {}
    virtual void update(float /*dt*/) {}
    virtual void setTarget(engine::Node* node) { target = node; }
    virtual engine::Node* getTarget() { return target; }

protected:
    engine::Node* target = nullptr;
    float visibleWidth = 0;
    float visibleHeight = 0;
};

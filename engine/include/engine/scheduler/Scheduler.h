// Drives a running tree frame by frame: main-thread tasks, per-frame updates, keyed callbacks and actions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/MainThreadQueue.h"

namespace engine {

class Node;

// Times are virtual: each tick advances by the dt it is given. Something that
// lasts d seconds ends on the first tick at which the sum of dt since it
// started reaches d (sums within a microsecond of d count as reaching it).
//
// A tick, in order: runs the main-thread tasks posted before it; calls
// update(dt) of every node that scheduled it; advances the keyed callbacks of
// every node; advances the actions of every node. Nodes take part while they
// run in a tree started on this scheduler and are not paused. Whatever a
// callback changes (removing its own node, scheduling or cancelling
// callbacks, replacing the scene) is safe: a node stays alive until the tick
// ends, and callbacks, actions and nodes added during a tick wait for the next.
//
// The scheduler must outlive the trees that run on it.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void tick(float dt);

    // Other threads post here; the tasks run at the start of the next tick.
    MainThreadQueue& mainThreadQueue() { return mainThreadQueue_; }

    // Number of ticks run so far.
    uint64_t tickCount() const { return tickCount_; }

    // Serial number of the tick in progress (or of the last one), shared by
    // every scheduler, that stamps what is added so it waits for the next tick.
    static uint64_t currentTickSerial();

private:
    friend class Node;

    void addTarget(Node* node);
    void removeTarget(Node* node);
    void compactTargets();

    MainThreadQueue mainThreadQueue_;
    std::vector<Node*> targets_;
    bool ticking_ = false;
    uint64_t tickCount_ = 0;
};

}  // namespace engine

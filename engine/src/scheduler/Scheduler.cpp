// The frame tick: main-thread tasks, then updates, keyed callbacks and actions of the registered nodes.
#include "engine/scheduler/Scheduler.h"

#include <cassert>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

uint64_t& tickSerial() {
    static uint64_t serial = 0;
    return serial;
}

}  // namespace

uint64_t Scheduler::currentTickSerial() { return tickSerial(); }

Scheduler::~Scheduler() {
    for (Node* node : targets_) {
        if (node) node->registeredScheduler_ = nullptr;
    }
}

void Scheduler::tick(float dt) {
    assert(!ticking_ && "Scheduler::tick() called from inside a tick");
    if (ticking_) return;
    ticking_ = true;
    ++tickCount_;
    const uint64_t serial = ++tickSerial();

    mainThreadQueue_.drain();

    // Held until the tick ends, so a node removed by a callback (its own or
    // another's) stays valid while the tick still walks over it.
    std::vector<RefPtr<Node>> snapshot;
    snapshot.reserve(targets_.size());
    for (Node* node : targets_) {
        if (node) snapshot.emplace_back(node);
    }
    const auto active = [this](const Node* node) {
        return node->registeredScheduler_ == this && node->running_ && !node->paused_;
    };

    for (const RefPtr<Node>& node : snapshot) {
        if (active(node.get()) && node->updateScheduled_ && node->updateScheduledAtTick_ != serial)
            node->update(dt);
    }
    for (const RefPtr<Node>& node : snapshot) {
        if (active(node.get()) && !node->timers_.empty()) {
            node->timers_.advance(dt, serial, [&] { return active(node.get()); });
        }
    }
    for (const RefPtr<Node>& node : snapshot) {
        if (active(node.get()) && !node->actions_.empty()) {
            node->actions_.advance(dt, serial, [&] { return active(node.get()); });
        }
    }

    compactTargets();
    ticking_ = false;
    snapshot.clear();
}

void Scheduler::addTarget(Node* node) {
    node->registeredScheduler_ = this;
    node->schedulerSlot_ = targets_.size();
    targets_.push_back(node);
}

// Leaves a hole rather than shifting: the tick may be walking the list.
void Scheduler::removeTarget(Node* node) {
    if (node->registeredScheduler_ != this) return;
    targets_[node->schedulerSlot_] = nullptr;
    node->registeredScheduler_ = nullptr;
}

// Closes the holes and lets go of nodes that have nothing scheduled any more.
void Scheduler::compactTargets() {
    size_t kept = 0;
    for (Node* node : targets_) {
        if (!node) continue;
        if (!node->hasScheduledWork()) {
            node->registeredScheduler_ = nullptr;
            continue;
        }
        node->schedulerSlot_ = kept;
        targets_[kept++] = node;
    }
    targets_.resize(kept);
}

}  // namespace engine

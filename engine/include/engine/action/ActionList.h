// The actions running on one node, advanced by the scheduler's ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    // Stops what still runs, so no action keeps pointing at a dead node.
    ~ActionList() { stopAll(); }

    // Starts `action` on `target`; its first step comes with the first tick after `tickSerial`.
    void add(RefPtr<Action> action, Node* target, uint64_t tickSerial);
    void stop(Action* action);
    // Stops the first action with that tag.
    void stopByTag(int tag);
    void stopAll();
    Action* getByTag(int tag) const;
    // Actions started and not yet finished or stopped.
    size_t runningCount() const;
    bool empty() const { return entries_.empty(); }

    // Advances the actions that were there before tick `tickSerial`, in the
    // order they were run, and drops those that finish. Stops early once
    // `ownerActive` says no.
    void advance(double dt, uint64_t tickSerial, const std::function<bool()>& ownerActive);

private:
    struct Entry {
        RefPtr<Action> action;
        uint64_t addedAtTick = 0;
    };

    void erase(const Action* action);

    std::vector<Entry> entries_;
};

}  // namespace engine

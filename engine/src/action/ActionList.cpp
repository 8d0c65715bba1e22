// The actions running on one node.
#include "engine/action/ActionList.h"

#include <algorithm>
#include <utility>

namespace engine {

// Holds one node's actions, each with the serial of the tick that added it, and steps them once
// per tick. Steps may add, stop or erase actions on this same list, so the methods take entries
// out before calling stop(), and advance() walks a copy and looks each action up again.
void ActionList::add(RefPtr<Action> action, Node* target, uint64_t tickSerial) {
    action->start(target);
    entries_.push_back({std::move(action), tickSerial});
}

void ActionList::erase(const Action* action) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [action](const Entry& entry) { return entry.action.get() == action; });
    if (found != entries_.end()) entries_.erase(found);
}

void ActionList::stop(Action* action) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [action](const Entry& entry) { return entry.action.get() == action; });
    if (!action || found == entries_.end()) return;
    // The local reference keeps the action alive once its entry is gone, and onStop() finds a list
    // that no longer holds it.
    RefPtr<Action> stopped = std::move(found->action);
    entries_.erase(found);
    stopped->stop();
}

void ActionList::stopByTag(int tag) { stop(getByTag(tag)); }

void ActionList::stopAll() {
    std::vector<Entry> stopped;
    stopped.swap(entries_);
    for (Entry& entry : stopped) entry.action->stop();
}

Action* ActionList::getByTag(int tag) const {
    for (const Entry& entry : entries_) {
        // A finished action can stay listed until advance() drops it, so it must not be found
        // here.
        if (entry.action->getTag() == tag && !entry.action->isDone()) return entry.action.get();
    }
    return nullptr;
}

size_t ActionList::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& entry) { return !entry.action->isDone(); }));
}

void ActionList::advance(double dt, uint64_t tickSerial, const std::function<bool()>& ownerActive) {
    // The snapshot keeps every action alive while the steps change the list.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& held : snapshot) {
        Action* action = held.action.get();
        // Skip what was stopped meanwhile, and what was (re)started during this tick.
        const auto live = std::find_if(entries_.begin(), entries_.end(),
                                       [action](const Entry& entry) { return entry.action.get() == action; });
        if (live == entries_.end()) continue;
        if (action->isDone()) {
            entries_.erase(live);
            continue;
        }
        if (live->addedAtTick == tickSerial) continue;
        // Asked before each step, because the previous one may have paused or removed the node.
        if (!ownerActive()) return;
        action->advance(dt);
        // Searched again by pointer: the step may have changed the list, which leaves the iterator
        // `live` invalid.
        if (action->isDone()) erase(action);
    }
}

}  // namespace engine

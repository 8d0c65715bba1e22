// Actions side by side.
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

RefPtr<Spawn> Spawn::createWithActions(std::vector<RefPtr<Action>> actions) {
    std::vector<RefPtr<Action>> present;
    double duration = 0;
    for (RefPtr<Action>& action : actions) {
        if (!action) continue;
        duration = std::max(duration, action->getDuration());
        present.push_back(std::move(action));
    }
    return makeRef<Spawn>(std::move(present), duration);
}

void Spawn::onStart() {
    for (const RefPtr<Action>& action : actions_) action->start(target_);
}

void Spawn::onStop() {
    for (const RefPtr<Action>& action : actions_) action->stop();
}

double Spawn::advance(double dt) {
    // What is left once the last one ends: the smallest left-over among those that end now.
    double leftOver = dt;
    bool allDone = true;
    for (const RefPtr<Action>& action : actions_) {
        if (action->isDone()) continue;
        if (!targetActive()) return 0;
        const double left = action->advance(dt);
        if (isDone()) return 0;  // stopped from inside the step
        if (action->isDone()) {
            leftOver = std::min(leftOver, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0;
    finish();
    return leftOver;
}

}  // namespace engine

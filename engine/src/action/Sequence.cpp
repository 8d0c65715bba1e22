// Actions one after the other, time carried over from each to the next.
#include "engine/action/Sequence.h"

namespace engine {

RefPtr<Sequence> Sequence::createWithActions(std::vector<RefPtr<Action>> actions) {
    std::vector<RefPtr<Action>> present;
    double duration = 0;
    for (RefPtr<Action>& action : actions) {
        if (!action) continue;
        duration += action->getDuration();
        present.push_back(std::move(action));
    }
    return makeRef<Sequence>(std::move(present), duration);
}

void Sequence::onStart() {
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::onStop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
}

double Sequence::advance(double dt) {
    double remaining = dt;
    while (current_ < actions_.size()) {
        Action* action = actions_[current_].get();
        if (!currentStarted_) {
            action->start(target_);
            currentStarted_ = true;
        }
        remaining = action->advance(remaining);
        if (isDone()) return 0;  // stopped from inside the step
        if (!action->isDone()) return 0;
        ++current_;
        currentStarted_ = false;
        // The step removed or paused the node: the rest waits until it runs again.
        if (current_ < actions_.size() && !targetActive()) return 0;
    }
    finish();
    return remaining;
}

}  // namespace engine

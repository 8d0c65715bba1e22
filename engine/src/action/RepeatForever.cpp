// An action restarted each time it ends.
#include "engine/action/RepeatForever.h"

#include <limits>

#include "engine/scheduler/VirtualTime.h"

namespace engine {

RefPtr<RepeatForever> RepeatForever::create(RefPtr<Action> action) {
    if (!action) return nullptr;
    return makeRef<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(RefPtr<Action> action)
    : Action(std::numeric_limits<double>::infinity()), inner_(std::move(action)) {}

void RepeatForever::onStart() { inner_->start(target_); }

void RepeatForever::onStop() { inner_->stop(); }

double RepeatForever::advance(double dt) {
    double remaining = dt;
    for (;;) {
        const double before = remaining;
        remaining = inner_->advance(remaining);
        if (isDone() || !inner_->isDone()) return 0;
        inner_->start(target_);
        // A round that took (next to) no time runs once per tick, not endlessly.
        if (before - remaining < kTimeEpsilon || remaining <= 0 || !targetActive()) return 0;
    }
}

}  // namespace engine

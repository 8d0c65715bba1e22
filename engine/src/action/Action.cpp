// Starting, stopping and advancing actions over virtual time.
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scheduler/VirtualTime.h"

namespace engine {

// Drives an action's run on one node. start() sets the target and zeroes the clock before
// onStart(), which may read both; finish() clears the target, so a done action holds no node. A
// timed action returns the time past its end for the next one.
void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    elapsed_ = 0;
    onStart();
}

void Action::stop() {
    if (done_) return;
    onStop();
    finish();
}

void Action::finish() {
    done_ = true;
    target_ = nullptr;
}

bool Action::targetActive() const { return target_ && target_->isRunning() && !target_->isPaused(); }

double ActionInterval::advance(double dt) {
    elapsed_ += dt;
    const double duration = getDuration();
    // Also keeps a zero duration away from the division.
    if (elapsed_ + kTimeEpsilon < duration) {
        update(elapsed_ / duration);
        return 0;
    }
    const double leftOver = std::max(0.0, elapsed_ - duration);
    update(1.0);
    finish();
    return leftOver;
}

double ActionInstant::advance(double dt) {
    perform();
    finish();
    return dt;
}

}  // namespace engine

// Which finger is the touch, which makes a pinch with it, and which are only resting on the screen.
#include "engine/input/FingerTracker.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

// The first finger down becomes the touch, the next is offered once as its pinch partner, and
// others are ignored until they lift. If finger 2 is refused, it stays ignored even after finger 1
// lifts, and a newly pressed finger 3 becomes the next touch.
void FingerTracker::fingerDown(int64_t finger, Vec2 point) {
    if (first_ == finger || second_ == finger) return;  // the platform repeated a press
    if (!first_ && !pinch_) {
        first_ = finger;
        firstLocation_ = point;
        pinchOffered_ = false;
        touches_.touchBegan(touchId_, point);
        return;
    }
    if (first_ && !pinch_ && !pinchOffered_) {
        // One offer for each touch: after a refusal, later fingers go straight to the ignored
        // ones.
        pinchOffered_ = true;
        const Pinch pinch(firstLocation_, point);
        if (touches_.pinchBegan(touchId_, pinch)) {
            second_ = finger;
            pinch_ = pinch;
            return;
        }
    }
    ignored_.insert(finger);
}

void FingerTracker::fingerMoved(int64_t finger, Vec2 point) {
    if (pinch_ && (finger == first_ || finger == second_)) {
        if (finger == first_) {
            pinch_->moveFirstTo(point);
        } else {
            pinch_->moveSecondTo(point);
        }
        touches_.pinchMoved(*pinch_);
        return;
    }
    // An empty first_ equals no finger, so moves of ignored fingers, or of fingers still down
    // after a cancel, stop here.
    if (finger != first_) return;
    // Kept current because a later pinch starts from this point and a cancel reports it.
    firstLocation_ = point;
    touches_.touchMoved(touchId_, point);
}

void FingerTracker::fingerUp(int64_t finger, Vec2 point) {
    if (ignored_.erase(finger) > 0) return;
    if (pinch_ && (finger == first_ || finger == second_)) {
        if (finger == first_) {
            pinch_->moveFirstTo(point);
        } else {
            pinch_->moveSecondTo(point);
        }
        const Pinch ended = *pinch_;
        // The finger left down ends nothing more.
        ignored_.insert(finger == first_ ? *second_ : *first_);
        pinch_.reset();
        first_.reset();
        second_.reset();
        touches_.pinchEnded(ended);
        return;
    }
    if (finger != first_) return;
    first_.reset();
    touches_.touchEnded(touchId_, point);
}

void FingerTracker::cancelFingers() {
    ignored_.clear();
    // Read before the resets below. During a pinch first_ is set too, but the dispatcher has
    // already cancelled its touch.
    const bool wasTouch = first_ && !pinch_;
    first_.reset();
    second_.reset();
    if (pinch_) {
        const Pinch cancelled = *pinch_;
        pinch_.reset();
        touches_.pinchCancelled(cancelled);
    }
    if (wasTouch) touches_.touchCancelled(touchId_, firstLocation_);
}

}  // namespace engine

// A touch screen's fingers turned into the dispatcher's one touch and, with a second finger, a pinch.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/input/Pinch.h"
#include "engine/math/Vec2.h"

namespace engine {

class TouchDispatcher;

// The first finger down is touch `touchId` of the dispatcher, as the mouse
// would be. A second finger while it is down is offered to that touch's
// claimers as a pinch (TouchDispatcher::pinchBegan); taken, the two fingers'
// moves are the pinch's until either lifts, and the one left is then ignored
// until it lifts too. A second finger no claimer takes, and any further
// finger, is ignored until it lifts: a touch is offered one pinch. Finger ids
// are the platform's.
class FingerTracker {
public:
    FingerTracker(TouchDispatcher& touches, int touchId) : touches_(touches), touchId_(touchId) {}

    void fingerDown(int64_t finger, Vec2 point);
    void fingerMoved(int64_t finger, Vec2 point);
    void fingerUp(int64_t finger, Vec2 point);
    // Every finger was taken away (the window went to the background): the touch or the pinch is cancelled.
    void cancelFingers();

private:
    TouchDispatcher& touches_;
    int touchId_;
    // The finger that is the touch, and the second finger of a pinch.
    std::optional<int64_t> first_;
    std::optional<int64_t> second_;
    Vec2 firstLocation_;
    std::optional<Pinch> pinch_;
    // The touch's claimers were asked about a pinch: they are asked once a touch.
    bool pinchOffered_ = false;
    // Fingers down that make no touch.
    std::set<int64_t> ignored_;
};

}  // namespace engine

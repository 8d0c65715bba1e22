// Relative rotation over time.
#include "engine/action/RotateBy.h"

#include "engine/math/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

// Turns a node by an angle relative to its rotation at the start, computing each step from that
// start, not from the previous step.
RefPtr<RotateBy> RotateBy::create(float durationSeconds, float deltaDegrees) {
    return makeRef<RotateBy>(durationSeconds, deltaDegrees);
}

void RotateBy::onStart() { start_ = target_->getRotation(); }

void RotateBy::update(double progress) { target_->setRotation(lerp(start_, start_ + delta_, progress)); }

}  // namespace engine

// Straight-line moves.
#include "engine/action/Move.h"

#include "engine/math/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

// Moves a node along a line from the position it has at the start. Each step sets an absolute
// position, so rounding does not build up, and a position set by other code meanwhile is
// overwritten at the next step.
RefPtr<MoveTo> MoveTo::create(float durationSeconds, Vec2 destination) {
    return makeRef<MoveTo>(durationSeconds, destination);
}

void MoveTo::onStart() { start_ = target_->getPosition(); }

void MoveTo::update(double progress) { target_->setPosition(lerp(start_, destination_, progress)); }

RefPtr<MoveBy> MoveBy::create(float durationSeconds, Vec2 offset) {
    return makeRef<MoveBy>(durationSeconds, offset);
}

void MoveBy::onStart() { start_ = target_->getPosition(); }

void MoveBy::update(double progress) { target_->setPosition(lerp(start_, start_ + offset_, progress)); }

}  // namespace engine

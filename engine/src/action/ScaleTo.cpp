// Scale changes over time.
#include "engine/action/ScaleTo.h"

#include "engine/math/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

// Scales a node from the factors it has when the action starts to fixed end factors, each axis on
// its own. The single-factor create() uses the same end for both axes.
RefPtr<ScaleTo> ScaleTo::create(float durationSeconds, float scale) {
    return makeRef<ScaleTo>(durationSeconds, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float durationSeconds, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(durationSeconds, scaleX, scaleY);
}

void ScaleTo::onStart() {
    startX_ = target_->getScaleX();
    startY_ = target_->getScaleY();
}

void ScaleTo::update(double progress) {
    target_->setScale(lerp(startX_, endX_, progress), lerp(startY_, endY_, progress));
}

}  // namespace engine

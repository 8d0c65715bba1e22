// Opacity changes over time.
#include "engine/action/Fade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

// Fades a node from the opacity it has when the action starts to a fixed end value, setting a
// rounded value at each step.
RefPtr<FadeTo> FadeTo::create(float durationSeconds, uint8_t opacity) {
    return makeRef<FadeTo>(durationSeconds, opacity);
}

void FadeTo::onStart() { start_ = target_->getOpacity(); }

void FadeTo::update(double progress) {
    // Easing may overshoot; the opacity stays within 0..255.
    const double value = std::round(start_ + (static_cast<double>(end_) - start_) * progress);
    // Clamped before the cast: from 200 to 0, progress 1.1 gives -20, which becomes 0.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)));
}

RefPtr<FadeIn> FadeIn::create(float durationSeconds) { return makeRef<FadeIn>(durationSeconds); }

RefPtr<FadeOut> FadeOut::create(float durationSeconds) { return makeRef<FadeOut>(durationSeconds); }

}  // namespace engine

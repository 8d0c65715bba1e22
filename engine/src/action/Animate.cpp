// Frame animation over an abstract "show frame" hook.
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scheduler/VirtualTime.h"

namespace engine {

// Plays equally long frames by turning progress into a frame index and calling the hook only when
// that index changes. The negated delay test also refuses NaN.
RefPtr<Animate> Animate::create(int frameCount, float delayPerFrame, ShowFrame showFrame) {
    if (frameCount < 1 || !(delayPerFrame > 0) || !showFrame) return nullptr;
    return makeRef<Animate>(frameCount, delayPerFrame, std::move(showFrame));
}

Animate::Animate(int frameCount, float delayPerFrame, ShowFrame showFrame)
    : ActionInterval(static_cast<double>(delayPerFrame) * frameCount),
      frameCount_(frameCount),
      delay_(delayPerFrame),
      showFrame_(std::move(showFrame)) {}

void Animate::update(double progress) {
    // With 4 frames, progress 0.5 gives frame 2; progress 1 gives 4, clamped to 3. The epsilon
    // absorbs a product rounded just below a whole number.
    const double position = std::floor(progress * frameCount_ + kTimeEpsilon);
    const int frame = static_cast<int>(std::clamp(position, 0.0, static_cast<double>(frameCount_ - 1)));
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    showFrame_(target_, frame);
}

}  // namespace engine

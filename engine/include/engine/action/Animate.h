// Frame animation: shows frames 0..n-1 one after the other, a fixed time each.
#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

// The action knows nothing of pictures: `showFrame(target, index)` puts frame
// `index` on the node (a sprite sets its frame). Frame i shows from i x delay
// seconds on; the action ends after n x delay seconds, the last frame still shown.
class Animate : public ActionInterval {
    friend struct RefFactory;

public:
    using ShowFrame = std::function<void(Node* target, int frameIndex)>;

    // Null when frameCount < 1, delayPerFrame <= 0 or showFrame is empty.
    static RefPtr<Animate> create(int frameCount, float delayPerFrame, ShowFrame showFrame);

    int getFrameCount() const { return frameCount_; }
    float getDelayPerFrame() const { return delay_; }
    void update(double progress) override;

protected:
    Animate(int frameCount, float delayPerFrame, ShowFrame showFrame);
    void onStart() override { shownFrame_ = -1; }

private:
    int frameCount_;
    float delay_;
    ShowFrame showFrame_;
    int shownFrame_ = -1;
};

}  // namespace engine

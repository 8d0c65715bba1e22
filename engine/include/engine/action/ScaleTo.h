// Changes a node's scale to given values over time.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
    friend struct RefFactory;

public:
    static RefPtr<ScaleTo> create(float durationSeconds, float scale);
    static RefPtr<ScaleTo> create(float durationSeconds, float scaleX, float scaleY);
    // Progress can fall outside 0..1 when an easing action wraps this one.
    void update(double progress) override;

protected:
    // ActionInterval turns a negative duration into 0; the end scales are stored unclamped.
    ScaleTo(float durationSeconds, float scaleX, float scaleY)
        : ActionInterval(durationSeconds), endX_(scaleX), endY_(scaleY) {}
    // Runs on every start(), repeats included, with target_ already bound.
    void onStart() override;

private:
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

}  // namespace engine

// Opacity changes over time: to a value, fully in (255), fully out (0).
#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace engine {

// From the node's opacity when the action starts to `opacity`.
class FadeTo : public ActionInterval {
    friend struct RefFactory;

public:
    static RefPtr<FadeTo> create(float durationSeconds, uint8_t opacity);
    void update(double progress) override;

protected:
    FadeTo(float durationSeconds, uint8_t opacity) : ActionInterval(durationSeconds), end_(opacity) {}
    void onStart() override;

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
    friend struct RefFactory;

public:
    static RefPtr<FadeIn> create(float durationSeconds);

protected:
    explicit FadeIn(float durationSeconds) : FadeTo(durationSeconds, 255) {}
};

class FadeOut : public FadeTo {
    friend struct RefFactory;

public:
    static RefPtr<FadeOut> create(float durationSeconds);

protected:
    explicit FadeOut(float durationSeconds) : FadeTo(durationSeconds, 0) {}
};

}  // namespace engine

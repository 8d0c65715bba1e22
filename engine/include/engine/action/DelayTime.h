// Waits: does nothing for its duration (a pause inside a sequence).
#pragma once

#include "engine/action/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
    friend struct RefFactory;

public:
    static RefPtr<DelayTime> create(float durationSeconds);
    void update(double) override {}

protected:
    explicit DelayTime(float durationSeconds) : ActionInterval(durationSeconds) {}
};

}  // namespace engine

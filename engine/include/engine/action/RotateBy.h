// Turns a node by a number of degrees (clockwise for positive) over time.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class RotateBy : public ActionInterval {
    friend struct RefFactory;

public:
    static RefPtr<RotateBy> create(float durationSeconds, float deltaDegrees);
    void update(double progress) override;

protected:
    RotateBy(float durationSeconds, float deltaDegrees)
        : ActionInterval(durationSeconds), delta_(deltaDegrees) {}
    void onStart() override;

private:
    float delta_;
    float start_ = 0;
};

}  // namespace engine

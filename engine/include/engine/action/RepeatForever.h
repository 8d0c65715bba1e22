// Restarts an action each time it ends, until stopped.
#pragma once

#include "engine/action/Action.h"

namespace engine {

// An inner action that takes no time runs once per tick, never more.
class RepeatForever : public Action {
    friend struct RefFactory;

public:
    // Null when `action` is null.
    static RefPtr<RepeatForever> create(RefPtr<Action> action);
    double advance(double dt) override;

protected:
    explicit RepeatForever(RefPtr<Action> action);
    void onStart() override;
    void onStop() override;

private:
    RefPtr<Action> inner_;
};

}  // namespace engine

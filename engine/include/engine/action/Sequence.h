// Runs actions one after the other; the time one leaves over goes to the next.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Sequence : public Action {
    friend struct RefFactory;

public:
    // Null actions are skipped. Sequence::create(MoveTo::create(...), CallFunc::create(...)).
    static RefPtr<Sequence> createWithActions(std::vector<RefPtr<Action>> actions);
    template <typename... Actions>
    static RefPtr<Sequence> create(Actions&&... actions) {
        return createWithActions({RefPtr<Action>(std::forward<Actions>(actions))...});
    }

    double advance(double dt) override;

protected:
    explicit Sequence(std::vector<RefPtr<Action>> actions, double duration)
        : Action(duration), actions_(std::move(actions)) {}
    void onStart() override;
    void onStop() override;

private:
    std::vector<RefPtr<Action>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine

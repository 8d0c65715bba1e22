// Runs actions together; it ends when the longest of them ends.
#pragma once

#include <utility>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Spawn : public Action {
    friend struct RefFactory;

public:
    // Null actions are skipped; the same action object must not appear twice.
    static RefPtr<Spawn> createWithActions(std::vector<RefPtr<Action>> actions);
    template <typename... Actions>
    static RefPtr<Spawn> create(Actions&&... actions) {
        return createWithActions({RefPtr<Action>(std::forward<Actions>(actions))...});
    }

    double advance(double dt) override;

protected:
    explicit Spawn(std::vector<RefPtr<Action>> actions, double duration)
        : Action(duration), actions_(std::move(actions)) {}
    void onStart() override;
    void onStop() override;

private:
    std::vector<RefPtr<Action>> actions_;
};

}  // namespace engine

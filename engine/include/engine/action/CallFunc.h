// Calls a function when reached (typically at the end of a sequence).
#pragma once

#include <functional>
#include <utility>

#include "engine/action/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
    friend struct RefFactory;

public:
    // An empty function is allowed and does nothing.
    static RefPtr<CallFunc> create(std::function<void()> function);

protected:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void perform() override;

private:
    std::function<void()> function_;
};

}  // namespace engine

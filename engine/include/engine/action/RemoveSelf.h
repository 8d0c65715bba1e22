// Removes the node it runs on from its parent (which releases it).
#pragma once

#include "engine/action/Action.h"

namespace engine {

class RemoveSelf : public ActionInstant {
    friend struct RefFactory;

public:
    static RefPtr<RemoveSelf> create();

protected:
    RemoveSelf() = default;
    void perform() override;
};

}  // namespace engine

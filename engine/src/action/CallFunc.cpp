// A function call as an action.
#include "engine/action/CallFunc.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return makeRef<CallFunc>(std::move(function));
}

void CallFunc::perform() {
    if (function_) function_();
}

}  // namespace engine

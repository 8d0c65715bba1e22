// The list of keyboard delegates and the notifications sent to it.
#include "engine/ui/KeyboardDelegate.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<KeyboardDelegate*>& delegates() {
    // Never destroyed: delegates that are statics themselves may unregister after it at exit.
    static auto* list = new std::vector<KeyboardDelegate*>();
    return *list;
}

bool isRegistered(const KeyboardDelegate* delegate) {
    const auto& list = delegates();
    return std::find(list.begin(), list.end(), delegate) != list.end();
}

// Calls each delegate registered when the notification starts and still registered when its turn comes.
template <typename Call>
void notifyAll(Call call) {
    const std::vector<KeyboardDelegate*> snapshot = delegates();
    for (KeyboardDelegate* delegate : snapshot) {
        if (isRegistered(delegate)) call(*delegate);
    }
}

}  // namespace

KeyboardDelegate::~KeyboardDelegate() { unregisterKeyboardDelegate(); }

void KeyboardDelegate::keyboardWillShow(const KeyboardInfo&) {}
void KeyboardDelegate::keyboardWillHide(const KeyboardInfo&) {}

void KeyboardDelegate::registerKeyboardDelegate() {
    if (!isRegistered(this)) delegates().push_back(this);
}

void KeyboardDelegate::unregisterKeyboardDelegate() {
    auto& list = delegates();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool KeyboardDelegate::isKeyboardDelegateRegistered() const { return isRegistered(this); }

void KeyboardDelegate::notifyWillShow(const KeyboardInfo& info) {
    notifyAll([&info](KeyboardDelegate& d) { d.keyboardWillShow(info); });
}

void KeyboardDelegate::notifyWillHide(const KeyboardInfo& info) {
    notifyAll([&info](KeyboardDelegate& d) { d.keyboardWillHide(info); });
}

}  // namespace engine

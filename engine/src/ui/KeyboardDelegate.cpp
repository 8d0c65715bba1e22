// The list of keyboard delegates and the notifications sent to it.
#include "engine/ui/KeyboardDelegate.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Keyboard.h"

namespace engine {
namespace {

// Registers delegates with the installed keyboard and passes its show and hide notices on to them.
// The list belongs to the keyboard, so each operation first looks up the current one and, without
// one, does nothing or reports false. The list holds raw pointers, which is why a delegate
// unregisters when destroyed.
bool isRegistered(const KeyboardDelegate* delegate) {
    Keyboard* keyboard = Keyboard::current();
    if (!keyboard) return false;
    const auto& list = keyboard->delegates();
    return std::find(list.begin(), list.end(), delegate) != list.end();
}

// Calls each delegate registered when the notification starts and still registered when its turn comes.
template <typename Call>
void notifyAll(Call call) {
    Keyboard* keyboard = Keyboard::current();
    if (!keyboard) return;
    // A callback may register or unregister delegates, which would upset a loop over the live
    // list.
    const std::vector<KeyboardDelegate*> snapshot = keyboard->delegates();
    for (KeyboardDelegate* delegate : snapshot) {
        // The pointer is compared before it is followed, so a delegate destroyed by an earlier
        // callback, and thereby unregistered, is skipped.
        if (isRegistered(delegate)) call(*delegate);
    }
}

}  // namespace

KeyboardDelegate::~KeyboardDelegate() { unregisterKeyboardDelegate(); }

void KeyboardDelegate::keyboardWillShow(const KeyboardInfo&) {}
void KeyboardDelegate::keyboardWillHide(const KeyboardInfo&) {}

void KeyboardDelegate::registerKeyboardDelegate() {
    Keyboard* keyboard = Keyboard::current();
    if (keyboard && !isRegistered(this)) keyboard->delegates().push_back(this);
}

void KeyboardDelegate::unregisterKeyboardDelegate() {
    Keyboard* keyboard = Keyboard::current();
    if (!keyboard) return;
    auto& list = keyboard->delegates();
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

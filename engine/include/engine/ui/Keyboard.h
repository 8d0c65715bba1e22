// The keyboard of a run: the text field holding it and the delegates told when it opens and closes.
#pragma once

#include <vector>

namespace engine {

class KeyboardDelegate;
class TextField;

// Owned by the director, which installs it when it is made and empties it when a run
// ends (Director::shutdown), so a second run in one process starts with no field and
// no delegate of the first. Text fields and delegates reach it through current().
class Keyboard {
public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // The installed keyboard; null before the director exists, when fields cannot open
    // it and registering a delegate does nothing.
    static Keyboard* current();
    static void install(Keyboard* keyboard);

    // The field the keyboard types into; null while it is closed.
    TextField* holder() const { return holder_; }
    void setHolder(TextField* field) { holder_ = field; }

    // In the order they registered.
    std::vector<KeyboardDelegate*>& delegates() { return delegates_; }

    // No holder and no delegate.
    void reset();

private:
    TextField* holder_ = nullptr;
    std::vector<KeyboardDelegate*> delegates_;
};

}  // namespace engine

// Notifications of the platform keyboard (input method) opening and closing, for whatever registers to hear
// them.
#pragma once

#include "engine/math/Rect.h"

namespace engine {

// Where the keyboard is, in design units, before and after the change. Where the
// keyboard covers nothing of the screen (a desktop input method, which draws its own
// small candidate window) the rectangles have zero height along the bottom edge.
struct KeyboardInfo {
    Rect begin;
    Rect end;
};

// Any object (a node, an overlay) can be a delegate: derive from this, override what
// it needs and register. Delegates hear every opening and closing of the keyboard,
// whichever text field caused it, in the order they registered. A delegate leaves
// the list when it is destroyed; one that unregisters (or is destroyed) during a
// notification is not called after that.
class KeyboardDelegate {
public:
    KeyboardDelegate() = default;
    KeyboardDelegate(const KeyboardDelegate&) = delete;
    KeyboardDelegate& operator=(const KeyboardDelegate&) = delete;
    virtual ~KeyboardDelegate();

    // The keyboard is about to open / to close.
    virtual void keyboardWillShow(const KeyboardInfo& info);
    virtual void keyboardWillHide(const KeyboardInfo& info);

    // Registering twice counts once.
    void registerKeyboardDelegate();
    void unregisterKeyboardDelegate();
    bool isKeyboardDelegateRegistered() const;

    // Sent by the text field that opens or closes the keyboard.
    static void notifyWillShow(const KeyboardInfo& info);
    static void notifyWillHide(const KeyboardInfo& info);
};

}  // namespace engine

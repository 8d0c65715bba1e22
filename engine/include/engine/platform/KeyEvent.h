// A key press with its modifiers, and the names of keys as scripts and people write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The platform's key code. The named keys are the ones the engine and its
// applications act on; any other key of the platform arrives with its own code.
enum class Key : int32_t {
    Unknown = 0,
    BackSpace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Y = 'y',
    Z = 'z',
    // The back key of a phone (SDL's "AC Back").
    AcBack = (1 << 30) | 270,
};

// Bits of KeyEvent::modifiers; left and right keys count alike.
enum KeyModifier : unsigned {
    kModifierNone = 0,
    kModifierShift = 1u << 0,
    kModifierCtrl = 1u << 1,
    kModifierAlt = 1u << 2,
    kModifierGui = 1u << 3,
};

struct KeyEvent {
    Key key = Key::Unknown;
    unsigned modifiers = kModifierNone;

    // Exactly these modifiers held (Shift, Ctrl, Alt and Gui compared; Caps and Num Lock ignored).
    bool is(Key k, unsigned mods = kModifierNone) const { return key == k && modifiers == mods; }
    // Escape or the phone's back key, whatever the modifiers: "leave what is open".
    bool isBack() const { return key == Key::Escape || key == Key::AcBack; }
};

// The platform's name of a key ("Z", "Delete", "AC Back"); empty for a key without one.
std::string keyName(Key key);
// A key from its name, case ignored; '_' stands for a space ("AC_Back"), and "BackSpace" for "Backspace".
std::optional<Key> keyFromName(const std::string& name);
// "Ctrl+Shift+Z": modifiers (Shift, Ctrl, Alt, Gui; case ignored) joined by '+', the key last.
// Nothing when a part is not a modifier or the last is not a key.
std::optional<KeyEvent> keyChordFromText(const std::string& text);
// The modifier bits of "Shift", "Ctrl", "Alt" or "Gui" (case ignored); nothing for other words.
std::optional<unsigned> modifierFromName(const std::string& name);

}  // namespace engine

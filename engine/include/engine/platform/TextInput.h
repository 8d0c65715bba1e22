// Keyboard hook for text entry: committed text, IME composition and a few named keys.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Rect.h"

namespace engine {

enum class TextKey { Return, Escape, BackSpace };

// "Return", "Escape", "BackSpace" and back; nothing for other names.
const char* textKeyName(TextKey key);
std::optional<TextKey> textKeyFromName(const std::string& name);

struct TextInputHandler {
    std::function<void(const std::string& utf8)> onText;  // committed text
    // The text being composed by an input method (empty when composition ends)
    // and the cursor inside it, in characters.
    std::function<void(const std::string& utf8, int cursor)> onComposition;
    std::function<void(TextKey key)> onKey;
};

// One handler at a time: the focused text field. Text and composition arrive only
// while text input is started; the named keys arrive whenever a handler is set.
class TextInput {
public:
    // `owner` identifies the handler so that a field clears only its own.
    static void setHandler(const void* owner, TextInputHandler handler);
    static void clearHandler(const void* owner);
    static bool hasHandler();

    // Opens and closes the platform keyboard / input method. `designRect` is where the
    // edited text is, so an input method can place its candidate window near it.
    static void start(const Rect& designRect = {});
    static void stop();
    static bool isActive();

    // Called by the platform's event translation.
    static void deliverText(const std::string& utf8);
    static void deliverComposition(const std::string& utf8, int cursor);
    static void deliverKey(TextKey key);
};

}  // namespace engine

// The focused text handler and SDL's text input switch.
#include "engine/platform/TextInput.h"

#include <SDL.h>

#include <cmath>

#include "WindowImpl.h"

namespace engine {
namespace {

// Keeps the process's one text handler with the owner that set it, passes text, compositions and
// keys to it, and switches SDL's text input. The handler and the switch are independent: start()
// and stop() leave the handler alone, and setting or clearing a handler does not touch SDL. A
// delivery with no matching callback is dropped.
struct Focus {
    const void* owner = nullptr;
    TextInputHandler handler;
};

Focus& focus() {
    static Focus f;
    return f;
}

}  // namespace

const char* textKeyName(TextKey key) {
    switch (key) {
        case TextKey::Return:
            return "Return";
        case TextKey::Escape:
            return "Escape";
        case TextKey::BackSpace:
            return "BackSpace";
    }
    return "";
}

// Compares against textKeyName(), so the two directions cannot disagree. Case matters, and an
// unknown or empty name gives nothing.
std::optional<TextKey> textKeyFromName(const std::string& name) {
    for (TextKey key : {TextKey::Return, TextKey::Escape, TextKey::BackSpace}) {
        if (name == textKeyName(key)) return key;
    }
    return std::nullopt;
}

void TextInput::setHandler(const void* owner, TextInputHandler handler) {
    focus().owner = owner;
    focus().handler = std::move(handler);
}

void TextInput::clearHandler(const void* owner) {
    // A former owner that clears late must not remove the handler of whoever replaced it.
    if (focus().owner != owner) return;
    focus() = {};
}

// Judged by the owner, not the callbacks: a handler set with a null owner does not count.
bool TextInput::hasHandler() { return focus().owner != nullptr; }

void TextInput::start(const Rect& designRect) {
    if (Window::Impl* window = activeWindow(); window && designRect.size.width > 0) {
        // Design y grows upward and window y downward, so the top edge comes from maxY. Without a
        // window or with a zero width, SDL's input area stays as it was.
        const Vec2 topLeft = window->designToPoint({designRect.minX(), designRect.maxY()});
        const Vec2 bottomRight = window->designToPoint({designRect.maxX(), designRect.minY()});
        SDL_Rect area{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                      static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                      static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
}

void TextInput::stop() { SDL_StopTextInput(); }

bool TextInput::isActive() { return SDL_IsTextInputActive() == SDL_TRUE; }

// Each delivery copies the callback first: a handler may replace or clear itself.
void TextInput::deliverText(const std::string& utf8) {
    auto callback = focus().handler.onText;
    if (callback) callback(utf8);
}

void TextInput::deliverComposition(const std::string& utf8, int cursor) {
    auto callback = focus().handler.onComposition;
    if (callback) callback(utf8, cursor);
}

void TextInput::deliverKey(TextKey key) {
    auto callback = focus().handler.onKey;
    if (callback) callback(key);
}

}  // namespace engine

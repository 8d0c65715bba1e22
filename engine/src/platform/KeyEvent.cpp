// Key names and modifier bits on SDL's key codes.
#include "engine/platform/KeyEvent.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

// Translates key names, modifier words and chords such as ctrl+z into key values and modifier
// bits, and keys back into names. Key values are SDL key codes, so a plain cast converts them;
// these checks stop the build if a listed one differs from SDL's. A chord is split at its plus
// signs: the parts before the last go through the modifier lookup, the rest through the key
// lookup, and a failure in either rejects the whole text.
static_assert(static_cast<int32_t>(Key::BackSpace) == SDLK_BACKSPACE);
static_assert(static_cast<int32_t>(Key::Tab) == SDLK_TAB);
static_assert(static_cast<int32_t>(Key::Return) == SDLK_RETURN);
static_assert(static_cast<int32_t>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<int32_t>(Key::Space) == SDLK_SPACE);
static_assert(static_cast<int32_t>(Key::Delete) == SDLK_DELETE);
static_assert(static_cast<int32_t>(Key::Y) == SDLK_y);
static_assert(static_cast<int32_t>(Key::Z) == SDLK_z);
static_assert(static_cast<int32_t>(Key::AcBack) == SDLK_AC_BACK);

namespace {

std::string lowered(std::string text) {
    // Taking each character as unsigned char matters: tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string keyName(Key key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

std::optional<Key> keyFromName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::string spaced = name;
    // Lets a name be written without blanks: Left_Shift becomes SDL's Left Shift.
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    // SDL compares names without case.
    const SDL_Keycode code = SDL_GetKeyFromName(spaced.c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

std::optional<unsigned> modifierFromName(const std::string& name) {
    const std::string word = lowered(name);
    if (word == "shift") return kModifierShift;
    if (word == "ctrl") return kModifierCtrl;
    if (word == "alt") return kModifierAlt;
    if (word == "gui") return kModifierGui;
    return std::nullopt;
}

std::optional<KeyEvent> keyChordFromText(const std::string& text) {
    KeyEvent event;
    size_t start = 0;
    // In ctrl+shift+z the modifiers start at 0 and 5 and the key at 11. A trailing plus leaves an
    // empty key name, which is refused below.
    for (size_t plus = text.find('+'); plus != std::string::npos; plus = text.find('+', start)) {
        const std::optional<unsigned> modifier = modifierFromName(text.substr(start, plus - start));
        if (!modifier) return std::nullopt;
        event.modifiers |= *modifier;
        start = plus + 1;
    }
    const std::optional<Key> key = keyFromName(text.substr(start));
    if (!key) return std::nullopt;
    event.key = *key;
    return event;
}

}  // namespace engine

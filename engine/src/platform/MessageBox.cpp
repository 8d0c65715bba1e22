// Message boxes on SDL's native dialogs.
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <cstring>

#include "WindowImpl.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Asks the user a question through SDL's native dialog and gives back the index of the pressed
// button. canShow() and show() use the same headless driver test, so where canShow() is false,
// show() logs and returns nothing without opening a dialog. Button ids are positions in the
// caller's list, so SDL's answer needs no translation.
bool isHeadlessDriver(const char* name) {
    return name != nullptr && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

// Before the video subsystem starts, the driver it would take is the one the environment asks for.
bool underHeadlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return isHeadlessDriver(driver != nullptr ? driver : SDL_getenv("SDL_VIDEODRIVER"));
}

}  // namespace

bool MessageBox::canShow() { return !underHeadlessDriver(); }

std::optional<int> MessageBox::show(const std::string& title, const std::string& message,
                                    const std::vector<std::string>& buttons, int defaultButton,
                                    int escapeButton) {
    if (underHeadlessDriver()) {
        logf(LogLevel::Info, "PLATFORM", "no message box '%s' under a headless video driver", title.c_str());
        return std::nullopt;
    }
    std::vector<SDL_MessageBoxButtonData> data;
    data.reserve(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int id = static_cast<int>(i);
        // A button may carry both flags. An index outside the list, such as -1, matches no id and
        // leaves that key without a button.
        Uint32 flags =
            id == defaultButton ? static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u;
        if (id == escapeButton) flags |= static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
        // SDL gets pointers into the caller's strings, which outlive the blocking call below.
        data.push_back({flags, id, buttons[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    Window::Impl* window = activeWindow();
    box.window = window != nullptr ? window->window : nullptr;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        logf(LogLevel::Warning, "PLATFORM", "cannot show the message box '%s' (%s)", title.c_str(),
             SDL_GetError());
        return std::nullopt;
    }
    // Still -1 if SDL stored no button id. With three buttons, 0 to 2 pass and anything else
    // counts as no answer.
    if (pressed < 0 || pressed >= static_cast<int>(buttons.size())) return std::nullopt;
    return pressed;
}

}  // namespace engine

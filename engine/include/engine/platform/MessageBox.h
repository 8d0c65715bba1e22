// A native, modal message box with a row of buttons, over the application window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class MessageBox {
public:
    MessageBox() = delete;

    // Shows `message` under `title` with `buttons` (left to right, Return
    // presses `defaultButton`, Escape presses `escapeButton` when it is one of
    // them) and waits for the user: nothing else runs meanwhile. Returns the
    // index of the button pressed, or nothing when the box was closed without
    // a choice or cannot be shown: no display, or a headless video driver
    // ("offscreen", "dummy"), as in tests and scripted runs. A box that cannot
    // be shown is logged.
    static std::optional<int> show(const std::string& title, const std::string& message,
                                   const std::vector<std::string>& buttons, int defaultButton = 0,
                                   int escapeButton = -1);
    // False under a headless video driver, where show() shows nothing.
    static bool canShow();
};

}  // namespace engine

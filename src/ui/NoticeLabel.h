// A short notice over the game scene: black text with a white outline that fades out in one second.
#pragma once

#include <string>

class NoticeLabel {
public:
    NoticeLabel() = delete;

    // Shows `text` centred on the running game scene (depth 111, above the
    // screens, below the popups) in the country's font; nothing without a
    // game scene. The label removes itself when it has faded.
    static void show(const std::string& text);
};

// The desktop's advertising settings screen: a message box, shown by a child process so that the
// application's window keeps drawing and can be closed while it is open.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace host {

enum class AdsChoice {
    Pending,  // the screen is still open
    Keep,     // closed with the current setting (Return, Escape or the close button)
    Allow,    // allow interest-based ads
    OptOut,   // opt out of interest-based ads
};

// One showing of the screen. Destroying it closes the screen if it is still open.
class AdsQuestion {
public:
    virtual ~AdsQuestion() = default;
    // Pending while the screen is open, then the answer (the same on every later call).
    virtual AdsChoice poll() = 0;
};

// Runs `argv` (a program that shows the screen and prints its answer, see
// runAdsSettingDialog) and returns at once. Null, with a log line, when it
// cannot start.
std::unique_ptr<AdsQuestion> startAdsQuestion(const std::vector<std::string>& argv);

// The screen shown by this program itself (`program`, with the hidden option
// --ads-setting-dialog), or null where no dialog can be shown (headless video drivers).
std::unique_ptr<AdsQuestion> askAdsSettingInDialog(const std::string& program, bool allowedNow);

// The child's side: shows the message box and prints "allow", "opt-out" or
// "keep" on a line of standard output. Return and Escape press the button of
// the current setting, so they keep it, as closing the box does. Returns the exit code.
int runAdsSettingDialog(bool allowedNow);

}  // namespace host

// Feeds arbitrary texts to the automation script reader and stops on a script the player could not run
// safely: a point off the screen, a time that is not finite or negative, an error with commands left over.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/runner/AutomationScript.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool onScreen(const engine::Vec2& p, const engine::Size& screen) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0 && p.x <= screen.width &&
           p.y <= screen.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Size screen(1242, 2208);
    const AutomationScript script = AutomationScript::parse(text, "fuzz.txt", screen);
    if (!script.error.empty()) {
        check(script.commands.empty());
        check(script.error.rfind("fuzz.txt:", 0) == 0);
        return 0;
    }
    int lastLine = 0;
    for (const ScriptCommand& command : script.commands) {
        check(command.line > lastLine);
        lastLine = command.line;
        check(command.text.find('\n') == std::string::npos);
        using Verb = ScriptCommand::Verb;
        switch (command.verb) {
            case Verb::Wait:
                check(std::isfinite(command.seconds) && command.seconds >= 0);
                break;
            case Verb::Drag:
                check(std::isfinite(command.seconds) && command.seconds > 0);
                check(onScreen(command.at, screen) && onScreen(command.to, screen));
                break;
            case Verb::Tap:
            case Verb::Down:
            case Verb::Move:
            case Verb::Up:
                check(onScreen(command.at, screen));
                break;
            case Verb::Type:
            case Verb::Shot:
            case Verb::Dump:
                check(!command.text.empty());
                break;
            default:
                break;
        }
    }
    return 0;
}

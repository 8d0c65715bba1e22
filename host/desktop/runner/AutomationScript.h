// Automation scripts: one command a line, parsed whole before anything runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/KeyEvent.h"

struct ScriptCommand {
    enum class Verb {
        Wait,
        Tap,
        Down,
        Move,
        Up,
        Drag,
        Type,
        Key,
        Shot,
        Dump,
        Background,
        Foreground,
        Quit,
        Until,
        TapNode,
        Wheel,
        Pinch
    };

    Verb verb = Verb::Quit;
    // Line number in the script, from 1.
    int line = 0;
    // Points in design units, origin bottom left, y up: tap, down, move, up, wheel and pinch use `at`; drag
    // goes from `at` to `to`.
    engine::Vec2 at;
    engine::Vec2 to;
    // wheel: the notches (y > 0 up) and the modifiers held (engine::KeyModifier bits).
    engine::Vec2 amount;
    unsigned modifiers = engine::kModifierNone;
    // pinch: how much the fingers' distance grows, and how far their line turns (degrees clockwise).
    float factor = 1;
    float degrees = 0;
    // wait, drag and pinch; until: the longest wait.
    double seconds = 0;
    // type: the text (UTF-8); shot and dump: the file; until: the node's class or name; tap @NAME: the
    // node's name.
    std::string text;
    // key: the key and its modifiers ("Ctrl+Shift+Z", "Delete", "AC_Back").
    engine::KeyEvent key{engine::Key::Return};
};

struct AutomationScript {
    std::vector<ScriptCommand> commands;
    // Empty when every line is valid; else "<source>:<line>: <what is wrong>: <the line>".
    std::string error;

    // The largest script file read.
    static constexpr size_t kMaxScriptBytes = size_t{16} << 20;

    // Blank lines and lines whose first visible character is '#' are skipped.
    // Points must lie on the screen of size `screen`; numbers are decimal.
    // `type`, `shot` and `dump` take the rest of the line, spaces included. A
    // line with a NUL byte is an error. The error quotes the bad line cut to 80
    // bytes, with control characters and bytes that are not UTF-8 escaped (\xNN).
    static AutomationScript parse(const std::string& text, const std::string& sourceName,
                                  engine::Size screen);
    // Reads and parses a file; a file that cannot be read, is not a regular file
    // or is larger than kMaxScriptBytes is an error too.
    static AutomationScript load(const std::string& path, engine::Size screen);
};

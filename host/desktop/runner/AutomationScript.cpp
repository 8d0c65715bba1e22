// The script's grammar: a verb, then numbers or the rest of the line.
#include "desktop/runner/AutomationScript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using Verb = ScriptCommand::Verb;

// Turns script text into a list of commands, or into one error that names the line. load() checks
// the file and its size and hands the contents to parse(), which skips blank and '#' lines and
// gives each other line to parseLine. That looks the verb up in kForms, whose `numbers` decides
// whether the rest is text or a fixed count of numbers, and fills in the command. The parsing
// helpers return "" for success and otherwise the reason, which parse() joins with the source, the
// line number and the quoted line.
struct VerbForm {
    const char* name;
    Verb verb;
    // Numbers after the verb, or -1 for the rest of the line as text.
    int numbers;
};

// A new verb needs a row here and, if it takes numbers, a case in parseLine's switch, whose
// default accepts the line without storing them. TapNode has no row because it is reached through
// "tap @NAME".
constexpr VerbForm kForms[] = {
    {"wait", Verb::Wait, 1},
    {"tap", Verb::Tap, 2},
    {"down", Verb::Down, 2},
    {"move", Verb::Move, 2},
    {"up", Verb::Up, 2},
    {"drag", Verb::Drag, 5},
    {"type", Verb::Type, -1},
    {"key", Verb::Key, -1},
    {"shot", Verb::Shot, -1},
    {"dump", Verb::Dump, -1},
    {"background", Verb::Background, 0},
    {"foreground", Verb::Foreground, 0},
    {"quit", Verb::Quit, 0},
    {"until", Verb::Until, -1},
    {"wheel", Verb::Wheel, 3},
    {"pinch", Verb::Pinch, 5},
};

// How long `until` waits when the script gives no limit.
constexpr double kDefaultUntilSeconds = 10;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::optional<double> finiteNumber(const std::string& word) {
    // Plain decimal notation only: strtod would also take "0x1p3", "inf" and "nan".
    if (word.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so "1-2" passes the character test above
    // but leaves "-2" and is refused. "1e999" becomes infinite and fails isfinite. An empty word
    // would otherwise read as 0.
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Takes the coordinates as the script wrote them, so the message shows the user's own spelling
// rather than a reformatted number.
std::string offScreen(const std::string& x, const std::string& y, engine::Size screen) {
    std::ostringstream message;
    message << "point (" << x << ", " << y << ") is off the screen (0.." << screen.width << ", 0.."
            << screen.height << ")";
    return message.str();
}

// wheel X Y DY [Shift|Ctrl]
std::string parseWheel(const std::vector<std::string>& parts, engine::Size screen, ScriptCommand& command) {
    if (parts.size() != 3 && parts.size() != 4) return "'wheel' takes X Y DY and at most one of Shift, Ctrl";
    double values[3];
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<double> value = finiteNumber(parts[i]);
        if (!value) return "'" + parts[i] + "' is not a number";
        values[i] = *value;
    }
    // The edges count as on the screen: on one 1242 wide, x = 1242 passes and 1242.5 does not.
    if (values[0] < 0 || values[1] < 0 || values[0] > screen.width || values[1] > screen.height)
        return offScreen(parts[0], parts[1], screen);
    command.at = engine::Vec2(static_cast<float>(values[0]), static_cast<float>(values[1]));
    command.amount = engine::Vec2(0, static_cast<float>(values[2]));
    if (parts.size() == 4) {
        // The name may stand for a modifier that the wheel does not take, so a successful lookup
        // is not enough.
        const std::optional<unsigned> modifier = engine::modifierFromName(parts[3]);
        if (!modifier || (*modifier != engine::kModifierShift && *modifier != engine::kModifierCtrl))
            return "'wheel' takes Shift or Ctrl after the numbers, not '" + parts[3] + "'";
        command.modifiers = *modifier;
    }
    return "";
}

// The command of one line, or the reason it is not one.
std::string parseLine(const std::string& line, engine::Size screen, ScriptCommand& command) {
    size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    size_t verbEnd = start;
    while (verbEnd < line.size() && !isBlank(line[verbEnd])) ++verbEnd;
    // The verb has to match a table name exactly, in lower case; "Tap" is unknown.
    const std::string verbName = line.substr(start, verbEnd - start);
    const VerbForm* form = nullptr;
    for (const VerbForm& candidate : kForms) {
        if (verbName == candidate.name) form = &candidate;
    }
    if (!form) return "unknown command '" + verbName + "'";
    command.verb = form->verb;
    // Exactly one blank after the verb is dropped. With "type", two blanks before "hi" therefore
    // type " hi", and trailing blanks are typed as well.
    const std::string rest = verbEnd < line.size() ? line.substr(verbEnd + 1) : std::string();

    if (form->numbers < 0) {
        if (form->verb == Verb::Type) {
            if (rest.empty()) return "'type' needs the text to type";
            command.text = rest;
            return "";
        }
        // From here on the text is split only to count and check words; "shot" and "dump" go back
        // to `rest` below so that a file name may contain spaces.
        const std::vector<std::string> parts = words(rest);
        if (form->verb == Verb::Until) {
            if (parts.empty() || parts.size() > 2)
                return "'until' needs a node's class or name, then at most seconds";
            command.text = parts[0];
            // The default goes in first and an explicit limit replaces it: "until Title" waits up
            // to 10 s, "until Title 2.5" up to 2.5 s.
            command.seconds = kDefaultUntilSeconds;
            if (parts.size() == 2) {
                const std::optional<double> seconds = finiteNumber(parts[1]);
                if (!seconds || *seconds <= 0) return "'until' needs seconds above 0, not '" + parts[1] + "'";
                command.seconds = *seconds;
            }
            return "";
        }
        if (form->verb == Verb::Key) {
            const std::optional<engine::KeyEvent> key =
                parts.size() == 1 ? engine::keyChordFromText(parts[0]) : std::nullopt;
            if (!key) return "'key' needs a key, as in Return, Escape, BackSpace, Delete, AC_Back or Ctrl+Z";
            command.key = *key;
            return "";
        }
        if (parts.empty()) return "'" + verbName + "' needs a file name";
        // Only the outer blanks go: "shot  my picture.png " stores "my picture.png".
        command.text = trimmed(rest);
        return "";
    }

    const std::vector<std::string> parts = words(rest);
    // This has to come before the number count, since a node name is a single word. A bare "tap @"
    // does not match and ends in the count error below.
    if (form->verb == Verb::Tap && parts.size() == 1 && parts[0].size() > 1 && parts[0][0] == '@') {
        command.verb = Verb::TapNode;
        command.text = parts[0].substr(1);
        return "";
    }
    // An optional modifier makes four words, which the exact count below would refuse, so "wheel"
    // leaves here.
    if (form->verb == Verb::Wheel) return parseWheel(parts, screen, command);
    if (static_cast<int>(parts.size()) != form->numbers) {
        return "'" + verbName + "' takes " + std::to_string(form->numbers) + " number" +
               (form->numbers == 1 ? "" : "s") + ", not " + std::to_string(parts.size());
    }
    std::vector<double> values;
    for (const std::string& part : parts) {
        const std::optional<double> value = finiteNumber(part);
        if (!value) return "'" + part + "' is not a number";
        values.push_back(*value);
    }
    // Checks the pair that starts at `index` in `values` while it is still in double precision,
    // and writes `out` only when it lies on the screen.
    const auto point = [&](size_t index, engine::Vec2& out) -> std::string {
        const double x = values[index], y = values[index + 1];
        if (x < 0 || y < 0 || x > screen.width || y > screen.height)
            return offScreen(parts[index], parts[index + 1], screen);
        out = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
        return "";
    };
    switch (form->verb) {
        case Verb::Wait:
            if (values[0] < 0) return "'wait' needs seconds of 0 or more";
            command.seconds = values[0];
            return "";
        // The numbers are X1 Y1 X2 Y2 S: "drag 100 200 300 400 0.5" goes from (100, 200), values 0
        // and 1, to (300, 400), values 2 and 3, in values[4] = 0.5 s.
        case Verb::Drag:
            if (values[4] <= 0) return "'drag' needs seconds above 0";
            command.seconds = values[4];
            if (std::string bad = point(0, command.at); !bad.empty()) return bad;
            return point(2, command.to);
        // The numbers are X Y FACTOR DEGREES S. The degrees may have either sign; the factor and
        // the seconds must be above 0.
        case Verb::Pinch:
            if (values[2] <= 0) return "'pinch' needs a factor above 0";
            if (values[4] <= 0) return "'pinch' needs seconds above 0";
            command.factor = static_cast<float>(values[2]);
            command.degrees = static_cast<float>(values[3]);
            command.seconds = values[4];
            return point(0, command.at);
        case Verb::Tap:
        case Verb::Down:
        case Verb::Move:
        case Verb::Up:
            return point(0, command.at);
        // Reached by the verbs that take no numbers, for which the verb alone is the command.
        default:
            return "";
    }
}

// The line as an error message quotes it: at most kQuotedBytes bytes, control
// characters, backslashes and bytes that are not UTF-8 written as escapes.
std::string quotedLine(const std::string& line) {
    constexpr size_t kQuotedBytes = 80;
    std::string out;
    size_t i = 0;
    while (i < line.size() && out.size() < kQuotedBytes) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // The first byte tells how long a UTF-8 character is. 0x80 to 0xC1 and 0xF5 upward cannot
        // begin one and get 0, which means the byte is escaped.
        size_t length = byte < 0x80                    ? 1
                        : byte >= 0xC2 && byte <= 0xDF ? 2
                        : byte >= 0xE0 && byte <= 0xEF ? 3
                        : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                       : 0;
        // Each following byte must look like 10xxxxxx. A character that is cut short or broken
        // drops to length 0, which also ends this loop.
        for (size_t k = 1; k < length; ++k) {
            if (i + k >= line.size() || (static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) length = 0;
        }
        if (length == 1 && byte >= 0x20 && byte != 0x7F && byte != '\\') {
            out += line[i];
        } else if (length > 1) {
            out.append(line, i, length);
        } else {
            char escape[8];
            // A tab (0x09) comes out as "\x09" and a backslash as two, so a real backslash cannot
            // be mistaken for an escape.
            std::snprintf(escape, sizeof escape, byte == '\\' ? "\\\\" : "\\x%02X", byte);
            out += escape;
            // Only this one byte is used up; a length left at 0 would keep the outer loop on the
            // same byte forever.
            length = 1;
        }
        i += length;
    }
    if (i < line.size()) out += "...";
    return out;
}

}  // namespace

AutomationScript AutomationScript::parse(const std::string& text, const std::string& sourceName,
                                         engine::Size screen) {
    AutomationScript script;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before any line is skipped, so the number agrees with what an editor shows.
        ++number;
        // getline removes only the '\n'; in a file with CRLF line ends the '\r' would become part
        // of typed text or a file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        if (first == line.size() || line[first] == '#') continue;
        ScriptCommand command;
        command.line = number;
        // A NUL would silently end the text or the file name where the platform reads it.
        const std::string problem = line.find('\0') != std::string::npos ? "a NUL byte in the line"
                                                                         : parseLine(line, screen, command);
        if (!problem.empty()) {
            // The commands already parsed are dropped, so a script with a bad line yields none at
            // all instead of its first half.
            script.commands.clear();
            script.error = sourceName + ":" + std::to_string(number) + ": ";
            script.error += problem + ": ";
            script.error += quotedLine(line);
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

AutomationScript AutomationScript::load(const std::string& path, engine::Size screen) {
    AutomationScript script;
    std::error_code error;
    // A directory reads as an empty script, and a device such as /dev/zero never ends.
    if (!std::filesystem::is_regular_file(path, error)) {
        script.error = "cannot read the script '" + path + "' (" +
                       (std::filesystem::exists(path, error) ? "not a regular file" : "no such file") + ")";
        return script;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        script.error = "cannot read the script '" + path + "'";
        return script;
    }
    // Read at most one byte past the limit, in case the file grows meanwhile.
    std::string contents(kMaxScriptBytes + 1, '\0');
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // The buffer was made at full size, so it is cut to the bytes really read; the leftover zeros
    // would count as NUL bytes in the script.
    contents.resize(static_cast<size_t>(file.gcount()));
    // The extra byte tells a file of exactly the limit, which is accepted, from a longer one.
    if (contents.size() > kMaxScriptBytes) {
        script.error =
            "the script '" + path + "' is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
        return script;
    }
    return parse(contents, path, screen);
}

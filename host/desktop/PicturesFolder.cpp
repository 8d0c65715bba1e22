// Pictures directory after the XDG user-directories convention.
#include "desktop/PicturesFolder.h"

#include <fstream>

namespace host {
namespace {

// Finds the pictures directory by trying the most explicit source first: the variable, then
// user-dirs.dirs, then the folder under HOME. For the file, fromUserDirsFile picks out the
// matching lines and expandUserDirsValue turns each quoted value into a path. A source that is
// missing or malformed is passed over without a message, and the next one is tried. Only text is
// worked out here; whether the directory exists is left to the caller.
bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// A user-dirs.dirs value is a double-quoted shell word that is either an
// absolute path or starts with $HOME; backslashes escape the next character.
std::optional<std::string> expandUserDirsValue(const std::string& quoted,
                                               const std::optional<std::string>& home) {
    if (quoted.size() < 2 || quoted.front() != '"') return std::nullopt;
    std::string value;
    bool closed = false;
    // Starts after the opening quote. An escaped quote is copied instead of ending the word, so
    // "/a\"b" in the file gives /a"b. Whatever follows the closing quote is ignored.
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '\\' && i + 1 < quoted.size()) {
            value += quoted[++i];
        } else if (c == '"') {
            closed = true;
            break;
        } else {
            value += c;
        }
    }
    if (!closed) return std::nullopt;
    const std::string homeVariable = "$HOME";
    if (value.compare(0, homeVariable.size(), homeVariable) == 0) {
        const std::string rest = value.substr(homeVariable.size());
        // What follows must be empty or begin with '/', so "$HOMEwork" is not taken for the home
        // directory plus "work". With HOME=/home/u, "$HOME/Pics" gives /home/u/Pics and "$HOME"
        // alone gives /home/u.
        if (!home || (!rest.empty() && rest.front() != '/')) return std::nullopt;
        return *home + rest;
    }
    if (isAbsolute(value)) return value;
    return std::nullopt;
}

std::optional<std::string> fromUserDirsFile(const std::string& path, const std::optional<std::string>& home) {
    std::ifstream file(path);
    const std::string key = "XDG_PICTURES_DIR=";
    std::string line;
    std::optional<std::string> found;
    // If the file could not be opened the loop does not run, and the caller goes on to its
    // default.
    while (std::getline(file, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        // Drops trailing blanks and the carriage return of a CRLF file. When nothing but blanks is
        // left, find_last_not_of gives npos, and adding 1 wraps to 0, so the whole value is
        // erased.
        value.erase(value.find_last_not_of(" \t\r") + 1);
        // A later line overrides an earlier one, as when the file is sourced.
        if (std::optional<std::string> expanded = expandUserDirsValue(value, home)) found = expanded;
    }
    // A line whose value could not be expanded has left the last usable one in place.
    return found;
}

}  // namespace

std::optional<std::string> picturesDirectory(const Environment& environment) {
    if (std::optional<std::string> direct = nonEmptyVariable(environment, "XDG_PICTURES_DIR")) {
        if (isAbsolute(*direct)) return direct;
    }
    const std::optional<std::string> home = nonEmptyVariable(environment, "HOME");
    std::optional<std::string> configHome = nonEmptyVariable(environment, "XDG_CONFIG_HOME");
    if (!configHome || !isAbsolute(*configHome)) {
        if (home) configHome = *home + "/.config";
    }
    if (configHome) {
        if (std::optional<std::string> configured = fromUserDirsFile(*configHome + "/user-dirs.dirs", home)) {
            return configured;
        }
    }
    // A missing HOME matters only now: the variable or an absolute entry in the file may already
    // have given the answer.
    if (!home) return std::nullopt;
    return *home + "/Pictures";
}

}  // namespace host

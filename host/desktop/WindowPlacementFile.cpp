// One "name value" line per field; every field must be there with a whole number in range.
#include "desktop/WindowPlacementFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"

namespace host {
namespace {

// Keeps a window placement in a small text file and reads it back. Loading gathers the "name
// value" pairs into a map, passes each value through wholeNumber, then demands five fields and a
// positive size before it builds a result, so one bad line rejects the file as a whole. Saving
// writes those same five fields to a ".new" file beside the target and renames it over the old
// one. The field names are spelled out in both functions and have to change together.
constexpr const char* kTag = "HOST";
// Far beyond any screen: a larger number is damage, not a place.
constexpr long kLimit = 1000000;

// Eight characters are just enough for "-1000000", the longest value in range, and few enough that
// std::stol cannot overflow and throw. A lone "-", a leading "+" and an empty text all give
// nothing.
std::optional<int> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 8) return std::nullopt;
    const size_t digitsFrom = text[0] == '-' ? 1 : 0;
    if (digitsFrom == text.size() || text.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
        return std::nullopt;
    const long value = std::stol(text);
    if (value < -kLimit || value > kLimit) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<engine::WindowPlacement> loadWindowPlacement(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::map<std::string, int> fields;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, value, rest;
        // A third word lands in `rest`, so "x 5 6" is refused; with "x" alone `value` stays empty
        // and wholeNumber refuses it.
        words >> name >> value >> rest;
        const std::optional<int> number = wholeNumber(value);
        if (!number || !rest.empty()) {
            engine::logf(engine::LogLevel::Warning, kTag,
                         "ignoring the window placement '%s' (bad line '%s')", path.c_str(), line.c_str());
            return std::nullopt;
        }
        // A repeated name keeps its last value. A name outside the five still needs a valid
        // number, but is not read afterwards.
        fields[name] = *number;
    }
    for (const char* name : {"x", "y", "width", "height", "fullscreen"}) {
        if (fields.count(name) == 0) {
            engine::logf(engine::LogLevel::Warning, kTag, "ignoring the window placement '%s' (no '%s')",
                         path.c_str(), name);
            return std::nullopt;
        }
    }
    if (fields["width"] <= 0 || fields["height"] <= 0) {
        engine::logf(engine::LogLevel::Warning, kTag, "ignoring the window placement '%s' (size %dx%d)",
                     path.c_str(), fields["width"], fields["height"]);
        return std::nullopt;
    }
    return engine::WindowPlacement{fields["x"], fields["y"], fields["width"], fields["height"],
                                   fields["fullscreen"] != 0};
}

bool saveWindowPlacement(const std::string& path, const engine::WindowPlacement& placement) {
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << "# The Lunadex window as it was last closed (F11 switches full screen)\n"
             << "x " << placement.x << "\ny " << placement.y << "\nwidth " << placement.width << "\nheight "
             << placement.height << "\nfullscreen " << (placement.fullscreen ? 1 : 0) << "\n";
        // Closing flushes the buffer, so a write that fails only then, as on a full disk, shows in
        // the stream's state before the rename.
        file.close();
        if (!file) {
            engine::logf(engine::LogLevel::Warning, kTag, "cannot write the window placement '%s'",
                         temporary.c_str());
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        engine::logf(engine::LogLevel::Warning, kTag, "cannot write the window placement '%s' (%s)",
                     path.c_str(), error.message().c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace host

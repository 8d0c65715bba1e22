// The desktop window's size, place and full-screen choice, kept between runs in a small text file of the
// data folder (the settings store is the application's, and a phone has no window to remember).
#pragma once

#include <optional>
#include <string>

#include "engine/platform/Window.h"

namespace host {

// The file's name in the data folder.
inline constexpr const char* kWindowPlacementFile = "window-placement.txt";

// The placement written by save(); nothing when there is no file. A file that cannot be read as one is
// logged and taken as none, so the window opens fitted to the screen.
std::optional<engine::WindowPlacement> loadWindowPlacement(const std::string& path);

// Writes `placement` whole or not at all (a new file renamed over the old); false, logged, on failure.
bool saveWindowPlacement(const std::string& path, const engine::WindowPlacement& placement);

}  // namespace host

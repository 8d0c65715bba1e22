// Where the user keeps pictures on the desktop.
#pragma once

#include <optional>
#include <string>

#include "desktop/Environment.h"

namespace host {

// The user's pictures directory: XDG_PICTURES_DIR when set to an absolute
// path; else its entry in user-dirs.dirs (under XDG_CONFIG_HOME, default
// ~/.config); else ~/Pictures. Nothing when HOME is needed but not set.
std::optional<std::string> picturesDirectory(const Environment& environment);

}  // namespace host

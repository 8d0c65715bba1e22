// What an application tells the engine about itself before anything starts.
#pragma once

#include <string>

#include "engine/math/Size.h"

namespace engine {

struct ApplicationInfo {
    // Together: the per-user data directory (the platform's preference path for them).
    std::string organisation;
    std::string name;
    // The window's title.
    std::string title;
    // The window's icon: a PNG resource; empty: the platform's default.
    std::string icon;
    // An environment variable whose value "debug" turns on debug log lines; empty: none.
    std::string logVariable;
    // The design area, shown whole in the window; the visible size the nodes read.
    Size designSize;
    // Seconds per frame of the real-time loop.
    double frameSeconds = 1.0 / 60.0;
};

}  // namespace engine

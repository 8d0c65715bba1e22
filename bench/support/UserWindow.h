// The window a person's desktop gives the app, for benchmarks that must draw as a real window draws.
#pragma once

#include <cmath>

#include "engine/testing/Harness.h"

namespace bench_support {

// The share of the design size a window takes on a common desktop screen (2208 design rows on a screen of
// about 1080 rows less the panels): the harness' default, one pixel per unit, fills 5.7 times the pixels.
inline constexpr float kUserWindowScale = 0.42f;

// Sets the harness window to the design size at kUserWindowScale, rounded as the desktop window is.
inline void useUserWindow(engine::HarnessOptions& options) {
    options.windowWidth = static_cast<int>(std::lround(options.designSize.width * kUserWindowScale));
    options.windowHeight = static_cast<int>(std::lround(options.designSize.height * kUserWindowScale));
}

}  // namespace bench_support

// The scene backgrounds texture/bg/bg_<n>.png: full screen at scale 2, so 621 x 1104 pixels, each
// with a clear floor line in the lower third where characters stand.
#pragma once

#include <cairo.h>

namespace assetgen::scene {

inline constexpr double kBackgroundWidth = 621;
inline constexpr double kBackgroundHeight = 1104;
// 0-44 are the palette's backgrounds, 45 and 46 the two of the seaside category.
inline constexpr int kBackgroundCount = 47;

// The palette shows each background as a frame "bgthumb_<n>.png" of the sheet texture/bg/bgthumb/bgthumb-0:
// the picture at the size its cell draws it (168 units high, the cell's picture box), so the palette
// decodes one small sheet with the others instead of every full-size picture.
inline constexpr int kThumbnailHeight = 168;
inline constexpr int kThumbnailWidth = 95;  // 621 x 168 / 1104, rounded

// Paints background n on a context whose user space is the 621 x 1104 picture (y down).
void paintBackground(cairo_t* cr, int n);

}  // namespace assetgen::scene

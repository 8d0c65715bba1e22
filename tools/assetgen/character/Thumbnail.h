// Thumbnails for the editor's grid cells of the types that have them: the item (with its skin
// layer in the default skin colour) scaled to fill a small square, or a "nothing" sign for item 0.
#pragma once

#include "Image.h"

namespace assetgen::character {

inline constexpr int kThumbnailSize = 160;  // pixels; shown about this big in a 184-unit cell

Image drawThumbnail(int type, int item);

}  // namespace assetgen::character

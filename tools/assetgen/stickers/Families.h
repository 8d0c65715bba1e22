// The frames of each sticker sheet family, named <keyword>_<n>.png for every item of the type.
#pragma once

#include <vector>

#include "SheetWriter.h"

namespace assetgen::sticker {

std::vector<TrimmedFrame> objectFrames();        // "objsticker", 178
std::vector<TrimmedFrame> speechBubbleFrames();  // "speechbubble", 23
std::vector<TrimmedFrame> petFrames();           // "petsticker", 37
std::vector<TrimmedFrame> christmasFrames();     // "christmassticker", 26
std::vector<TrimmedFrame> brimlarkFrames();      // "brimlark", 33
std::vector<TrimmedFrame> corsalyFrames();       // "corsaly", 10

}  // namespace assetgen::sticker

// The frames of each sticker sheet family, named <keyword>_<n>.png for every item of the type.
#pragma once

#include <vector>

#include "SheetWriter.h"

namespace assetgen::sticker {

// "objsticker", 178 items on two sheets: the first kObjectsOnFirstSheet items on sheet 0, the
// rest on sheet 1, so the two sheets can be drawn at the same time.
inline constexpr int kObjectsOnFirstSheet = 96;
std::vector<TrimmedFrame> objectFrames(int sheet);
std::vector<TrimmedFrame> speechBubbleFrames();  // "speechbubble", 23
std::vector<TrimmedFrame> petFrames();           // "petsticker", 37
std::vector<TrimmedFrame> christmasFrames();     // "christmassticker", 26
std::vector<TrimmedFrame> brimlarkFrames();      // "brimlark", 33
std::vector<TrimmedFrame> corsalyFrames();       // "corsaly", 10

}  // namespace assetgen::sticker

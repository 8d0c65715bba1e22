// Builds packed sprite sheets: trims each frame's transparent border, packs the frames and writes
// <base>-<i>.png with its frame list <base>-<i>.plist.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

// One frame after trimming: the picture and where it lay in its source canvas.
struct TrimmedFrame {
    std::string name;
    Image picture;
    PixelRect sourceRect;  // y down, inside the source
    int sourceW = 0;
    int sourceH = 0;
};

// Cuts the transparent border away. The trimmed size keeps the parity of the source size (a
// transparent column or row is kept where needed) so that the frame's offset is whole. A fully
// transparent source becomes a 1 or 2 pixel square at its centre.
TrimmedFrame trimFrame(std::string name, const Image& source);

inline constexpr int kMaxSheetSide = 2048;

// Writes one sheet <base>-<index>.{png,plist} under dir from the given frames, in one texture of
// at most kMaxSheetSide on each side. Throws std::runtime_error when the frames do not fit.
void writeSheet(const std::filesystem::path& dir, const std::string& base, int index,
                const std::vector<TrimmedFrame>& frames);

}  // namespace assetgen

// Writes the XML property list (format 2) that describes the frames of one packed sheet.
#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

struct PlistFrame {
    std::string name;
    PixelRect frame;            // where the trimmed picture lies in the texture
    PixelRect sourceColorRect;  // where the trimmed picture lay in its source canvas (y down)
    int sourceW = 0;
    int sourceH = 0;
};

// The offset written for a frame: centre of the trimmed rectangle minus centre of the source,
// in pixels with y pointing up. Trimming keeps the parity of the source, so it is whole.
std::string plistOffset(const PlistFrame& frame);

std::string plistDocument(const std::vector<PlistFrame>& frames, const std::string& textureFileName,
                          int textureW, int textureH);

}  // namespace assetgen

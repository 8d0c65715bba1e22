// Multiplying a picture by a tint colour, the way the renderer tints sprites.
#pragma once

#include "Image.h"
#include "Rgb.h"

namespace assetgen::character {

// A copy of the (premultiplied) picture with every colour channel multiplied by the tint.
Image tinted(const Image& picture, const Rgb& tint);

}  // namespace assetgen::character

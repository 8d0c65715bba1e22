// The everyday and fancy things of the object stickers, each a painter in the 100-unit box.
#pragma once

#include <vector>

#include "stickers/Sticker.h"

namespace assetgen::sticker {

struct Thing {
    const char* name;
    double size;  // pixels of the 100-unit box on the sticker frame
    ThingPainter paint;
};

// Furniture, food, plants and toys.
const std::vector<Thing>& everydayThings();
// Precious things for the featured items: crowns, trophies, chandeliers, gems...
const std::vector<Thing>& fancyThings();

}  // namespace assetgen::sticker

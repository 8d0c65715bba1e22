// Things worn on the head in their own colours: hats, bows, crowns, headbands, ears and clips.
// Hair items with a skin layer wear one; some accessories are headwear too.
#pragma once

#include <cairo.h>

#include "Rgb.h"
#include "character/HairStyle.h"

namespace assetgen::character {

enum class Headwear {
    Ribbon,
    Beret,
    WitchHat,
    StrawHat,
    TopHat,
    Cap,
    Beanie,
    Crown,
    Tiara,
    FlowerCrown,
    Headband,
    CatEars,
    BunnyEars,
    Clips,
    Halo,
    TailBows,
};
inline constexpr int kHeadwearCount = 16;

struct HeadwearLook {
    Headwear kind = Headwear::Ribbon;
    Rgb main = palette::kPink;
    Rgb trim = palette::kWhite;
    double top = 716;  // top of the hair it sits on
    int side = 1;      // the side of one-sided pieces
    bool featured = false;
    unsigned seed = 0;
};

void paintHeadwear(cairo_t* cr, const HeadwearLook& look);

// The headwear of a hair item with a skin layer, fitted to its hairdo.
void drawHeadwear(cairo_t* cr, int item, const HairStyle& style);

}  // namespace assetgen::character

// Details on the front of a bodice (tops and dresses): buttons, collars, bows, pockets, prints.
#pragma once

#include <cairo.h>

#include "Rgb.h"
#include "character/Garment.h"

namespace assetgen::character {

enum class TopDetail { None, Buttons, Collar, Bow, Pocket, Emblem, Sailor, Lace, Band, Tie };
inline constexpr int kTopDetailCount = 10;

void paintTopDetail(cairo_t* cr, TopDetail detail, const garment::Bodice& bodice,
                    const garment::Fabric& fabric, const Rgb& trim, bool featured, unsigned seed);

}  // namespace assetgen::character

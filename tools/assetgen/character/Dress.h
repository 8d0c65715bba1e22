// One-piece outfits (dresses, jumpsuits, gowns, costumes): a bodice with sleeves joined to a skirt
// or trousers. Whole-body, noble and christmas clothes are all built from this.
#pragma once

#include <cairo.h>

#include "Image.h"
#include "character/Garment.h"
#include "character/TopDetails.h"

namespace assetgen::character {

enum class SleeveKind { None, Short, Puff, Long, Bell };
inline constexpr int kSleeveKindCount = 5;

struct DressLook {
    garment::Bodice bodice;
    SleeveKind sleeve = SleeveKind::Short;
    bool trousers = false;  // a jumpsuit: legs instead of a skirt
    double legEnd = 70;
    double legFlare = 0;
    garment::Skirt skirt;
    garment::Fabric top;
    garment::Fabric bottom;
    Rgb trim = palette::kWhite;
    TopDetail detail = TopDetail::None;
    bool belt = false;
    bool apron = false;
    bool lace = false;
    bool featured = false;
};

void paintDress(cairo_t* cr, const DressLook& dress, unsigned seed);

// The skin that shows around a dress on the given type's canvas, tintable: the arms below the
// sleeves and, for open necklines, the shoulders and neck.
Image dressSkin(int type, const DressLook& dress);

// How far down the arm a sleeve kind reaches (0 none).
double sleeveEnd(SleeveKind kind);

}  // namespace assetgen::character

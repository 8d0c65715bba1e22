// Things held in the hands (accessory and sea-themed accessory items with a skin layer): the item
// in its own colours, and the hands that hold it as a tintable skin layer.
#pragma once

#include <cairo.h>

#include "Image.h"

namespace assetgen::character {

enum class HeldItem { Bouquet, Balloon, Telescope, TreasureChest, Cutlass, ShipWheel, Conch, Map };

void paintHeldItem(cairo_t* cr, HeldItem item, int seed);

// Both hands, tintable white, on the canvas of the given type.
Image heldHands(int type);

}  // namespace assetgen::character

// The painters of the individual scenes, grouped by kind; each paints the whole 621 x 1104 picture.
#pragma once

#include <cairo.h>

namespace assetgen::scene {

inline constexpr double kW = 621;
inline constexpr double kH = 1104;

// Rooms and shops (Indoor.cpp). `variant` picks colours and furniture.
void room(cairo_t* cr, int variant);       // 0 bedroom, 1 living room, 2 kitchen, 3 classroom
void shop(cairo_t* cr, int variant);       // 0 cafe, 1 bakery, 2 toy shop, 3 boutique, 4 ice-cream parlour
void partyRoom(cairo_t* cr, int variant);  // 0 princess bedroom, 1 magic library, 2 christmas, 3 birthday

// Outdoors (Outdoor.cpp).
void park(cairo_t* cr, int variant);  // 0 day park, 1 flower garden, 2 autumn, 3 spring blossom, 4 sunflowers
void seaside(cairo_t* cr, int variant);  // 0 beach day, 1 open sea, 2 treasure beach, 3 ship deck at sunset
void city(cairo_t* cr, int variant);     // 0 night skyline, 1 rainy street
void night(cairo_t* cr, int variant);    // 0 starry hill, 1 snowy winter, 2 aurora
// Fantasy and stage (Fantasy.cpp); featured scenes.
void stage(cairo_t* cr);
void ballroom(cairo_t* cr, bool ice);
void fairyForest(cairo_t* cr);
void candyLand(cairo_t* cr);
void skyland(cairo_t* cr, int variant);  // 0 rainbow clouds, 1 hot-air balloons, 2 moon palace
void amusementPark(cairo_t* cr);
void lanternNight(cairo_t* cr);
void space(cairo_t* cr);
// Korean scenes (Korea.cpp).
void korea(cairo_t* cr, int variant);  // 0 hanok yard, 1 tower night, 2 palace gate, 3 market street,
                                       // 4 river park, 5 school rooftop, 6 tangerine orchard,
                                       // 7 bamboo forest, 8 autumn temple

}  // namespace assetgen::scene

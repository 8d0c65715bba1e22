// The shared look of the interface: raised round and pill buttons and soft panels.
#pragma once

#include <cairo.h>

#include <string>

#include "Rgb.h"
#include "interface/Pictogram.h"
#include "interface/Text.h"

namespace assetgen::ui {

namespace tone {
inline constexpr Rgb kMint = Rgb::bytes(118, 200, 176);
inline constexpr Rgb kLilac = Rgb::bytes(168, 146, 218);
inline constexpr Rgb kPeach = Rgb::bytes(246, 164, 112);
inline constexpr Rgb kSky = Rgb::bytes(112, 186, 232);
inline constexpr Rgb kGreyBlue = Rgb::bytes(138, 150, 172);
inline constexpr Rgb kPaleGrey = Rgb::bytes(236, 236, 240);
}  // namespace tone

// A raised face: a darker lip under a shaded top with an outline and one highlight. The face
// fills the box (x, y, w, h) with corner radius r; the lip takes the bottom 8 % of it.
void raisedFace(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill);

// A round button filling w x h with a white pictogram.
void roundButton(cairo_t* cr, double w, double h, const Rgb& fill, Icon icon, double iconShare = 0.52);

// A pill button filling w x h with a white label (and an optional pictogram on its left).
void pillButton(cairo_t* cr, double w, double h, const Rgb& fill, const std::string& label, text::Face face,
                double textSize);
void pillButton(cairo_t* cr, double w, double h, const Rgb& fill, const std::string& label, text::Face face,
                double textSize, Icon icon);

// A flat panel: fill, a border of the given width and a faint inner glow at the top.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& fill, const Rgb& border,
           double borderWidth);

}  // namespace assetgen::ui

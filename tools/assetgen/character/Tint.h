// Colours of the tintable pieces: white with light grey shading and slightly darker grey outlines,
// so that the multiplied skin or hair colour keeps their shapes readable.
#pragma once

#include <cairo.h>

#include "Draw.h"
#include "Rgb.h"

namespace assetgen::character::tint {

inline constexpr Rgb kWhite = palette::kWhite;
inline constexpr double kOutline = 3.0;  // units
inline constexpr double kShade = 0.13;
inline constexpr double kOutlineDarken = 0.3;

// Shaded white fill with the grey outline; clears the path.
inline void skinShape(cairo_t* cr) { draw::shape(cr, kWhite, kOutline, kShade, kOutlineDarken); }

// A soft grey stroke for inner lines (creases, strands) on tintable art; clears the path.
inline void crease(cairo_t* cr, double width = 2.4, double grey = 0.68) {
    cairo_set_source_rgba(cr, grey, grey, grey, 0.9);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace assetgen::character::tint

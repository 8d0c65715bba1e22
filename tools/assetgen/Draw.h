// Drawing helpers over cairo shared by every picture: shapes, soft shaded fills with outlines,
// highlights and fill patterns. They work in whatever user space the context is set to (pixels with
// y down, or the character's units with y up); "up" means up on the finished picture either way.
#pragma once

#include <cairo.h>

#include <vector>

#include "Rgb.h"

namespace assetgen::draw {

void setColor(cairo_t* cr, const Rgb& color, double alpha = 1.0);

// +1 when user-space y grows upwards on the picture, -1 when it grows downwards.
double upSign(cairo_t* cr);

// Paths (they add to the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void heart(cairo_t* cr, double cx, double cy, double size);
void diamond(cairo_t* cr, double cx, double cy, double rx, double ry);

struct Pt {
    double x = 0;
    double y = 0;
};
// A smooth curve through the points (Catmull-Rom as Bezier segments); `tension` 1 is the usual
// curve, 0 gives straight lines. A closed curve joins the last point back to the first.
void smoothPath(cairo_t* cr, const std::vector<Pt>& points, bool closed, double tension = 1.0);
// The points followed by their mirror images (x -> 2 * axis - x) in reverse order: one outline of
// a left-right symmetric shape from half of it. Points on the axis are not repeated.
std::vector<Pt> mirrored(const std::vector<Pt>& half, double axis = 0.0);

// Fills the current path with the colour, lighter towards the upper left and a little darker at
// the far rim (`shade` is how much darker); the path is kept.
void fillShaded(cairo_t* cr, const Rgb& fill, double shade = 0.12);
// Strokes the current path with round joins in a darker shade of `fill`; the path is kept.
void outline(cairo_t* cr, const Rgb& fill, double width, double darken = 0.28);
// fillShaded, then outline, then clears the path. Width is in user units.
void shape(cairo_t* cr, const Rgb& fill, double outlineWidth, double shade = 0.12, double darken = 0.28);
// A soft white glint: an ellipse fading from `alpha` at its centre to nothing at its rim.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

enum class Pattern { None, Stripes, Dots, Checks, Stars, Hearts, Lace, Plaid, Zigzag, Flowers, Diagonal };
inline constexpr int kPatternCount = 11;

// Draws the pattern in `ink` over the current path (clipped to it, path kept); `cell` is the repeat
// distance in user units.
void fillPattern(cairo_t* cr, Pattern pattern, const Rgb& ink, double cell, double alpha = 1.0);

// Scatters small four-point sparkles in gold and white over the given box (user units).
void sparkles(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double size);

}  // namespace assetgen::draw

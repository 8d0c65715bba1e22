// Pieces of scenery shared by the backgrounds and the title pictures (pixel space, y down).
#pragma once

#include <cairo.h>

#include "Rgb.h"

namespace assetgen::scene {

// Fills the box with a vertical gradient from top to bottom colour.
void gradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom);
// A three-stop vertical gradient.
void gradient3(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& mid,
               const Rgb& bottom);

// A puffy cloud of about `size` pixels wide.
void cloud(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double alpha = 1.0);
// Small twinkles scattered over the box.
void stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, const Rgb& color);
// A crescent moon with a soft glow; `lit` is its colour.
void moon(cairo_t* cr, double cx, double cy, double r, const Rgb& lit);
// A round sun with a glow.
void sun(cairo_t* cr, double cx, double cy, double r, const Rgb& color);
// Rolling hills whose crest wanders around baseY by `amplitude`, filled down to the bottom.
void hills(cairo_t* cr, double w, double h, double baseY, double amplitude, const Rgb& color, unsigned seed);
// A tree: trunk and a round crown (kind 0), a pine (kind 1) or a blossom tree (kind 2).
void tree(cairo_t* cr, double x, double groundY, double height, const Rgb& crown, int kind);
// A flat floor from y to the bottom with a lighter front edge line.
void floor(cairo_t* cr, double w, double h, double y, const Rgb& color);
// Wooden planks from y to the bottom, receding lines in perspective towards the centre.
void planks(cairo_t* cr, double w, double h, double y, const Rgb& wood);
// A checkered tile floor in perspective.
void tiles(cairo_t* cr, double w, double h, double y, const Rgb& a, const Rgb& b);
// A window with a frame, panes and a view (sky colour) inside.
void window(cairo_t* cr, double x, double y, double w, double h, const Rgb& frame, const Rgb& sky);
// Wallpaper: soft vertical stripes or dots over the wall area (0..y).
void wallStripes(cairo_t* cr, double w, double y, const Rgb& base, const Rgb& stripe, double width);
void wallDots(cairo_t* cr, double w, double y, const Rgb& base, const Rgb& dot, double spacing);
// Waves across the whole width at y.
void waves(cairo_t* cr, double w, double y, double amplitude, const Rgb& color);
// A string of small coloured lights hanging between two points.
void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, unsigned seed);

}  // namespace assetgen::scene

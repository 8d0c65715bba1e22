// Small decorations in their own colours shared by clothes and accessories.
#pragma once

#include <cairo.h>

#include <vector>

#include "Draw.h"
#include "Rgb.h"

namespace assetgen::character::ornament {

inline constexpr double kLine = 3.0;  // outline width of untinted pieces, units

// Shaded fill with a darker outline of the current path; clears it.
void piece(cairo_t* cr, const Rgb& fill);

void bow(cairo_t* cr, double cx, double cy, double size, const Rgb& main, const Rgb& knot, double tilt);
void flower(cairo_t* cr, double cx, double cy, double r, const Rgb& petal, const Rgb& centre);
void jewel(cairo_t* cr, double cx, double cy, double r, const Rgb& color);
void button(cairo_t* cr, double cx, double cy, double r, const Rgb& color);
// A row of half circles along the line from (x0, y) to (x1, y), hanging below it: lace or frills.
void scallops(cairo_t* cr, double x0, double x1, double y, double r, const Rgb& color);
// Lace along an edge: half circles of about radius r hanging on the right of the line (below a
// line drawn from left to right), spaced evenly along it so that each of its `pieces` equal parts
// holds a whole number of them. The lace reaches a little over the line to cover the edge it trims.
void laceAlong(cairo_t* cr, const std::vector<draw::Pt>& line, int pieces, double r, const Rgb& color);
// A gold line along the current path (for featured trims); clears the path.
void goldTrim(cairo_t* cr, double width);

}  // namespace assetgen::character::ornament

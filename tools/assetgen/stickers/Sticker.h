// Common ground of the sticker pictures: a drawing box, a look, and the cute-face and featured
// touches that many stickers share.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Draw.h"
#include "Image.h"
#include "Rgb.h"
#include "SheetWriter.h"

namespace assetgen::sticker {

// What varies between items of one kind.
struct Look {
    Rgb main = palette::kPink;
    Rgb accent = palette::kCream;
    draw::Pattern pattern = draw::Pattern::None;
    int variant = 0;
    double line = 2;  // outline width in the drawing's units
};

// Draws a thing in a box of 100 x 100 units centred on the origin, y down.
using ThingPainter = std::function<void(cairo_t* cr, const Look& look)>;

// Paints a thing onto a canvas of w x h pixels: the 100-unit box is scaled to `size` pixels and
// centred at (w/2, h/2 + dy); outlines come out about two pixels wide.
Image paintThing(int w, int h, double size, const Look& look, const ThingPainter& painter, double dy = 0);

// Gold glow and sparkles behind and around the thing, for featured items (call before and after
// painting respectively, in the 100-unit box).
void featuredGlow(cairo_t* cr);
void featuredSparkles(cairo_t* cr, unsigned seed);

// A thing's shape in its colour with the standard outline (keeps nothing on the path).
void fillShape(cairo_t* cr, const Rgb& fill, const Look& look);
// The same, with the look's pattern laid over the fill (cell: the pattern's repeat in units).
void patterned(cairo_t* cr, const Rgb& fill, const Look& look, double cell = 14);
// A cute face: two dot eyes, a small smile and pink cheeks, centred on (cx, cy) with eye spacing s.
void cuteFace(cairo_t* cr, double cx, double cy, double s, const Look& look);

// Colour sets for variety.
const std::vector<Rgb>& pastels();
Rgb pastel(int index);

// The frame name of a view item: <keyword>_<n>.png.
std::string frameName(const std::string& keyword, int n);

}  // namespace assetgen::sticker

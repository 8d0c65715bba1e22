// Sticker drawing support.
#include "stickers/Sticker.h"

#include <cmath>

namespace assetgen::sticker {

// Turns painter functions written in 100-unit coordinates into finished images, and holds the
// fills, face and colours those painters share. paintThing moves the origin before it scales, so
// dy counts in pixels, then divides the line width by the scale to cancel it: at size 200 the
// scale is 2, a line of 2 becomes 1 unit and strokes as 2 pixels. fillShape and patterned use up
// the context's current path, so a painter builds each shape just before calling them.
Image paintThing(int w, int h, double size, const Look& look, const ThingPainter& painter, double dy) {
    Image image(w, h);
    cairo_t* cr = cairo_create(image.surface());
    cairo_translate(cr, w / 2.0, h / 2.0 + dy);
    const double scale = size / 100.0;
    cairo_scale(cr, scale, scale);
    Look scaled = look;
    scaled.line = look.line / scale;
    painter(cr, scaled);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface());
    return image;
}

void featuredGlow(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 62);
    const Rgb g = palette::kGold.lighter(0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.7, g.r, g.g, g.b, 0.25);
    // Fades to nothing at the circle's own radius of 62, so no edge shows.
    cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 62, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void featuredSparkles(cairo_t* cr, unsigned seed) { draw::sparkles(cr, -56, -56, 112, 112, 7, seed, 9); }

void fillShape(cairo_t* cr, const Rgb& fill, const Look& look) { draw::shape(cr, fill, look.line); }

// Spells out the steps of a fill because the pattern has to go between the shading and the
// outline, all on one path.
void patterned(cairo_t* cr, const Rgb& fill, const Look& look, double cell) {
    draw::fillShaded(cr, fill, 0.12);
    if (look.pattern != draw::Pattern::None)
        draw::fillPattern(cr, look.pattern, fill.lighter(0.55), cell, 0.8);
    draw::outline(cr, fill, look.line);
    cairo_new_path(cr);
}

void cuteFace(cairo_t* cr, double cx, double cy, double s, const Look& look) {
    const Rgb ink = Rgb::bytes(70, 56, 60);
    draw::setColor(cr, ink);
    draw::ellipse(cr, cx - s, cy, s * 0.28, s * 0.34);
    draw::ellipse(cr, cx + s, cy, s * 0.28, s * 0.34);
    cairo_fill(cr);
    draw::setColor(cr, palette::kWhite);
    draw::ellipse(cr, cx - s + s * 0.1, cy - s * 0.12, s * 0.1, s * 0.1);
    draw::ellipse(cr, cx + s + s * 0.1, cy - s * 0.12, s * 0.1, s * 0.1);
    cairo_fill(cr);
    draw::setColor(cr, palette::kPink, 0.45);
    draw::ellipse(cr, cx - s * 1.5, cy + s * 0.55, s * 0.38, s * 0.22);
    draw::ellipse(cr, cx + s * 1.5, cy + s * 0.55, s * 0.38, s * 0.22);
    cairo_fill(cr);
    // With y down, angles from 0.2 to just under pi pass through the bottom of the circle, which
    // gives a smile.
    cairo_arc(cr, cx, cy + s * 0.3, s * 0.32, 0.2, 3.14159 - 0.2);
    draw::setColor(cr, ink);
    cairo_set_line_width(cr, look.line * 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

const std::vector<Rgb>& pastels() {
    static const std::vector<Rgb> colors = {
        palette::kPink,
        Rgb::bytes(120, 190, 232),
        Rgb::bytes(126, 206, 170),
        Rgb::bytes(246, 200, 90),
        Rgb::bytes(178, 150, 222),
        Rgb::bytes(246, 160, 110),
        Rgb::bytes(240, 150, 190),
        Rgb::bytes(140, 170, 230),
        Rgb::bytes(190, 220, 120),
        Rgb::bytes(250, 180, 160),
    };
    return colors;
}

// Wraps any index into the list, negative ones too: with ten colours 13 gives 3, and -1 gives -1 +
// 10 = 9.
Rgb pastel(int index) {
    const auto& c = pastels();
    return c[static_cast<std::size_t>(((index % static_cast<int>(c.size())) + static_cast<int>(c.size())) %
                                      static_cast<int>(c.size()))];
}

std::string frameName(const std::string& keyword, int n) {
    return keyword + "_" + std::to_string(n) + ".png";
}

}  // namespace assetgen::sticker

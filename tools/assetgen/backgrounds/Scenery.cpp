// Scenery pieces.
#include "backgrounds/Scenery.h"

#include <cmath>
#include <vector>

#include "Draw.h"
#include "Rng.h"

namespace assetgen::scene {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Both stops have the same colour and only the alpha falls, reaching 0 exactly at the radius of
// the filled circle, so no rim shows.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this releases only ours. The
    // other patterns in these painters are handled the same way and would leak without it.
    cairo_pattern_destroy(p);
}
}  // namespace

// The middle stop is the even blend of the two ends, which makes the three-stop version behave as
// a plain two-colour fade.
void gradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
    gradient3(cr, x, y, w, h, top, top.mix(bottom, 0.5), bottom);
}

void gradient3(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& mid,
               const Rgb& bottom) {
    // The pattern line runs from y to y + h, so the stops follow the box wherever it is placed.
    // Its x values do not matter for a vertical fade.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Shapes are laid out for a size of 100 and scaled. At size 180, s is 1.8 and the pill at the base
// is 180 px wide, with the left lobe reaching about 7 px beyond it.
void cloud(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double alpha) {
    const double s = size / 100.0;
    // Lobes and shaded underside are painted opaque in a group, and alpha is applied once to the
    // result. Using alpha on each fill would let the cloud body show through its underside.
    cairo_push_group(cr);
    draw::ellipse(cr, cx - 28 * s, cy + 4 * s, 26 * s, 18 * s);
    draw::ellipse(cr, cx, cy - 8 * s, 30 * s, 26 * s);
    draw::ellipse(cr, cx + 28 * s, cy + 2 * s, 24 * s, 19 * s);
    draw::roundedRect(cr, cx - 50 * s, cy, 100 * s, 22 * s, 11 * s);
    draw::setColor(cr, color);
    cairo_fill(cr);
    draw::ellipse(cr, cx, cy + 14 * s, 46 * s, 8 * s);
    draw::setColor(cr, color.darker(0.06));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void stars(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, const Rgb& color) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Position, radius and alpha are drawn for each star whatever its shape, so raising count
        // adds stars without moving the earlier ones.
        const double sx = x + rng.uniform() * w, sy = y + rng.uniform() * h;
        const double r = rng.uniform(1.0, 3.2);
        draw::setColor(cr, color, rng.uniform(0.5, 1.0));
        // Radii run from 1.0 to 3.2, so roughly a quarter of the stars pass 2.6 and become
        // four-pointed. A radius of 3 gives a star of 7.8 by 2.4.
        if (r > 2.6) {
            draw::star(cr, sx, sy, r * 2.6, r * 0.8, 4);
        } else {
            draw::ellipse(cr, sx, sy, r, r);
        }
        cairo_fill(cr);
    }
}

void moon(cairo_t* cr, double cx, double cy, double r, const Rgb& lit) {
    // The glow is painted outside the group, so the cut that forms the crescent leaves it
    // untouched.
    glow(cr, cx, cy, r * 2.4, lit, 0.35);
    cairo_push_group(cr);
    draw::ellipse(cr, cx, cy, r, r);
    draw::setColor(cr, lit);
    cairo_fill(cr);
    draw::ellipse(cr, cx - r * 0.3, cy + r * 0.2, r * 0.16, r * 0.16);
    draw::ellipse(cr, cx + r * 0.05, cy - r * 0.4, r * 0.1, r * 0.1);
    draw::setColor(cr, lit.darker(0.08));
    cairo_fill(cr);
    // DEST_OUT erases what is already there under the next disc. Inside the group only the moon is
    // cut; directly on the picture it would punch a hole in the sky. Popping the group restores
    // the previous operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    draw::ellipse(cr, cx + r * 0.55, cy - r * 0.3, r * 0.85, r * 0.85);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void sun(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    glow(cr, cx, cy, r * 2.6, color.lighter(0.3), 0.5);
    draw::ellipse(cr, cx, cy, r, r);
    draw::fillShaded(cr, color, 0.05);
    // The disc path is cleared so that it cannot join the next shape drawn.
    cairo_new_path(cr);
}

// The seed fixes phase and frequencies, so equal seeds give the same outline at any height. w is a
// divisor and must not be zero.
void hills(cairo_t* cr, double w, double h, double baseY, double amplitude, const Rgb& color, unsigned seed) {
    Rng rng(seed);
    const double phase = rng.uniform(0, 2 * kPi);
    const double f1 = rng.uniform(1.2, 2.2), f2 = rng.uniform(2.5, 4.0);
    const auto ridge = [&](double x) {
        const double t = x / w * 2 * kPi;
        // The weights 0.65 and 0.35 add up to 1, so the crest cannot leave baseY plus or minus
        // amplitude: 530 to 590 for a base of 560 and an amplitude of 30.
        return baseY - amplitude * (0.65 * std::sin(f1 * t + phase) + 0.35 * std::sin(f2 * t + 2 * phase));
    };
    cairo_move_to(cr, 0, h);
    for (double x = 0; x < w; x += 6) cairo_line_to(cr, x, ridge(x));
    // The steps rarely land on the right edge: end the ridge exactly there.
    cairo_line_to(cr, w, ridge(w));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The fade starts at the highest point the crest can reach and ends at the bottom, so ridges
    // are lightest at their tops.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - amplitude, 0, h);
    const Rgb top = color.lighter(0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, color.r, color.g, color.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// All sizes are fractions of height. Kind 1 returns after the pine tiers; other kinds get the
// round crown, and kind 2 adds blossoms to it.
void tree(cairo_t* cr, double x, double groundY, double height, const Rgb& crown, int kind) {
    const Rgb bark = Rgb::bytes(160, 112, 84);
    const double trunkW = height * 0.1;
    // The trunk comes first so that the crown covers its top. At height 300 it rises 135 px, while
    // the round crown hangs down to 123 px above the ground, an overlap of 12.
    draw::roundedRect(cr, x - trunkW / 2, groundY - height * 0.45, trunkW, height * 0.45, trunkW * 0.3);
    draw::shape(cr, bark, 2.5);
    if (kind == 1) {
        // Tiers go from the tip downwards, each wider and painted over the base of the one above.
        // At height 240 the tops are 240, 192 and 144 px above the ground, and the tiers are 86 px
        // deep.
        for (int i = 0; i < 3; ++i) {
            const double top = groundY - height * (1.0 - i * 0.2);
            const double half = height * (0.2 + i * 0.08);
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + half, top + height * 0.36);
            cairo_line_to(cr, x - half, top + height * 0.36);
            cairo_close_path(cr);
            draw::shape(cr, crown, 2.5);
        }
        return;
    }
    const double r = height * 0.3;
    const double cy = groundY - height * 0.68;
    draw::ellipse(cr, x - r * 0.5, cy + r * 0.2, r * 0.75, r * 0.7);
    draw::ellipse(cr, x + r * 0.5, cy + r * 0.2, r * 0.75, r * 0.7);
    draw::ellipse(cr, x, cy - r * 0.3, r * 0.85, r * 0.75);
    draw::shape(cr, crown, 2.5, 0.14);
    draw::highlight(cr, x - r * 0.3, cy - r * 0.5, r * 0.35, r * 0.2, 0.35);
    if (kind == 2) {
        // The seed comes from position and height, so a tree keeps its blossoms between runs while
        // its neighbours differ: x = 70 and height 300 give 790. x * 7 + height must not be
        // negative, as it is converted to unsigned.
        Rng rng(static_cast<unsigned>(x * 7 + height));
        for (int i = 0; i < 14; ++i) {
            const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0, r);
            draw::setColor(cr, palette::kWhite, 0.85);
            draw::ellipse(cr, x + std::cos(a) * d, cy + std::sin(a) * d * 0.8, r * 0.08, r * 0.08);
            cairo_fill(cr);
        }
    }
}

// Inside this namespace the name hides the C library function, so rounding has to be written
// std::floor. The 3 px strip at y is darker than the surface and marks where it meets the
// backdrop.
void floor(cairo_t* cr, double w, double h, double y, const Rgb& color) {
    gradient(cr, 0, y, w, h - y, color.lighter(0.08), color.darker(0.08));
    draw::setColor(cr, color.darker(0.2));
    cairo_rectangle(cr, 0, y, w, 3);
    cairo_fill(cr);
}

void planks(cairo_t* cr, double w, double h, double y, const Rgb& wood) {
    floor(cr, w, h, y, wood);
    draw::setColor(cr, wood.darker(0.16));
    cairo_set_line_width(cr, 2);
    // Seams are 9% of w apart at the far edge and 22% at the bottom, which makes them converge
    // towards the centre. For w = 621 that is about 56 and 137 px.
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, w / 2 + i * w * 0.09, y);
        cairo_line_to(cr, w / 2 + i * w * 0.22, h);
    }
    cairo_stroke(cr);
    // The step grows before it is added, so the cross lines fall at y + 24, y + 54 and y + 91.5,
    // spreading out towards the viewer. They are stroked apart from the seams because they are
    // thinner.
    for (double row = y + 24, step = 24; row < h; step *= 1.25, row += step) {
        cairo_move_to(cr, 0, row);
        cairo_line_to(cr, w, row);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void tiles(cairo_t* cr, double w, double h, double y, const Rgb& a, const Rgb& b) {
    floor(cr, w, h, y, a);
    std::vector<double> rows{y};
    // Rows deepen by 30% each (18, 23.4, 30.4 px). The last boundary lands on or past h, so the
    // bottom is covered; with y at or below h no row is made.
    for (double step = 18; rows.back() < h; step *= 1.3) rows.push_back(rows.back() + step);
    const double vx = w / 2;
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        const double y0 = rows[r], y1 = rows[r + 1];
        // The scale grows linearly from a vanishing point 40 px above y to 1 at the bottom. For y
        // = 700 and h = 1104 it starts at 40 / 444, about 0.09, so a tile 124 px wide at the front
        // is about 11 px wide at the back.
        const double s0 = (y0 - y + 40) / (h - y + 40), s1 = (y1 - y + 40) / (h - y + 40);
        for (int i = -10; i < 10; ++i) {
            // Comparing with 0 also works for negative i, where the remainder of an odd sum is -1
            // and not 1.
            if ((i + static_cast<int>(r)) % 2 == 0) continue;
            const double cell = w * 0.2;
            cairo_move_to(cr, vx + i * cell * s0, y0);
            cairo_line_to(cr, vx + (i + 1) * cell * s0, y0);
            cairo_line_to(cr, vx + (i + 1) * cell * s1, y1);
            cairo_line_to(cr, vx + i * cell * s1, y1);
            cairo_close_path(cr);
        }
        draw::setColor(cr, b);
        cairo_fill(cr);
    }
}

// Painted from back to front: frame, sky inset by 10 px, cloud, then the bars across the cloud.
// Both w and h must exceed 20 for any sky to remain.
void window(cairo_t* cr, double x, double y, double w, double h, const Rgb& frame, const Rgb& sky) {
    draw::roundedRect(cr, x, y, w, h, 10);
    draw::setColor(cr, frame);
    cairo_fill(cr);
    gradient(cr, x + 10, y + 10, w - 20, h - 20, sky, sky.lighter(0.5));
    cloud(cr, x + w * 0.35, y + h * 0.35, w * 0.4, palette::kWhite, 0.9);
    draw::setColor(cr, frame);
    cairo_rectangle(cr, x + w / 2 - 4, y, 8, h);
    cairo_rectangle(cr, x, y + h / 2 - 4, w, 8);
    cairo_fill(cr);
    // The earlier fill used up the frame path, so it is built again for the outline.
    draw::roundedRect(cr, x, y, w, h, 10);
    draw::outline(cr, frame, 3);
    cairo_new_path(cr);
    draw::roundedRect(cr, x - 10, y + h - 4, w + 20, 14, 5);
    draw::shape(cr, frame, 2.5);
}

void wallStripes(cairo_t* cr, double w, double y, const Rgb& base, const Rgb& stripe, double width) {
    draw::setColor(cr, base);
    cairo_rectangle(cr, 0, 0, w, y);
    cairo_fill(cr);
    draw::setColor(cr, stripe);
    // Stripes and gaps are equally wide, starting half a stripe in: a width of 40 gives stripes at
    // 20 to 60, 100 to 140 and so on. The width must be above zero, or x never advances.
    for (double x = width / 2; x < w; x += width * 2) cairo_rectangle(cr, x, 0, width, y);
    cairo_fill(cr);
}

void wallDots(cairo_t* cr, double w, double y, const Rgb& base, const Rgb& dot, double spacing) {
    draw::setColor(cr, base);
    cairo_rectangle(cr, 0, 0, w, y);
    cairo_fill(cr);
    draw::setColor(cr, dot);
    int row = 0;
    for (double yy = spacing / 2; yy < y; yy += spacing, ++row) {
        // Odd rows shift by half a spacing to stagger the dots, and running on to w + spacing
        // fills the right edge. The spacing must be above zero for the loops to end.
        for (double x = (row % 2) * spacing / 2; x < w + spacing; x += spacing) {
            draw::ellipse(cr, x, yy, spacing * 0.12, spacing * 0.12);
        }
    }
    cairo_fill(cr);
}

void waves(cairo_t* cr, double w, double y, double amplitude, const Rgb& color) {
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= w + 40; x += 40) {
        cairo_curve_to(cr, x + 10, y - amplitude, x + 30, y - amplitude, x + 40, y);
    }
    draw::setColor(cr, color);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, unsigned seed) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y1 + sag, x1, y1);
    draw::setColor(cr, Rgb::bytes(90, 110, 90));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgb colors[5] = {palette::kPink, palette::kGold, palette::kBlue, Rgb::bytes(120, 200, 150),
                           Rgb::bytes(190, 140, 230)};
    Rng rng(seed);
    // Eleven lights hang at equal steps of t, leaving the end points free. Their places come from
    // evaluating the same Bezier curve as the string, so its control points and these formulas
    // must change together. With level ends and a sag of 40, the middle light is on a string point
    // 30 px down.
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        const double mt = 1 - t;
        const double bx = mt * mt * mt * x0 + 3 * mt * mt * t * (x0 + (x1 - x0) / 3) +
                          3 * mt * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
        const double by =
            mt * mt * mt * y0 + 3 * mt * mt * t * (y0 + sag) + 3 * mt * t * t * (y1 + sag) + t * t * t * y1;
        const Rgb c = colors[rng.below(5)];
        glow(cr, bx, by + 6, 12, c, 0.5);
        draw::ellipse(cr, bx, by + 6, 5, 7);
        draw::setColor(cr, c);
        cairo_fill(cr);
    }
}

}  // namespace assetgen::scene

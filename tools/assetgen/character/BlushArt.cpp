// Blusher: marks on both cheeks (soft ovals, hatching, hearts, stars, freckles, stickers...).
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

// drawBlusher casts a number to one of these values, so the order decides which item gets which
// marks, and kBlushStyleCount has to grow with the list.
enum class BlushStyle {
    Soft,
    Hatch,
    SoftHatch,
    Hearts,
    Stars,
    Freckles,
    Stickers,
    Swirls,
    Sweat,
    Plaster,
    Whiskers,
    Sparkles,
    Flowers,
    Lines,
    Tears
};
constexpr int kBlushStyleCount = 15;

// The first tone belongs to item 0. The % 6 in drawBlusher has to match the number of tones here.
constexpr Rgb kBlushTones[] = {Rgb::bytes(246, 150, 160), Rgb::bytes(238, 120, 131),
                               Rgb::bytes(250, 170, 130), Rgb::bytes(226, 110, 150),
                               Rgb::bytes(200, 160, 230), Rgb::bytes(240, 100, 100)};

// Paints a unit circle under a scale of rx and ry, which stretches circle and gradient together
// into an oval. With alpha 0.75 the colour has 0.75 at the centre, 0.45 at 60% of the way out and
// nothing at the rim, so no edge shows.
void softOval(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    // Cairo ties the pattern to the transformation in force at this call, so it has to come after
    // the scale. The context holds its own reference, which is why the pattern can be destroyed
    // before the restore.
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Uses up the current path: cairo_stroke clears it, so the next mark starts afresh.
void strokeIn(cairo_t* cr, const Rgb& c, double width) {
    draw::setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Draws one cheek's marks, with side -1 or 1 mirroring the position. Sweat, Plaster and Tears add
// their drop, plaster or tear just where mainSide is true, and the other cheek keeps a plain oval.
// Several styles have fixed measures and ignore size.
void cheek(cairo_t* cr, BlushStyle style, int side, const Rgb& c, double size, bool mainSide) {
    const double x = side * anatomy::kCheekX;
    const double y = anatomy::kCheekY;
    switch (style) {
        case BlushStyle::Soft:
            softOval(cr, x, y, 40 * size, 22 * size, c, 0.75);
            break;
        case BlushStyle::Hatch:
        case BlushStyle::SoftHatch:
            if (style == BlushStyle::SoftHatch) softOval(cr, x, y, 40 * size, 22 * size, c, 0.6);
            for (int i = -1; i <= 1; ++i) {
                // The lean of 6 is not multiplied by side, so the strokes slant the same way on
                // both cheeks.
                cairo_move_to(cr, x + i * 14 - 6, y - 10);
                cairo_line_to(cr, x + i * 14 + 6, y + 10);
            }
            strokeIn(cr, c.darker(0.2), 3.5);
            break;
        case BlushStyle::Hearts:
            draw::heart(cr, x, y, 30 * size);
            draw::setColor(cr, c, 0.9);
            cairo_fill(cr);
            break;
        case BlushStyle::Stars:
            draw::star(cr, x, y, 18 * size, 8 * size, 5);
            draw::setColor(cr, c, 0.9);
            cairo_fill(cr);
            break;
        case BlushStyle::Freckles:
            for (int i = 0; i < 5; ++i) {
                // Odd dots sit 6 above the cheek's centre and even ones 4 below, which gives a
                // zigzag from x - 24 to x + 24.
                draw::ellipse(cr, x + (i - 2) * 12, y + ((i % 2) ? 6 : -4), 3.2, 3.2);
            }
            draw::setColor(cr, Rgb::bytes(176, 116, 96), 0.8);
            cairo_fill(cr);
            break;
        case BlushStyle::Stickers:
            draw::ellipse(cr, x, y, 20 * size, 20 * size);
            draw::setColor(cr, c);
            cairo_fill(cr);
            draw::highlight(cr, x - 6, y + 6, 7, 5, 0.8);
            break;
        case BlushStyle::Swirls:
            // On an empty path the first cairo_line_to acts as a move, so the spiral starts
            // without a stray line. It winds through about 11 radians, or one and three quarter
            // turns, while its radius grows from 2 to about 19 at size 1.
            cairo_new_path(cr);
            for (double a = 0; a < 11; a += 0.2) {
                const double r = 2 + a * 1.6 * size;
                cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a) * 0.7);
            }
            strokeIn(cr, c, 3);
            break;
        case BlushStyle::Sweat:
            softOval(cr, x, y, 36, 20, c, 0.5);
            if (mainSide) {
                draw::smoothPath(cr,
                                 {{x + side * 40, y + 110},
                                  {x + side * 56, y + 70},
                                  {x + side * 40, y + 56},
                                  {x + side * 24, y + 70}},
                                 true, 0.6);
                draw::setColor(cr, Rgb::bytes(170, 215, 245));
                cairo_fill_preserve(cr);
                strokeIn(cr, Rgb::bytes(100, 150, 200), 2.5);
            }
            break;
        case BlushStyle::Plaster:
            softOval(cr, x, y, 36, 20, c, 0.5);
            if (mainSide) {
                // The save and restore keep the shift and the tilt of 0.5 radian to the plaster;
                // otherwise the other cheek could be drawn through them too.
                cairo_save(cr);
                cairo_translate(cr, x, y + 6);
                cairo_rotate(cr, 0.5);
                draw::roundedRect(cr, -30, -10, 60, 20, 8);
                draw::setColor(cr, Rgb::bytes(244, 214, 176));
                cairo_fill_preserve(cr);
                strokeIn(cr, Rgb::bytes(190, 150, 120), 2);
                draw::roundedRect(cr, -9, -7, 18, 14, 3);
                draw::setColor(cr, Rgb::bytes(250, 236, 214));
                cairo_fill(cr);
                cairo_restore(cr);
            }
            break;
        case BlushStyle::Whiskers:
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, x - side * 10, y + i * 12);
                cairo_line_to(cr, x + side * 30, y + i * 16);
            }
            strokeIn(cr, colors::kLine, 3);
            break;
        case BlushStyle::Sparkles:
            // Adding 5 keeps the number positive before the cast to unsigned and gives the cheeks
            // different values, 4 and 6.
            draw::sparkles(cr, x - 30, y - 20, 60, 40, 3, static_cast<unsigned>(side + 5), 12 * size);
            break;
        case BlushStyle::Flowers:
            for (int k = 0; k < 5; ++k) {
                // 1.2566 radians is a fifth of a turn, so five petals close the ring. They are
                // filled as one path, so the 0.9 opacity does not build up where petals overlap.
                const double a = k * 1.2566;
                draw::ellipse(cr, x + std::cos(a) * 9 * size, y + std::sin(a) * 9 * size, 7 * size, 7 * size);
            }
            draw::setColor(cr, c, 0.9);
            cairo_fill(cr);
            draw::ellipse(cr, x, y, 5 * size, 5 * size);
            draw::setColor(cr, palette::kGold);
            cairo_fill(cr);
            break;
        case BlushStyle::Lines:
            softOval(cr, x, y, 38, 20, c, 0.45);
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, x - 20, y - 2 + i * 10);
                cairo_line_to(cr, x + 20, y - 2 + i * 10);
            }
            strokeIn(cr, c.darker(0.15), 3);
            break;
        case BlushStyle::Tears:
            // The tear goes first, so the soft oval tints it where they overlap.
            if (mainSide) {
                cairo_move_to(cr, x - side * 40, y + 24);
                cairo_curve_to(cr, x - side * 44, y, x - side * 38, y - 24, x - side * 40, y - 40);
                strokeIn(cr, Rgb::bytes(120, 180, 230), 7);
            }
            softOval(cr, x, y, 34, 18, c, 0.5);
            break;
    }
}

}  // namespace

PartPictures drawBlusher(int item) {
    PartCanvas canvas(kBlusher);
    cairo_t* cr = canvas.cr();
    Rng rng(Rng::seedOf({kBlusher, static_cast<uint64_t>(item)}));
    // As 7 and 15 share no factor, 15 items in a row show 15 different styles: item 1 gives
    // Swirls, item 2 gives 14, Tears. Item 0 is fixed as the plain look: Soft, first tone, size 1.
    const BlushStyle style =
        item == 0 ? BlushStyle::Soft : static_cast<BlushStyle>((item * 7) % kBlushStyleCount);
    // Items of one style are 15 apart, and 15 % 6 is 3, so the item number alone would give a
    // style just two tones. Adding item / 15 makes it three: items 1, 16 and 31 get tones 1, 5 and
    // 3.
    const Rgb tone = item == 0 ? kBlushTones[0] : kBlushTones[(item / kBlushStyleCount + item) % 6];
    const double size = item == 0 ? 1.0 : rng.uniform(0.8, 1.2);
    const int mainSide = rng.chance(0.5) ? 1 : -1;
    for (const int side : {-1, 1}) cheek(cr, style, side, tone, size, side == mainSide);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

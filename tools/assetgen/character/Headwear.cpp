/*
 * Paints one piece of headwear to fit a hairdo. For hair items, drawHeadwear derives kind,
 * colours, height and side from the item number and the hair style, puts them in a HeadwearLook
 * and hands that to paintHeadwear, which needs nothing else and so also serves looks built
 * elsewhere. Shapes are painted from back to front, usually as a path followed by a call that
 * colours it, so the order within a case decides what covers what. Larger y is higher; most
 * heights are offsets from the look's top, and one-sided pieces are flipped by its side of 1 or
 * -1.
 */
#include "character/Headwear.h"

#include <cmath>
#include <vector>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Ornaments.h"

namespace assetgen::character {
namespace {

using draw::Pt;

constexpr double kPi = 3.14159265358979323846;

using ornament::bow;
using ornament::flower;
using ornament::jewel;
using ornament::piece;

// An arc over the head around (0, 560), with its middle at height top, so top must be above 560.
// It stops at 0.16 and 0.84 of a half turn, short of the horizontal on both sides.
void band(cairo_t* cr, double top, double width, const Rgb& color) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 560, top - 560, kPi * 0.16, kPi * 0.84);
    // The same arc is stroked twice, which is why the first stroke preserves the path. The wider
    // dark stroke stays visible as a rim of ornament::kLine on each side of the coloured one.
    cairo_set_line_width(cr, width + 2 * ornament::kLine);
    draw::setColor(cr, color.darker(0.3));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    draw::setColor(cr, color);
    cairo_stroke(cr);
}

void crown(cairo_t* cr, double top, const Rgb& gem, bool tall) {
    // The base sits 20 below the top of the hair, so the crown looks set into it instead of
    // balanced on it.
    const double base = top - 20;
    const double h = tall ? 110 : 80;
    std::vector<Pt> pts = {{-96, base},           {-104, base + h},    {-58, base + h * 0.55},
                           {-30, base + h * 1.1}, {0, base + h * 0.6}, {30, base + h * 1.1},
                           {58, base + h * 0.55}, {104, base + h},     {96, base}};
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    piece(cr, palette::kGold);
    draw::roundedRect(cr, -100, base - 8, 200, 30, 8);
    piece(cr, palette::kGold.darker(0.05));
    for (const double x : {-60.0, 0.0, 60.0}) jewel(cr, x, base + 7, 10, x == 0 ? gem : palette::kWhite);
    for (const double x : {-104.0, -30.0, 30.0, 104.0}) {
        // The balls sit 6 above the peaks, so these heights must follow the points above: h for
        // the outer pair and 1.1 * h for the inner. With h = 80 that is 86 and 94 over the base.
        draw::ellipse(cr, x, base + (std::abs(x) > 100 ? h : h * 1.1) + 6, 8, 8);
        piece(cr, gem.lighter(0.3));
    }
}

}  // namespace

void paintHeadwear(cairo_t* cr, const HeadwearLook& l) {
    const double top = l.top;
    const int s = l.side;
    switch (l.kind) {
        case Headwear::Ribbon:
            bow(cr, s * 118.0, top + 10, 78, l.main, l.trim, -s * 0.35);
            break;
        case Headwear::TailBows:
            // The bows have a fixed height and not one based on top, because they mark where the
            // twin tails leave the head, near y = 700.
            for (const int side : {-1, 1}) bow(cr, side * 188.0, 690, 54, l.main, l.trim, side * 0.3);
            break;
        case Headwear::Beret:
            cairo_save(cr);
            // Moving and turning the canvas first lets the beret be drawn flat around (0, 0); the
            // stalk then tilts with it. The restore undoes both before the sparkles.
            cairo_translate(cr, s * 24.0, top - 6);
            cairo_rotate(cr, -s * 0.14);
            draw::ellipse(cr, 0, 0, 214, 64);
            piece(cr, l.main);
            draw::fillPattern(cr, l.featured ? draw::Pattern::Stars : draw::Pattern::None, l.trim, 46, 0.6);
            // Drops any path still current after the pattern, so it can't become part of the
            // stalk.
            cairo_new_path(cr);
            draw::roundedRect(cr, -8, 54, 16, 26, 6);
            piece(cr, l.main.darker(0.1));
            cairo_restore(cr);
            break;
        case Headwear::WitchHat: {
            draw::ellipse(cr, 0, top - 30, 262, 42);
            piece(cr, l.main.darker(0.1));
            draw::smoothPath(cr,
                             {{-128, top - 24},
                              {-80, top + 100},
                              {-10, top + 210},
                              {90, top + 270},
                              {70, top + 200},
                              {60, top + 110},
                              {128, top - 24}},
                             true, 0.7);
            piece(cr, l.main);
            draw::roundedRect(cr, -122, top - 16, 244, 34, 10);
            piece(cr, l.trim);
            // The comma joins both calls into one statement, so the star and its colouring both
            // depend on featured.
            if (l.featured) draw::star(cr, 30, top + 140, 26, 11, 5), piece(cr, palette::kGold);
            break;
        }
        case Headwear::StrawHat:
            draw::ellipse(cr, 0, top - 40, 286, 58);
            // The straw keeps fixed colours; the look's main colour goes to the hat band and the
            // trim to the flower.
            piece(cr, Rgb::bytes(242, 214, 150));
            draw::smoothPath(
                cr, {{-136, top - 40}, {-130, top + 70}, {0, top + 104}, {130, top + 70}, {136, top - 40}},
                true);
            piece(cr, Rgb::bytes(246, 222, 160));
            draw::roundedRect(cr, -136, top - 34, 272, 32, 8);
            piece(cr, l.main);
            flower(cr, s * 100.0, top - 18, 30, l.trim, palette::kGold);
            break;
        case Headwear::TopHat:
            cairo_save(cr);
            cairo_translate(cr, s * 90.0, top - 10);
            cairo_rotate(cr, -s * 0.25);
            draw::ellipse(cr, 0, 0, 100, 20);
            piece(cr, l.main.darker(0.1));
            draw::roundedRect(cr, -62, 4, 124, 136, 12);
            piece(cr, l.main);
            draw::roundedRect(cr, -62, 10, 124, 28, 4);
            piece(cr, l.trim);
            cairo_restore(cr);
            break;
        case Headwear::Cap:
            // The lower corners are fixed at 610 on the head while the upper points follow top, so
            // fuller hair makes a taller cap. The beanie works the same way.
            draw::smoothPath(cr, {{-200, 610}, {-190, top - 20}, {0, top + 14}, {190, top - 20}, {200, 610}},
                             true);
            piece(cr, l.main);
            draw::ellipse(cr, 0, top + 6, 16, 10);
            piece(cr, l.trim);
            draw::smoothPath(cr, {{-170, 620}, {0, 650}, {170, 620}, {150, 588}, {0, 604}, {-150, 588}},
                             true);
            piece(cr, l.trim);
            break;
        case Headwear::Beanie:
            draw::smoothPath(cr, {{-204, 612}, {-196, top - 10}, {0, top + 28}, {196, top - 10}, {204, 612}},
                             true);
            piece(cr, l.main);
            draw::fillPattern(cr, draw::Pattern::Stripes, l.main.darker(0.12), 26, 0.6);
            cairo_new_path(cr);
            draw::roundedRect(cr, -212, 586, 424, 62, 24);
            piece(cr, l.trim);
            draw::ellipse(cr, 0, top + 56, 44, 40);
            piece(cr, l.trim);
            break;
        case Headwear::Crown:
            // The metal is gold in any case; the main colour goes to the gems, and featured items
            // get the taller crown.
            crown(cr, top, l.main, l.featured);
            break;
        case Headwear::Tiara: {
            band(cr, top - 30, 12, palette::kGold);
            std::vector<Pt> peak = {
                {-70, top - 34}, {-34, top + 4}, {0, top + 50}, {34, top + 4}, {70, top - 34}};
            draw::smoothPath(cr, peak, false, 0.6);
            // The peak is an open curve, so this straight line back to its first point gives it a
            // flat base with sharp corners.
            cairo_line_to(cr, -70, top - 34);
            piece(cr, palette::kGold);
            jewel(cr, 0, top + 6, 18, l.main);
            for (const int k : {-1, 1}) jewel(cr, k * 40.0, top - 14, 10, l.trim);
            break;
        }
        case Headwear::FlowerCrown:
            for (int i = 0; i <= 8; ++i) {
                // Nine flowers are spread from 0.12 to 0.88 of a half turn. The arc is 30 wider
                // than it is high: for top = 716 the radii are 206 and 176, and the middle flower
                // (i = 4) lands at (0, 716), right on top of the hair.
                const double a = kPi * (0.12 + 0.76 * i / 8.0);
                const double r = top - 540;
                const double x = std::cos(a) * (r + 30);
                const double y = 540 + std::sin(a) * r;
                draw::ellipse(cr, x + 14, y - 8, 18, 10);
                piece(cr, Rgb::bytes(130, 190, 110));
                flower(cr, x, y, 26 + (i % 2) * 6, i % 2 == 0 ? l.main : l.trim, palette::kGold.lighter(0.3));
            }
            break;
        case Headwear::Headband:
            band(cr, top - 10, 22, l.main);
            bow(cr, s * 150.0, 660, 40, l.main, l.trim, -s * 0.4);
            break;
        case Headwear::CatEars:
        case Headwear::BunnyEars:
            for (const int side : {-1, 1}) {
                if (l.kind == Headwear::CatEars) {
                    draw::smoothPath(
                        cr, {{side * 60.0, top - 10}, {side * 132.0, top + 96}, {side * 164.0, top - 40}},
                        true, 0.3);
                    piece(cr, l.main);
                    draw::smoothPath(
                        cr, {{side * 84.0, top - 4}, {side * 128.0, top + 62}, {side * 146.0, top - 20}},
                        true, 0.3);
                    piece(cr, l.trim);
                } else {
                    cairo_save(cr);
                    cairo_translate(cr, side * 70.0, top + 110);
                    // The turn has the opposite sign to the side, which with y upwards leans each
                    // ear outwards.
                    cairo_rotate(cr, -side * 0.2);
                    draw::ellipse(cr, 0, 0, 38, 130);
                    piece(cr, l.main);
                    draw::ellipse(cr, 0, -6, 20, 100);
                    piece(cr, l.trim);
                    cairo_restore(cr);
                }
            }
            // The band comes after both ears so that it covers their roots.
            band(cr, top - 14, 16, l.main.darker(0.15));
            break;
        case Headwear::Clips:
            for (int i = 0; i < 3; ++i) {
                const double x = s * (176.0 - i * 28);
                const double y = 600 + i * 40;
                // The seed's parity picks the first shape and the clips then alternate: an even
                // seed gives star, heart, star and an odd one heart, star, heart.
                if ((l.seed + static_cast<unsigned>(i)) % 2 == 0) {
                    draw::star(cr, x, y, 22, 10, 5);
                } else {
                    draw::heart(cr, x, y, 38);
                }
                piece(cr, i == 1 ? l.trim : l.main);
            }
            break;
        case Headwear::Halo:
            draw::ellipse(cr, 0, top + 90, 120, 28);
            // Two strokes on one preserved path: 12 of light gold over 18 of dark leaves a rim of
            // 3 on both edges of the ring.
            cairo_set_line_width(cr, 18);
            draw::setColor(cr, palette::kGold.darker(0.2));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 12);
            draw::setColor(cr, palette::kGold.lighter(0.35));
            cairo_stroke(cr);
            break;
    }
    // Sparkles come last so that they lie over the piece, whatever its kind.
    if (l.featured) draw::sparkles(cr, -200, top - 80, 400, 200, 5, l.seed, 16);
}

void drawHeadwear(cairo_t* cr, int item, const HairStyle& style) {
    // The extra seed value separates this sequence from the one in hairStyle, so changing the
    // draws here leaves the hair of an item as it was.
    Rng rng(Rng::seedOf({kHair, static_cast<uint64_t>(item), 0x4ea0}));
    HeadwearLook look;
    // 7 and 16 share no factor, so 16 items in a row get 16 different kinds before the swaps
    // below. Item 1 gives (7 + 3) % 16 = 10, the Headband.
    const int k = (item * 7 + 3) % kHeadwearCount;
    look.kind = static_cast<Headwear>(k);
    // Tail bows need twin tails to sit on, and with twin tails a single ribbon becomes a pair. The
    // two tests ask for opposite tails, so the second can't undo the first.
    if (look.kind == Headwear::TailBows && style.tail != Tail::Twin) look.kind = Headwear::Ribbon;
    if (look.kind == Headwear::Ribbon && style.tail == Tail::Twin) look.kind = Headwear::TailBows;
    look.main = colors::cloth(rng);
    look.trim = colors::contrast(rng, look.main);
    // The same sum as the top point of the hair cap, so the piece moves up with the volume.
    look.top = anatomy::kHeadTopY + style.volume;
    look.side = style.side;
    look.featured = isFeatured(kHair, item);
    // Gold replaces the trim after it has been drawn, so the main colour is chosen the same way
    // for featured items as for others.
    if (look.featured) look.trim = palette::kGold;
    look.seed = static_cast<unsigned>(item);
    paintHeadwear(cr, look);
}

}  // namespace assetgen::character

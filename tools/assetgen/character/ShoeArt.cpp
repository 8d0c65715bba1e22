// Shoes: a pair on the feet, from sneakers and strap shoes to boots, sandals and slippers.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Garment.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;

// shoeLook casts a number from 0 to 10 to this type, so inserting or reordering kinds changes
// which shoe an existing item gets.
enum class ShoeKind {
    Sneaker,
    MaryJane,
    AnkleBoot,
    KneeBoot,
    Sandal,
    Loafer,
    RainBoot,
    Slipper,
    Platform,
    Ribbons,
    Socks
};
// Must equal the number of kinds above: a larger value could yield a number without a case in
// oneShoe, a smaller one would leave the last kinds unreachable.
constexpr int kShoeKindCount = 11;

// Apart from the base colour, these defaults are the look of item 0, for which shoeLook returns
// before any random draw.
struct ShoeLook {
    ShoeKind kind = ShoeKind::MaryJane;
    garment::Fabric fabric;
    Rgb trim = palette::kWhite;
    bool featured = false;
};

// Derives the look from the item number alone. The generator is seeded with the type and item, and
// its draws run in a fixed order (fabric, then trim), so adding or moving a draw changes the
// existing shoes.
ShoeLook shoeLook(int item) {
    ShoeLook s;
    s.fabric.base = Rgb::bytes(152, 108, 82);
    if (item == 0) return s;
    Rng rng(Rng::seedOf({kShoes, static_cast<uint64_t>(item)}));
    // 4 and 11 share no factor, so each block of 11 consecutive items runs through the 11 kinds,
    // and item / 11 shifts the sequence from block to block. Item 1 gives 4 (Sandal), item 12
    // gives 48 + 1 = 49, and 49 % 11 = 5 (Loafer).
    s.kind = static_cast<ShoeKind>((item * 4 + item / kShoeKindCount) % kShoeKindCount);
    s.fabric = garment::pickFabric(rng, 0.25);
    s.trim = colors::contrast(rng, s.fabric.base);
    s.featured = isFeatured(kShoes, item);
    if (s.featured) s.trim = palette::kGold;
    return s;
}

// The shaft of a boot or sock around the leg from the ankle up to `top`, cut flat there.
void shaftPath(cairo_t* cr, int side, double top, double inflate) {
    // t is the position along the leg that belongs to the height `top`, and 1.0 is the ankle end.
    // Axis and radius are read at both ends so the shaft follows the leg, `inflate` units outside
    // it.
    const double t = a::legTAt(top);
    const a::Pt upper = a::legAxis(side, t);
    const a::Pt lower = a::legAxis(side, 1.0);
    const double ru = a::legRadius(t) + inflate;
    const double rl = a::legRadius(1.0) + inflate;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, upper.x - ru, top);
    cairo_line_to(cr, upper.x + ru, top);
    cairo_line_to(cr, lower.x + rl, lower.y);
    // Heights grow upward, so the negative sweep from 0 to -pi passes below the ankle and gives
    // the shaft a round lower end, which the foot shape then overlaps.
    cairo_arc_negative(cr, lower.x, lower.y, rl, 0, -3.14159265358979323846);
    cairo_close_path(cr);
}

// A pill 72 units wide whose bottom stays 4 units below kSoleY, so a larger `height` grows upward
// over the shoe. Callers paint it after the foot to cover its lower edge, except for the sandal,
// whose straps must lie on top.
void sole(cairo_t* cr, int side, const Rgb& color, double height) {
    const double cx = side * (a::kFootX + 2);
    draw::roundedRect(cr, cx - 36, a::kSoleY - 4, 72, height, height / 2);
    ornament::piece(cr, color);
}

// Paints one shoe back to front, so the order of the steps within a case decides what covers what.
// `side` is -1 or 1 and mirrors the off-centre ornaments.
void oneShoe(cairo_t* cr, const ShoeLook& s, int side, unsigned seed) {
    const double cx = side * (a::kFootX + 2);
    const Rgb base = s.fabric.base;
    switch (s.kind) {
        case ShoeKind::Sneaker:
            a::footPath(cr, side, 5);
            garment::paint(cr, s.fabric);
            sole(cr, side, palette::kWhite, 14);
            // The three laces gather in one path and are stroked together below; the first rises
            // from 34 to 38, the last from 50 to 54.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, cx - 12, 34 + i * 8);
                cairo_line_to(cr, cx + 12, 38 + i * 8);
            }
            draw::setColor(cr, s.trim);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case ShoeKind::MaryJane:
        case ShoeKind::Platform:
            a::footPath(cr, side, 4);
            garment::paint(cr, s.fabric);
            // The thick sole is the one difference between a platform shoe and a strap shoe.
            if (s.kind == ShoeKind::Platform) sole(cr, side, base.darker(0.25), 20);
            cairo_move_to(cr, cx - 28, 44);
            cairo_curve_to(cr, cx - 10, 54, cx + 10, 54, cx + 28, 44);
            draw::setColor(cr, base.darker(0.3));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            ornament::button(cr, cx + side * 18, 48, 5, s.trim);
            draw::highlight(cr, cx - 12, 26, 10, 6, 0.7);
            break;
        case ShoeKind::AnkleBoot:
        case ShoeKind::KneeBoot:
        case ShoeKind::RainBoot: {
            // Shaft heights: 136 for the knee boot, 110 for the rain boot and 84 for the ankle
            // boot.
            const double top = s.kind == ShoeKind::KneeBoot ? 136 : s.kind == ShoeKind::RainBoot ? 110 : 84;
            shaftPath(cr, side, top, 6);
            garment::paint(cr, s.fabric);
            a::footPath(cr, side, 6);
            garment::paint(cr, s.fabric);
            sole(cr, side, base.darker(0.3), 12);
            // The radius repeats the shaft's inflate of 6, so the cuff fits the shaft's upper
            // edge. The cuff runs from top - 14 to top + 4 and juts out 2 units on each side,
            // hiding the flat cut.
            const double r = a::legRadius(a::legTAt(top)) + 6;
            const double lx = a::legAxis(side, a::legTAt(top)).x;
            draw::roundedRect(cr, lx - r - 2, top - 14, 2 * r + 4, 18, 6);
            ornament::piece(cr, s.kind == ShoeKind::RainBoot ? base.lighter(0.3) : s.trim);
            if (s.kind == ShoeKind::KneeBoot) {
                // With top at 136 the limit is 116, which gives buttons at 70, 88 and 106, clear
                // of the cuff that starts at 122.
                for (double y = 70; y < top - 20; y += 18)
                    ornament::button(cr, lx + side * (r - 8), y, 4, s.trim);
            }
            break;
        }
        case ShoeKind::Sandal:
            sole(cr, side, base.darker(0.1), 12);
            // No foot shape is painted for a sandal, just the sole and two straps, so what lies
            // beneath stays visible between them.
            for (const double y : {22.0, 44.0}) {
                cairo_move_to(cr, cx - 28, y);
                cairo_line_to(cr, cx + 28, y + 4);
            }
            draw::setColor(cr, base.darker(0.3));
            cairo_set_line_width(cr, 11);
            // The path is kept for a second, narrower stroke: 7 units over 11 leaves a dark edge
            // of 2 units on either side of the strap.
            cairo_stroke_preserve(cr);
            draw::setColor(cr, base);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            ornament::flower(cr, cx, 30, 14, s.trim, palette::kGold);
            break;
        case ShoeKind::Loafer:
            a::footPath(cr, side, 4);
            garment::paint(cr, s.fabric);
            draw::roundedRect(cr, cx - 18, 34, 36, 12, 4);
            ornament::piece(cr, base.darker(0.15));
            draw::ellipse(cr, cx, 40, 5, 3);
            ornament::piece(cr, palette::kGold);
            sole(cr, side, base.darker(0.35), 10);
            break;
        case ShoeKind::Slipper:
            a::footPath(cr, side, 10);
            garment::paintPlain(cr, base.lighter(0.3));
            for (const int e : {-1, 1}) {
                draw::ellipse(cr, cx + e * 14, 70, 8, 16);
                ornament::piece(cr, base.lighter(0.3));
                draw::ellipse(cr, cx + e * 14, 68, 4, 10);
                ornament::piece(cr, palette::kPink.lighter(0.3));
            }
            for (const int e : {-1, 1}) {
                draw::ellipse(cr, cx + e * 10, 40, 3.5, 4.5);
                draw::setColor(cr, colors::kLine.darker(0.3));
                cairo_fill(cr);
            }
            break;
        case ShoeKind::Ribbons:
            // Four crosses start at 56, 78, 100 and 122. Each is 16 high, leaving gaps of 6, and
            // takes its width from the leg at its own lower height. The foot is painted afterwards
            // and covers whatever reaches into it.
            for (int i = 0; i < 4; ++i) {
                const double y = 56 + i * 22;
                const double lx = a::legAxis(side, a::legTAt(y)).x;
                const double r = a::legRadius(a::legTAt(y)) + 2;
                cairo_move_to(cr, lx - r, y);
                cairo_line_to(cr, lx + r, y + 16);
                cairo_move_to(cr, lx + r, y);
                cairo_line_to(cr, lx - r, y + 16);
            }
            draw::setColor(cr, s.trim.darker(0.2));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            a::footPath(cr, side, 4);
            garment::paint(cr, s.fabric);
            break;
        case ShoeKind::Socks:
            shaftPath(cr, side, 120, 3);
            // The sock stays pale: a trim with a luminance of 0.6 or less is replaced by white.
            garment::paintPlain(cr, s.trim.luminance() > 0.6 ? s.trim : palette::kWhite);
            a::footPath(cr, side, 4);
            garment::paint(cr, s.fabric);
            sole(cr, side, base.darker(0.3), 10);
            break;
    }
    if (s.featured) {
        draw::star(cr, cx - side * 14, 30, 9, 4, 5);
        ornament::piece(cr, palette::kGold);
        // The side shifts the seed by 0 or 2, so the feet do not share one: item 5 uses 5 and 7.
        draw::sparkles(cr, cx - 30, 10, 60, 60, 2, seed + static_cast<unsigned>(side + 1), 9);
    }
}

}  // namespace

// Both feet go on one canvas with the same look, and the skin picture stays empty because shoes
// carry no skin layer of their own.
PartPictures drawShoes(int item) {
    const ShoeLook s = shoeLook(item);
    PartCanvas canvas(kShoes);
    for (const int side : {-1, 1}) oneShoe(canvas.cr(), s, side, static_cast<unsigned>(item));
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

// Accessories worn in front of everything: glasses, necklaces, scarves, earrings, masks, face
// stickers, headphones and headwear. Items 54 and 55 are held in both hands (the hands are their
// skin layer).
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "character/Accessories.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Headwear.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"
#include "character/Tint.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;

// The order matters: accessoryLook casts a number from 0 to 18 straight to this type, and Headwear
// must stay last because that cycle leaves out the final value. A new kind goes before it, with
// kWearableCount raised to match, and this changes which kind existing items get.
enum class Wearable {
    RoundGlasses,
    SquareGlasses,
    Sunglasses,
    HeartGlasses,
    StarGlasses,
    Monocle,
    Pendant,
    Pearls,
    Choker,
    Scarf,
    BowTie,
    NeckRibbon,
    Earrings,
    Mask,
    EyePatch,
    Plaster,
    FaceStars,
    EarFlower,
    Headphones,
    Headwear,
};
constexpr int kWearableCount = 20;

// What wearable needs to draw one item. headwear matters only when kind is Headwear. side is 1 or
// -1 and serves both as a factor that mirrors positions and as a plain two-way choice, such as
// heart or star for the pendant.
struct AccessoryLook {
    Wearable kind = Wearable::RoundGlasses;
    Headwear headwear = Headwear::Ribbon;
    Rgb main = palette::kPink;
    Rgb trim = palette::kWhite;
    int side = 1;
    bool featured = false;
};

// Works out the look from the item number, which also seeds the generator. The colours and the
// side come from one sequence of draws, so adding or moving a draw changes the results after it
// for existing items.
AccessoryLook accessoryLook(int item) {
    AccessoryLook l;
    Rng rng(Rng::seedOf({kAccessory, static_cast<uint64_t>(item)}));
    // Every fourth item is headwear, cycling through its kinds; the rest cycle through the others.
    if (item % 4 == 3) {
        l.kind = Wearable::Headwear;
        l.headwear = static_cast<Headwear>((item / 4) % kHeadwearCount);
        // A position in the cycle that lands on TailBows becomes a Ribbon, so no accessory is
        // drawn with the TailBows kind.
        if (l.headwear == Headwear::TailBows) l.headwear = Headwear::Ribbon;
    } else {
        // item - item / 4 counts the items without the headwear ones, so the kinds run on across
        // the gap: item 2 gives 161 % 19 = 9, Scarf, and item 4 gives 162 % 19 = 10, BowTie. The
        // added 160 keeps the left side positive for item 0, where it would otherwise be -1.
        l.kind = static_cast<Wearable>((item - item / 4 - 1 + kWearableCount * 8) % (kWearableCount - 1));
    }
    l.main = colors::cloth(rng);
    l.trim = colors::contrast(rng, l.main);
    l.side = rng.chance(0.5) ? 1 : -1;
    l.featured = isFeatured(kAccessory, item);
    // Gold replaces the trim after the draws are done, so being featured does not disturb the main
    // colour or the side.
    if (l.featured) l.trim = palette::kGold;
    return l;
}

// Strokes the current path wide and dark, then narrower in its own colour, which leaves a dark rim
// of 1.5 units along both edges. The first stroke has to preserve the path for the second, and the
// second uses it up, so callers build a new path for the next line.
void strokeTwice(cairo_t* cr, const Rgb& color, double width) {
    draw::setColor(cr, color.darker(0.35));
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Lays down the outline of one lens and leaves the fill and frame to glasses. y points up, so the
// wider edge of the sunglasses, at cy + 26, is the top one. RoundGlasses takes the default case.
void lensShape(cairo_t* cr, Wearable kind, double cx, double cy) {
    switch (kind) {
        case Wearable::SquareGlasses:
            draw::roundedRect(cr, cx - 50, cy - 34, 100, 68, 14);
            break;
        case Wearable::Sunglasses:
            draw::smoothPath(cr,
                             {{cx - 54, cy + 26}, {cx + 54, cy + 26}, {cx + 40, cy - 30}, {cx - 40, cy - 30}},
                             true, 0.7);
            break;
        case Wearable::HeartGlasses:
            draw::heart(cr, cx, cy, 110);
            break;
        case Wearable::StarGlasses:
            draw::star(cr, cx, cy, 62, 32, 5);
            break;
        default:
            draw::ellipse(cr, cx, cy, 48, 46);
            break;
    }
}

void glasses(cairo_t* cr, const AccessoryLook& l) {
    const double y = a::kEyeY - 2;
    // Round and square frames get nearly clear glass; the other kinds that reach here get a
    // coloured fill.
    const bool tinted = l.kind != Wearable::RoundGlasses && l.kind != Wearable::SquareGlasses;
    const Rgb frame = l.featured ? palette::kGold : (tinted ? l.main : l.main.darker(0.2));
    for (const int s : {-1, 1}) {
        lensShape(cr, l.kind, s * a::kEyeX, y);
        if (tinted) {
            draw::setColor(cr, l.kind == Wearable::Sunglasses ? Rgb::bytes(40, 40, 56) : l.main.lighter(0.3),
                           l.kind == Wearable::Sunglasses ? 0.9 : 0.45);
            // The fill preserves the lens outline because strokeTwice draws the frame along the
            // same path.
            cairo_fill_preserve(cr);
        } else {
            draw::setColor(cr, palette::kWhite, 0.18);
            cairo_fill_preserve(cr);
        }
        strokeTwice(cr, frame, 5);
        draw::highlight(cr, s * a::kEyeX - 18, y + 18, 12, 8, 0.7);
        // The side arm starts at x = 130, the outer edge of a square lens, and ends at 188, the
        // half width of the head.
        cairo_move_to(cr, s * (a::kEyeX + 50), y + 6);
        cairo_line_to(cr, s * 188.0, y + 14);
        strokeTwice(cr, frame, 4);
    }
    cairo_move_to(cr, -30, y + 8);
    cairo_curve_to(cr, -10, y + 20, 10, y + 20, 30, y + 8);
    strokeTwice(cr, frame, 4);
}

void necklace(cairo_t* cr, const AccessoryLook& l) {
    const Rgb chain = l.featured ? palette::kGold : colors::kSilver;
    // The chain's curve is laid down before the kind is known, but only the pendant strokes it.
    // The pearls and the choker clear it first, so that it does not mix with their own shapes.
    cairo_move_to(cr, -40, 352);
    cairo_curve_to(cr, -34, 316, 34, 316, 40, 352);
    switch (l.kind) {
        case Wearable::Pendant:
            strokeTwice(cr, chain, 3);
            if (l.side > 0) {
                draw::heart(cr, 0, 310, 34);
            } else {
                draw::star(cr, 0, 310, 18, 8, 5);
            }
            ornament::piece(cr, l.main);
            break;
        case Wearable::Pearls:
            cairo_new_path(cr);
            for (int i = 0; i <= 10; ++i) {
                const double t = i / 10.0;
                const double x = -42 + 84 * t;
                // Eleven beads follow half a sine wave: the ends sit at y = 350 and the middle
                // one, i = 5, hangs at (0, 316). Steps of 8.4 across are shorter than a bead's
                // width of 14, so neighbours overlap into a closed string.
                const double y = 350 - 34 * std::sin(t * 3.14159);
                draw::ellipse(cr, x, y, 7, 7);
                ornament::piece(cr, l.featured ? palette::kGold.lighter(0.4) : Rgb::bytes(250, 246, 240));
            }
            break;
        case Wearable::Choker:
            cairo_new_path(cr);
            draw::roundedRect(cr, -28, 340, 56, 14, 6);
            ornament::piece(cr, l.main.darker(0.3));
            ornament::jewel(cr, 0, 336, 10, l.trim);
            break;
        default:
            break;
    }
}

// Draws one item, using s to mirror the kinds that sit on one side. The item number comes along
// with the look because it picks the earring shape and seeds the headwear and the sparkles.
void wearable(cairo_t* cr, const AccessoryLook& l, int item) {
    const int s = l.side;
    switch (l.kind) {
        case Wearable::RoundGlasses:
        case Wearable::SquareGlasses:
        case Wearable::Sunglasses:
        case Wearable::HeartGlasses:
        case Wearable::StarGlasses:
            glasses(cr, l);
            break;
        case Wearable::Monocle:
            draw::ellipse(cr, s * a::kEyeX, a::kEyeY, 46, 46);
            draw::setColor(cr, palette::kWhite, 0.2);
            cairo_fill_preserve(cr);
            strokeTwice(cr, palette::kGold, 5);
            // The cord starts 30 across and 36 down from the centre, about 47 units away, which
            // puts it on the rim of the 46 unit lens.
            cairo_move_to(cr, s * (a::kEyeX + 30), a::kEyeY - 36);
            cairo_curve_to(cr, s * 130.0, 400, s * 110.0, 360, s * 90.0, 330);
            strokeTwice(cr, palette::kGold, 2);
            break;
        case Wearable::Pendant:
        case Wearable::Pearls:
        case Wearable::Choker:
            necklace(cr, l);
            break;
        case Wearable::Scarf:
            draw::smoothPath(cr, {{-70, 334}, {-40, 372}, {40, 372}, {70, 334}, {30, 318}, {-30, 318}}, true);
            ornament::piece(cr, l.main);
            draw::smoothPath(cr, {{s * 20.0, 330}, {s * 50.0, 330}, {s * 56.0, 230}, {s * 30.0, 226}}, true,
                             0.5);
            ornament::piece(cr, l.main.darker(0.05));
            cairo_save(cr);
            draw::smoothPath(cr, {{s * 20.0, 330}, {s * 50.0, 330}, {s * 56.0, 230}, {s * 30.0, 226}}, true,
                             0.5);
            draw::fillPattern(cr, draw::Pattern::Stripes, l.trim, 20, 0.8);
            cairo_restore(cr);
            // Saving and restoring the cairo state does not cover the current path, so it is
            // cleared here to keep the tail's outline out of later drawing.
            cairo_new_path(cr);
            break;
        case Wearable::BowTie:
            ornament::bow(cr, 0, 340, 30, l.main, l.trim, 0);
            break;
        case Wearable::NeckRibbon:
            cairo_move_to(cr, -40, 348);
            cairo_curve_to(cr, -30, 330, 30, 330, 40, 348);
            strokeTwice(cr, l.main, 8);
            ornament::bow(cr, s * 8.0, 334, 22, l.main, l.trim, s * 0.2);
            break;
        case Wearable::Earrings:
            for (const int e : {-1, 1}) {
                // The hook starts at y = 452, just inside the ear, whose lower edge is at 486 - 30
                // = 456.
                cairo_move_to(cr, e * 180.0, 452);
                cairo_line_to(cr, e * 180.0, 424);
                strokeTwice(cr, palette::kGold, 2.5);
                // The drop's shape follows the item number, so earrings differ when the kind comes
                // round again: item 6 has a jewel and item 32, the next pair, has a star.
                if (item % 3 == 0) {
                    ornament::jewel(cr, e * 180.0, 414, 12, l.main);
                } else if (item % 3 == 1) {
                    draw::ellipse(cr, e * 180.0, 414, 10, 10);
                    ornament::piece(cr, l.featured ? palette::kGold : Rgb::bytes(250, 246, 240));
                } else {
                    draw::star(cr, e * 180.0, 412, 14, 6, 5);
                    ornament::piece(cr, l.main);
                }
            }
            break;
        case Wearable::Mask:
            draw::roundedRect(cr, -86, 382, 172, 76, 30);
            ornament::piece(cr, l.main.lighter(0.5));
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, -60, 400 + i * 18);
                cairo_line_to(cr, 60, 400 + i * 18);
            }
            // The three pleats are separate lines in one path, so one half-transparent stroke
            // draws them together.
            draw::setColor(cr, l.main.darker(0.1), 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            for (const int e : {-1, 1}) {
                cairo_move_to(cr, e * 86.0, 440);
                cairo_curve_to(cr, e * 130.0, 450, e * 170.0, 470, e * 182.0, 486);
            }
            strokeTwice(cr, palette::kWhite, 3);
            break;
        case Wearable::EyePatch:
            draw::ellipse(cr, s * a::kEyeX, a::kEyeY, 44, 40);
            ornament::piece(cr, l.main);
            cairo_move_to(cr, -190, 540);
            cairo_line_to(cr, 190, 500);
            strokeTwice(cr, l.main.darker(0.2), 4);
            draw::heart(cr, s * a::kEyeX, a::kEyeY, 34);
            ornament::piece(cr, l.trim);
            break;
        case Wearable::Plaster:
            // Two strips turned by opposite angles about the same point cross into an X. Restoring
            // in between keeps the first turn from adding to the second.
            cairo_save(cr);
            cairo_translate(cr, s * 60.0, 600);
            cairo_rotate(cr, 0.6 * s);
            draw::roundedRect(cr, -34, -12, 68, 24, 10);
            ornament::piece(cr, Rgb::bytes(244, 214, 176));
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, s * 60.0, 600);
            cairo_rotate(cr, -0.6 * s);
            draw::roundedRect(cr, -34, -12, 68, 24, 10);
            ornament::piece(cr, Rgb::bytes(244, 214, 176));
            cairo_restore(cr);
            break;
        case Wearable::FaceStars:
            draw::star(cr, s * 130.0, 500, 20, 9, 5);
            ornament::piece(cr, l.main);
            draw::star(cr, s * 150.0, 454, 12, 5, 5);
            ornament::piece(cr, l.featured ? palette::kGold : l.trim);
            draw::heart(cr, -s * 130.0, 440, 26);
            ornament::piece(cr, l.main);
            break;
        case Wearable::EarFlower:
            ornament::flower(cr, s * 176.0, 560, 40, l.main, palette::kGold);
            ornament::flower(cr, s * 150.0, 610, 24, l.trim, palette::kWhite);
            break;
        case Wearable::Headphones:
            cairo_new_path(cr);
            // With y up, this arc goes over the head: its highest point is 540 + 226 = 766, clear
            // of the head top at 716. The 0.18 at both ends stops it short of a full half circle.
            cairo_arc(cr, 0, 540, 226, 0.18, 3.14159 - 0.18);
            strokeTwice(cr, l.main, 16);
            for (const int e : {-1, 1}) {
                draw::roundedRect(cr, e * 206.0 - 24, 470, 48, 90, 20);
                ornament::piece(cr, l.main);
                draw::roundedRect(cr, e * 206.0 - 14, 484, 28, 62, 12);
                ornament::piece(cr, l.trim);
            }
            break;
        case Wearable::Headwear: {
            HeadwearLook h;
            h.kind = l.headwear;
            h.main = l.main;
            h.trim = l.trim;
            // The headwear is placed 20 units above kHeadTopY, which is 716.
            h.top = 736;
            h.side = l.side;
            h.featured = l.featured;
            h.seed = static_cast<unsigned>(item);
            paintHeadwear(cr, h);
            // Leaves before the sparkles below; for headwear the featured flag is handed to
            // paintHeadwear instead.
            return;
        }
    }
    if (l.featured) draw::sparkles(cr, -190, 300, 380, 300, 6, static_cast<unsigned>(item), 14);
}

}  // namespace

PartPictures drawAccessory(int item) {
    PartCanvas canvas(kAccessory);
    if (hasSkinLayer(kAccessory, item)) {
        // Item 54 is the bouquet, and whatever other item has a skin layer gets the balloon, so a
        // further held item needs its own case here.
        paintHeldItem(canvas.cr(), item == 54 ? HeldItem::Bouquet : HeldItem::Balloon, item);
        return {canvas.finish(), heldHands(kAccessory)};
    }
    wearable(canvas.cr(), accessoryLook(item), item);
    // The second picture stays empty, since worn items have no skin to tint.
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

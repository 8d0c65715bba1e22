// Bags worn in front: across-the-body bags, handbags in the hand, totes, pouches and plush bags.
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

constexpr double kPi = 3.14159265358979323846;

// bagLook casts a number straight to one of these values, so their order decides which item gets
// which bag. A new kind needs a case in drawBag and a higher kBagKindCount.
enum class BagKind {
    Cross,
    Handbag,
    Tote,
    Pochette,
    Plush,
    Heart,
    Star,
    Basket,
    WaistPouch,
    Drawstring,
    Briefcase
};
constexpr int kBagKindCount = 11;

struct BagLook {
    BagKind kind = BagKind::Cross;
    garment::Fabric fabric;
    Rgb trim = palette::kWhite;
    // Either 1 or -1; the drawing code multiplies x by it to mirror a bag about the body's centre
    // line at x = 0.
    int side = 1;
};

BagLook bagLook(int item) {
    BagLook b;
    // The seed comes from the part type and item number, so an item's look does not depend on what
    // else is drawn. Fabric, trim and side come from one generator in that order; an extra draw in
    // between would change those after it.
    Rng rng(Rng::seedOf({kBag, static_cast<uint64_t>(item)}));
    // As 4 and 11 share no factor, items 0 to 10 get eleven different kinds, and item / 11 shifts
    // the pattern in the next run. Item 1 gives 4, a Plush; item 12 gives 48 + 1 = 49, and 49 % 11
    // = 5, a Heart.
    b.kind = static_cast<BagKind>((item * 4 + item / kBagKindCount) % kBagKindCount);
    b.fabric = garment::pickFabric(rng, 0.35);
    b.trim = colors::contrast(rng, b.fabric.base);
    b.side = rng.chance(0.5) ? 1 : -1;
    return b;
}

void strap(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& color, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The line is stroked twice: a wider dark one that keeps the path, then the colour on top. A
    // width of 8 is laid over 12, which leaves a dark rim of 2 on both sides.
    draw::setColor(cr, color.darker(0.3));
    cairo_set_line_width(cr, width + 4);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void handle(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    // Without this, cairo_arc would draw a straight line from any point left on the path to the
    // start of the arc. The arc covers the half with larger y, towards the hand.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0.1, kPi - 0.1);
    draw::setColor(cr, color.darker(0.3));
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, color);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

}  // namespace

PartPictures drawBag(int item) {
    PartCanvas canvas(kBag);
    const BagLook b = bagLook(item);
    cairo_t* cr = canvas.cr();
    const int s = b.side;
    const a::Pt hand = a::handCentre(s);
    const Rgb base = b.fabric.base;
    // Later shapes cover earlier ones, so straps and handles go before the body, and flaps,
    // buttons and bows after it.
    switch (b.kind) {
        case BagKind::Cross:
        case BagKind::Pochette: {
            const bool small = b.kind == BagKind::Pochette;
            strap(cr, -s * 56.0, 334, s * 92.0, small ? 186 : 176, b.trim, small ? 4 : 8);
            if (small) {
                draw::ellipse(cr, s * 100.0, 160, 30, 30);
            } else {
                // The side moves the centre but not the 44, because the rectangle is given by its
                // left edge: with s = -1 it runs from -144 to -56.
                draw::roundedRect(cr, s * 100.0 - 44, 118, 88, 66, 14);
            }
            garment::paint(cr, b.fabric);
            if (!small) {
                draw::smoothPath(cr,
                                 {{s * 100.0 - 44, 180},
                                  {s * 100.0 + 44, 180},
                                  {s * 100.0 + 40, 150},
                                  {s * 100.0, 138},
                                  {s * 100.0 - 40, 150}},
                                 true, 0.6);
                garment::paintPlain(cr, base.darker(0.1));
            }
            ornament::button(cr, s * 100.0, small ? 160 : 146, 6, b.trim);
            break;
        }
        case BagKind::Handbag:
        case BagKind::Briefcase: {
            // The handle is centred 20 below the hand's centre with a radius of 22, so the loop
            // passes 2 above that centre and looks held.
            const double top = hand.y - 20;
            handle(cr, hand.x, top, 22, b.kind == BagKind::Briefcase ? base.darker(0.3) : b.trim);
            draw::roundedRect(cr, hand.x - 44, top - 70, 88, 72, b.kind == BagKind::Briefcase ? 8 : 18);
            garment::paint(cr, b.fabric);
            ornament::button(cr, hand.x, top - 16, 6, palette::kGold);
            break;
        }
        case BagKind::Tote:
            // A tote hangs on side -s, unlike the bags whose strap crosses to side s. Both straps
            // stop at y 200, below the bag's upper edge at 210, so the body covers their ends.
            strap(cr, -s * 50.0, 336, -s * 84.0, 200, b.trim, 7);
            strap(cr, -s * 74.0, 336, -s * 112.0, 200, b.trim, 7);
            draw::smoothPath(cr, {{-s * 60.0, 210}, {-s * 140.0, 210}, {-s * 150.0, 110}, {-s * 56.0, 110}},
                             true, 0.2);
            garment::paint(cr, b.fabric);
            draw::heart(cr, -s * 102.0, 160, 40);
            garment::paintPlain(cr, b.trim);
            break;
        case BagKind::Plush: {
            strap(cr, -s * 56.0, 334, s * 96.0, 186, b.trim, 5);
            const double cx = s * 104.0;
            // These two discs go behind the head, which reaches up to y 200 and hides their lower
            // parts.
            for (const int e : {-1, 1}) {
                draw::ellipse(cr, cx + e * 30, 196, 16, 16);
                garment::paintPlain(cr, base);
            }
            draw::ellipse(cr, cx, 160, 44, 40);
            garment::paintPlain(cr, base);
            draw::ellipse(cr, cx, 148, 16, 12);
            garment::paintPlain(cr, base.lighter(0.4));
            for (const int e : {-1, 1}) {
                draw::ellipse(cr, cx + e * 16, 168, 4, 5);
                draw::setColor(cr, colors::kLine.darker(0.3));
                cairo_fill(cr);
            }
            break;
        }
        case BagKind::Heart:
        case BagKind::Star:
            strap(cr, -s * 56.0, 334, s * 96.0, 186, b.trim, 5);
            if (b.kind == BagKind::Heart) {
                draw::heart(cr, s * 104.0, 158, 100);
            } else {
                draw::star(cr, s * 104.0, 158, 52, 26, 5);
            }
            garment::paint(cr, b.fabric);
            // The 16 is not multiplied by s, so the light falls on the left of the shape for both
            // sides.
            draw::highlight(cr, s * 104.0 - 16, 172, 12, 8, 0.8);
            break;
        case BagKind::Basket:
            handle(cr, hand.x, hand.y - 16, 28, Rgb::bytes(196, 150, 96));
            draw::smoothPath(cr,
                             {{hand.x - 50, hand.y - 20},
                              {hand.x + 50, hand.y - 20},
                              {hand.x + 40, hand.y - 84},
                              {hand.x - 40, hand.y - 84}},
                             true, 0.2);
            garment::paint(cr, garment::Fabric{Rgb::bytes(214, 170, 112), Rgb::bytes(170, 126, 76),
                                               draw::Pattern::Checks, 14, 0.6});
            ornament::flower(cr, hand.x - 20, hand.y - 22, 16, b.trim, palette::kGold);
            ornament::flower(cr, hand.x + 14, hand.y - 16, 12, base, palette::kWhite);
            break;
        case BagKind::WaistPouch:
            // The belt stays centred on the body whichever side is chosen; just the pouch shifts,
            // by 30.
            draw::roundedRect(cr, -80, 214, 160, 14, 5);
            garment::paintPlain(cr, b.trim);
            draw::roundedRect(cr, s * 30.0 - 36, 184, 72, 50, 16);
            garment::paint(cr, b.fabric);
            cairo_move_to(cr, s * 30.0 - 28, 218);
            cairo_line_to(cr, s * 30.0 + 28, 218);
            draw::setColor(cr, base.darker(0.35));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case BagKind::Drawstring:
            strap(cr, -s * 56.0, 334, s * 92.0, 190, b.trim, 4);
            draw::smoothPath(
                cr, {{s * 80.0, 188}, {s * 124.0, 188}, {s * 142.0, 130}, {s * 102.0, 108}, {s * 62.0, 130}},
                true);
            garment::paint(cr, b.fabric);
            ornament::bow(cr, s * 102.0, 186, 22, b.trim, b.trim, 0);
            break;
    }
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

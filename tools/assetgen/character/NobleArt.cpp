// Noble clothes: ball gowns to the floor and princely coats, each with a crown or tiara worn over
// the hair. Gowns with a skin layer leave shoulders and arms bare.
#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Dress.h"
#include "character/Headwear.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;
namespace g = garment;

constexpr double kCrownSeat = 748;  // where a crown sits on an average hairdo

bool isPrince(int item) { return item == 1 || item == 13; }

// The random draws are taken in a fixed sequence, so adding, removing or moving one changes the
// look of the existing gowns.
DressLook gown(int item, Rng& rng) {
    DressLook d;
    d.top = g::pickFabric(rng, 0.2);
    // Dark fabrics are lightened before the top is copied to the skirt, so both halves keep the
    // same base colour and the skirt's ink is worked out from the lightened one.
    d.top.base = d.top.base.luminance() < 0.35 ? d.top.base.lighter(0.3) : d.top.base;
    d.bottom = d.top;
    d.bottom.pattern = rng.chance(0.5) ? draw::Pattern::Lace : draw::Pattern::Flowers;
    d.bottom.ink = d.top.base.lighter(0.6);
    d.trim = palette::kGold;
    d.featured = true;
    d.lace = true;
    d.belt = rng.chance(0.6);
    // The bodice ends at 226, 6 units below the skirt's waist at 232, so the two overlap and leave
    // no gap.
    d.bodice.hemY = 226;
    d.bodice.inflate = 4;
    d.skirt.waistY = 232;
    d.skirt.hemY = 12;
    d.skirt.hemHalf = rng.uniform(170, 220);
    d.skirt.shape = rng.chance(0.5) ? g::SkirtShape::Tiered : g::SkirtShape::Flare;
    d.skirt.hem = rng.chance(0.5) ? g::Hem::Scallop : g::Hem::Straight;
    d.skirt.inflate = 6;
    d.detail = rng.chance(0.5) ? TopDetail::Bow : TopDetail::None;
    // drawNoble uses this same test to decide whether to make the skin layer, so open necklines
    // and short or absent sleeves go with items that have skin to show behind them.
    if (hasSkinLayer(kNoble, item)) {
        d.bodice.neck = rng.chance(0.6) ? g::Neckline::OffShoulder : g::Neckline::Square;
        d.sleeve = rng.chance(0.5) ? SleeveKind::Puff : SleeveKind::None;
    } else {
        d.bodice.neck = g::Neckline::High;
        d.sleeve = SleeveKind::Long;
    }
    return d;
}

// Painted from back to front: cape, trousers, sleeves with cuffs, coat, sash, shoulder pieces,
// buttons. Each step covers the edges of the ones before it, so the order has to stay.
void prince(cairo_t* cr, Rng& rng) {
    const Rgb coat = rng.chance(0.5) ? Rgb::bytes(62, 78, 140) : Rgb::bytes(250, 248, 244);
    const Rgb cape = Rgb::bytes(196, 50, 70);
    draw::smoothPath(cr, {{-70, 340}, {-150, 200}, {-170, 40}, {0, 30}, {170, 40}, {150, 200}, {70, 340}},
                     true);
    g::paintPlain(cr, cape);
    g::trousersPath(cr, 236, 64, 5, 0);
    g::paintPlain(cr, palette::kWhite);
    for (const int side : {-1, 1}) {
        g::sleevePath(cr, side, 0.97, 7, 2);
        g::paintPlain(cr, coat);
        const a::Pt e = a::armAxis(side, 0.95);
        draw::roundedRect(cr, e.x - 22, e.y - 4, 44, 14, 4);
        g::paintPlain(cr, palette::kGold);
    }
    g::Bodice b;
    b.hemY = 160;
    b.flare = 16;
    b.inflate = 8;
    b.neck = g::Neckline::High;
    g::bodicePath(cr, b);
    g::paintPlain(cr, coat);
    cairo_move_to(cr, -70, 320);
    cairo_line_to(cr, 76, 190);
    draw::setColor(cr, cape.darker(0.2));
    cairo_set_line_width(cr, 22);
    // The path is kept for a second, narrower stroke, which leaves a darker edge of (22 - 17) / 2
    // = 2.5 units on both sides of the sash.
    cairo_stroke_preserve(cr);
    draw::setColor(cr, cape);
    cairo_set_line_width(cr, 17);
    cairo_stroke(cr);
    for (const int side : {-1, 1}) {
        draw::roundedRect(cr, side * 84.0 - 22, 318, 44, 18, 8);
        g::paintPlain(cr, palette::kGold);
        // Four fringe threads 10 units apart hang from 318 to 300; on the positive side they stand
        // at x 68, 78, 88 and 98.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, side * 84.0 - 16 + i * 10, 318);
            cairo_line_to(cr, side * 84.0 - 16 + i * 10, 300);
        }
        draw::setColor(cr, palette::kGold.darker(0.1));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Gives four buttons, at y 300, 270, 240 and 210; 180 itself fails the test.
    for (double y = 300; y > 180; y -= 30) ornament::button(cr, -20, y, 6, palette::kGold);
}

}  // namespace

PartPictures drawNoble(int item) {
    PartCanvas canvas(kNoble);
    Rng rng(Rng::seedOf({kNoble, static_cast<uint64_t>(item)}));
    cairo_t* cr = canvas.cr();
    Image skin;
    if (isPrince(item)) {
        prince(cr, rng);
    } else {
        const DressLook d = gown(item, rng);
        paintDress(cr, d, static_cast<unsigned>(item));
        // The skin layer is made from the same look as the gown so that the two match. It stays
        // empty for princes and for gowns without a skin layer.
        if (hasSkinLayer(kNoble, item)) skin = dressSkin(kNoble, d);
    }
    HeadwearLook crown;
    // Both prince items leave remainder 1 when divided by 3, so they get the crown and not the
    // tiara.
    crown.kind = item % 3 == 0 ? Headwear::Tiara : Headwear::Crown;
    crown.main = colors::kCloth[item % colors::kClothCount];
    crown.trim = palette::kWhite;
    crown.top = kCrownSeat;
    crown.featured = item % 2 == 0;
    crown.seed = static_cast<unsigned>(item);
    paintHeadwear(cr, crown);
    return {canvas.finish(), std::move(skin)};
}

}  // namespace assetgen::character

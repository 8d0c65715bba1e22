// Bottoms: skirts of several cuts and lengths, shorts and trousers, with belts, pleats and trims.
#include <algorithm>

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

namespace g = garment;

enum class Cut { Skirt, Shorts, Trousers, Culottes };
// bottomLook casts a number to one of these values, so the order decides which item gets which
// extra, and kExtraCount has to match the list.
enum class Extra { None, Belt, Pleats, Pockets, Bow, Lace, Buttons, Cuffs };
constexpr int kExtraCount = 8;

// The skirt's waistY is used for trousers and shorts as well, so skirt matters for each cut. The
// defaults also supply most of item 0: shorts with legs ending at y 150 and no flare.
struct BottomLook {
    Cut cut = Cut::Shorts;
    g::Skirt skirt;
    double legEnd = 150;  // trousers and shorts
    double flare = 0;
    g::Fabric fabric;
    Rgb trim = palette::kWhite;
    Extra extra = Extra::None;
    bool featured = false;
};

// How far trousers stand off the legs.
constexpr double kTrouserInflate = 5;

constexpr Rgb kDenim = Rgb::bytes(96, 132, 186);

BottomLook bottomLook(int item) {
    BottomLook b;
    b.fabric.base = kDenim;
    b.extra = Extra::Cuffs;
    // Item 0 is fixed as plain denim shorts with cuffs and returns before any random draw.
    if (item == 0) return b;
    Rng rng(Rng::seedOf({kBottom, static_cast<uint64_t>(item)}));
    // Skirts are the most common cut; then shorts, trousers and wide culottes.
    constexpr Cut kCuts[] = {Cut::Skirt, Cut::Shorts,   Cut::Skirt,   Cut::Trousers,
                             Cut::Skirt, Cut::Culottes, Cut::Trousers};
    // As 3 and 7 share no factor, seven items in a row use each entry once: three skirts, two
    // trousers, one shorts and one culottes. Item 3 gives 9 % 7 = 2, a skirt; item 4 gives 12 % 7
    // = 5, culottes.
    b.cut = kCuts[(item * 3) % 7];
    b.fabric = g::pickFabric(rng, 0.4);
    b.trim = colors::contrast(rng, b.fabric.base);
    b.extra = static_cast<Extra>((item * 5 + item / 7) % kExtraCount);
    b.featured = isFeatured(kBottom, item);
    // Gold replaces a trim that has already been drawn from the generator, so being featured does
    // not alter the random widths and lengths chosen below.
    if (b.featured) b.trim = palette::kGold;
    switch (b.cut) {
        case Cut::Skirt:
            b.skirt.shape = static_cast<g::SkirtShape>((item / 2) % g::kSkirtShapeCount);
            b.skirt.hem = static_cast<g::Hem>((item / 3) % g::kHemCount);
            // A smaller hemY is a lower hem and so a longer skirt. Item 3 takes entry 3, y 70, the
            // longest; item 10 takes entry 0, y 150, the shortest.
            b.skirt.hemY = std::vector<double>{150, 120, 96, 70, 136}[static_cast<size_t>(item % 5)];
            b.skirt.hemHalf = rng.uniform(92, 132);
            break;
        case Cut::Shorts:
            b.legEnd = rng.uniform(136, 164);
            b.flare = rng.uniform(0, 8);
            break;
        case Cut::Trousers:
            // Leg ends are heights too: trousers end at 62 to 80, culottes at 96 to 118 and shorts
            // at 136 to 164.
            b.legEnd = rng.uniform(62, 80);
            b.flare = rng.chance(0.4) ? rng.uniform(6, 16) : 0;
            break;
        case Cut::Culottes:
            b.legEnd = rng.uniform(96, 118);
            b.flare = rng.uniform(12, 22);
            break;
    }
    return b;
}

void paintShape(cairo_t* cr, const BottomLook& b) {
    if (b.cut == Cut::Skirt) {
        // A tiered skirt is the same outline painted twice: full length first, then a shorter,
        // scalloped tier over it, so the lower part shows beneath. The upper hem lies halfway
        // down, and its half width is averaged with 70: a hemHalf of 110 gives 90.
        if (b.skirt.shape == g::SkirtShape::Tiered) {
            g::Skirt lower = b.skirt;
            g::skirtPath(cr, lower);
            g::paint(cr, b.fabric);
            g::Skirt upper = b.skirt;
            upper.hemY = (b.skirt.waistY + b.skirt.hemY) / 2;
            upper.hemHalf = (b.skirt.hemHalf + 70) / 2;
            upper.hem = g::Hem::Scallop;
            g::skirtPath(cr, upper);
            g::paint(cr, b.fabric);
        } else {
            g::skirtPath(cr, b.skirt);
            g::paint(cr, b.fabric);
        }
        return;
    }
    g::trousersPath(cr, b.skirt.waistY, b.legEnd, kTrouserInflate, b.flare);
    g::paint(cr, b.fabric);
}

void paintExtra(cairo_t* cr, const BottomLook& b) {
    // Half the torso's width at the waist, plus 5 for the cloth standing off the body. The belt,
    // pleats, pockets, side buttons and skirt band are placed from it.
    const double waist = anatomy::torsoHalfWidth(b.skirt.waistY) + 5;
    const double hemY = b.cut == Cut::Skirt ? b.skirt.hemY : b.legEnd;
    switch (b.extra) {
        case Extra::None:
            break;
        case Extra::Belt:
            // The band runs from 16 below the waist line to 2 above it; the buckle painted over it
            // sticks out by 2 at both edges.
            draw::roundedRect(cr, -waist - 1, b.skirt.waistY - 16, 2 * waist + 2, 18, 4);
            ornament::piece(cr, b.trim.darker(0.1));
            draw::roundedRect(cr, -10, b.skirt.waistY - 18, 20, 22, 4);
            ornament::piece(cr, b.featured ? palette::kGold : colors::kSilver);
            break;
        case Extra::Pleats:
            if (b.cut == Cut::Skirt) {
                // Five lines fan out from waist to hem. The outer ones start at 0.70 of the
                // waist's half width and end at 0.76 of the hem's, so they keep inside the skirt's
                // sides, and they stop 8 above the hem.
                for (int k = -2; k <= 2; ++k) {
                    cairo_move_to(cr, k * waist * 0.35, b.skirt.waistY - 6);
                    cairo_line_to(cr, k * b.skirt.hemHalf * 0.38, hemY + 8);
                }
                draw::setColor(cr, b.fabric.base.darker(0.25), 0.7);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            } else {
                for (const int s : {-1, 1}) {
                    cairo_move_to(cr, s * 36.0, b.skirt.waistY - 20);
                    cairo_line_to(cr, s * 32.0, hemY + 8);
                }
                draw::setColor(cr, b.fabric.base.darker(0.25), 0.7);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }
            break;
        case Extra::Pockets:
            for (const int s : {-1, 1}) {
                cairo_move_to(cr, s * (waist - 4), b.skirt.waistY - 12);
                cairo_curve_to(cr, s * (waist - 20), b.skirt.waistY - 16, s * (waist - 26),
                               b.skirt.waistY - 30, s * (waist + 2), b.skirt.waistY - 42);
            }
            draw::setColor(cr, b.fabric.base.darker(0.3));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case Extra::Bow:
            ornament::bow(cr, b.cut == Cut::Skirt ? 36 : 0, b.skirt.waistY - 14, 26, b.trim, b.trim, 0.1);
            break;
        case Extra::Lace:
            if (b.cut == Cut::Skirt) {
                // paintShape changes copies when it builds tiers, so b.skirt still describes the
                // lowest hem and the lace follows that one.
                const g::HemLine hem = g::hemLine(b.skirt);
                ornament::laceAlong(cr, hem.points, hem.pieces, 8,
                                    b.featured ? palette::kGold.lighter(0.5) : palette::kWhite);
            } else {
                // Inflation and flare have to be those given to trousersPath, or the lace would
                // miss the ends of the legs.
                const g::LegHem leg = g::legHem(hemY, kTrouserInflate, b.flare);
                ornament::laceAlong(cr, {{leg.inner, leg.y}, {leg.outer, leg.y}}, 1, 7, palette::kWhite);
                ornament::laceAlong(cr, {{-leg.outer, leg.y}, {-leg.inner, leg.y}}, 1, 7, palette::kWhite);
            }
            break;
        case Extra::Buttons:
            for (const int s : {-1, 1})
                ornament::button(cr, s * (waist - 12), b.skirt.waistY - 14, 6,
                                 b.featured ? palette::kGold : b.trim);
            break;
        case Extra::Cuffs:
            if (b.cut != Cut::Skirt) {
                // A turned-up band a little wider than the leg's end.
                const g::LegHem leg = g::legHem(hemY, kTrouserInflate + 1, b.flare);
                // These are left edges, so the second leg starts at its mirrored outer side. With
                // inner 8 and outer 50 the bands run from 8 to 50 and from -50 to -8.
                for (const double left : {leg.inner, -leg.outer}) {
                    draw::roundedRect(cr, left, leg.y - 2, leg.outer - leg.inner, 16, 4);
                    ornament::piece(cr, b.fabric.base.lighter(0.2));
                }
            } else {
                // A skirt has no legs to cuff, so it gets a band in the trim colour just below the
                // waist instead.
                cairo_move_to(cr, -waist, b.skirt.waistY - 8);
                cairo_line_to(cr, waist, b.skirt.waistY - 8);
                draw::setColor(cr, b.trim);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }
            break;
    }
}

}  // namespace

PartPictures drawBottom(int item) {
    const BottomLook b = bottomLook(item);
    PartCanvas canvas(kBottom);
    cairo_t* cr = canvas.cr();
    // The shape has to come first, because the extras are laid on top of it; a featured item's
    // sparkles go over both.
    paintShape(cr, b);
    paintExtra(cr, b);
    if (b.featured) draw::sparkles(cr, -100, 70, 200, 140, 4, static_cast<unsigned>(item), 12);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

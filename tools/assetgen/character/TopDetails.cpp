/*
 * Paints one ornament over a bodice that the caller has already painted. Ornaments near the neck
 * take their height from the neckline, those at the lower edge from the hem, and the chest ones
 * sit at fixed heights. Heights grow upward, so the hem has the smaller number.
 */
#include "character/TopDetails.h"

#include <algorithm>

#include "Draw.h"
#include "character/Anatomy.h"
#include "character/Ornaments.h"

namespace assetgen::character {
namespace {

// The height where each neckline ends at the front centre, from 272 for the deep V to 368 for the
// high neck. These numbers go with the shapes of garment::bodicePath, so a changed neckline needs
// its value changed here.
double necklineBottom(const garment::Bodice& b) {
    switch (b.neck) {
        case garment::Neckline::V:
            return 272;
        case garment::Neckline::Square:
            return 298;
        case garment::Neckline::OffShoulder:
            return 300;
        case garment::Neckline::High:
            return 368;
        case garment::Neckline::Boat:
            return 328;
        case garment::Neckline::Round:
            return 318;
    }
    return 318;
}

}  // namespace

void paintTopDetail(cairo_t* cr, TopDetail detail, const garment::Bodice& b, const garment::Fabric& fabric,
                    const Rgb& trim, bool featured, unsigned seed) {
    const double neckY = necklineBottom(b);
    const Rgb metal = featured ? palette::kGold : trim;
    switch (detail) {
        case TopDetail::None:
            break;
        case TopDetail::Buttons:
            // Buttons run downward every 26 units and stop more than 12 above the hem. A round
            // neck (318) with a hem at 212 gives 302, 276 and 250; the next, 224, is not above
            // 224. The cap of 330 makes a high neck start at 314.
            for (double y = std::min(neckY, 330.0) - 16; y > b.hemY + 12; y -= 26)
                ornament::button(cr, 0, y, 6, metal);
            break;
        case TopDetail::Collar:
            for (const int s : {-1, 1}) {
                // s mirrors the collar half. The caps matter for high necklines: at 368 the upper
                // points would be at 390 and 386, and are held at 340 and 342.
                draw::smoothPath(cr,
                                 {{0, neckY - 2},
                                  {s * 42.0, neckY - 26},
                                  {s * 54.0, std::min(neckY + 22, 340.0)},
                                  {s * 22.0, std::min(neckY + 18, 342.0)}},
                                 true, 0.3);
                ornament::piece(cr, trim);
            }
            break;
        case TopDetail::Bow:
            ornament::bow(cr, 0, neckY - 12, 30, trim, metal, 0);
            break;
        case TopDetail::Pocket:
            draw::roundedRect(cr, 20, 262, 34, 30, 6);
            ornament::piece(cr, fabric.base.darker(0.06));
            cairo_move_to(cr, 20, 284);
            cairo_line_to(cr, 54, 284);
            draw::setColor(cr, trim);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case TopDetail::Emblem:
            // The seed picks the print: 3 gives a heart, 4 a star, 5 a disc.
            if (seed % 3 == 0) {
                draw::heart(cr, 0, 272, 40);
            } else if (seed % 3 == 1) {
                draw::star(cr, 0, 272, 22, 10, 5);
            } else {
                draw::ellipse(cr, 0, 272, 18, 18);
            }
            ornament::piece(cr, trim);
            break;
        case TopDetail::Sailor:
            cairo_move_to(cr, -64, 330);
            cairo_line_to(cr, 0, 264);
            cairo_line_to(cr, 64, 330);
            cairo_line_to(cr, 40, 338);
            cairo_line_to(cr, 0, 296);
            cairo_line_to(cr, -40, 338);
            cairo_close_path(cr);
            ornament::piece(cr, trim);
            ornament::bow(cr, 0, 270, 26, palette::kPink.darker(0.05), palette::kPink, 0);
            break;
        case TopDetail::Lace:
            // The trim spans the torso width near the hem plus the same inflate and flare as the
            // bodice, so it reaches both edges.
            ornament::scallops(cr, -anatomy::torsoHalfWidth(b.hemY + 6) - b.inflate - b.flare,
                               anatomy::torsoHalfWidth(b.hemY + 6) + b.inflate + b.flare, b.hemY + 4, 8,
                               featured ? palette::kGold.lighter(0.5) : palette::kWhite);
            break;
        case TopDetail::Band: {
            cairo_save(cr);
            garment::bodicePath(cr, b);
            // The clip cuts the 400-wide band to the bodice outline. The restore below must lift
            // it again, or later painting on this context would be cut too.
            cairo_clip(cr);
            cairo_rectangle(cr, -200, b.hemY - 10, 400, 26);
            draw::setColor(cr, trim);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case TopDetail::Tie:
            // Just the knot follows the neckline; the tip stays at 226 whatever the hem.
            draw::smoothPath(cr, {{-8, neckY - 4}, {8, neckY - 4}, {12, 240}, {0, 226}, {-12, 240}}, true,
                             0.2);
            ornament::piece(cr, trim);
            break;
    }
}

}  // namespace assetgen::character

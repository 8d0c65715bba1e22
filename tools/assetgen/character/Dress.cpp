/*
 * Draws a one-piece outfit as two separate pieces of art, the cloth and the tintable skin around
 * it, both from one DressLook. paintDress works from back to front: sleeves, then trousers or
 * skirt, apron, bodice, belt and top detail, so later pieces hide the raw edges of earlier ones
 * and the order of calls matters. dressSkin must be given the same look, because sleeveEnd decides
 * both where a sleeve stops and where the bare arm begins.
 */
#include "character/Dress.h"

#include <algorithm>

#include "Draw.h"
#include "character/Anatomy.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Tint.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;
namespace g = garment;

// How far a sleeve stands off the arm and how much it widens at its end.
struct SleeveCut {
    // Added to the arm radius over the whole sleeve, while flare is added at the cuff alone, so
    // the sleeve widens steadily towards its end.
    double inflate;
    double flare;
};

// None and Puff get zeros because sleeves() handles both before it asks for a cut.
SleeveCut sleeveCut(SleeveKind kind) {
    switch (kind) {
        case SleeveKind::Short:
            return {7, 3};
        case SleeveKind::Long:
            return {5, 1};
        case SleeveKind::Bell:
            return {5, 16};
        case SleeveKind::None:
        case SleeveKind::Puff:
            break;
    }
    return {0, 0};
}

void sleeves(cairo_t* cr, const DressLook& d) {
    if (d.sleeve == SleeveKind::None) return;
    for (const int side : {-1, 1}) {
        if (d.sleeve == SleeveKind::Puff) {
            // A puff is a plain ellipse over the shoulder, so it has no cuff and skips the lace
            // step below.
            g::puffPath(cr, side, 1.15);
            g::paint(cr, d.top);
            continue;
        }
        const SleeveCut cut = sleeveCut(d.sleeve);
        const double end = sleeveEnd(d.sleeve);
        g::sleevePath(cr, side, end, cut.inflate, cut.flare);
        g::paint(cr, d.top);
        // The cuff takes the same four values as the sleeve path, which keeps the lace exactly on
        // the sleeve's edge.
        if (d.lace)
            ornament::laceAlong(cr, g::sleeveCuff(side, end, cut.inflate, cut.flare), 1, 5, palette::kWhite);
    }
}

}  // namespace

double sleeveEnd(SleeveKind kind) {
    switch (kind) {
        case SleeveKind::None:
            return 0;
        case SleeveKind::Short:
            return 0.32;
        case SleeveKind::Puff:
            return 0.22;
        case SleeveKind::Long:
            return 0.97;
        case SleeveKind::Bell:
            return 0.9;
    }
    return 0;
}

void paintDress(cairo_t* cr, const DressLook& d, unsigned seed) {
    sleeves(cr, d);
    if (d.trousers) {
        // The trousers start 10 above the bodice's hem, so the bodice painted later covers their
        // top edge.
        g::trousersPath(cr, d.bodice.hemY + 10, d.legEnd, 6, d.legFlare);
        g::paint(cr, d.bottom);
    } else {
        g::skirtPath(cr, d.skirt);
        g::paint(cr, d.bottom);
        if (d.skirt.shape == g::SkirtShape::Tiered) {
            // The upper tier ends halfway down and is painted over the full skirt, whose lower
            // half stays visible. With waistY 236, hemY 120 and hemHalf 110 it ends at 178 with a
            // half width of 95.
            g::Skirt upper = d.skirt;
            upper.hemY = (d.skirt.waistY + d.skirt.hemY) / 2;
            upper.hemHalf = (d.skirt.hemHalf + 80) / 2;
            upper.hem = g::Hem::Scallop;
            g::skirtPath(cr, upper);
            g::paint(cr, d.bottom);
        }
        if (d.lace) {
            const g::HemLine hem = g::hemLine(d.skirt);
            ornament::laceAlong(cr, hem.points, hem.pieces, 9,
                                d.featured ? palette::kGold.lighter(0.55) : palette::kWhite);
        }
    }
    if (d.apron) {
        draw::smoothPath(cr,
                         {{-50, d.skirt.waistY - 4},
                          {-66, d.skirt.hemY + 30},
                          {0, d.skirt.hemY + 22},
                          {66, d.skirt.hemY + 30},
                          {50, d.skirt.waistY - 4}},
                         true, 0.6);
        g::paintPlain(cr, palette::kWhite);
        ornament::scallops(cr, -62, 62, d.skirt.hemY + 28, 7, palette::kWhite);
    }
    // Painted after the skirt and apron so that their waist edges disappear under it.
    g::bodicePath(cr, d.bodice);
    g::paint(cr, d.top);
    if (d.bodice.neck == g::Neckline::OffShoulder) {
        ornament::scallops(cr, -a::torsoHalfWidth(300) - 8, a::torsoHalfWidth(300) + 8, 302, 8,
                           d.lace ? palette::kWhite : d.trim);
    }
    if (d.belt) {
        // Measured 8 above the hem and 1 wider than the cloth there, so the bodice doesn't show
        // past the belt's ends. The band runs from hemY - 4 to hemY + 14, which puts the jewel or
        // bow at its middle, hemY + 5.
        const double w = a::torsoHalfWidth(d.bodice.hemY + 8) + d.bodice.inflate + 1;
        draw::roundedRect(cr, -w, d.bodice.hemY - 4, 2 * w, 18, 6);
        g::paintPlain(cr, d.trim);
        if (d.featured)
            ornament::jewel(cr, 0, d.bodice.hemY + 5, 12, palette::kGold);
        else
            ornament::bow(cr, 0, d.bodice.hemY + 5, 24, d.trim, d.trim.darker(0.1), 0);
    }
    paintTopDetail(cr, d.detail, d.bodice, d.top, d.trim, d.featured, seed);
    if (d.featured) draw::sparkles(cr, -140, std::max(40.0, d.skirt.hemY), 280, 280, 6, seed, 14);
}

Image dressSkin(int type, const DressLook& d) {
    PartCanvas canvas(type);
    cairo_t* cr = canvas.cr();
    // The arm starts 0.08 above the sleeve's end so that no gap opens at the cuff: a short sleeve
    // ends at 0.32 and its skin begins at 0.24. Without a sleeve the value is held at 0.
    const double from = std::max(0.0, sleeveEnd(d.sleeve) - 0.08);
    for (const int side : {-1, 1}) {
        if (d.sleeve != SleeveKind::Long) {
            a::armPath(cr, side, from, 1, 0);
            tint::skinShape(cr);
        }
        a::handPath(cr, side, 0);
        tint::skinShape(cr);
    }
    const bool open = d.bodice.neck == g::Neckline::OffShoulder || d.bodice.neck == g::Neckline::V ||
                      d.bodice.neck == g::Neckline::Square || d.bodice.neck == g::Neckline::Boat;
    if (open) {
        cairo_save(cr);
        // The layer lies over the head, so the neck must stop below the chin.
        cairo_rectangle(cr, -200, 250, 400, anatomy::kChinY - 4 - 250);
        // The rectangle's lower edge at 250 lies below the deepest neckline, the V that reaches
        // down to 272, so skin fills the whole opening.
        cairo_clip(cr);
        a::neckPath(cr, 0);
        tint::skinShape(cr);
        a::torsoPath(cr, 0);
        tint::skinShape(cr);
        cairo_restore(cr);
    }
    return canvas.finish();
}

}  // namespace assetgen::character

// Coats: jackets, cardigans, blazers, hoodies, capes, long coats, vests, boleros and ponchos worn
// over the top. Items with a skin layer have short sleeves; their layer holds the bare forearms.
#include <algorithm>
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
#include "character/Tint.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;
namespace g = garment;

enum class CoatKind { Jacket, Cardigan, Blazer, Hoodie, Cape, LongCoat, Vest, Bolero, Poncho, Raincoat };
// Must equal the number of enumerators above, because coatLook casts a remainder by this count
// straight to CoatKind.
constexpr int kCoatKindCount = 10;

// All choices for one coat, made once by coatLook. The coat and its bare arms are drawn from the
// same values, which keeps the sleeve ends and the skin matched.
struct CoatLook {
    CoatKind kind = CoatKind::Jacket;
    // Height of the lower edge; a smaller value means a longer coat.
    double hemY = 196;
    double sleeveEnd = 0.97;  // 0 no sleeves
    double opening = 1;       // width factor of the open front, 0 closed
    g::Fabric fabric;
    Rgb trim = palette::kWhite;
    bool featured = false;
    bool bareArms = false;
};

// The random draws happen in a fixed order: fabric, trim, then hem or opening, then sleeve length.
// A new draw placed early would change the later choices of existing items.
CoatLook coatLook(int item) {
    CoatLook c;
    Rng rng(Rng::seedOf({kCoat, static_cast<uint64_t>(item)}));
    // Since 3 and 10 share no factor, each run of ten items contains every kind once, and item /
    // 10 shifts the order for the next run. Item 1 gives 3, a hoodie; item 11 gives 34 % 10 = 4, a
    // cape.
    c.kind = static_cast<CoatKind>((item * 3 + item / kCoatKindCount) % kCoatKindCount);
    c.fabric = g::pickFabric(rng, 0.3);
    c.trim = colors::contrast(rng, c.fabric.base);
    c.featured = isFeatured(kCoat, item);
    c.bareArms = hasSkinLayer(kCoat, item);
    constexpr double kHems[] = {196, 168, 214, 120};
    // The table moves on every three items: 0 to 2 get 196, 3 to 5 get 168, and item 12 starts
    // over. The switch below replaces this value for several kinds.
    c.hemY = kHems[(item / 3) % 4];
    switch (c.kind) {
        case CoatKind::LongCoat:
        case CoatKind::Raincoat:
            c.hemY = rng.uniform(96, 130);
            break;
        case CoatKind::Bolero:
            c.hemY = 262;
            break;
        case CoatKind::Hoodie:
            c.hemY = 192;
            // An opening of 0 makes a closed pullover: openFront then cuts nothing and coatBody
            // adds a front pocket.
            c.opening = rng.chance(0.5) ? 0 : 0.7;
            break;
        case CoatKind::Vest:
            c.sleeveEnd = 0;
            break;
        case CoatKind::Cape:
        case CoatKind::Poncho:
            c.sleeveEnd = 0;
            c.hemY = rng.uniform(150, 200);
            break;
        default:
            break;
    }
    // Only coats that have sleeves are shortened. Vests, capes and ponchos keep 0, which would
    // otherwise turn into a short sleeve here.
    if (c.bareArms && c.sleeveEnd > 0) c.sleeveEnd = rng.uniform(0.28, 0.45);
    // Replaces the trim after it was drawn, so featured items use up the same random numbers as
    // the others.
    if (c.featured) c.trim = palette::kGold;
    return c;
}

// Cuts the open front out of the finished coat instead of painting it, so the clothes underneath
// show through. For a jacket with opening 1 the half width is 34 at the neck, 15.6 at y 250 and 26
// at the bottom; a bolero spreads to 60.
void openFront(cairo_t* cr, const CoatLook& c) {
    if (c.opening <= 0) return;
    const double top = 34 * c.opening;
    const double bottom = (c.kind == CoatKind::Bolero ? 60 : 26) * c.opening;
    auto wedge = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, -top, 350);
        cairo_line_to(cr, -bottom * 0.6, 250);
        // Ending 20 units below the hem makes the cut pass right through the lower edge.
        cairo_line_to(cr, -bottom, c.hemY - 20);
        cairo_line_to(cr, bottom, c.hemY - 20);
        cairo_line_to(cr, bottom * 0.6, 250);
        cairo_line_to(cr, top, 350);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    // With this operator the seam colours only pixels that are already painted, so it does not
    // spill past the coat.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    wedge();
    draw::setColor(cr, c.fabric.base.darker(0.32));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Clearing removes the inner half of the 6 unit seam and leaves a 3 unit dark edge along the
    // opening. The wedge is built again because the stroke used up its path.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    wedge();
    cairo_fill(cr);
    cairo_restore(cr);
}

// The upper inner corner starts at the edge of the opening, so the lapels move with it. With
// opening 1 the lower corner is at x 22, about 6 units outside the cut.
void lapels(cairo_t* cr, const CoatLook& c) {
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, s * 34.0 * c.opening, 350);
        cairo_line_to(cr, s * 66.0, 334);
        cairo_line_to(cr, s * 54.0, 300);
        cairo_line_to(cr, s * 16.0 * c.opening + s * 6, 252);
        cairo_close_path(cr);
        g::paintPlain(cr, c.fabric.base.darker(0.1));
    }
}

void capeShape(cairo_t* cr, const CoatLook& c, bool poncho) {
    const double y = c.hemY;
    if (poncho) {
        draw::smoothPath(cr,
                         {{-40, 344},
                          {-96, 326},
                          {-150, 240},
                          {-156, y + 20},
                          {0, y - 10},
                          {156, y + 20},
                          {150, 240},
                          {96, 326},
                          {40, 344}},
                         true, 0.8);
    } else {
        draw::smoothPath(cr,
                         {{-36, 346},
                          {-90, 330},
                          {-124, 260},
                          {-150, y},
                          {0, y - 12},
                          {150, y},
                          {124, 260},
                          {90, 330},
                          {36, 346}},
                         true, 0.7);
    }
    g::paint(cr, c.fabric);
    if (poncho) {
        // The fringe starts on a line through the hem's corner heights, y - 10 in the middle and y
        // + 20 at x 156, and each strand hangs 16 units below it.
        for (double x = -150; x <= 150; x += 12) {
            const double yy = y + 20 - 30 * (1 - std::abs(x) / 156);
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x, yy - 16);
        }
        draw::setColor(cr, c.trim);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// Paints from back to front: hood, sleeves, body, then the cut and the details on top. Capes and
// ponchos are one shape with a bow and skip all of that.
void coatBody(cairo_t* cr, const CoatLook& c) {
    if (c.kind == CoatKind::Cape || c.kind == CoatKind::Poncho) {
        capeShape(cr, c, c.kind == CoatKind::Poncho);
        ornament::bow(cr, 0, 334, 30, c.trim, c.trim.darker(0.1), 0);
        return;
    }
    if (c.kind == CoatKind::Hoodie) {
        draw::smoothPath(cr, {{-96, 330}, {-70, 372}, {0, 384}, {70, 372}, {96, 330}, {0, 318}}, true);
        g::paint(cr, c.fabric);
    }
    for (const int side : {-1, 1}) {
        if (c.sleeveEnd > 0) {
            g::sleevePath(cr, side, c.sleeveEnd, 8, c.bareArms ? 5 : 2);
            g::paint(cr, c.fabric);
            if (c.kind == CoatKind::Cardigan || c.kind == CoatKind::Hoodie) {
                const a::Pt e = a::armAxis(side, c.sleeveEnd);
                draw::ellipse(cr, e.x, e.y + 4, a::armRadius(c.sleeveEnd) + 9, 7);
                g::paintPlain(cr, c.fabric.base.darker(0.1));
            }
        }
    }
    g::Bodice body;
    body.hemY = c.hemY;
    body.inflate = 9;
    // Hems below 180 widen by 2.2 units for every 10 units of length, so long coats swing out,
    // while shorter ones keep a fixed flare of 4.
    body.flare = c.hemY < 180 ? (a::kWaistY - c.hemY) * 0.22 : 4;
    body.neck = c.kind == CoatKind::Hoodie ? g::Neckline::Round : g::Neckline::V;
    g::bodicePath(cr, body);
    g::paint(cr, c.fabric);
    if (c.kind == CoatKind::Vest || c.kind == CoatKind::Bolero) {
        // Armholes show as a darker seam.
        for (const int side : {-1, 1}) {
            cairo_arc(cr, side * 70.0, 300, 22, side > 0 ? -1.4 : 1.7, side > 0 ? 1.4 : 4.5);
        }
        draw::setColor(cr, c.fabric.base.darker(0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Has to come after the body and before the details, because clearing would erase any lapel,
    // string or button that reaches into the opening.
    openFront(cr, c);
    switch (c.kind) {
        case CoatKind::Blazer:
        case CoatKind::LongCoat:
            lapels(cr, c);
            break;
        case CoatKind::Hoodie:
            if (c.opening <= 0) {
                draw::roundedRect(cr, -40, c.hemY + 14, 80, 40, 12);
                g::paintPlain(cr, c.fabric.base.darker(0.06));
            }
            for (const int s : {-1, 1}) {
                cairo_move_to(cr, s * 14.0, 340);
                cairo_line_to(cr, s * 16.0, 290);
            }
            draw::setColor(cr, c.trim);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        case CoatKind::Raincoat:
            // Pairs of buttons go down in steps of 40 and stop 20 above the hem: for a hem at 120
            // they are at 320, 280, 240, 200 and 160.
            for (double y = 320; y > c.hemY + 20; y -= 40) {
                for (const int s : {-1, 1}) ornament::button(cr, s * 40.0, y, 6, c.trim);
            }
            break;
        default:
            break;
    }
    if (c.kind == CoatKind::Cardigan || c.kind == CoatKind::Jacket) {
        // One row beside the opening, at x -44 for these kinds, clear of the cut. A hem at 196
        // gives buttons at 300, 266 and 232.
        for (double y = 300; y > c.hemY + 20; y -= 34)
            ornament::button(cr, -34 * c.opening - 10, y, 5, c.trim);
    }
    // The belt comes after the cut so that it runs across the open front.
    if (c.kind == CoatKind::LongCoat) {
        draw::roundedRect(cr, -90, 228, 180, 16, 4);
        g::paintPlain(cr, c.fabric.base.darker(0.15));
    }
}

// The bare forearms and hands below short sleeves, tintable.
Image bareArms(const CoatLook& c) {
    PartCanvas canvas(kCoat);
    cairo_t* cr = canvas.cr();
    for (const int side : {-1, 1}) {
        // The skin starts a little above the sleeve end, at 0.25 for a sleeve of 0.35, so that no
        // gap shows between them. For sleeveless coats the limit of 0 keeps the start on the arm,
        // and the whole arm is drawn.
        a::armPath(cr, side, std::max(0.0, c.sleeveEnd - 0.1), 1, 0);
        tint::skinShape(cr);
        a::handPath(cr, side, 0);
        tint::skinShape(cr);
    }
    return canvas.finish();
}

}  // namespace

PartPictures drawCoat(int item) {
    PartCanvas canvas(kCoat);
    const CoatLook c = coatLook(item);
    coatBody(canvas.cr(), c);
    // Sparkles are added last, since the cut made in coatBody would wipe out those lying in the
    // opening.
    if (c.featured) {
        cairo_t* cr = canvas.cr();
        draw::sparkles(cr, -120, 160, 240, 180, 5, static_cast<unsigned>(item), 13);
    }
    return {canvas.finish(), c.bareArms ? bareArms(c) : Image()};
}

}  // namespace assetgen::character

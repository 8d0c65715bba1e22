// Christmas outfits: a costume with its hat or head piece (santa, reindeer, elf, snow fairy, tree,
// candy cane, angel, sweater, gingerbread, snowman, present, nutcracker, holly).
#include <cmath>
#include <vector>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Dress.h"
#include "character/Headwear.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;
namespace g = garment;

constexpr Rgb kRed = Rgb::bytes(214, 52, 60);
constexpr Rgb kGreen = Rgb::bytes(56, 150, 90);
constexpr Rgb kFur = Rgb::bytes(252, 252, 250);
constexpr Rgb kBrown = Rgb::bytes(150, 100, 64);
// Head pieces are placed relative to this height. Coordinates grow upwards, so kHatSeat + 170 lies
// above the seat and the skirt hem at 110 far below it. The same value goes to the shared headwear
// as head.top, so changing it moves both groups together.
constexpr double kHatSeat = 740;

// Paints a fur band whose centre line, not its edge, is at y; the corner radius of h / 2 turns
// both ends into half circles. The default skirt hem at 110 with half width 130 gives a band from
// x -134 to 134 and from y 103 to 125.
void fur(cairo_t* cr, double x0, double x1, double y, double h) {
    draw::roundedRect(cr, x0, y - h / 2, x1 - x0, h, h / 2);
    g::paintPlain(cr, kFur);
}

// The brim of a soft hat: a thick band along the brow over the hair.
void brim(cairo_t* cr, const Rgb& color, double width) {
    // Drops any path left by earlier painting, which would otherwise be stroked along with the
    // brim.
    cairo_new_path(cr);
    draw::smoothPath(cr, {{-214, 620}, {0, 668}, {214, 620}}, false);
    draw::setColor(cr, color.darker(0.25));
    // The darker stroke is 6 units wider and goes first, so the second stroke over the same kept
    // path leaves a 3 unit edge on each side.
    cairo_set_line_width(cr, width + 6);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A soft hat over the top of the head whose tip flops to one side (side -1 or 1).
void floppyHat(cairo_t* cr, const Rgb& color, int side, double height) {
    const double top = kHatSeat;
    // The outline runs from one temple over the crown to the hanging tip and back to the other
    // temple. Only the tip side depends on height: with 120 the tip points are at y 668 and 656,
    // below the seat.
    std::vector<draw::Pt> pts = {{-206, 636},
                                 {-196, top - 20},
                                 {-110, top + 46},
                                 {20, top + 70},
                                 {140, top + height * 0.4},
                                 {226, top + height * 0.1},
                                 {268, top - height * 0.6},
                                 {240, top - height * 0.7},
                                 {190, top - 40},
                                 {206, 636}};
    // Mirroring every x moves the tip to the other side. The value must be exactly 1 or -1, as any
    // other would also stretch the hat.
    for (draw::Pt& p : pts) p.x *= side;
    draw::smoothPath(cr, pts, true, 0.8);
    g::paintPlain(cr, color);
}

// Hat, brim and bobble are painted in this order so that each covers the edge of the one before.
// The bobble at x 262, y 662 sits between the two tip points that floppyHat places for height 120,
// so a change of that height means moving the bobble as well.
void santaHat(cairo_t* cr, const Rgb& color, int side) {
    floppyHat(cr, color, side, 120);
    brim(cr, kFur, 40);
    draw::ellipse(cr, side * 262.0, kHatSeat - 78, 30, 30);
    g::paintPlain(cr, kFur);
}

// Unlike the santa hat this one has a fixed lean: its point is at x 150, y 1030, and the gold ball
// is centred 2 units above it.
void elfHat(cairo_t* cr) {
    draw::smoothPath(cr,
                     {{-200, 636},
                      {-150, kHatSeat + 60},
                      {40, kHatSeat + 200},
                      {150, kHatSeat + 290},
                      {110, kHatSeat + 140},
                      {200, 636}},
                     true, 0.7);
    g::paintPlain(cr, kGreen);
    brim(cr, kRed, 26);
    draw::ellipse(cr, 150, kHatSeat + 292, 18, 18);
    g::paintPlain(cr, palette::kGold);
}

// Both antlers, each a curved beam with two side branches, are gathered into one path before
// stroking. Stroking them one by one would draw the dark edge of a later piece across the brown of
// an earlier one. The current path must be empty on entry, since whatever it holds is stroked too.
void antlers(cairo_t* cr) {
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, s * 80.0, kHatSeat - 10);
        cairo_curve_to(cr, s * 100.0, kHatSeat + 80, s * 150.0, kHatSeat + 120, s * 170.0, kHatSeat + 170);
        cairo_move_to(cr, s * 118.0, kHatSeat + 84);
        cairo_line_to(cr, s * 90.0, kHatSeat + 150);
        cairo_move_to(cr, s * 146.0, kHatSeat + 122);
        cairo_line_to(cr, s * 190.0, kHatSeat + 130);
    }
    draw::setColor(cr, kBrown.darker(0.3));
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, kBrown);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
}

// Six arms leave the centre 60 degrees apart. The line width follows the radius, about 3 for r =
// 14, so the flake keeps its proportions at other sizes.
void snowflake(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 6; ++k) {
        const double ang = k * 3.14159 / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(ang) * r, cy + std::sin(ang) * r);
    }
    draw::setColor(cr, palette::kWhite);
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
}

// Gives the common starting look that drawChristmas then changes per item. A random number is
// drawn only for bare costumes, to choose puff sleeves or none; the caller uses the same generator
// for the side of the santa hat, so an extra draw here could flip the hats of existing items.
DressLook costumeDress(const Rgb& base, bool bare, Rng& rng) {
    DressLook d;
    d.top.base = base;
    d.bottom.base = base;
    d.trim = kFur;
    d.bodice.hemY = 228;
    d.bodice.neck = bare ? g::Neckline::OffShoulder : g::Neckline::Round;
    d.sleeve = bare ? (rng.chance(0.5) ? SleeveKind::Puff : SleeveKind::None) : SleeveKind::Long;
    d.skirt.waistY = 234;
    d.skirt.hemY = 110;
    d.skirt.hemHalf = 130;
    d.skirt.shape = g::SkirtShape::Flare;
    d.belt = true;
    return d;
}

// Adds fur where the painted costume ends, so it needs the final look that paintDress received.
// With trousers the band follows the bodice hem and is as wide as the hips plus the bodice's own
// widening; otherwise it follows the skirt hem.
void furTrims(cairo_t* cr, const DressLook& d) {
    if (d.trousers) {
        const double w = a::torsoHalfWidth(a::kHipY) + d.bodice.inflate + d.bodice.flare + 4;
        fur(cr, -w, w, d.bodice.hemY + 2, 22);
    } else {
        fur(cr, -d.skirt.hemHalf - 4, d.skirt.hemHalf + 4, d.skirt.hemY + 4, 22);
    }
    // This neckline comes only from a bare costume, as no case of drawChristmas changes it.
    if (d.bodice.neck == g::Neckline::OffShoulder) fur(cr, -92, 92, 304, 20);
}

}  // namespace

// The switch only fills in looks and flags; the painting follows it, from the costume up to the
// head piece. The generator is seeded from the type and item number alone, so a picture does not
// depend on which items were drawn before.
PartPictures drawChristmas(int item) {
    PartCanvas canvas(kChristmas);
    Rng rng(Rng::seedOf({kChristmas, static_cast<uint64_t>(item)}));
    cairo_t* cr = canvas.cr();
    // One flag selects the open neckline, the sleeves and the skin image at the end, which keeps
    // the three in agreement.
    const bool bare = hasSkinLayer(kChristmas, item);
    // Red is the starting colour, and cases 1, 2 and 13 rely on it by setting no base of their
    // own.
    DressLook d = costumeDress(kRed, bare, rng);
    HeadwearLook head;
    head.top = kHatSeat;
    head.seed = static_cast<unsigned>(item);
    bool santa = false, elf = false, deer = false, headwear = false;
    switch (item) {
        case 1:
            d.trousers = true;
            d.legEnd = 66;
            d.bodice.hemY = 170;
            d.bodice.flare = 18;
            santa = true;
            break;
        case 2:
            santa = true;
            break;
        case 3:
            d.top.base = d.bottom.base = kBrown;
            // This colour reaches only paintDress; the bands added by furTrims stay in kFur.
            d.trim = Rgb::bytes(250, 226, 180);
            deer = true;
            break;
        case 4:
            d.top.base = d.bottom.base = kGreen;
            d.skirt.hem = g::Hem::Zigzag;
            elf = true;
            break;
        case 5:
            d.top.base = d.bottom.base = Rgb::bytes(170, 210, 246);
            d.bottom.pattern = draw::Pattern::Stars;
            d.bottom.ink = palette::kWhite;
            d.skirt.hemY = 60;
            headwear = true;
            head.kind = Headwear::Tiara;
            head.main = Rgb::bytes(170, 210, 246);
            break;
        case 6:
            d.top.base = d.bottom.base = kGreen;
            d.skirt.shape = g::SkirtShape::Tiered;
            d.skirt.hemHalf = 150;
            d.skirt.hemY = 70;
            break;
        case 7:
            d.top.base = d.bottom.base = palette::kWhite;
            d.top.pattern = d.bottom.pattern = draw::Pattern::Diagonal;
            d.top.ink = d.bottom.ink = kRed;
            d.top.cell = d.bottom.cell = 34;
            headwear = true;
            head.kind = Headwear::Ribbon;
            head.main = kRed;
            head.trim = palette::kWhite;
            break;
        case 8:
            d.top.base = d.bottom.base = palette::kWhite;
            d.skirt.hemY = 50;
            d.lace = true;
            d.trim = palette::kGold;
            headwear = true;
            head.kind = Headwear::Halo;
            break;
        case 9:
            d.top.base = d.bottom.base = Rgb::bytes(196, 60, 70);
            d.top.pattern = d.bottom.pattern = draw::Pattern::Zigzag;
            d.top.ink = d.bottom.ink = palette::kWhite;
            d.skirt.shape = g::SkirtShape::Pencil;
            d.skirt.hemY = 130;
            headwear = true;
            head.kind = Headwear::Beanie;
            head.main = kGreen;
            head.trim = palette::kWhite;
            break;
        case 10:
            // No head flag is set in this case, so the costume is drawn without a head piece.
            d.top.base = d.bottom.base = Rgb::bytes(190, 128, 74);
            d.trousers = true;
            d.legEnd = 120;
            d.detail = TopDetail::Buttons;
            d.trim = palette::kWhite;
            break;
        case 11:
            d.top.base = d.bottom.base = palette::kWhite;
            d.skirt.shape = g::SkirtShape::Bubble;
            d.skirt.hemHalf = 150;
            d.detail = TopDetail::Buttons;
            d.trim = Rgb::bytes(60, 60, 70);
            headwear = true;
            head.kind = Headwear::TopHat;
            head.main = Rgb::bytes(60, 60, 70);
            head.trim = kRed;
            break;
        case 12:
            d.top.base = d.bottom.base = Rgb::bytes(90, 140, 210);
            d.bottom.pattern = draw::Pattern::Dots;
            d.bottom.ink = palette::kWhite;
            d.skirt.shape = g::SkirtShape::Pencil;
            headwear = true;
            head.kind = Headwear::Ribbon;
            head.main = palette::kGold;
            head.trim = palette::kGold.darker(0.1);
            break;
        case 13:
            santa = true;
            d.apron = true;
            d.skirt.hemY = 70;
            break;
        case 14:
            d.top.base = kRed;
            d.bottom.base = palette::kWhite;
            d.trousers = true;
            d.legEnd = 70;
            d.bodice.hemY = 190;
            d.detail = TopDetail::Buttons;
            d.trim = palette::kGold;
            headwear = true;
            head.kind = Headwear::TopHat;
            head.main = Rgb::bytes(40, 40, 60);
            head.trim = palette::kGold;
            break;
        // Takes any number without a case of its own, 0 included.
        default:
            d.top.base = d.bottom.base = kGreen;
            d.bottom.pattern = draw::Pattern::Dots;
            d.bottom.ink = kRed;
            headwear = true;
            head.kind = Headwear::Clips;
            head.main = kRed;
            head.trim = kGreen;
            break;
    }
    paintDress(cr, d, static_cast<unsigned>(item));
    // The trims follow the santa flag, so a new santa item gets them along with the hat. They go
    // over the dress to cover its hem.
    if (santa || item == 3) furTrims(cr, d);
    if (item == 6) {
        // The remainders scatter the baubles without random numbers: i = 1 gives x -53, y 143, and
        // i = 5 wraps round to x -85, y 115. Gold and red alternate, starting with gold.
        for (int i = 0; i < 7; ++i) {
            draw::ellipse(cr, -90 + (i * 37) % 180, 90 + (i * 53) % 120, 9, 9);
            g::paintPlain(cr, i % 2 ? kRed : palette::kGold);
        }
        draw::star(cr, 0, kHatSeat + 40, 50, 22, 5);
        g::paintPlain(cr, palette::kGold);
    }
    if (item == 5) {
        // Places four flakes at x -80, -26, 28 and 82, alternating between y 150 and 110.
        for (int i = 0; i < 4; ++i) snowflake(cr, -80 + i * 54, 150 - (i % 2) * 40, 14);
    }
    if (santa) santaHat(cr, kRed, rng.chance(0.5) ? 1 : -1);
    if (elf) elfHat(cr);
    if (deer) antlers(cr);
    if (headwear) paintHeadwear(cr, head);
    // The skin is drawn from the same finished look as the costume, so it has to come after all
    // changes to d. Covered items return an empty image, for which writePartSheet adds no skin
    // frame.
    return {canvas.finish(), bare ? dressSkin(kChristmas, d) : Image()};
}

}  // namespace assetgen::character

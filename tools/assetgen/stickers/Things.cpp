// Everyday and fancy things. Each painter draws in the 100-unit box (y down, ground near +45)
// from the look's main and accent colours, pattern and variant.
#include "stickers/Things.h"

#include <cmath>

#include "Rng.h"

namespace assetgen::sticker {

namespace {
// Draws the individual things and lists them in two tables, which are the only way in from
// outside. A painter builds a path, then fills or strokes it, which empties the path for the next
// shape; what is painted later covers what came before, so the order of the blocks decides what is
// in front. Colours come from the look, from pastel() or from fixed constants, and the variant
// picks between shapes or shifts the pastel index. Widths based on the look's line keep their
// pixel size, while plain numbers grow with the picture.
constexpr double kPi = 3.14159265358979323846;
using draw::ellipse;
using draw::roundedRect;

// Fixed colours, for parts that should look the same whatever the look's main colour is.
const Rgb kWood = Rgb::bytes(206, 150, 106);
const Rgb kLeaf = Rgb::bytes(120, 196, 120);
const Rgb kWhite = palette::kWhite;
const Rgb kGold = palette::kGold;

// Has to follow the fill of the shape it sits on, which would otherwise cover it.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry) {
    draw::highlight(cr, cx, cy, rx, ry, 0.6);
}

// Painted back, legs, seat: the seat spans y 2 to 16 and hides both the lower edge of the back (at
// 6) and the tops of the legs (at 10).
void chair(cairo_t* cr, const Look& l) {
    roundedRect(cr, -26, -44, 52, 50, 14);
    patterned(cr, l.main, l);
    // These are left edges, not centres: 6-unit legs at -24 and 18 cover -24 to -18 and 18 to 24,
    // which is symmetric.
    for (double x : {-24.0, 18.0}) {
        roundedRect(cr, x, 10, 6, 36, 3);
        fillShape(cr, kWood, l);
    }
    roundedRect(cr, -32, 2, 64, 14, 7);
    fillShape(cr, l.main.lighter(0.15), l);
}

void table(cairo_t* cr, const Look& l) {
    roundedRect(cr, -5, -10, 10, 50, 4);
    fillShape(cr, kWood, l);
    ellipse(cr, 0, 44, 22, 6);
    fillShape(cr, kWood, l);
    // The hanging front of the table top covers the upper end of the leg. Its lower edge is a
    // curve that sags from y 8 at the sides to 12.5 in the middle.
    cairo_move_to(cr, -46, -16);
    cairo_line_to(cr, 46, -16);
    cairo_line_to(cr, 40, 8);
    cairo_curve_to(cr, 20, 14, -20, 14, -40, 8);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 12);
    // Spans y -26 to -10, so it hides the straight upper edge at -16 and turns it into a round
    // surface.
    ellipse(cr, 0, -18, 46, 8);
    fillShape(cr, l.main.lighter(0.3), l);
    // The lower end reaches y -18, the middle of the surface, so the object appears to stand on
    // the table.
    ellipse(cr, 12, -28, 8, 10);
    fillShape(cr, l.accent, l);
}

// The back goes first and the seat after the arms. The arms end at x -32 and 32 while the seat
// runs from -34 to 34, so it overlaps each by 2 units and leaves no gap.
void sofa(cairo_t* cr, const Look& l) {
    roundedRect(cr, -44, -30, 88, 44, 16);
    patterned(cr, l.main, l);
    roundedRect(cr, -50, -8, 18, 44, 9);
    fillShape(cr, l.main.darker(0.06), l);
    roundedRect(cr, 32, -8, 18, 44, 9);
    fillShape(cr, l.main.darker(0.06), l);
    roundedRect(cr, -34, 4, 68, 26, 10);
    fillShape(cr, l.main.lighter(0.12), l);
    for (double x : {-44.0, 40.0}) {
        roundedRect(cr, x, 34, 6, 10, 2);
        fillShape(cr, kWood, l);
    }
    draw::heart(cr, 0, -12, 18);
    fillShape(cr, l.accent, l);
}

// The shade comes last and covers the top of the stand: the stand starts at y -14, the shade ends
// at -12. A change to one height needs the other checked.
void lamp(cairo_t* cr, const Look& l) {
    roundedRect(cr, -3, -14, 6, 54, 3);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, 42, 18, 5);
    fillShape(cr, kGold, l);
    cairo_move_to(cr, -14, -44);
    cairo_line_to(cr, 14, -44);
    cairo_line_to(cr, 28, -12);
    cairo_line_to(cr, -28, -12);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 10);
}

// Leaves fan out from a point on the pot's rim, and the pot is painted last so that it covers what
// hangs below the rim.
void plant(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 7; ++i) {
        // Each leaf needs its own save and restore, or the shifts and turns would add up from leaf
        // to leaf.
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        // Seven steps of 0.4 radians run from -1.2 through 0 (the fourth leaf, upright) to 1.2, so
        // the fan is symmetric. A different leaf count needs a new start angle.
        cairo_rotate(cr, -1.2 + i * 0.4);
        ellipse(cr, 0, -28, 9, 24);
        // The share of accent cycles through 0, 0.1 and 0.2, so neighbouring leaves differ
        // slightly in colour.
        fillShape(cr, kLeaf.mix(l.accent, 0.1 * (i % 3)), l);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -20, 4);
    cairo_line_to(cr, 20, 4);
    cairo_line_to(cr, 15, 44);
    cairo_line_to(cr, -15, 44);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 10);
}

// The green parts gather on one path and are filled together. The pot follows, since the stem runs
// down to y 20 and the pot starts at 14.
void cactus(cairo_t* cr, const Look& l) {
    const Rgb green = Rgb::bytes(128, 190, 130);
    roundedRect(cr, -10, -40, 20, 60, 10);
    roundedRect(cr, -26, -22, 12, 26, 6);
    roundedRect(cr, 14, -30, 12, 22, 6);
    fillShape(cr, green, l);
    draw::star(cr, 0, -42, 8, 4, 5);
    fillShape(cr, l.accent, l);
    roundedRect(cr, -20, 14, 40, 30, 6);
    patterned(cr, l.main, l, 10);
}

void bookshelf(cairo_t* cr, const Look& l) {
    roundedRect(cr, -34, -46, 68, 92, 6);
    fillShape(cr, kWood, l);
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Compartments start at -40, -11 and 18. Each is 24 high on a step of 29, which leaves 5
        // units of wood between them.
        const double y = -40 + shelf * 29;
        roundedRect(cr, -28, y, 56, 24, 3);
        fillShape(cr, kWood.darker(0.25), l);
        for (int b = 0; b < 5; ++b) {
            // Gives uneven heights from 16 to 21 without random numbers, so the shelf is the same
            // on every run: book 2 on shelf 1 has (14 + 3) % 6 = 5, hence 21. The largest value
            // must stay under the compartment's 24.
            const double h = 16 + ((b * 7 + shelf * 3) % 6);
            // The top is worked out from the height, so that books of any size stand on the
            // compartment's floor at y + 24.
            roundedRect(cr, -26 + b * 10.5, y + 24 - h, 9, h, 2);
            // The index moves on by 2 per shelf, so the same colours do not line up in columns;
            // the variant shifts the whole set.
            fillShape(cr, pastel(b + shelf * 2 + l.variant), l);
        }
    }
}

// Painted from back to front: headboard, mattress, pillow, blanket, feet. The blanket starts at x
// -12 and overlaps the pillow, which ends at -10, so the pillow looks tucked in.
void bed(cairo_t* cr, const Look& l) {
    roundedRect(cr, -48, -30, 16, 74, 6);
    fillShape(cr, kWood, l);
    roundedRect(cr, -40, 0, 88, 28, 8);
    fillShape(cr, kWhite, l);
    roundedRect(cr, -36, -16, 26, 18, 8);
    fillShape(cr, kWhite, l);
    roundedRect(cr, -12, -6, 60, 34, 10);
    patterned(cr, l.main, l, 12);
    for (double x : {-44.0, 40.0}) {
        roundedRect(cr, x, 28, 6, 16, 2);
        fillShape(cr, kWood, l);
    }
}

// The bells go first because the body hides their lower parts: their centres lie about 39 units
// from the middle, with a radius of 10 against the body's 36.
void alarmClock(cairo_t* cr, const Look& l) {
    ellipse(cr, -20, -34, 10, 10);
    ellipse(cr, 20, -34, 10, 10);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, 0, 36, 36);
    fillShape(cr, l.main, l);
    ellipse(cr, 0, 0, 28, 28);
    fillShape(cr, kWhite, l);
    // Both hands start at the centre and share one stroke, as they have the same colour and width.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -20);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 14, 6);
    draw::setColor(cr, Rgb::bytes(80, 70, 80));
    cairo_set_line_width(cr, l.line * 1.3);
    cairo_stroke(cr);
    for (double x : {-22.0, 22.0}) {
        // The legs are painted over the body, so they start on the coloured rim: (15.4, 30) is
        // about 34 units from the centre, between the white face at 28 and the edge at 36.
        cairo_move_to(cr, x * 0.7, 30);
        cairo_line_to(cr, x, 44);
    }
    draw::setColor(cr, l.main.darker(0.3));
    cairo_set_line_width(cr, l.line * 2);
    cairo_stroke(cr);
}

// The aerials come first, and the case, whose top is at y -26, hides their lower ends at -24.
void television(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -6, -24);
    cairo_line_to(cr, -22, -46);
    cairo_move_to(cr, 6, -24);
    cairo_line_to(cr, 24, -44);
    draw::setColor(cr, Rgb::bytes(110, 100, 110));
    cairo_set_line_width(cr, l.line * 1.5);
    cairo_stroke(cr);
    roundedRect(cr, -44, -26, 88, 62, 14);
    fillShape(cr, l.main, l);
    // The screen ends at x 22, leaving the strip from there to 44 for the two knobs. Its middle is
    // x -7, which is where the heart goes.
    roundedRect(cr, -36, -18, 58, 46, 10);
    fillShape(cr, Rgb::bytes(150, 210, 230), l);
    draw::heart(cr, -7, 4, 20);
    fillShape(cr, palette::kPink, l);
    ellipse(cr, 32, -6, 5, 5);
    ellipse(cr, 32, 10, 5, 5);
    fillShape(cr, l.accent, l);
    for (double x : {-30.0, 26.0}) {
        roundedRect(cr, x, 34, 5, 10, 2);
        fillShape(cr, l.main.darker(0.2), l);
    }
}

void cupcake(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -28, 0);
    cairo_line_to(cr, 28, 0);
    cairo_line_to(cr, 20, 40);
    cairo_line_to(cr, -20, 40);
    cairo_close_path(cr);
    // Does by hand what patterned does, because the paper cup has stripes whatever pattern the
    // look asks for.
    draw::fillShaded(cr, l.accent);
    draw::fillPattern(cr, draw::Pattern::Stripes, l.accent.darker(0.15), 8);
    draw::outline(cr, l.accent, l.line);
    // Without this the cup would still be on the path and would be filled again together with the
    // icing.
    cairo_new_path(cr);
    // Three layers narrowing from 32 to 14 go on one path, so a single call gives them the same
    // colour and pattern.
    ellipse(cr, 0, -4, 32, 14);
    ellipse(cr, 0, -16, 24, 12);
    ellipse(cr, 0, -26, 14, 9);
    patterned(cr, l.main, l, 9);
    ellipse(cr, 2, -38, 8, 8);
    fillShape(cr, Rgb::bytes(230, 70, 90), l);
}

void cakeSlice(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -40, -4);
    cairo_line_to(cr, 36, -24);
    cairo_line_to(cr, 36, 30);
    cairo_line_to(cr, -40, 40);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(250, 226, 180), l);
    // The filling is a thick stroke, not a shape. Its 8 units grow with the picture, unlike the
    // outlines.
    cairo_move_to(cr, -40, 14);
    cairo_line_to(cr, 36, 2);
    draw::setColor(cr, l.main);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The icing is painted after the sponge and reaches a little past it on the left, so it covers
    // the sponge's upper edge.
    cairo_move_to(cr, -44, -6);
    cairo_line_to(cr, 36, -28);
    cairo_line_to(cr, 38, -18);
    cairo_line_to(cr, -42, 4);
    cairo_close_path(cr);
    fillShape(cr, l.main.lighter(0.2), l);
    draw::heart(cr, 18, -30, 16);
    fillShape(cr, Rgb::bytes(232, 80, 100), l);
}

// Painted as dough, icing, sprinkles, hole; each later part lies on top of the earlier ones.
void donut(cairo_t* cr, const Look& l) {
    ellipse(cr, 0, 4, 40, 36);
    fillShape(cr, Rgb::bytes(222, 168, 110), l);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -36, -2);
    // One curve forms the icing's upper edge, and the next three run back from right to left as
    // its dripping lower edge.
    cairo_curve_to(cr, -38, -30, 38, -30, 36, -2);
    cairo_curve_to(cr, 30, 10, 22, 2, 14, 12);
    cairo_curve_to(cr, 4, 20, -10, 8, -18, 14);
    cairo_curve_to(cr, -28, 18, -30, 6, -36, -2);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    // The seed depends on the variant alone, so what was drawn before has no influence on the
    // sprinkles.
    Rng rng(static_cast<unsigned>(l.variant + 3));
    for (int i = 0; i < 14; ++i) {
        // Each sprinkle takes three numbers in turn: angle, distance, then tilt. An extra or
        // swapped draw would move all the sprinkles after it.
        const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(18, 28);
        cairo_save(cr);
        // Squeezing y by 0.6 turns the ring into an ellipse around y -8: distance 20 gives (20,
        // -8) at angle 0 and (0, 4) at a quarter turn.
        cairo_translate(cr, std::cos(a) * d, std::sin(a) * d * 0.6 - 8);
        // Half a turn is enough, since the sprinkle looks the same after 180 degrees. It is drawn
        // centred on the origin so that it turns about its own middle.
        cairo_rotate(cr, rng.uniform(0, kPi));
        roundedRect(cr, -4, -1.5, 8, 3, 1.5);
        draw::setColor(cr, pastel(i + 2));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The hole comes last to cover sprinkles that land on it: straight down at distance 18 gives y
    // 2.8, while the hole reaches down to 7.
    ellipse(cr, 0, -2, 12, 9);
    draw::setColor(cr, Rgb::bytes(160, 110, 70));
    cairo_fill(cr);
}

void iceCream(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -20, -6);
    cairo_line_to(cr, 20, -6);
    cairo_line_to(cr, 0, 46);
    cairo_close_path(cr);
    draw::fillShaded(cr, Rgb::bytes(230, 180, 120));
    // The cone has fixed colours and checks, so the look's pattern has no effect here.
    draw::fillPattern(cr, draw::Pattern::Checks, Rgb::bytes(200, 145, 90), 8, 0.6);
    draw::outline(cr, Rgb::bytes(230, 180, 120), l.line);
    cairo_new_path(cr);
    ellipse(cr, 0, -14, 24, 18);
    fillShape(cr, l.main, l);
    // Even variants get a second scoop in the accent colour.
    if (l.variant % 2 == 0) {
        ellipse(cr, 0, -34, 18, 14);
        fillShape(cr, l.accent, l);
    }
    // The cherry follows the number of scoops: the top is at y -48 with two (-34 - 14) and at -32
    // with one (-14 - 18). This test must match the one for the second scoop.
    ellipse(cr, 4, l.variant % 2 == 0 ? -48 : -34, 6, 6);
    fillShape(cr, Rgb::bytes(230, 70, 90), l);
}

void apple(cairo_t* cr, const Look& l) {
    // The look's colours are not used; odd variants are green and even ones red, so there are just
    // two different apples.
    const Rgb red = l.variant % 2 ? Rgb::bytes(170, 210, 100) : Rgb::bytes(236, 90, 96);
    // The outline starts and ends at the dip in the top, and the stem below starts from the same
    // point.
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, -20, -38, -44, -24, -40, 4);
    cairo_curve_to(cr, -36, 30, -16, 44, 0, 36);
    cairo_curve_to(cr, 16, 44, 36, 30, 40, 4);
    cairo_curve_to(cr, 44, -24, 20, -38, 0, -24);
    cairo_close_path(cr);
    fillShape(cr, red, l);
    shine(cr, -18, -10, 8, 12);
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, 0, -34, 4, -40, 6, -44);
    draw::setColor(cr, kWood.darker(0.3));
    cairo_set_line_width(cr, l.line * 1.6);
    cairo_stroke(cr);
    ellipse(cr, 16, -38, 12, 6);
    fillShape(cr, kLeaf, l);
}

// Takes only the line width from the look, so its variants and colours make no difference.
void strawberry(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -34, -18);
    cairo_curve_to(cr, -34, -34, 34, -34, 34, -18);
    cairo_curve_to(cr, 34, 10, 10, 40, 0, 42);
    cairo_curve_to(cr, -10, 40, -34, 10, -34, -18);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(236, 80, 100), l);
    for (int i = 0; i < 12; ++i) {
        // Three rows of four seeds, 12 apart across and 14 down, with the middle row shifted by 5.
        // Seed 5 is column 1 of row 1: x = -18 + 12 + 5 = -1, y = 4.
        ellipse(cr, -18 + (i % 4) * 12 + (i / 4 % 2) * 5, -10 + (i / 4) * 14, 1.8, 2.6);
    }
    draw::setColor(cr, Rgb::bytes(255, 230, 160));
    cairo_fill(cr);
    draw::star(cr, 0, -30, 18, 8, 5);
    fillShape(cr, kLeaf, l);
}

void teacup(cairo_t* cr, const Look& l) {
    ellipse(cr, 0, 34, 44, 10);
    fillShape(cr, l.accent, l);
    // The handle is a whole stroked ring; the cup, painted afterwards, hides its inner part.
    ellipse(cr, 30, 4, 12, 12);
    draw::setColor(cr, l.main.darker(0.28));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, -32, -14);
    cairo_line_to(cr, 32, -14);
    cairo_curve_to(cr, 32, 20, 18, 32, 0, 32);
    cairo_curve_to(cr, -18, 32, -32, 20, -32, -14);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 10);
    // The tea's surface lies centred on the cup's straight rim at y -14 and turns it into an oval
    // opening.
    ellipse(cr, 0, -14, 32, 6);
    fillShape(cr, Rgb::bytes(200, 140, 100), l);
    for (double x : {-10.0, 8.0}) {
        cairo_move_to(cr, x, -26);
        // The control points lean 6 units left, then 6 right, so each wisp of steam forms an S.
        cairo_curve_to(cr, x - 6, -34, x + 6, -38, x, -48);
    }
    draw::setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void teapot(cairo_t* cr, const Look& l) {
    // Spout and handle are strokes painted before the pot, so that its body covers their open
    // ends.
    cairo_move_to(cr, 28, 0);
    cairo_curve_to(cr, 44, -6, 46, -22, 50, -26);
    draw::setColor(cr, l.main.darker(0.28));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // A stroke leaves the colour set, so the handle takes the spout's; only the width changes.
    ellipse(cr, -36, 2, 12, 14);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, 0, 8, 36, 30);
    patterned(cr, l.main, l, 10);
    ellipse(cr, 0, -20, 20, 6);
    fillShape(cr, l.main.lighter(0.2), l);
    ellipse(cr, 0, -28, 6, 6);
    fillShape(cr, l.accent, l);
    shine(cr, -14, -4, 8, 6);
}

void lollipop(cairo_t* cr, const Look& l) {
    roundedRect(cr, -3, 0, 6, 46, 3);
    fillShape(cr, kWhite, l);
    ellipse(cr, 0, -16, 30, 30);
    fillShape(cr, l.main, l);
    cairo_move_to(cr, 0, -16);
    // A spiral of three turns whose radius is 1.4 times the angle. It ends near 26 units, and half
    // the 5-unit stroke brings that to about 29, just inside the disc of 30. Steps of 0.2 make
    // some 31 short lines per turn, enough to look round.
    for (double t = 0; t < 6 * kPi; t += 0.2)
        cairo_line_to(cr, std::cos(t) * t * 1.4, -16 + std::sin(t) * t * 1.4);
    draw::setColor(cr, l.accent);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    shine(cr, -12, -28, 7, 5);
}

void candy(cairo_t* cr, const Look& l) {
    // The sign mirrors one wrapper end to the other side. The inner corners at 18 lie under the
    // sweet, which is 24 wide on each side and painted next.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 18, 0);
        cairo_line_to(cr, s * 46, -18);
        cairo_line_to(cr, s * 46, 18);
        cairo_close_path(cr);
        fillShape(cr, l.main.lighter(0.2), l);
    }
    ellipse(cr, 0, 0, 24, 20);
    // The steps of patterned are written out because these stripes are always diagonal and white.
    draw::fillShaded(cr, l.main);
    draw::fillPattern(cr, draw::Pattern::Diagonal, kWhite, 10, 0.8);
    draw::outline(cr, l.main, l.line);
    cairo_new_path(cr);
}

void teddy(cairo_t* cr, const Look& l) {
    // Odd variants are plain brown, so only even ones show the look's main colour, blended with
    // that brown.
    const Rgb fur = l.variant % 2 ? Rgb::bytes(214, 170, 130) : l.main.mix(Rgb::bytes(214, 170, 130), 0.4);
    ellipse(cr, 0, 22, 28, 24);
    fillShape(cr, fur, l);
    for (int s : {-1, 1}) {
        ellipse(cr, s * 26, 16, 10, 13);
        ellipse(cr, s * 16, 42, 12, 8);
        fillShape(cr, fur, l);
        // The ears must come before the head, which reaches up to y -41 and covers their lower
        // halves.
        ellipse(cr, s * 22, -40, 11, 11);
        fillShape(cr, fur, l);
    }
    ellipse(cr, 0, -16, 28, 25);
    fillShape(cr, fur, l);
    // The muzzle goes under the face: cuteFace places the smile's centre at -18 + 0.3 * 11 =
    // -14.7, on the muzzle's upper part.
    ellipse(cr, 0, -8, 11, 8);
    fillShape(cr, fur.lighter(0.4), l);
    cuteFace(cr, 0, -18, 11, l);
    draw::heart(cr, 0, 24, 18);
    fillShape(cr, palette::kPink, l);
}

void beachBall(cairo_t* cr, const Look& l) {
    ellipse(cr, 0, 0, 40, 40);
    fillShape(cr, kWhite, l);
    // Draws three equal panels, each turned by a further 120 degrees around the centre.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 14, -16, 14, -34, 0, -40);
        cairo_curve_to(cr, -14, -34, -14, -16, 0, 0);
        // The path stays where it was built when the context is restored, so the panel keeps its
        // turn while the fill and outline run in upright coordinates.
        cairo_restore(cr);
        // Three colours per variant: variant 0 takes 0 to 2, variant 1 takes 3 to 5, and variant 3
        // wraps round to 9, 0 and 1.
        fillShape(cr, pastel(l.variant * 3 + i), l);
    }
    shine(cr, -16, -18, 10, 7);
}

void balloon(cairo_t* cr, const Look& l) {
    // The string comes first, so that the balloon and its knot cover the upper end.
    cairo_move_to(cr, 0, 22);
    cairo_curve_to(cr, -10, 32, 10, 38, 0, 48);
    draw::setColor(cr, Rgb::bytes(140, 140, 150));
    cairo_set_line_width(cr, l.line);
    cairo_stroke(cr);
    // Odd variants are hearts and even ones ovals. The oval's lowest point is y 22 (-12 + 34),
    // where the string starts and the knot has its wide side.
    if (l.variant % 2) {
        draw::heart(cr, 0, -6, 66);
    } else {
        ellipse(cr, 0, -12, 28, 34);
    }
    fillShape(cr, l.main, l);
    shine(cr, -10, -26, 7, 10);
    cairo_move_to(cr, -4, 22);
    cairo_line_to(cr, 4, 22);
    cairo_line_to(cr, 0, 17);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
}

void books(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 3; ++i) {
        // Counts from the bottom book upwards: y is 28, 10, then -8, and 16-unit books on a step
        // of 18 leave a gap of 2.
        const double y = 28 - i * 18;
        // The comparison counts as 0 or 1 and pushes just the middle book 8 to the left, giving
        // left edges of -36, -40 and -28. The pale strip below repeats the same shift and must
        // change with it.
        roundedRect(cr, -36 + i * 4 - (i == 1) * 8, y - 16, 70, 16, 3);
        fillShape(cr, pastel(l.variant + i * 3), l);
        cairo_rectangle(cr, -30 + i * 4 - (i == 1) * 8, y - 12, 54, 8);
        draw::setColor(cr, kWhite, 0.85);
        cairo_fill(cr);
    }
    draw::star(cr, 8, -40, 10, 4.5, 5);
    fillShape(cr, kGold, l);
}

void flowerVase(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 3; ++i) {
        // Flowers stand at x -18, 0 and 18, the middle one 10 units higher than the others.
        const double x = -18 + i * 18, y = -28 - (i == 1) * 10;
        // Stems begin close together at a third or so of the flower's x, at y 6. That is inside
        // the vase, which starts at y 0 and is painted last to hide them.
        cairo_move_to(cr, x * 0.3, 6);
        cairo_line_to(cr, x, y);
        draw::setColor(cr, kLeaf.darker(0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Five petals sit every 72 degrees on a circle of radius 8 and are filled as one path; the
        // gold centre then covers the middle.
        for (int p = 0; p < 5; ++p)
            ellipse(cr, x + 8 * std::cos(p * 2 * kPi / 5), y + 8 * std::sin(p * 2 * kPi / 5), 6, 6);
        fillShape(cr, pastel(l.variant + i * 2), l);
        ellipse(cr, x, y, 4.5, 4.5);
        fillShape(cr, kGold, l);
    }
    cairo_move_to(cr, -14, 0);
    cairo_curve_to(cr, -34, 20, -24, 44, -14, 44);
    cairo_line_to(cr, 14, 44);
    cairo_curve_to(cr, 24, 44, 34, 20, 14, 0);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 9);
}

void umbrella(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 0, 36);
    // Going from pi down to 0 passes through the bottom of the circle, since y points down. The
    // hook thus leaves the stick at (0, 36), dips and comes up at (14, 36).
    cairo_arc_negative(cr, 7, 36, 7, kPi, 0);
    draw::setColor(cr, kWood.darker(0.2));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, -46, -4);
    cairo_curve_to(cr, -44, -46, 44, -46, 46, -4);
    // Runs backwards because the canopy's upper curve ends on the right. Each scallop is 23 wide,
    // so x1 goes 23, 0, -23, -46 and ends at the starting point; the arches rise from y -4 to -10.
    for (int i = 3; i >= 0; --i) {
        const double x1 = -46 + i * 23;
        cairo_curve_to(cr, x1 + 17, -12, x1 + 6, -12, x1, -4);
    }
    cairo_close_path(cr);
    patterned(cr, l.main, l, 12);
}

void guitar(cairo_t* cr, const Look& l) {
    cairo_save(cr);
    // Tilts the whole guitar clockwise, so the shapes below can be laid out upright. The restore
    // at the end takes the tilt off the context again.
    cairo_rotate(cr, 0.5);
    roundedRect(cr, -5, -52, 10, 50, 3);
    fillShape(cr, kWood.darker(0.25), l);
    roundedRect(cr, -8, -60, 16, 12, 4);
    fillShape(cr, kWood.darker(0.3), l);
    // The two halves of the body are painted after the neck and cover its lower end: the neck
    // reaches y -2 and the body begins at -10.
    ellipse(cr, 0, 10, 24, 20);
    ellipse(cr, 0, 30, 28, 20);
    fillShape(cr, l.main, l);
    ellipse(cr, 0, 14, 8, 8);
    fillShape(cr, Rgb::bytes(90, 70, 60), l);
    cairo_restore(cr);
}

void drum(cairo_t* cr, const Look& l) {
    roundedRect(cr, -38, -20, 76, 50, 6);
    draw::fillShaded(cr, l.main);
    // The zigzag is fixed, so the look's pattern is not used. The white skin painted next hides
    // the drum's straight upper edge.
    draw::fillPattern(cr, draw::Pattern::Zigzag, kWhite, 12, 0.9);
    draw::outline(cr, l.main, l.line);
    cairo_new_path(cr);
    ellipse(cr, 0, -20, 38, 10);
    fillShape(cr, kWhite, l);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 10, -26);
        cairo_line_to(cr, s * 34, -50);
        draw::setColor(cr, kWood);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        ellipse(cr, s * 34, -50, 4, 4);
        fillShape(cr, kWood, l);
    }
}

void cushion(cairo_t* cr, const Look& l) {
    // Odd variants are stars and even ones hearts, both with the look's pattern and the same face.
    if (l.variant % 2) {
        draw::star(cr, 0, 2, 46, 24, 5);
    } else {
        draw::heart(cr, 0, 4, 92);
    }
    patterned(cr, l.main, l, 10);
    cuteFace(cr, 0, 4, 10, l);
}

void toyCar(cairo_t* cr, const Look& l) {
    // The body is one closed outline with the cabin included; window and wheels are laid on top.
    cairo_move_to(cr, -44, 18);
    cairo_line_to(cr, -44, 0);
    cairo_curve_to(cr, -40, -6, -30, -8, -22, -8);
    cairo_line_to(cr, -12, -28);
    cairo_line_to(cr, 18, -28);
    cairo_line_to(cr, 30, -8);
    cairo_curve_to(cr, 40, -6, 46, 0, 46, 10);
    cairo_line_to(cr, 46, 18);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    roundedRect(cr, -8, -22, 22, 14, 3);
    fillShape(cr, Rgb::bytes(180, 226, 240), l);
    for (double x : {-26.0, 28.0}) {
        // The wheels are centred at y 20, just below the body's lower edge at 18, so they cover
        // part of the body and stick out beneath it.
        ellipse(cr, x, 20, 11, 11);
        fillShape(cr, Rgb::bytes(90, 90, 100), l);
        ellipse(cr, x, 20, 4, 4);
        fillShape(cr, kWhite, l);
    }
}

void rocket(cairo_t* cr, const Look& l) {
    // The fins come first, and the body covers the edges where they join it.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 14, 8);
        cairo_line_to(cr, s * 30, 30);
        cairo_line_to(cr, s * 14, 30);
        cairo_close_path(cr);
        fillShape(cr, l.accent, l);
    }
    cairo_move_to(cr, 0, -50);
    cairo_curve_to(cr, 22, -30, 20, 10, 14, 32);
    cairo_line_to(cr, -14, 32);
    cairo_curve_to(cr, -20, 10, -22, -30, 0, -50);
    cairo_close_path(cr);
    fillShape(cr, kWhite, l);
    ellipse(cr, 0, -12, 8, 8);
    fillShape(cr, Rgb::bytes(140, 200, 240), l);
    cairo_move_to(cr, -8, 34);
    cairo_line_to(cr, 8, 34);
    cairo_line_to(cr, 0, 50);
    cairo_close_path(cr);
    fillShape(cr, palette::kGold, l);
    // The nose cone shares the body's tip at (0, -50). Its base of 32 units is a little wider than
    // the body at that height, so the white does not show beside it.
    cairo_move_to(cr, 0, -50);
    cairo_curve_to(cr, 10, -42, 14, -36, 16, -30);
    cairo_line_to(cr, -16, -30);
    cairo_curve_to(cr, -14, -36, -10, -42, 0, -50);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
}

void robot(cairo_t* cr, const Look& l) {
    roundedRect(cr, -26, 0, 52, 40, 8);
    fillShape(cr, l.main, l);
    roundedRect(cr, -10, 10, 20, 14, 3);
    fillShape(cr, l.accent, l);
    roundedRect(cr, -30, -40, 60, 38, 12);
    fillShape(cr, Rgb::bytes(200, 210, 224), l);
    // Each pass paints one eye and the arm on the same side. The arms' inner edges are at 26,
    // exactly where the torso ends.
    for (int s : {-1, 1}) {
        ellipse(cr, s * 12, -22, 7, 7);
        fillShape(cr, kWhite, l);
        ellipse(cr, s * 12, -22, 3, 3);
        draw::setColor(cr, Rgb::bytes(60, 60, 80));
        cairo_fill(cr);
        roundedRect(cr, s * 30 - 4, 4, 8, 26, 4);
        fillShape(cr, Rgb::bytes(200, 210, 224), l);
    }
    cairo_move_to(cr, 0, -40);
    cairo_line_to(cr, 0, -50);
    draw::setColor(cr, Rgb::bytes(120, 120, 140));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, 0, -50, 4, 4);
    fillShape(cr, palette::kPink, l);
}

void bunny(cairo_t* cr, const Look& l) {
    const Rgb fur = l.main.lighter(0.55);
    for (int s : {-1, 1}) {
        // The ears reach up to y -58, which is 8 units beyond the 100-unit box, so the canvas
        // needs room above. They are painted before the head, which covers their lower ends.
        ellipse(cr, s * 11, -38, 8, 20);
        fillShape(cr, fur, l);
        ellipse(cr, s * 11, -36, 3.5, 13);
        draw::setColor(cr, l.main.lighter(0.2));
        cairo_fill(cr);
    }
    ellipse(cr, 0, 22, 26, 22);
    fillShape(cr, fur, l);
    ellipse(cr, 0, -6, 24, 20);
    fillShape(cr, fur, l);
    cuteFace(cr, 0, -6, 9, l);
    // Tests for exactly 3, not for odd numbers, so one single variant gets the star between its
    // ears.
    if (l.variant == 3) {
        draw::star(cr, 0, -30, 7, 2.5, 4);
        fillShape(cr, kGold, l);
    }
}

void duck(cairo_t* cr, const Look& l) {
    const Rgb yellow = Rgb::bytes(250, 214, 90);
    ellipse(cr, 4, 20, 38, 22);
    fillShape(cr, yellow, l);
    ellipse(cr, -12, -14, 20, 20);
    fillShape(cr, yellow, l);
    ellipse(cr, -34, -10, 12, 6);
    fillShape(cr, Rgb::bytes(244, 150, 70), l);
    ellipse(cr, -16, -18, 3, 3.5);
    draw::setColor(cr, Rgb::bytes(60, 50, 50));
    cairo_fill(cr);
    ellipse(cr, 14, 14, 16, 9);
    fillShape(cr, yellow.darker(0.06), l);
    // The hat is the only part in the look's main colour, so all even variants look alike.
    if (l.variant % 2) {
        roundedRect(cr, -28, -40, 32, 10, 5);
        fillShape(cr, l.main, l);
    }
}

void pizza(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -40, -30);
    cairo_curve_to(cr, -10, -44, 10, -44, 40, -30);
    cairo_line_to(cr, 0, 46);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(250, 210, 110), l);
    // The fill used up the first path, so the crust repeats the upper curve as an open stroke. Its
    // points must stay the same as those of the cheese above.
    cairo_move_to(cr, -40, -30);
    cairo_curve_to(cr, -10, -44, 10, -44, 40, -30);
    draw::setColor(cr, Rgb::bytes(214, 150, 80));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    const double spots[3][2] = {{-12, -14}, {12, -18}, {0, 8}};
    for (const auto& p : spots) {
        ellipse(cr, p[0], p[1], 7, 7);
        fillShape(cr, Rgb::bytes(226, 80, 80), l);
    }
}

void burger(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -40, -6);
    cairo_curve_to(cr, -40, -44, 40, -44, 40, -6);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(232, 170, 90), l);
    for (int i = 0; i < 5; ++i) ellipse(cr, -20 + i * 10, -24 + (i % 2) * 6, 2, 1.2);
    draw::setColor(cr, kWhite);
    cairo_fill(cr);
    cairo_move_to(cr, -44, -2);
    // Makes a zigzag edge from x -44 to 44 in steps of 11, with y 8 at odd steps and -2 at even
    // ones. The patty painted next starts at y 4 and covers the tips.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -44 + i * 11, (i % 2) ? 8 : -2);
    cairo_line_to(cr, 44, -2);
    cairo_close_path(cr);
    fillShape(cr, kLeaf, l);
    roundedRect(cr, -40, 4, 80, 12, 6);
    fillShape(cr, Rgb::bytes(150, 90, 60), l);
    roundedRect(cr, -40, 18, 80, 16, 7);
    fillShape(cr, Rgb::bytes(232, 170, 90), l);
}

void watermelon(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -46, -12);
    // Going from pi down to 0 gives the lower half of the circle, as y points down, so the slice
    // has its flat side up.
    cairo_arc_negative(cr, 0, -12, 46, kPi, 0);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(110, 190, 110), l);
    cairo_move_to(cr, -39, -12);
    // Same centre as the rind but a radius of 39 instead of 46, which leaves a green border of 7
    // units.
    cairo_arc_negative(cr, 0, -12, 39, kPi, 0);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(246, 100, 110), l);
    for (int i = 0; i < 6; ++i) ellipse(cr, -24 + i * 10, 2 + (i % 2) * 6, 2, 3.5);
    draw::setColor(cr, Rgb::bytes(60, 50, 50));
    cairo_fill(cr);
}

void macaron(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 3; ++i) {
        // Forms a small pyramid: two at y 20 and the middle one 26 higher, at -6.
        const double x = -22 + i * 22, y = 20 - (i == 1) * 26;
        // Moves on by 2 per variant for three macarons, so neighbouring variants share one colour:
        // 0, 1, 2 and then 2, 3, 4.
        const Rgb c = pastel(l.variant * 2 + i);
        ellipse(cr, x, y + 8, 22, 10);
        fillShape(cr, c, l);
        // The cream goes between the two shells; the upper shell, painted last, covers its top
        // edge.
        roundedRect(cr, x - 20, y - 2, 40, 8, 4);
        fillShape(cr, kWhite, l);
        ellipse(cr, x, y - 6, 22, 10);
        fillShape(cr, c, l);
    }
}

// --- Fancy things for featured items.

void crown(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -40, 24);
    cairo_line_to(cr, -44, -22);
    cairo_line_to(cr, -22, -2);
    cairo_line_to(cr, 0, -34);
    cairo_line_to(cr, 22, -2);
    cairo_line_to(cr, 44, -22);
    cairo_line_to(cr, 40, 24);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    roundedRect(cr, -42, 18, 84, 14, 5);
    fillShape(cr, kGold.darker(0.05), l);
    for (int i = -1; i <= 1; ++i) {
        draw::diamond(cr, i * 24, 25, 6, 6);
        // Adding 1 makes the offsets 0 to 2, so the left jewel takes the variant's own colour.
        fillShape(cr, pastel(l.variant + i + 1), l);
    }
    for (double x : {-44.0, 0.0, 44.0}) {
        // Each ball sits 2 units above its spike, whose tips are at y -34 in the middle and -22 at
        // the sides. The exact comparison with 0 works because x comes straight from the list.
        ellipse(cr, x, x == 0 ? -36 : -24, 5, 5);
        fillShape(cr, l.main, l);
    }
}

void trophy(cairo_t* cr, const Look& l) {
    for (int s : {-1, 1}) {
        // Handles are full rings; the cup covers their inner parts.
        ellipse(cr, s * 26, -22, 12, 14);
        draw::setColor(cr, kGold.darker(0.2));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -26, -40);
    cairo_line_to(cr, 26, -40);
    cairo_curve_to(cr, 26, -6, 12, 6, 0, 6);
    cairo_curve_to(cr, -12, 6, -26, -6, -26, -40);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    roundedRect(cr, -5, 4, 10, 20, 3);
    fillShape(cr, kGold, l);
    roundedRect(cr, -22, 24, 44, 18, 4);
    fillShape(cr, l.main, l);
    draw::star(cr, 0, -22, 11, 5, 5);
    fillShape(cr, kWhite, l);
}

void chandelier(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 0, -50);
    cairo_line_to(cr, 0, -24);
    draw::setColor(cr, kGold.darker(0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // This arm is stroked in the gold set for the chain, as only the width changes in between.
    cairo_move_to(cr, -40, -6);
    cairo_curve_to(cr, -30, 16, 30, 16, 40, -6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    ellipse(cr, 0, -18, 14, 10);
    fillShape(cr, kGold, l);
    for (int i = -2; i <= 2; ++i) {
        // The candles hang lower towards the middle: for i from -2 to 2, y is -6, -1, 4, -1, -6.
        // Candle, flame and crystal are all placed relative to this y.
        const double x = i * 19, y = -6 + (2 - std::abs(i)) * 5;
        roundedRect(cr, x - 3, y - 16, 6, 14, 2);
        fillShape(cr, kWhite, l);
        ellipse(cr, x, y - 20, 3, 5);
        fillShape(cr, Rgb::bytes(250, 180, 80), l);
        draw::diamond(cr, x, y + 14, 5, 9);
        fillShape(cr, l.main.lighter(0.4), l);
    }
}

void tieredCake(cairo_t* cr, const Look& l) {
    const double widths[3] = {44, 32, 20};
    for (int i = 0; i < 3; ++i) {
        // Goes from the wide bottom tier upwards with y 30, 6 and -18. Tiers are 24 high on a step
        // of 24, so each rests exactly on the one below.
        const double y = 30 - i * 24;
        roundedRect(cr, -widths[i], y - 22, widths[i] * 2, 24, 6);
        fillShape(cr, i % 2 ? l.main.lighter(0.35) : kWhite, l);
        cairo_move_to(cr, -widths[i], y - 18);
        for (double x = -widths[i]; x <= widths[i]; x += 8)
            cairo_curve_to(cr, x + 2, y - 10, x + 6, y - 10, x + 8, y - 18);
        draw::setColor(cr, l.main);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    draw::heart(cr, 0, -46, 18);
    fillShape(cr, palette::kPink, l);
}

void gem(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -40, -12);
    cairo_line_to(cr, -22, -34);
    cairo_line_to(cr, 22, -34);
    cairo_line_to(cr, 40, -12);
    cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    // The facet lines go on after the fill: one line across the widest part, and one open line
    // from the left corner to the lower tip and back up to the right corner.
    cairo_move_to(cr, -40, -12);
    cairo_line_to(cr, 40, -12);
    cairo_move_to(cr, -22, -34);
    cairo_line_to(cr, -12, -12);
    cairo_line_to(cr, 0, 40);
    cairo_line_to(cr, 12, -12);
    cairo_line_to(cr, 22, -34);
    draw::setColor(cr, l.main.darker(0.25));
    cairo_set_line_width(cr, l.line);
    cairo_stroke(cr);
    shine(cr, -14, -22, 8, 5);
}

void wand(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -30, 40);
    cairo_line_to(cr, 6, -6);
    draw::setColor(cr, l.accent.darker(0.2));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The star is painted over the upper end of the stick, which stops at (6, -6) inside it.
    draw::star(cr, 14, -16, 30, 13, 5);
    fillShape(cr, kGold, l);
    cuteFace(cr, 14, -16, 6, l);
    for (int i = 0; i < 3; ++i) {
        // Three small four-pointed stars run diagonally down: (-20, -34), (-12, -20), (-4, -6).
        draw::star(cr, -20 + i * 8, -34 + i * 14, 4, 1.6, 4);
        fillShape(cr, l.main, l);
    }
}

void crystalBall(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -26, 44);
    cairo_line_to(cr, -18, 22);
    cairo_line_to(cr, 18, 22);
    cairo_line_to(cr, 26, 44);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, -8, 34, 34);
    // The outer circle matches the ball exactly, while the bright inner one is shifted up and to
    // the left, so the light seems to come from there. Moving the ball means moving both circles.
    cairo_pattern_t* p = cairo_pattern_create_radial(-10, -18, 2, 0, -8, 34);
    const Rgb a = l.main.lighter(0.6), b = l.main;
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 0.9);
    cairo_set_source(cr, p);
    // Keeps the path, because the outline below needs the same circle.
    cairo_fill_preserve(cr);
    // Gives up only this function's own reference; the context holds another for as long as the
    // pattern is its source.
    cairo_pattern_destroy(p);
    draw::outline(cr, l.main, l.line);
    cairo_new_path(cr);
    draw::star(cr, 6, -4, 10, 4, 4);
    fillShape(cr, kWhite, l);
    shine(cr, -14, -22, 9, 6);
}

void castle(cairo_t* cr, const Look& l) {
    roundedRect(cr, -30, -10, 60, 54, 3);
    fillShape(cr, kWhite.darker(0.03), l);
    for (int s : {-1, 1}) {
        // The towers overlap the wall by 8 units on each side: the wall ends at 30 and the towers
        // start at 22. The roofs are 3 units wider than the towers on either side.
        roundedRect(cr, s * 32 - 10, -20, 20, 64, 3);
        fillShape(cr, kWhite.darker(0.03), l);
        cairo_move_to(cr, s * 32 - 13, -20);
        cairo_line_to(cr, s * 32, -46);
        cairo_line_to(cr, s * 32 + 13, -20);
        cairo_close_path(cr);
        fillShape(cr, l.main, l);
    }
    cairo_move_to(cr, -16, -10);
    cairo_line_to(cr, 0, -38);
    cairo_line_to(cr, 16, -10);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    cairo_move_to(cr, -10, 44);
    cairo_line_to(cr, -10, 24);
    // From pi to 2 pi the arc passes over the top, as y points down, so the door gets a round arch
    // up to y 14.
    cairo_arc(cr, 0, 24, 10, kPi, 2 * kPi);
    cairo_line_to(cr, 10, 44);
    cairo_close_path(cr);
    fillShape(cr, kWood, l);
    draw::heart(cr, 0, 4, 12);
    fillShape(cr, palette::kPink, l);
}

// Built from the bottom up, so that each part covers the joint with the one below: lid over box,
// disc over the post's end.
void musicBox(cairo_t* cr, const Look& l) {
    roundedRect(cr, -38, 4, 76, 40, 6);
    patterned(cr, l.main, l, 10);
    roundedRect(cr, -42, -4, 84, 12, 5);
    fillShape(cr, kGold, l);
    roundedRect(cr, -3, -30, 6, 26, 3);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, -34, 16, 5);
    fillShape(cr, l.accent, l);
    draw::heart(cr, 0, -44, 16);
    fillShape(cr, palette::kPink, l);
}

void rainbow(cairo_t* cr, const Look& l) {
    const Rgb bands[5] = {Rgb::bytes(246, 130, 140), Rgb::bytes(250, 190, 110), Rgb::bytes(250, 230, 120),
                          Rgb::bytes(140, 210, 160), Rgb::bytes(130, 180, 240)};
    for (int i = 0; i < 5; ++i) {
        // The radii are 44, 37, 30, 23 and 16, from the red outside to the blue inside.
        cairo_arc(cr, 0, 20, 44 - i * 7, kPi, 2 * kPi);
        draw::setColor(cr, bands[i]);
        // Half a unit more than the step between radii, so neighbouring bands overlap and no gap
        // shows.
        cairo_set_line_width(cr, 7.5);
        cairo_stroke(cr);
    }
    for (int s : {-1, 1}) {
        // The clouds come last to hide the cut ends of the bands; the two ovals together reach
        // from 16 to 52 on each side.
        ellipse(cr, s * 36, 22, 16, 11);
        ellipse(cr, s * 28, 26, 12, 9);
        fillShape(cr, kWhite, l);
    }
}

void unicorn(cairo_t* cr, const Look& l) {
    const Rgb coat = Rgb::bytes(250, 246, 255);
    ellipse(cr, 0, 22, 26, 22);
    fillShape(cr, coat, l);
    ellipse(cr, 0, -8, 25, 21);
    fillShape(cr, coat, l);
    cairo_move_to(cr, -5, -26);
    cairo_line_to(cr, 0, -52);
    cairo_line_to(cr, 5, -26);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    for (int i = 0; i < 4; ++i) {
        // The mane runs diagonally from (-24, -24) to (-9, 3). It reaches x -5 beside the left eye
        // at -7, so the face has to be painted after it.
        ellipse(cr, -24 + i * 5, -24 + i * 9, 9, 8);
        fillShape(cr, pastel(i + l.variant), l);
    }
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 12, -26);
        cairo_line_to(cr, s * 20, -38);
        cairo_line_to(cr, s * 22, -20);
        cairo_close_path(cr);
        fillShape(cr, coat, l);
    }
    cuteFace(cr, 2, -6, 9, l);
}

void perfume(cairo_t* cr, const Look& l) {
    roundedRect(cr, -8, -40, 16, 14, 4);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, -46, 7, 6);
    fillShape(cr, l.accent, l);
    roundedRect(cr, -30, -28, 60, 70, 22);
    // The gradient runs between opposite corners of the bottle, light at the upper left and the
    // full main colour at the lower right. Its points repeat the rectangle's and must change with
    // them.
    cairo_pattern_t* p = cairo_pattern_create_linear(-30, -28, 30, 42);
    const Rgb a = l.main.lighter(0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, l.main.r, l.main.g, l.main.b, 0.95);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    draw::outline(cr, l.main, l.line);
    cairo_new_path(cr);
    draw::heart(cr, 0, 8, 28);
    fillShape(cr, kWhite, l);
    shine(cr, -14, -12, 6, 12);
}

void jewelBox(cairo_t* cr, const Look& l) {
    roundedRect(cr, -40, -6, 80, 46, 6);
    patterned(cr, l.main, l, 10);
    cairo_move_to(cr, -40, -6);
    cairo_curve_to(cr, -40, -40, 40, -40, 40, -6);
    cairo_close_path(cr);
    fillShape(cr, l.main.lighter(0.15), l);
    // The gold band spans y -10 to -2 and covers the seam at -6 where lid and box meet.
    roundedRect(cr, -42, -10, 84, 8, 3);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, 8, 8, 8);
    fillShape(cr, kGold, l);
    for (int i = 0; i < 5; ++i) {
        // The pearls lie along the top of the lid, which peaks near y -31.5, alternating between
        // -30 and -27.
        ellipse(cr, -20 + i * 10, -30 + (i % 2) * 3, 5, 5);
        fillShape(cr, kWhite, l);
    }
}

void throne(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, -30, -34);
    cairo_curve_to(cr, -20, -52, 20, -52, 30, -34);
    cairo_line_to(cr, 30, 0);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    // The patterned panel is inset in the gold back, leaving a frame around it. The diamond
    // painted at the end sits in the gold above, its lower tip just over the panel.
    roundedRect(cr, -22, -36, 44, 36, 10);
    patterned(cr, l.main, l, 9);
    roundedRect(cr, -36, 0, 72, 14, 6);
    fillShape(cr, l.main.lighter(0.15), l);
    for (int s : {-1, 1}) {
        roundedRect(cr, s * 30 - 4, 12, 8, 32, 3);
        fillShape(cr, kGold, l);
    }
    draw::diamond(cr, 0, -40, 6, 7);
    fillShape(cr, palette::kPink, l);
}

void balloonBunch(cairo_t* cr, const Look& l) {
    const double at[3][2] = {{-20, -20}, {18, -26}, {0, -6}};
    for (int i = 0; i < 3; ++i) {
        // All strings leave from one point and end 16 units below each heart's centre; the hearts
        // are painted afterwards and cover the ends.
        cairo_move_to(cr, 0, 40);
        cairo_line_to(cr, at[i][0], at[i][1] + 16);
    }
    draw::setColor(cr, Rgb::bytes(150, 150, 160));
    cairo_set_line_width(cr, l.line);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        draw::heart(cr, at[i][0], at[i][1], 40);
        // Steps of 3 through ten colours keep the three hearts of a bunch different.
        fillShape(cr, pastel(l.variant + i * 3), l);
    }
    draw::diamond(cr, 0, 40, 6, 5);
    fillShape(cr, kGold, l);
}

void birdcage(cairo_t* cr, const Look& l) {
    // The frame is left open at the bottom, and the base, from y 34 to 44, hides the ends of frame
    // and bars at 36.
    cairo_move_to(cr, -30, 36);
    cairo_line_to(cr, -30, -10);
    cairo_curve_to(cr, -30, -44, 30, -44, 30, -10);
    cairo_line_to(cr, 30, 36);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 12, 36);
        // Shortens the bars towards the sides to follow the dome: their tops are at -30 in the
        // middle, then -26 and -22.
        cairo_line_to(cr, i * 12, -30 + std::abs(i) * 4);
    }
    draw::setColor(cr, kGold.darker(0.15));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, -36, 34, 72, 10, 4);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, -44, 6, 6);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, 8, 12, 11);
    fillShape(cr, l.main, l);
    // The bird is painted after the bars, so no bar crosses its face.
    cuteFace(cr, 0, 6, 4.5, l);
}
}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. A new painter becomes reachable only through an entry here or in fancyThings; the entry's
// text is separate from the function's name, as with "tv" for television.
const std::vector<Thing>& everydayThings() {
    static const std::vector<Thing> things = {
        {"chair", 120, chair},
        {"table", 140, table},
        {"sofa", 170, sofa},
        {"lamp", 130, lamp},
        {"plant", 120, plant},
        {"cactus", 100, cactus},
        {"bookshelf", 160, bookshelf},
        {"bed", 180, bed},
        {"clock", 90, alarmClock},
        {"tv", 130, television},
        {"cupcake", 80, cupcake},
        {"cake slice", 80, cakeSlice},
        {"donut", 80, donut},
        {"ice cream", 90, iceCream},
        {"apple", 70, apple},
        {"strawberry", 70, strawberry},
        {"teacup", 80, teacup},
        {"teapot", 90, teapot},
        {"lollipop", 90, lollipop},
        {"candy", 70, candy},
        {"teddy", 110, teddy},
        {"ball", 90, beachBall},
        {"balloon", 110, balloon},
        {"books", 90, books},
        {"flowers", 110, flowerVase},
        {"umbrella", 120, umbrella},
        {"guitar", 130, guitar},
        {"drum", 100, drum},
        {"cushion", 90, cushion},
        {"car", 110, toyCar},
        {"rocket", 120, rocket},
        {"robot", 110, robot},
        {"bunny", 100, bunny},
        {"duck", 80, duck},
        {"pizza", 80, pizza},
        {"burger", 80, burger},
        {"watermelon", 80, watermelon},
        {"macarons", 90, macaron},
    };
    return things;
}

// Built and kept in the same way. Note that "balloons" here is the bunch, while "balloon" in the
// everyday list is a single one.
const std::vector<Thing>& fancyThings() {
    static const std::vector<Thing> things = {
        {"crown", 100, crown},
        {"trophy", 110, trophy},
        {"chandelier", 130, chandelier},
        {"tiered cake", 120, tieredCake},
        {"gem", 90, gem},
        {"wand", 110, wand},
        {"crystal ball", 100, crystalBall},
        {"castle", 150, castle},
        {"music box", 110, musicBox},
        {"rainbow", 130, rainbow},
        {"unicorn", 110, unicorn},
        {"perfume", 90, perfume},
        {"jewel box", 100, jewelBox},
        {"throne", 150, throne},
        {"balloons", 130, balloonBunch},
        {"birdcage", 130, birdcage},
    };
    return things;
}

}  // namespace assetgen::sticker

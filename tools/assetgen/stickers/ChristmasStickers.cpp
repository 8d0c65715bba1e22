// The christmas stickers (view type "christmassticker", 26 items): trees, presents, snowmen,
// stockings, candy canes, bells, wreaths, a Santa hat, stars, gingerbread, a reindeer, snowflakes,
// baubles, candles and mittens.
#include <cmath>

#include "stickers/Families.h"
#include "stickers/Sticker.h"

namespace assetgen::sticker {

namespace {
// Turns a table of rows into named sticker frames: christmasFrames copies a row's colours, pattern
// and variant into a Look, has paintThing run the row's painter with it, and passes the picture to
// trimFrame. The painters share one set of coordinates, centred on the origin with y growing
// downwards and reaching roughly 50 units each way. They keep no state of their own, so a picture
// depends on its row alone. Within a painter, later shapes cover earlier ones, so the order of the
// calls is the stacking order. The position of a row in the table becomes its frame number.
constexpr double kPi = 3.14159265358979323846;
using draw::ellipse;
using draw::roundedRect;

const Rgb kRed = Rgb::bytes(230, 84, 90);
const Rgb kGreen = Rgb::bytes(96, 176, 118);
const Rgb kWhite = palette::kWhite;
const Rgb kGold = palette::kGold;

// Variant 0 is the plain tree, 1 adds a garland and 2 takes a bluer green. The green comes from
// the variant and not from l.main, so changing the row's main colour does not recolour the tiers.
void xmasTree(cairo_t* cr, const Look& l) {
    roundedRect(cr, -8, 30, 16, 16, 3);
    fillShape(cr, Rgb::bytes(170, 116, 84), l);
    const Rgb green = l.variant == 2 ? Rgb::bytes(120, 196, 170) : kGreen;
    // Counts down so that the widest, lowest tier is painted first and the upper ones overlap it.
    // For i = 2 the tip is at y 4 with half width 38; for i = 0 it is at -40 with half width 18. A
    // tier's sides end at top + 30 while the next tip lies 22 lower, which gives an overlap of
    // about 8 units.
    for (int i = 2; i >= 0; --i) {
        const double top = -40 + i * 22, half = 18 + i * 10;
        cairo_move_to(cr, 0, top);
        cairo_curve_to(cr, half * 0.4, top + 12, half, top + 26, half, top + 30);
        cairo_curve_to(cr, half * 0.3, top + 34, -half * 0.3, top + 34, -half, top + 30);
        cairo_curve_to(cr, -half, top + 26, -half * 0.4, top + 12, 0, top);
        cairo_close_path(cr);
        fillShape(cr, green, l);
    }
    const double balls[6][2] = {{-10, -12}, {12, -6}, {-18, 14}, {6, 18}, {24, 30}, {-24, 34}};
    // The variant shifts the colours by two places, so the first ball uses pastel(0), pastel(2) or
    // pastel(4) for variants 0, 1 and 2.
    for (int i = 0; i < 6; ++i) {
        ellipse(cr, balls[i][0], balls[i][1], 4.5, 4.5);
        fillShape(cr, pastel(i + l.variant * 2), l);
    }
    // Painted after the tiers because it sits over the topmost tip at y -40.
    draw::star(cr, 0, -44, 11, 5, 5);
    fillShape(cr, kGold, l);
    if (l.variant == 1) {
        cairo_move_to(cr, -16, -8);
        cairo_curve_to(cr, -4, 0, 10, -4, 20, -12);
        // This move starts a second, separate strand; one stroke then draws both, over the tiers
        // and the balls.
        cairo_move_to(cr, -26, 22);
        cairo_curve_to(cr, -6, 30, 14, 26, 30, 16);
        draw::setColor(cr, kGold);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// Box, lid, ribbon and bow are stacked in that order. The box takes the row's pattern through
// patterned, while the lid is a plain, lighter shade of the same colour.
void present(cairo_t* cr, const Look& l) {
    roundedRect(cr, -34, -10, 68, 52, 5);
    patterned(cr, l.main, l);
    roundedRect(cr, -38, -22, 76, 16, 5);
    fillShape(cr, l.main.lighter(0.12), l);
    // The ribbon runs from the lid's top at -22 to -22 + 64 = 42, which is also the bottom of the
    // box (-10 + 52). Change the box height and this has to follow.
    cairo_rectangle(cr, -6, -22, 12, 64);
    draw::setColor(cr, l.accent);
    cairo_fill(cr);
    // The factor -1 or 1 mirrors the x coordinates, so one set of numbers gives both loops of the
    // bow. The other painters use the same trick for paired parts.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, -22);
        cairo_curve_to(cr, side * 10, -44, side * 30, -40, side * 18, -24);
        cairo_close_path(cr);
        fillShape(cr, l.accent, l);
    }
    // The knot comes last to cover the point where the two loops meet.
    ellipse(cr, 0, -22, 5, 5);
    fillShape(cr, l.accent, l);
}

// The scarf uses l.main and the hat depends on whether the variant is odd: odd gives a dark hat
// with a brim, even a red cap with a white bobble.
void snowman(cairo_t* cr, const Look& l) {
    ellipse(cr, 0, 24, 30, 24);
    fillShape(cr, kWhite, l);
    ellipse(cr, 0, -14, 21, 19);
    fillShape(cr, kWhite, l);
    cuteFace(cr, 0, -16, 8, l);
    cairo_move_to(cr, 0, -10);
    cairo_line_to(cr, 14, -8);
    cairo_line_to(cr, 0, -6);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(246, 150, 60), l);
    // The head ends at y 5 and the body begins at y 0, so this band from 0 to 8 hides the seam. It
    // must follow both ellipses.
    roundedRect(cr, -22, 0, 44, 8, 4);
    fillShape(cr, l.main, l);
    roundedRect(cr, 8, 2, 8, 20, 3);
    fillShape(cr, l.main, l);
    if (l.variant % 2) {
        roundedRect(cr, -14, -48, 28, 16, 3);
        fillShape(cr, Rgb::bytes(80, 80, 100), l);
        // The brim spans y -34 to -28 and is painted after the crown, whose lower edge at -32 it
        // covers.
        roundedRect(cr, -22, -34, 44, 6, 3);
        fillShape(cr, Rgb::bytes(80, 80, 100), l);
    } else {
        cairo_move_to(cr, -18, -30);
        cairo_curve_to(cr, -12, -52, 12, -52, 18, -30);
        cairo_close_path(cr);
        fillShape(cr, kRed, l);
        ellipse(cr, 0, -50, 5, 5);
        fillShape(cr, kWhite, l);
    }
    // The buttons sit at y 14, 24 and 34, clear of the hanging scarf end, which starts at x 8.
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 0, 14 + i * 10, 2.5, 2.5);
        draw::setColor(cr, Rgb::bytes(80, 70, 80));
        cairo_fill(cr);
    }
}

// Leg and foot are one closed outline, so the pattern runs across both without a seam.
void stocking(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -16, -30);
    cairo_line_to(cr, 14, -30);
    cairo_line_to(cr, 14, 14);
    cairo_curve_to(cr, 30, 20, 34, 44, 14, 44);
    cairo_line_to(cr, -10, 44);
    cairo_curve_to(cr, -26, 44, -22, 26, -16, 18);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 10);
    // The cuff reaches down to y -28, two units past the stocking's top edge at -30, and so hides
    // that edge.
    roundedRect(cr, -22, -44, 42, 16, 6);
    fillShape(cr, kWhite, l);
    draw::star(cr, -2, 12, 8, 3.5, 5);
    fillShape(cr, kGold, l);
}

// Strokes one path three times: a dark 16 wide line, a white 12 wide line that leaves a 2 unit rim
// on either side, and coloured dashes on the white. The first two strokes must preserve the path
// for the next one.
void candyCane(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 8, 46);
    cairo_line_to(cr, 8, -20);
    // The negative direction takes the hook over the top, from (8, -20), where the shaft ends,
    // through y -36 to (-24, -20). Plain cairo_arc with the same angles would bend it downwards.
    cairo_arc_negative(cr, -8, -20, 16, 0, kPi);
    draw::setColor(cr, kRed.darker(0.3));
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, kWhite);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    // Six units of colour alternate with eight units of gap, through which the white stroke shows.
    const double dash[] = {6, 8};
    cairo_set_dash(cr, dash, 2, 0);
    draw::setColor(cr, l.main);
    // Butt caps are needed for the stripes: round caps on a 12 wide line would lengthen a dash by
    // 6 at both ends and close the 8 unit gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    // The dash pattern belongs to the cairo context, not to the path, so it is switched off here
    // to keep later strokes solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void bell(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -30, 24);
    cairo_curve_to(cr, -24, 14, -26, -30, 0, -32);
    cairo_curve_to(cr, 26, -30, 24, 14, 30, 24);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    // The clapper spans y 22 to 38 and is painted over the bell's lower edge at 24, so most of it
    // hangs below.
    ellipse(cr, 0, 30, 8, 8);
    fillShape(cr, kGold.darker(0.1), l);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 12, -38, 12, 7);
        fillShape(cr, l.main, l);
    }
    // A half transparent white patch that lets the gold show through as a shine; it has no
    // outline.
    ellipse(cr, -10, -8, 5, 12);
    draw::setColor(cr, kWhite, 0.5);
    cairo_fill(cr);
}

// Leaves lie about 13.5 units apart on a circle of radius 30 and are at least 24 across, so they
// close into a ring. Their even number lets the two greens alternate without a clash where the
// last leaf meets the first.
void wreath(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        ellipse(cr, 30 * std::cos(a), 30 * std::sin(a), 14, 12);
        fillShape(cr, i % 2 ? kGreen : kGreen.darker(0.08), l);
    }
    for (int i = 0; i < 7; ++i) {
        // The 0.3 radian offset moves the berries off the leaf centres. With half as many berries
        // as leaves, they keep the same offset all the way round.
        const double a = i * 2 * kPi / 7 + 0.3;
        ellipse(cr, 32 * std::cos(a), 32 * std::sin(a), 4, 4);
        fillShape(cr, kRed, l);
    }
    // Both halves of the bow meet at (0, 32), on the lowest part of the ring.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, 32);
        cairo_line_to(cr, side * 18, 22);
        cairo_line_to(cr, side * 18, 42);
        cairo_close_path(cr);
        fillShape(cr, l.main, l);
    }
}

void santaHat(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -36, 20);
    cairo_curve_to(cr, -30, -20, 10, -44, 36, -30);
    cairo_curve_to(cr, 20, -14, 30, 4, 34, 20);
    cairo_close_path(cr);
    fillShape(cr, kRed, l);
    // The fur band covers y 14 to 34 and with it the hat's lower edge at 20; the bobble below
    // likewise covers the tip at (36, -30).
    roundedRect(cr, -42, 14, 82, 20, 10);
    fillShape(cr, kWhite, l);
    ellipse(cr, 38, -30, 10, 10);
    fillShape(cr, kWhite, l);
}

void bigStar(cairo_t* cr, const Look& l) {
    draw::star(cr, 0, 2, 46, 20, 5);
    fillShape(cr, kGold, l);
    cuteFace(cr, 0, 4, 9, l);
}

// Limbs, trunk and head are gathered in one path and filled by a single fillShape call. Cairo's
// default winding rule keeps overlaps solid as long as the parts run in the same direction.
void gingerbread(cairo_t* cr, const Look& l) {
    const Rgb dough = Rgb::bytes(208, 140, 90);
    cairo_move_to(cr, 0, 0);
    for (int side : {-1, 1}) {
        // The arms cover x -27 to -9 and 9 to 27; the legs below cover -16 to 0 and 0 to 16, so
        // they touch in the middle.
        roundedRect(cr, side * 18 - 9, -4, 18, 12, 6);
        roundedRect(cr, side * 8 - 8, 14, 16, 30, 8);
    }
    roundedRect(cr, -30, -6, 60, 14, 7);
    roundedRect(cr, -16, -8, 32, 40, 10);
    ellipse(cr, 0, -26, 18, 17);
    fillShape(cr, dough, l);
    cuteFace(cr, 0, -26, 7, l);
    for (int i = 0; i < 2; ++i) {
        ellipse(cr, 0, 4 + i * 12, 3, 3);
        fillShape(cr, l.main, l);
    }
    cairo_move_to(cr, -36, -2);
    cairo_line_to(cr, -24, -2);
    cairo_move_to(cr, 24, -2);
    cairo_line_to(cr, 36, -2);
    draw::setColor(cr, kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Antlers and ears are painted before the head, which covers their inner ends. The red nose
// follows cuteFace so that it lies on top of the face.
void reindeer(cairo_t* cr, const Look& l) {
    const Rgb fur = Rgb::bytes(190, 136, 96);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 12, -30);
        cairo_line_to(cr, side * 24, -50);
        // The side branch starts at (18, -40), the exact middle of the main beam from (12, -30) to
        // (24, -50).
        cairo_move_to(cr, side * 18, -40);
        cairo_line_to(cr, side * 32, -42);
        draw::setColor(cr, Rgb::bytes(150, 110, 80));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        ellipse(cr, side * 28, -20, 9, 5);
        fillShape(cr, fur, l);
    }
    ellipse(cr, 0, 26, 24, 20);
    fillShape(cr, fur, l);
    ellipse(cr, 0, -12, 24, 22);
    fillShape(cr, fur, l);
    ellipse(cr, 0, -2, 12, 9);
    fillShape(cr, fur.lighter(0.4), l);
    cuteFace(cr, 0, -14, 9, l);
    ellipse(cr, 0, -4, 6, 5);
    fillShape(cr, kRed, l);
    // The collar spans y 8 to 15, across the place where the head (down to 10) overlaps the body
    // (from 6).
    roundedRect(cr, -18, 8, 36, 7, 3);
    fillShape(cr, l.main, l);
    ellipse(cr, 0, 16, 4, 4);
    fillShape(cr, kGold, l);
}

// Collects six arms, 60 degrees apart, in one path. cairo_restore undoes the rotation but leaves
// the path alone, as the path is not part of the saved state, so the strokes after the loop reach
// the whole flake.
void snowflake(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -42);
        cairo_move_to(cr, 0, -24);
        cairo_line_to(cr, -10, -34);
        cairo_move_to(cr, 0, -24);
        cairo_line_to(cr, 10, -34);
        cairo_restore(cr);
    }
    draw::setColor(cr, l.main.darker(0.2));
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept for the second, narrower stroke, which leaves a darker rim of 2 units on
    // either side.
    cairo_stroke_preserve(cr);
    draw::setColor(cr, l.main);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void bauble(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 0, -46);
    cairo_line_to(cr, 0, -34);
    draw::setColor(cr, Rgb::bytes(150, 150, 160));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, -8, -36, 16, 10, 2);
    fillShape(cr, kGold, l);
    ellipse(cr, 0, 4, 32, 32);
    draw::fillShaded(cr, l.main);
    // Here the variant picks the pattern: 0 gives stars, other values zigzag. The row's own
    // pattern column is not consulted.
    draw::fillPattern(cr, l.variant ? draw::Pattern::Zigzag : draw::Pattern::Stars, kWhite, 12, 0.8);
    draw::outline(cr, l.main, l.line);
    // Shading, pattern and outline work on the same circle, so the path is dropped after the last
    // of them, before the highlight starts a shape of its own.
    cairo_new_path(cr);
    draw::highlight(cr, -12, -8, 8, 6, 0.6);
}

void candle(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 3; ++i) {
        // The candles stand at x -22, 0 and 22. The middle one starts 14 units higher, and the
        // height 44 - top keeps the bases level at y 44: 68 units tall against 54.
        const double x = -22 + i * 22, top = -10 + (i == 1 ? -14 : 0);
        roundedRect(cr, x - 8, top, 16, 44 - top, 4);
        fillShape(cr, i == 1 ? l.main : kWhite, l);
        draw::ellipse(cr, x, top - 9, 5, 8);
        fillShape(cr, Rgb::bytes(250, 190, 80), l);
    }
    for (int side : {-1, 1}) {
        ellipse(cr, side * 30, 40, 12, 6);
        fillShape(cr, kGreen, l);
    }
}

void mitten(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -22, 26);
    cairo_line_to(cr, -24, -16);
    cairo_curve_to(cr, -24, -44, 20, -44, 20, -16);
    cairo_line_to(cr, 20, -6);
    // This curve bulges out to the right as the thumb, part of the same outline as the hand, so
    // the pattern covers both.
    cairo_curve_to(cr, 36, -14, 40, 4, 22, 12);
    cairo_line_to(cr, 20, 26);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 10);
    roundedRect(cr, -26, 24, 50, 18, 6);
    fillShape(cr, kWhite, l);
}
}  // namespace

std::vector<TrimmedFrame> christmasFrames() {
    struct Item {
        double size;
        ThingPainter paint;
        Rgb main;
        Rgb accent;
        draw::Pattern pattern;
        // Its meaning is up to the painter: a tree style, a hat or a bauble pattern. Painters that
        // do not read it can leave it at 0.
        int variant;
    };
    // Row order fixes the frame numbers. Inserting or moving a row renames the frames after it, so
    // new items belong at the end unless the numbering is meant to change.
    const Item items[] = {
        {150, xmasTree, kGreen, kGold, draw::Pattern::None, 0},
        {150, xmasTree, kGreen, kGold, draw::Pattern::None, 1},
        {130, xmasTree, kGreen, kGold, draw::Pattern::None, 2},
        {90, present, kRed, kGold, draw::Pattern::Dots, 0},
        {90, present, kGreen, kRed, draw::Pattern::Stripes, 0},
        {80, present, palette::kBlue, kWhite, draw::Pattern::Stars, 0},
        {80, present, palette::kPink, kWhite, draw::Pattern::Hearts, 0},
        {120, snowman, kRed, kWhite, draw::Pattern::None, 0},
        {120, snowman, palette::kBlue, kWhite, draw::Pattern::None, 1},
        {90, stocking, kRed, kWhite, draw::Pattern::None, 0},
        {90, stocking, kGreen, kWhite, draw::Pattern::Checks, 0},
        {90, candyCane, kRed, kWhite, draw::Pattern::None, 0},
        {80, bell, kRed, kWhite, draw::Pattern::None, 0},
        {100, wreath, kRed, kWhite, draw::Pattern::None, 0},
        {90, santaHat, kRed, kWhite, draw::Pattern::None, 0},
        {80, bigStar, kGold, kWhite, draw::Pattern::None, 0},
        {90, gingerbread, kRed, kWhite, draw::Pattern::None, 0},
        {110, reindeer, kRed, kWhite, draw::Pattern::None, 0},
        {70, snowflake, Rgb::bytes(170, 214, 244), kWhite, draw::Pattern::None, 0},
        {60, snowflake, Rgb::bytes(210, 200, 246), kWhite, draw::Pattern::None, 0},
        {70, bauble, kRed, kWhite, draw::Pattern::None, 0},
        {70, bauble, palette::kBlue, kWhite, draw::Pattern::None, 1},
        {70, bauble, kGold, kWhite, draw::Pattern::None, 0},
        {90, candle, kRed, kWhite, draw::Pattern::None, 0},
        {70, mitten, kRed, kWhite, draw::Pattern::Stripes, 0},
        {70, mitten, palette::kBlue, kWhite, draw::Pattern::Dots, 0},
    };
    std::vector<TrimmedFrame> frames;
    int n = 0;
    for (const Item& item : items) {
        Look look;
        look.main = item.main;
        look.accent = item.accent;
        look.pattern = item.pattern;
        look.variant = item.variant;
        // The canvas is a square a quarter larger than the item, with the fraction cut off: size
        // 90 gives 112, size 150 gives 187.
        const int side = static_cast<int>(item.size * 1.25);
        frames.push_back(trimFrame(frameName("christmassticker", n++),
                                   paintThing(side, side, item.size, look, item.paint)));
    }
    return frames;
}

}  // namespace assetgen::sticker

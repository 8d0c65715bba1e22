// Pictograms in a 100 x 100 box centred on the origin, scaled to the requested size.
#include "interface/Pictogram.h"

#include <cmath>
#include <utility>

#include "Draw.h"

namespace assetgen::ui {

namespace {
// Draws small one-ink symbols at any place and size. pictogram() opens a cairo group, moves and
// scales it so that a shape can use fixed coordinates around the origin with y growing downwards,
// sets the ink and calls drawIcon(), which picks the shape. Shapes build a path and fill or stroke
// it with the current source; holes are made by painting with the CLEAR operator, which works only
// because the group keeps them off the picture below. Graphics state that a shape leaves changed
// ends with the group, but within a shape the operator must go back to OVER before more ink is
// laid.
constexpr double kPi = 3.14159265358979323846;

// Strokes and clears the current path. The round caps add half the width beyond each open end, so
// end points must stay that much inside the box: the check mark ends at x 34 and, at width 15,
// reaches 41.5.
void stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Walks 32 points around the circle, four to a tooth and 11.25 degrees apart: two at radius 44
// make the tip, the next two at radius 33 the gap, and the slanted flanks come from the straight
// lines between them.
void gear(cairo_t* cr) {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 44 : 33;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    // A new subpath keeps cairo from drawing a line from the outline to the hole. Under the
    // even-odd rule the inner circle is left unfilled, so this shape needs no CLEAR pass.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 15, 2 * kPi, 0);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

// The arc sweeps 1.8 pi, or 324 degrees, and leaves a gap of 36 degrees at the top.
void reset(cairo_t* cr) {
    cairo_arc(cr, 0, 0, 30, -kPi * 0.35, kPi * 1.45);
    stroke(cr, 13);
    // Arrow head at the open end.
    const double a = -kPi * 0.35;
    // The head is placed relative to the arc's first point, about (13.6, -26.7), so a change of
    // radius or start angle must be made both here and in the arc call.
    const double x = 30 * std::cos(a), y = 30 * std::sin(a);
    cairo_move_to(cr, x + 20, y - 4);
    cairo_line_to(cr, x - 6, y - 18);
    cairo_line_to(cr, x - 2, y + 14);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A die seen from the front, tilted a little, with its five pips cut out.
void dice(cairo_t* cr) {
    // One save and restore pair undoes both the tilt and the CLEAR operator set below.
    cairo_save(cr);
    cairo_rotate(cr, -0.2);
    draw::roundedRect(cr, -38, -38, 76, 76, 18);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // Only the first element names its type: nested braces take no part in deducing the list's
    // element type, so the others convert to that pair.
    for (const auto& [x, y] :
         {std::pair{-19.0, -19.0}, {19.0, -19.0}, {0.0, 0.0}, {-19.0, 19.0}, {19.0, 19.0}}) {
        draw::ellipse(cr, x, y, 8, 8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void camera(cairo_t* cr) {
    // The body starts at y -24 and the hump ends at y -18, so the two overlap by 6 units and fill
    // as one piece.
    draw::roundedRect(cr, -44, -24, 88, 62, 12);
    draw::roundedRect(cr, -18, -36, 36, 18, 6);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    draw::ellipse(cr, 0, 7, 20, 20);
    cairo_fill(cr);
    // Back to OVER before the lens is drawn, or it would erase instead of paint. Radius 12 inside
    // the cleared radius 20 leaves an open ring 8 units wide.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    draw::ellipse(cr, 0, 7, 12, 12);
    cairo_fill(cr);
}

void trash(cairo_t* cr, bool open) {
    cairo_save(cr);
    if (open) {
        // Turns the lid about its left end: the two translations keep (-30, -28) fixed. The
        // negative angle lifts the other end, so a point at (36, -28) rises by about 23 units.
        cairo_translate(cr, -30, -28);
        cairo_rotate(cr, -0.35);
        cairo_translate(cr, 30, 28);
    }
    draw::roundedRect(cr, -36, -34, 72, 11, 5);
    draw::roundedRect(cr, -10, -42, 20, 10, 4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, -30, -18);
    cairo_line_to(cr, 30, -18);
    cairo_line_to(cr, 24, 42);
    cairo_line_to(cr, -24, 42);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = -1; i <= 1; ++i) {
        // The outer slots run from 13 to 11 units off the centre, leaning inwards like the can's
        // walls, which narrow from 30 to 24.
        cairo_move_to(cr, i * 13, -8);
        cairo_line_to(cr, i * 11, 32);
    }
    stroke(cr, 6);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void pencil(cairo_t* cr) {
    cairo_save(cr);
    // An eighth of a turn carries the tip from (0, 48) to about (-34, 34), the lower left. The
    // shaft ends at y 20 and the tip starts at y 26, which leaves a thin gap between them.
    cairo_rotate(cr, kPi / 4);
    draw::roundedRect(cr, -13, -46, 26, 66, 6);
    cairo_fill(cr);
    cairo_move_to(cr, -13, 26);
    cairo_line_to(cr, 13, 26);
    cairo_line_to(cr, 0, 48);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void note(cairo_t* cr) {
    draw::ellipse(cr, -22, 28, 15, 12);
    draw::ellipse(cr, 24, 20, 15, 12);
    cairo_fill(cr);
    // The stems at x -9 and 37 stand just inside the right edges of the heads, at -7 and 39, so
    // they join without a seam. The thicker second beam runs 12 units below the first at the same
    // slope.
    cairo_move_to(cr, -9, 28);
    cairo_line_to(cr, -9, -30);
    cairo_line_to(cr, 37, -40);
    cairo_line_to(cr, 37, 20);
    stroke(cr, 8);
    cairo_move_to(cr, -9, -18);
    cairo_line_to(cr, 37, -28);
    stroke(cr, 12);
}

void speaker(cairo_t* cr) {
    cairo_move_to(cr, -42, -14);
    cairo_line_to(cr, -24, -14);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, 0, 36);
    cairo_line_to(cr, -24, 14);
    cairo_line_to(cr, -42, 14);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The waves are stroked one at a time, because cairo_arc would otherwise draw a line from the
    // end of one to the start of the next.
    cairo_arc(cr, 4, 0, 18, -kPi / 4, kPi / 4);
    stroke(cr, 7);
    cairo_arc(cr, 4, 0, 34, -kPi / 4, kPi / 4);
    stroke(cr, 7);
}

void exitDoor(cairo_t* cr) {
    // The door frame stays open on the right between y -26 and 26, where the arrow passes through.
    cairo_move_to(cr, 6, -26);
    cairo_line_to(cr, 6, -40);
    cairo_line_to(cr, -38, -40);
    cairo_line_to(cr, -38, 40);
    cairo_line_to(cr, 6, 40);
    cairo_line_to(cr, 6, 26);
    stroke(cr, 10);
    cairo_move_to(cr, -14, 0);
    cairo_line_to(cr, 40, 0);
    stroke(cr, 11);
    cairo_move_to(cr, 24, -17);
    cairo_line_to(cr, 42, 0);
    cairo_line_to(cr, 24, 17);
    stroke(cr, 11);
}

void share(cairo_t* cr) {
    // The tray's rim is open between x -24 and 24 to leave room for the arrow's shaft.
    cairo_move_to(cr, -24, -6);
    cairo_line_to(cr, -34, -6);
    cairo_line_to(cr, -34, 40);
    cairo_line_to(cr, 34, 40);
    cairo_line_to(cr, 34, -6);
    cairo_line_to(cr, 24, -6);
    stroke(cr, 9);
    cairo_move_to(cr, 0, 18);
    cairo_line_to(cr, 0, -38);
    stroke(cr, 10);
    cairo_move_to(cr, -18, -22);
    cairo_line_to(cr, 0, -40);
    cairo_line_to(cr, 18, -22);
    stroke(cr, 10);
}

void bird(cairo_t* cr) {
    // A round little bird facing right, with a raised wing.
    draw::ellipse(cr, -4, 8, 34, 27);
    draw::ellipse(cr, 20, -14, 17, 16);
    cairo_fill(cr);
    cairo_move_to(cr, 34, -18);
    cairo_line_to(cr, 48, -12);
    cairo_line_to(cr, 34, -6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, -36, 4);
    cairo_line_to(cr, -50, -10);
    cairo_line_to(cr, -44, 16);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The eye and the wing line are cut out, so whatever lies under the pictogram shows through
    // them.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    draw::ellipse(cr, 23, -17, 4, 4);
    cairo_fill(cr);
    cairo_move_to(cr, -22, 2);
    cairo_curve_to(cr, -10, 22, 8, 22, 14, 6);
    stroke(cr, 5);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void photoCamera(cairo_t* cr) {
    // Body and lens are outlines, so their insides stay open without any cutting.
    draw::roundedRect(cr, -40, -40, 80, 80, 24);
    stroke(cr, 10);
    draw::ellipse(cr, 0, 0, 19, 19);
    stroke(cr, 10);
    draw::ellipse(cr, 24, -24, 5, 5);
    cairo_fill(cr);
}

void palette(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -42);
    cairo_curve_to(cr, 30, -42, 46, -20, 44, 4);
    // These curves turn inwards from (16, 20) to (8, 36) and form the notch at the lower right.
    cairo_curve_to(cr, 42, 22, 24, 22, 16, 20);
    cairo_curve_to(cr, 6, 18, 2, 28, 8, 36);
    cairo_curve_to(cr, 12, 44, 0, 46, -6, 44);
    cairo_curve_to(cr, -32, 40, -46, 20, -44, -4);
    cairo_curve_to(cr, -42, -28, -24, -42, 0, -42);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The dots keep these colours whatever ink is passed in. Inside this function palette:: still
    // names the namespace, since lookup before :: ignores functions.
    const Rgb dots[4] = {palette::kPink, palette::kGold, palette::kBlue, Rgb::bytes(120, 200, 150)};
    const double at[4][2] = {{-22, -16}, {2, -26}, {24, -12}, {-26, 12}};
    for (int i = 0; i < 4; ++i) {
        draw::setColor(cr, dots[i]);
        draw::ellipse(cr, at[i][0], at[i][1], 9, 9);
        cairo_fill(cr);
    }
}

void shield(cairo_t* cr) {
    cairo_move_to(cr, 0, -44);
    cairo_curve_to(cr, 16, -34, 30, -32, 40, -32);
    cairo_curve_to(cr, 40, 6, 30, 30, 0, 46);
    cairo_curve_to(cr, -30, 30, -40, 6, -40, -32);
    cairo_curve_to(cr, -30, -32, -16, -34, 0, -44);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The tick is a hole: on a button, the button's face shows through it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, -16, 0);
    cairo_line_to(cr, -4, 13);
    cairo_line_to(cr, 18, -12);
    stroke(cr, 9);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void paw(cairo_t* cr) {
    draw::ellipse(cr, 0, 16, 24, 20);
    draw::ellipse(cr, -30, -6, 10, 13);
    draw::ellipse(cr, -12, -28, 10, 13);
    draw::ellipse(cr, 12, -28, 10, 13);
    draw::ellipse(cr, 30, -6, 10, 13);
    cairo_fill(cr);
}

void shutter(cairo_t* cr) {
    draw::ellipse(cr, 0, 0, 40, 40);
    stroke(cr, 8);
    for (int i = 0; i < 6; ++i) {
        // The blades are six chords, 60 degrees apart, each joining points 99 degrees apart on a
        // circle of radius 26. They pass about 17 units from the centre, which leaves a six-sided
        // opening there.
        const double a = i * kPi / 3;
        cairo_move_to(cr, 26 * std::cos(a), 26 * std::sin(a));
        cairo_line_to(cr, 26 * std::cos(a + kPi * 0.55), 26 * std::sin(a + kPi * 0.55));
    }
    stroke(cr, 6);
}

void moon(cairo_t* cr) {
    draw::ellipse(cr, 0, 0, 40, 40);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The cutting circle lies 21.6 units off the centre and reaches 53.6, past the disc's radius
    // of 40, so it opens the upper right edge and leaves a crescent instead of a ring.
    draw::ellipse(cr, 18, -12, 32, 32);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A hooked arrow pointing left (undo); the redo pictogram is its mirror image.
void turnArrow(cairo_t* cr, bool forward) {
    if (forward) cairo_scale(cr, -1, 1);
    cairo_move_to(cr, -20, -14);
    cairo_line_to(cr, 14, -14);
    // The arc begins at (14, -14), where the line ends, and finishes at (14, 30), so the hook is
    // one unbroken path.
    cairo_arc(cr, 14, 8, 22, -kPi / 2, kPi / 2);
    cairo_line_to(cr, -8, 30);
    stroke(cr, 13);
    cairo_move_to(cr, -42, -14);
    cairo_line_to(cr, -16, -36);
    cairo_line_to(cr, -16, 8);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Mirroring twice gives the original transform back, so this undoes the first scale.
    if (forward) cairo_scale(cr, -1, 1);
}

void drawIcon(cairo_t* cr, Icon icon) {
    // There is no default case: an icon without a case of its own draws nothing. A new one needs
    // an entry here and must fit the box, stroke width included.
    switch (icon) {
        case Icon::Gear:
            gear(cr);
            break;
        case Icon::Reset:
            reset(cr);
            break;
        case Icon::Camera:
            camera(cr);
            break;
        case Icon::Check:
            cairo_move_to(cr, -32, 2);
            cairo_line_to(cr, -10, 26);
            cairo_line_to(cr, 34, -24);
            stroke(cr, 15);
            break;
        case Icon::Cross:
            cairo_move_to(cr, -28, -28);
            cairo_line_to(cr, 28, 28);
            cairo_move_to(cr, 28, -28);
            cairo_line_to(cr, -28, 28);
            stroke(cr, 15);
            break;
        case Icon::Plus:
            cairo_move_to(cr, 0, -36);
            cairo_line_to(cr, 0, 36);
            cairo_move_to(cr, -36, 0);
            cairo_line_to(cr, 36, 0);
            stroke(cr, 16);
            break;
        case Icon::Trash:
            trash(cr, false);
            break;
        case Icon::TrashOpen:
            trash(cr, true);
            break;
        case Icon::Pencil:
            pencil(cr);
            break;
        case Icon::Note:
            note(cr);
            break;
        case Icon::Speaker:
            speaker(cr);
            break;
        case Icon::Exit:
            exitDoor(cr);
            break;
        case Icon::ChevronDown:
            cairo_move_to(cr, -32, -14);
            cairo_line_to(cr, 0, 16);
            cairo_line_to(cr, 32, -14);
            stroke(cr, 14);
            break;
        case Icon::Hash:
            cairo_move_to(cr, -10, -40);
            cairo_line_to(cr, -18, 40);
            cairo_move_to(cr, 18, -40);
            cairo_line_to(cr, 10, 40);
            cairo_move_to(cr, -36, -14);
            cairo_line_to(cr, 38, -14);
            cairo_move_to(cr, -38, 14);
            cairo_line_to(cr, 36, 14);
            stroke(cr, 10);
            break;
        case Icon::Bag:
            draw::roundedRect(cr, -36, -16, 72, 58, 10);
            cairo_fill(cr);
            // With y downwards, pi to 2 pi is the upper half circle, so the handle rises from the
            // bag's top edge at y -16.
            cairo_arc(cr, 0, -16, 18, kPi, 2 * kPi);
            stroke(cr, 8);
            break;
        case Icon::Book:
            cairo_move_to(cr, 0, -28);
            cairo_curve_to(cr, -16, -38, -32, -38, -44, -32);
            cairo_line_to(cr, -44, 34);
            cairo_curve_to(cr, -32, 28, -16, 28, 0, 38);
            cairo_curve_to(cr, 16, 28, 32, 28, 44, 34);
            cairo_line_to(cr, 44, -32);
            cairo_curve_to(cr, 32, -38, 16, -38, 0, -28);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            // The cut stops short of the outline at both ends, so the two pages stay joined at the
            // spine.
            cairo_move_to(cr, 0, -24);
            cairo_line_to(cr, 0, 32);
            stroke(cr, 5);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            break;
        case Icon::FrameSquare:
            draw::roundedRect(cr, -32, -32, 64, 64, 8);
            stroke(cr, 10);
            break;
        case Icon::FrameFull:
            draw::roundedRect(cr, -24, -44, 48, 88, 8);
            stroke(cr, 10);
            break;
        case Icon::Share:
            share(cr);
            break;
        case Icon::Bird:
            bird(cr);
            break;
        case Icon::PhotoCamera:
            photoCamera(cr);
            break;
        case Icon::Palette:
            palette(cr);
            break;
        case Icon::Shield:
            shield(cr);
            break;
        case Icon::Heart:
            draw::heart(cr, 0, 2, 80);
            cairo_fill(cr);
            break;
        case Icon::Star:
            draw::star(cr, 0, 4, 46, 21, 5);
            cairo_fill(cr);
            break;
        case Icon::Paw:
            paw(cr);
            break;
        case Icon::Shutter:
            shutter(cr);
            break;
        case Icon::Moon:
            moon(cr);
            break;
        case Icon::Dice:
            dice(cr);
            break;
        case Icon::Undo:
            turnArrow(cr, false);
            break;
        case Icon::Redo:
            turnArrow(cr, true);
            break;
    }
}
}  // namespace

// Takes the centre and the side of the box in the caller's units: at size 34 the scale is 0.34, so
// the gear's radius of 44 becomes about 15. The size must not be zero, as cairo rejects such a
// scale and then ignores further drawing on the context. The caller's path must be empty, since
// saving the state does not set it aside.
void pictogram(cairo_t* cr, Icon icon, double cx, double cy, double size, const Rgb& ink) {
    // Drawn on its own group so that the cut-outs (CLEAR) only cut the pictogram, not the picture.
    cairo_save(cr);
    cairo_push_group(cr);
    // Moving comes before scaling, so that cx and cy are not scaled too.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
    draw::setColor(cr, ink);
    drawIcon(cr, icon);
    // Popping also brings back the transform and operator from before the group, so the finished
    // symbol is painted in its place with the caller's operator. It replaces the source colour,
    // which the outer restore puts back.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void raisedPictogram(cairo_t* cr, Icon icon, double cx, double cy, double size, const Rgb& ink,
                     const Rgb& shadow) {
    // The shadow goes first so that the ink covers it. It sits lower by a twentieth of the size, 2
    // units at size 40, and also shows through the holes of the upper copy.
    pictogram(cr, icon, cx, cy + size * 0.05, size, shadow);
    pictogram(cr, icon, cx, cy, size, ink);
}

}  // namespace assetgen::ui

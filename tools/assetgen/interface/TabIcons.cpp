// The category tab icons: one coloured little picture per editor category and per palette
// category, drawn in a 100-unit box on a 160 x 160 picture (the highlight shows behind the chosen one).
#include <cmath>
#include <functional>
#include <string>

#include "Draw.h"
#include "interface/Groups.h"
#include "interface/Pictogram.h"
#include "interface/Picture.h"

namespace assetgen::ui {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 2.4;  // outline width in box units (about 3.4 pixels)
using draw::ellipse;
using draw::roundedRect;

// Shared so that the heads in different icons match; the brows use a darker kHair, and kInk draws
// the eyes and lashes.
const Rgb kSkin = Rgb::bytes(254, 226, 216);
const Rgb kHair = Rgb::bytes(150, 100, 80);
const Rgb kInk = Rgb::bytes(80, 64, 70);

// Fills and outlines the current path. Callers go straight on to the next cairo_move_to without
// clearing the path, so they rely on draw::shape leaving none behind.
void fill(cairo_t* cr, const Rgb& c) { draw::shape(cr, c, kLine); }

using Icon100 = std::function<void(cairo_t*)>;

// Gives the icon a context with (0, 0) in the middle of the picture and y down. Each icon gets a
// fresh context from paint(), so line widths, caps and colours set by one never reach the next.
void writeIcon(const std::filesystem::path& root, const std::string& path, const Icon100& icon) {
    writePicture(root, path, 160, 160, [&](cairo_t* cr, double w, double h) {
        // The move comes before the scale so that it counts in pixels: (80, 80) is the centre,
        // while after the scale it would land at 112.
        cairo_translate(cr, w / 2, h / 2);
        // The 100-unit box covers 140 of the 160 pixels, a margin of 10 on each side. Shapes may
        // pass the box a little, but are cut off beyond about 57 units from the centre.
        cairo_scale(cr, 1.4, 1.4);
        icon(cr);
    });
}

void face(cairo_t* cr) {
    ellipse(cr, 0, 4, 34, 32);
    fill(cr, kSkin);
}

void skinColor(cairo_t* cr) {
    const Rgb tones[3] = {Rgb::bytes(254, 233, 228), Rgb::bytes(233, 198, 181), Rgb::bytes(191, 132, 112)};
    for (int i = 0; i < 3; ++i) {
        // Only the middle swatch is lifted, by 12 units, which puts the centres at (-20, 6), (0,
        // -6) and (20, 6).
        ellipse(cr, -20 + i * 20, 6 - (i == 1) * 12, 20, 20);
        fill(cr, tones[i]);
    }
}

// Painted back to front: the mass of hair, the face over it, then the fringe over the forehead.
// person() draws this same head, so a change here shows in both icons.
void hair(cairo_t* cr) {
    cairo_move_to(cr, -38, 34);
    cairo_curve_to(cr, -48, -30, -20, -44, 0, -44);
    cairo_curve_to(cr, 20, -44, 48, -30, 38, 34);
    cairo_close_path(cr);
    fill(cr, kHair);
    ellipse(cr, 0, 6, 24, 24);
    fill(cr, kSkin);
    // The fringe is a crescent: the first curve runs left to right along the top, the second comes
    // back below it.
    cairo_move_to(cr, -28, -6);
    cairo_curve_to(cr, -20, -30, 20, -34, 28, -6);
    cairo_curve_to(cr, 10, -16, -10, -16, -28, -6);
    cairo_close_path(cr);
    fill(cr, kHair);
}

void eye(cairo_t* cr) {
    cairo_move_to(cr, -40, 4);
    cairo_curve_to(cr, -20, -26, 20, -26, 40, 4);
    cairo_curve_to(cr, 20, 26, -20, 26, -40, 4);
    cairo_close_path(cr);
    fill(cr, palette::kWhite);
    ellipse(cr, 0, 4, 16, 18);
    fill(cr, Rgb::bytes(120, 150, 210));
    ellipse(cr, 0, 4, 7, 8);
    // From here on a plain cairo_fill is used in place of fill(), which leaves the pupil and the
    // glint without an outline.
    draw::setColor(cr, kInk);
    cairo_fill(cr);
    ellipse(cr, 5, -3, 4, 4);
    draw::setColor(cr, palette::kWhite);
    cairo_fill(cr);
    // The three lashes are gathered in one path and stroked together after the loop. Their roots
    // move 7 units a step and their tips 8, so they fan out slightly to the right.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 18 + i * 7, -12 + i * 4);
        cairo_line_to(cr, 26 + i * 8, -22 + i * 4);
    }
    draw::setColor(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void eyebrow(cairo_t* cr) {
    // Multiplying each x by side mirrors the shape about the middle, so one set of numbers draws
    // both halves. Other icons here use the same trick.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 8, -2);
        cairo_curve_to(cr, side * 18, -18, side * 34, -18, side * 42, -6);
        draw::setColor(cr, kHair.darker(0.3));
        // The brow is a single thick stroke with round ends, not a filled shape. cairo_stroke also
        // clears the path, so the eye below starts a new one.
        cairo_set_line_width(cr, 11);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        ellipse(cr, side * 24, 20, 9, 10);
        draw::setColor(cr, kInk);
        cairo_fill(cr);
    }
}

void mouth(cairo_t* cr) {
    cairo_move_to(cr, -34, -6);
    cairo_curve_to(cr, -20, -18, -6, -10, 0, -14);
    cairo_curve_to(cr, 6, -10, 20, -18, 34, -6);
    cairo_curve_to(cr, 20, 26, -20, 26, -34, -6);
    cairo_close_path(cr);
    fill(cr, Rgb::bytes(240, 110, 130));
    // The line between the lips is an open curve, stroked over the filled mouth and kept within
    // its corners at -34 and 34.
    cairo_move_to(cr, -30, -4);
    cairo_curve_to(cr, -10, 4, 10, 4, 30, -4);
    draw::setColor(cr, Rgb::bytes(180, 60, 80));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    draw::highlight(cr, -10, 8, 8, 4, 0.6);
}

void shirt(cairo_t* cr, const Rgb& c) {
    cairo_move_to(cr, -16, -38);
    cairo_line_to(cr, -44, -22);
    cairo_line_to(cr, -34, 0);
    cairo_line_to(cr, -24, -6);
    cairo_line_to(cr, -24, 38);
    cairo_line_to(cr, 24, 38);
    cairo_line_to(cr, 24, -6);
    cairo_line_to(cr, 34, 0);
    cairo_line_to(cr, 44, -22);
    cairo_line_to(cr, 16, -38);
    cairo_curve_to(cr, 8, -28, -8, -28, -16, -38);
    cairo_close_path(cr);
    // Shading, pattern and outline all work on the same path, so none of them may consume it. The
    // outline goes last to lie over the pattern's edge, and cairo_new_path then drops the path so
    // that it can't join the next shape.
    draw::fillShaded(cr, c);
    draw::fillPattern(cr, draw::Pattern::Stripes, c.lighter(0.5), 14, 0.8);
    draw::outline(cr, c, kLine);
    cairo_new_path(cr);
}

void coat(cairo_t* cr) {
    const Rgb c = Rgb::bytes(200, 150, 110);
    cairo_move_to(cr, -18, -42);
    cairo_line_to(cr, -42, -24);
    cairo_line_to(cr, -38, 42);
    cairo_line_to(cr, 38, 42);
    cairo_line_to(cr, 42, -24);
    cairo_line_to(cr, 18, -42);
    cairo_line_to(cr, 0, -20);
    cairo_close_path(cr);
    fill(cr, c);
    // The lapels are painted over the finished coat, one on each side of the neckline that dips to
    // (0, -20).
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 18, -42);
        cairo_line_to(cr, side * 4, -14);
        cairo_line_to(cr, side * 20, -20);
        cairo_close_path(cr);
        fill(cr, c.lighter(0.2));
    }
    for (int i = 0; i < 3; ++i) {
        // The buttons sit at y -4, 10 and 24, down the middle of the coat.
        ellipse(cr, 0, -4 + i * 14, 4, 4);
        fill(cr, palette::kGold);
    }
}

void skirt(cairo_t* cr) {
    const Rgb c = palette::kBlue.lighter(0.2);
    // The waistband ends at y -24 and the skirt starts at -26, so the skirt, painted second,
    // overlaps it by 2 units and no gap can show.
    roundedRect(cr, -24, -36, 48, 12, 4);
    fill(cr, c.darker(0.1));
    cairo_move_to(cr, -24, -26);
    cairo_line_to(cr, 24, -26);
    cairo_line_to(cr, 44, 34);
    cairo_line_to(cr, -44, 34);
    cairo_close_path(cr);
    draw::fillShaded(cr, c);
    draw::fillPattern(cr, draw::Pattern::Checks, c.lighter(0.5), 14, 0.6);
    draw::outline(cr, c, kLine);
    cairo_new_path(cr);
}

void dress(cairo_t* cr) {
    const Rgb c = Rgb::bytes(200, 150, 230);
    cairo_move_to(cr, -14, -44);
    cairo_line_to(cr, 14, -44);
    cairo_line_to(cr, 18, -12);
    cairo_curve_to(cr, 30, 10, 44, 30, 46, 42);
    cairo_line_to(cr, -46, 42);
    cairo_curve_to(cr, -44, 30, -30, 10, -18, -12);
    cairo_close_path(cr);
    draw::fillShaded(cr, c);
    draw::fillPattern(cr, draw::Pattern::Dots, c.lighter(0.5), 12, 0.8);
    draw::outline(cr, c, kLine);
    cairo_new_path(cr);
    // The belt goes on last, from y -14 to -6, and covers the waist at -12 where the bodice turns
    // into the skirt.
    roundedRect(cr, -20, -14, 40, 8, 4);
    fill(cr, palette::kPink);
}

void shoe(cairo_t* cr) {
    cairo_move_to(cr, -42, 20);
    cairo_curve_to(cr, -46, -10, -30, -20, -20, -10);
    cairo_curve_to(cr, -4, 4, 24, 0, 40, 10);
    cairo_curve_to(cr, 48, 16, 44, 28, 36, 28);
    cairo_line_to(cr, -36, 28);
    cairo_close_path(cr);
    fill(cr, Rgb::bytes(236, 100, 110));
    // The strap ends at (-2, -4), exactly where the buckle is then centred, so the buckle hides
    // the blunt end of the stroke. Move both together.
    cairo_move_to(cr, -24, -8);
    cairo_line_to(cr, -2, -4);
    draw::setColor(cr, Rgb::bytes(180, 60, 70));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, -2, -4, 4, 4);
    fill(cr, palette::kGold);
}

void blusher(cairo_t* cr) {
    face(cr);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 18, 14, 11, 7);
        // Partly transparent and without an outline, so the skin shows through and the cheeks look
        // soft. They must come after face(), which would cover them.
        draw::setColor(cr, palette::kPink, 0.75);
        cairo_fill(cr);
        ellipse(cr, side * 13, -2, 3.5, 4.5);
        draw::setColor(cr, kInk);
        cairo_fill(cr);
    }
    draw::star(cr, 30, -26, 10, 4, 4);
    fill(cr, palette::kGold);
}

void bow(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 20, -34, side * 48, -28, side * 44, 0);
        cairo_curve_to(cr, side * 48, 28, side * 20, 34, 0, 0);
        cairo_close_path(cr);
        fill(cr, palette::kPink);
        // Each tail is painted after its own loop and so lies over it.
        cairo_move_to(cr, side * 4, 6);
        cairo_line_to(cr, side * 20, 40);
        cairo_line_to(cr, side * 28, 32);
        cairo_close_path(cr);
        fill(cr, palette::kPink.darker(0.05));
    }
    // The knot comes last because it hides the point at (0, 0) where the loops meet and the upper
    // ends of the tails.
    ellipse(cr, 0, 0, 10, 10);
    fill(cr, palette::kPink.lighter(0.2));
}

void wing(cairo_t* cr) {
    for (int side : {-1, 1}) {
        for (int f = 0; f < 3; ++f) {
            cairo_save(cr);
            cairo_translate(cr, side * 6, 4);
            // The feathers open at 0.4, 0.85 and 1.3 radians from upright, about 23, 49 and 74
            // degrees. The sign of side leans them right or left; the first right-hand one is
            // centred near (16, -20).
            cairo_rotate(cr, side * (0.4 + f * 0.45));
            ellipse(cr, side * 0, -26, 12, 28);
            // The path is not part of the state that cairo saves, so the feather keeps its turned
            // shape after the restore and is painted under the box's own axes.
            cairo_restore(cr);
            fill(cr, Rgb::bytes(240, 244, 255));
        }
    }
    ellipse(cr, 0, 4, 8, 8);
    fill(cr, palette::kGold);
}

void shell(cairo_t* cr) {
    cairo_move_to(cr, 0, 36);
    for (int i = 0; i <= 8; ++i) {
        // With y down, angles from pi to 2 pi run from the left over the top to the right.
        const double a = kPi + i * kPi / 8;
        // The odd points are set 4 units lower, which notches the rim: point 0 is at (-42, 8),
        // point 1 near (-39, -2) and the top, point 4, near (0, -30). The factor 0.9 flattens the
        // arc.
        cairo_line_to(cr, 42 * std::cos(a), 8 + 42 * std::sin(a) * 0.9 + (i % 2 ? 4 : 0));
    }
    cairo_close_path(cr);
    fill(cr, Rgb::bytes(250, 196, 190));
    // The ribs leave out the first and last angle, which are the shell's own corners, and reach
    // out 38 units instead of the rim's 42.
    for (int i = 1; i < 8; ++i) {
        const double a = kPi + i * kPi / 8;
        cairo_move_to(cr, 0, 34);
        cairo_line_to(cr, 38 * std::cos(a), 8 + 38 * std::sin(a) * 0.9);
    }
    draw::setColor(cr, Rgb::bytes(220, 140, 140));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, 20, 30, 8, 8);
    fill(cr, palette::kWhite);
}

void handbag(cairo_t* cr) {
    // The handle is the upper half circle and is drawn first. Its ends at y -8 lie below the bag's
    // top edge at -12, so the bag covers them.
    cairo_arc(cr, 0, -8, 22, kPi, 2 * kPi);
    draw::setColor(cr, Rgb::bytes(150, 100, 80));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    roundedRect(cr, -38, -12, 76, 50, 12);
    fill(cr, Rgb::bytes(246, 180, 110));
    roundedRect(cr, -38, -12, 76, 18, 8);
    fill(cr, Rgb::bytes(230, 150, 90));
    // The clasp is centred on the flap's lower edge, y -12 + 18 = 6.
    ellipse(cr, 0, 6, 6, 6);
    fill(cr, palette::kGold);
}

void animalHood(cairo_t* cr) {
    const Rgb fur = Rgb::bytes(230, 200, 170);
    // The ears go first so that the hood covers their lower parts; the face is then laid over the
    // hood like an opening in it.
    for (int side : {-1, 1}) {
        ellipse(cr, side * 28, -30, 13, 13);
        fill(cr, fur);
        ellipse(cr, side * 28, -30, 6, 6);
        draw::setColor(cr, palette::kPink.lighter(0.3));
        cairo_fill(cr);
    }
    ellipse(cr, 0, 4, 40, 38);
    fill(cr, fur);
    ellipse(cr, 0, 10, 26, 24);
    fill(cr, kSkin);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 10, 8, 3.5, 4.5);
        draw::setColor(cr, kInk);
        cairo_fill(cr);
    }
}

void crown(cairo_t* cr) {
    cairo_move_to(cr, -38, 26);
    cairo_line_to(cr, -44, -20);
    cairo_line_to(cr, -20, 0);
    cairo_line_to(cr, 0, -32);
    cairo_line_to(cr, 20, 0);
    cairo_line_to(cr, 44, -20);
    cairo_line_to(cr, 38, 26);
    cairo_close_path(cr);
    fill(cr, palette::kGold);
    for (int i = -1; i <= 1; ++i) {
        // The jewels stand at x -20, 0 and 20, the middle one pink and the outer two light blue.
        draw::diamond(cr, i * 20, 14, 6, 7);
        fill(cr, i == 0 ? palette::kPink : palette::kBlue.lighter(0.2));
    }
}

void santaHat(cairo_t* cr) {
    cairo_move_to(cr, -36, 22);
    cairo_curve_to(cr, -30, -20, 10, -42, 34, -26);
    cairo_curve_to(cr, 18, -10, 28, 6, 32, 22);
    cairo_close_path(cr);
    fill(cr, Rgb::bytes(230, 84, 90));
    // The band spans y 16 to 36 and covers the hat's lower edge at 22, so it has to follow the
    // hat.
    roundedRect(cr, -42, 16, 80, 20, 10);
    fill(cr, palette::kWhite);
    ellipse(cr, 36, -26, 10, 10);
    fill(cr, palette::kWhite);
}

void person(cairo_t* cr) {
    cairo_move_to(cr, -36, 44);
    cairo_curve_to(cr, -36, 10, 36, 10, 36, 44);
    cairo_close_path(cr);
    fill(cr, palette::kPink);
    // The head is drawn after the shoulders so that it overlaps them.
    hair(cr);
}

void landscape(cairo_t* cr) {
    roundedRect(cr, -44, -36, 88, 72, 10);
    fill(cr, Rgb::bytes(170, 214, 246));
    cairo_save(cr);
    roundedRect(cr, -44, -36, 88, 72, 10);
    // The hills reach below the frame, and the clip cuts them off at its rounded corners.
    // cairo_clip uses up the path, and the restore further down lifts the clip again.
    cairo_clip(cr);
    ellipse(cr, -20, 40, 40, 30);
    ellipse(cr, 26, 44, 40, 28);
    draw::setColor(cr, Rgb::bytes(140, 206, 130));
    cairo_fill(cr);
    ellipse(cr, 22, -14, 9, 9);
    draw::setColor(cr, Rgb::bytes(255, 220, 120));
    cairo_fill(cr);
    cairo_restore(cr);
    // The frame's path is built a third time because the clip consumed the last one, and outlined
    // again because the hills were painted over the inner half of the first outline.
    roundedRect(cr, -44, -36, 88, 72, 10);
    draw::outline(cr, Rgb::bytes(170, 214, 246), kLine);
    cairo_new_path(cr);
}

void teddy(cairo_t* cr) {
    const Rgb fur = Rgb::bytes(214, 170, 130);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 28, -28, 13, 13);
        fill(cr, fur);
    }
    ellipse(cr, 0, 4, 38, 34);
    fill(cr, fur);
    ellipse(cr, 0, 14, 14, 10);
    fill(cr, fur.lighter(0.4));
    for (int side : {-1, 1}) {
        ellipse(cr, side * 14, -2, 4, 5);
        draw::setColor(cr, kInk);
        cairo_fill(cr);
    }
    ellipse(cr, 0, 10, 5, 3.5);
    draw::setColor(cr, kInk);
    cairo_fill(cr);
}

void bubble(cairo_t* cr) {
    // The tail comes before the balloon, which then covers the tail's outline at the join, so that
    // the two read as one shape.
    cairo_move_to(cr, -14, 16);
    cairo_line_to(cr, -30, 40);
    cairo_line_to(cr, 0, 18);
    cairo_close_path(cr);
    fill(cr, palette::kWhite);
    ellipse(cr, 0, -4, 44, 30);
    fill(cr, palette::kWhite);
    for (int i = -1; i <= 1; ++i) {
        ellipse(cr, i * 16, -4, 5, 5);
        draw::setColor(cr, palette::kPink);
        cairo_fill(cr);
    }
}

void xmasTree(cairo_t* cr) {
    const Rgb green = Rgb::bytes(96, 176, 118);
    roundedRect(cr, -7, 30, 14, 14, 3);
    fill(cr, Rgb::bytes(170, 116, 84));
    // The tiers are painted from the bottom up so that each overlaps the one below. Their tops are
    // at 4, -16 and -36 and their half widths 36, 26 and 16; at 30 units high and 20 apart, they
    // overlap by 10.
    for (int i = 2; i >= 0; --i) {
        const double top = -36 + i * 20, half = 16 + i * 10;
        cairo_move_to(cr, 0, top);
        cairo_line_to(cr, half, top + 30);
        cairo_line_to(cr, -half, top + 30);
        cairo_close_path(cr);
        fill(cr, green);
    }
    draw::star(cr, 0, -40, 11, 5, 5);
    fill(cr, palette::kGold);
    ellipse(cr, -10, 10, 4, 4);
    ellipse(cr, 12, 24, 4, 4);
    draw::setColor(cr, Rgb::bytes(230, 84, 90));
    cairo_fill(cr);
}

void microphone(cairo_t* cr) {
    cairo_save(cr);
    // A negative angle turns anticlockwise on screen, here by about 23 degrees. The head leans
    // left and leaves the upper right free for the star, which is drawn after the restore and so
    // stays unturned.
    cairo_rotate(cr, -0.4);
    roundedRect(cr, -8, -4, 16, 48, 6);
    fill(cr, Rgb::bytes(90, 80, 110));
    ellipse(cr, 0, -22, 20, 20);
    draw::fillShaded(cr, Rgb::bytes(210, 214, 226));
    draw::fillPattern(cr, draw::Pattern::Checks, Rgb::bytes(160, 166, 180), 6, 0.8);
    draw::outline(cr, Rgb::bytes(210, 214, 226), kLine);
    cairo_new_path(cr);
    cairo_restore(cr);
    draw::star(cr, 30, -30, 10, 4, 5);
    fill(cr, palette::kGold);
}

void wheel(cairo_t* cr) {
    const Rgb wood = Rgb::bytes(196, 136, 92);
    // Eight spokes, 45 degrees apart, run out to 44 units, well past the rim at 30, and the parts
    // beyond it form the handles. The rim and then the hub are painted over them.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 44 * std::cos(a), 44 * std::sin(a));
    }
    draw::setColor(cr, wood.darker(0.25));
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ellipse(cr, 0, 0, 30, 30);
    draw::setColor(cr, wood);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    ellipse(cr, 0, 0, 9, 9);
    fill(cr, palette::kGold);
}
}  // namespace

void writeEditTabs(const std::filesystem::path& root) {
    // The keyword goes unchanged into the file name, so it must stay as it is even where it
    // differs from the drawing's name: `mouse` holds the mouth. shirt() needs a colour as well as
    // the context, hence the lambda around it.
    const struct {
        const char* keyword;
        Icon100 icon;
    } tabs[] = {
        {"skincolor", skinColor},
        {"hair", hair},
        {"eye", eye},
        {"eyebrow", eyebrow},
        {"mouse", mouth},
        {"topclothes", [](cairo_t* cr) { shirt(cr, Rgb::bytes(120, 190, 232)); }},
        {"coat", coat},
        {"botclothes", skirt},
        {"wholebodyclothes", dress},
        {"shoes", shoe},
        {"blusher", blusher},
        {"accessory", bow},
        {"wing", wing},
        {"accessory_corsaly", shell},
        {"bag", handbag},
        {"animalclothes", animalHood},
        {"noble", crown},
        {"christmasclothes", santaHat},
    };
    // A keyword used twice would make the later icon overwrite the earlier one. The std::string is
    // needed because two plain character pointers can't be joined with +.
    for (const auto& t : tabs)
        writeIcon(root, std::string("texture/ui/edit/taplist/taplist_") + t.keyword + ".png", t.icon);
}

void writeViewTabs(const std::filesystem::path& root) {
    // These go to the view folder, apart from the edit tabs. The paw comes from the shared
    // pictograms: its size of 90 is in box units, 126 pixels after the scale, and its centre is
    // the origin set by writeIcon.
    const struct {
        const char* keyword;
        Icon100 icon;
    } tabs[] = {
        {"charsticker", person},
        {"bg", landscape},
        {"objsticker", teddy},
        {"speechbubble", bubble},
        {"petsticker", [](cairo_t* cr) { pictogram(cr, Icon::Paw, 0, 0, 90, Rgb::bytes(246, 164, 112)); }},
        {"christmassticker", xmasTree},
        {"brimlark", microphone},
        {"corsaly", wheel},
    };
    for (const auto& t : tabs)
        writeIcon(root, std::string("texture/ui/view/taplist/taplist_") + t.keyword + ".png", t.icon);
}

}  // namespace assetgen::ui

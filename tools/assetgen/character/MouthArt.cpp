// Mouths: one expression per item, from lines, open mouths, lips and tongues, at a few sizes.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

constexpr double kPi = 3.14159265358979323846;

// drawMouth turns an item number into a position in this list, so inserting or moving an entry
// changes the mouth that existing items show.
enum class MouthStyle {
    Smile,
    SmallSmile,
    OpenSmile,
    Cat,
    Oh,
    Triangle,
    Grin,
    Frown,
    Wavy,
    Pout,
    Tongue,
    Fang,
    Flat,
    Lips,
    Kiss,
    Laugh,
};
// Must equal the number of entries above, since drawMouth casts a remainder of this count to
// MouthStyle; a larger count would give values that no case draws.
constexpr int kMouthStyleCount = 16;

// Stroking clears the path, so the next shape of a style starts empty. The source colour stays at
// the line colour, so a later fill has to set its own.
void lineStroke(cairo_t* cr, double width) {
    draw::setColor(cr, colors::kLine);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// An open mouth shape filled dark with a tongue at the bottom.
void openMouth(cairo_t* cr, double w, double h, bool flatTop) {
    cairo_new_path(cr);
    if (flatTop) {
        cairo_move_to(cr, -w, 4);
        // Both control points lie at -h, which pulls the lower edge down to 1 - 0.75h: with h 26
        // the mouth runs from y 4 to -18.5.
        cairo_curve_to(cr, -w * 0.6, -h, w * 0.6, -h, w, 4);
        cairo_close_path(cr);
    } else {
        draw::ellipse(cr, 0, -h * 0.3, w * 0.6, h * 0.7);
    }
    draw::setColor(cr, colors::kMouthInside);
    cairo_fill_preserve(cr);
    // The clip keeps the tongue inside the mouth, and the restore lifts it again. With h 26 the
    // tongue is centred at -23.4 with a half height of 13, so it shows from -10.4 down to the
    // lower edge and the rest is cut off.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    draw::ellipse(cr, 0, -h * 0.9, w * 0.6, h * 0.5);
    draw::setColor(cr, colors::kTongue);
    cairo_fill(cr);
    cairo_restore(cr);
    lineStroke(cr, 3.5);
}

void mouth(cairo_t* cr, MouthStyle style, double s, const Rgb& lip) {
    // Line widths scale along with the shapes: a 4 unit line is 5 units wide at scale 1.25. The
    // transform is not restored, so a caller that draws more on the same context has to save it
    // first.
    cairo_scale(cr, s, s);
    switch (style) {
        case MouthStyle::Smile:
            // With y up, going backwards from -36 to -144 degrees passes the lowest point, 14 - 22
            // = -8, and gives a smile. cairo_arc with the same angles would go the long way over
            // the top.
            cairo_arc_negative(cr, 0, 14, 22, -kPi * 0.2, -kPi * 0.8);
            lineStroke(cr, 4.5);
            break;
        case MouthStyle::SmallSmile:
            cairo_arc_negative(cr, 0, 8, 11, -kPi * 0.15, -kPi * 0.85);
            lineStroke(cr, 4);
            break;
        case MouthStyle::OpenSmile:
            openMouth(cr, 24, 26, true);
            break;
        case MouthStyle::Cat:
            cairo_arc_negative(cr, -10, 6, 10, -kPi * 0.05, -kPi * 0.95);
            // Without a new sub-path cairo would join the arcs with a straight line across the
            // mouth, from about x -20 to 20.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, 10, 6, 10, -kPi * 0.05, -kPi * 0.95);
            lineStroke(cr, 4);
            break;
        case MouthStyle::Oh:
            draw::ellipse(cr, 0, -2, 9, 12);
            draw::setColor(cr, colors::kMouthInside);
            cairo_fill_preserve(cr);
            lineStroke(cr, 3.5);
            break;
        case MouthStyle::Triangle:
            cairo_move_to(cr, -14, 6);
            cairo_line_to(cr, 14, 6);
            cairo_line_to(cr, 0, -14);
            cairo_close_path(cr);
            draw::setColor(cr, colors::kMouthInside);
            cairo_fill_preserve(cr);
            lineStroke(cr, 3.5);
            break;
        case MouthStyle::Grin:
            cairo_move_to(cr, -26, 6);
            cairo_curve_to(cr, -16, -22, 16, -22, 26, 6);
            cairo_close_path(cr);
            draw::setColor(cr, palette::kWhite);
            cairo_fill_preserve(cr);
            lineStroke(cr, 3.5);
            // The tooth lines are sized to end at the outline: at y -2 the curved edge is about 22
            // units from the middle on each side.
            cairo_move_to(cr, -22, -2);
            cairo_line_to(cr, 22, -2);
            for (const double x : {-10.0, 0.0, 10.0}) {
                cairo_move_to(cr, x, 4);
                cairo_line_to(cr, x, -12);
            }
            lineStroke(cr, 2);
            break;
        case MouthStyle::Frown:
            cairo_arc(cr, 0, -14, 18, kPi * 0.25, kPi * 0.75);
            lineStroke(cr, 4.5);
            break;
        case MouthStyle::Wavy:
            cairo_move_to(cr, -22, 0);
            cairo_curve_to(cr, -14, 10, -8, 10, 0, 0);
            cairo_curve_to(cr, 8, -10, 14, -10, 22, 0);
            lineStroke(cr, 4);
            break;
        case MouthStyle::Pout:
            draw::ellipse(cr, 0, 0, 10, 7);
            draw::setColor(cr, lip);
            cairo_fill_preserve(cr);
            lineStroke(cr, 2.5);
            break;
        case MouthStyle::Tongue:
            cairo_arc_negative(cr, 0, 12, 20, -kPi * 0.2, -kPi * 0.8);
            lineStroke(cr, 4);
            // Drawn after the smile so that its fill covers the part of the line it hangs over.
            draw::smoothPath(cr, {{4, 0}, {6, -16}, {16, -18}, {16, -2}}, true);
            draw::setColor(cr, colors::kTongue);
            cairo_fill_preserve(cr);
            lineStroke(cr, 2.5);
            break;
        case MouthStyle::Fang:
            cairo_arc_negative(cr, 0, 12, 22, -kPi * 0.2, -kPi * 0.8);
            lineStroke(cr, 4);
            cairo_move_to(cr, 4, 0);
            cairo_line_to(cr, 10, -10);
            cairo_line_to(cr, 14, -1);
            cairo_close_path(cr);
            draw::setColor(cr, palette::kWhite);
            cairo_fill_preserve(cr);
            lineStroke(cr, 2);
            break;
        case MouthStyle::Flat:
            cairo_move_to(cr, -14, 0);
            cairo_line_to(cr, 14, 0);
            lineStroke(cr, 4);
            break;
        case MouthStyle::Lips:
            draw::smoothPath(cr, {{-22, 0}, {-10, 10}, {0, 6}, {10, 10}, {22, 0}, {10, -12}, {-10, -12}},
                             true, 0.8);
            draw::setColor(cr, lip);
            cairo_fill_preserve(cr);
            lineStroke(cr, 2.5);
            cairo_move_to(cr, -18, 0);
            cairo_curve_to(cr, -6, -4, 6, -4, 18, 0);
            lineStroke(cr, 2);
            draw::highlight(cr, -6, -6, 6, 3, 0.8);
            break;
        case MouthStyle::Kiss:
            draw::heart(cr, 0, -2, 22);
            draw::setColor(cr, lip);
            cairo_fill_preserve(cr);
            lineStroke(cr, 2.5);
            break;
        case MouthStyle::Laugh:
            openMouth(cr, 30, 36, true);
            break;
    }
}

}  // namespace

PartPictures drawMouth(int item) {
    PartCanvas canvas(kMouth);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, 0, anatomy::kMouthY);
    if (item == 0) {
        mouth(cr, MouthStyle::Smile, 1.0, colors::kLip);
        return {canvas.finish(), {}};
    }
    Rng rng(Rng::seedOf({kMouth, static_cast<uint64_t>(item)}));
    // 5 and 16 share no factor, so each run of 16 items goes through every style once, and the
    // added quotient shifts the order from run to run. Item 1 gives 5, Triangle; item 16 gives 81
    // % 16 = 1, SmallSmile.
    const MouthStyle style = static_cast<MouthStyle>((item * 5 + item / kMouthStyleCount) % kMouthStyleCount);
    // The size changes once per run of 16 items, through 0.8, 0.95, 1.1 and 1.25, and then repeats
    // from item 64.
    const double scale = 0.8 + 0.15 * ((item / kMouthStyleCount) % 4);
    // Pout, Lips and Kiss are the styles that show this colour, but it is drawn for all of them.
    const Rgb lip = colors::kLip.mix(colors::kCloth[rng.below(3)], rng.uniform(0, 0.4));
    // Some mouths sit a little off centre for a sly look.
    cairo_translate(cr, rng.chance(0.15) ? rng.uniform(-8, 8) : 0, 0);
    mouth(cr, style, scale, lip);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

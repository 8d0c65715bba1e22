// Eyebrows: a pair from a stroke style, length, thickness, slant and arch, in brow colours.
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

// browLook casts a number to one of these values, so kBrowStyleCount has to match the list.
enum class BrowStyle { Tapered, Line, Dots, Block, Wavy, Feathered };
constexpr int kBrowStyleCount = 6;

// The defaults are the complete look of item 0, which browLook returns unchanged.
struct BrowLook {
    BrowStyle style = BrowStyle::Tapered;
    double length = 64;
    double thickness = 9;
    double slant = 0.0;  // positive lowers the inner ends (a frown), negative raises them (worry)
    double arch = 8;
    Rgb color = colors::kBrow[0];
};

BrowLook browLook(int item) {
    BrowLook b;
    if (item == 0) return b;
    Rng rng(Rng::seedOf({kEyebrow, static_cast<uint64_t>(item)}));
    constexpr double kSlants[] = {0.0, 0.22, -0.2, 0.1, -0.1, 0.34, -0.3};
    // One number picks both style and slant out of 6 * 7 = 42 pairs. As 11 and 42 share no factor,
    // 42 items in a row show each pair once. Item 1 gives 16: 16 % 6 = 4 is Wavy, and 16 / 6 = 2
    // picks the slant -0.2.
    const int k = (item * 11 + 5) % (kBrowStyleCount * 7);
    b.style = static_cast<BrowStyle>(k % kBrowStyleCount);
    b.slant = kSlants[(k / kBrowStyleCount) % 7];
    b.length = rng.uniform(46, 76);
    b.thickness = rng.uniform(5, 14);
    b.arch = rng.uniform(-2, 14);
    b.color = colors::kBrow[rng.below(colors::kBrowCount)];
    return b;
}

// The brow's centre line from its inner end to its outer end, for side -1 or 1.
void browCurve(cairo_t* cr, const BrowLook& b, int side) {
    const double half = b.length / 2;
    // The inner end is at -side * half: for side 1 that is to the left, towards the nose. With
    // both control points at arch, the curve rises to about three quarters of that value.
    cairo_move_to(cr, -side * half, 0);
    cairo_curve_to(cr, -side * half * 0.3, b.arch, side * half * 0.3, b.arch, side * half, -2);
}

// Each style is drawn around a local origin above the eye, so the shapes need just side to mirror
// them. Turning by side * slant tilts the brows in opposite directions, and the restore drops the
// shift, tilt, colour and line cap.
void oneBrow(cairo_t* cr, const BrowLook& b, int side) {
    cairo_save(cr);
    cairo_translate(cr, side * anatomy::kEyeX, anatomy::kBrowY);
    cairo_rotate(cr, side * b.slant);
    draw::setColor(cr, b.color);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double half = b.length / 2;
    switch (b.style) {
        case BrowStyle::Tapered:
            // Thick at the inner end, thinning towards the outside.
            for (int i = 0; i < 6; ++i) {
                // A stroke has a single width, so the taper is built from six short ones. With
                // thickness 9 they go from 11.25 at the inner end to 6 at the outer, and the round
                // caps cover the joints. The factor 0.75 gives about the same height as browCurve.
                const double t0 = i / 6.0;
                const double t1 = (i + 1) / 6.0;
                const double x0 = -side * half + side * b.length * t0;
                const double x1 = -side * half + side * b.length * t1;
                const double y0 = b.arch * 0.75 * std::sin(t0 * 3.14159) - 2 * t0;
                const double y1 = b.arch * 0.75 * std::sin(t1 * 3.14159) - 2 * t1;
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                cairo_set_line_width(cr, b.thickness * (1.25 - 0.7 * t0));
                cairo_stroke(cr);
            }
            break;
        case BrowStyle::Line:
            browCurve(cr, b, side);
            cairo_set_line_width(cr, b.thickness * 0.7);
            cairo_stroke(cr);
            break;
        case BrowStyle::Dots:
            draw::ellipse(cr, -side * 10.0, 0, b.thickness * 1.3, b.thickness * 0.9);
            draw::ellipse(cr, side * 12.0, 2, b.thickness * 1.0, b.thickness * 0.75);
            cairo_fill(cr);
            break;
        case BrowStyle::Block:
            browCurve(cr, b, side);
            cairo_set_line_width(cr, b.thickness * 1.6);
            cairo_stroke(cr);
            break;
        case BrowStyle::Wavy:
            cairo_move_to(cr, -side * half, 0);
            cairo_curve_to(cr, -side * half * 0.4, b.arch + 8, 0, -8, side * half * 0.3, 4);
            cairo_curve_to(cr, side * half * 0.6, 10, side * half * 0.9, 4, side * half, -2);
            cairo_set_line_width(cr, b.thickness * 0.7);
            cairo_stroke(cr);
            break;
        case BrowStyle::Feathered:
            for (int i = 0; i < 5; ++i) {
                // The five hairs sit at the middles of five equal parts of the length: for 64 they
                // lie at -25.6, -12.8, 0, 12.8 and 25.6 from the centre.
                const double x = -side * half + side * b.length * (i + 0.5) / 5.0;
                cairo_move_to(cr, x - side * 6, -b.thickness * 0.4 + b.arch * 0.4 * std::sin(i * 0.7));
                cairo_line_to(cr, x + side * 6, b.thickness * 0.5 + b.arch * 0.4 * std::sin(i * 0.7));
            }
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

PartPictures drawEyebrow(int item) {
    const BrowLook b = browLook(item);
    PartCanvas canvas(kEyebrow);
    for (const int side : {-1, 1}) oneBrow(canvas.cr(), b, side);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

// Eyes: both eyes on one frame, from an eye shape, an iris colour, a pupil, lashes and highlights.
#include <cmath>
#include <vector>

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

enum class EyeShape { Round, Tall, Almond, Droopy, Cat, Sleepy, Happy, Calm, Wink, Dot, Sparkle, Narrow };
// eyeLook casts a number to this type, so kPupilCount must match the number of entries; kLashCount
// has the same tie to Lashes.
enum class Pupil { Plain, Ring, Star, Heart, Slit, Dark, Flower };
constexpr int kPupilCount = 7;
enum class Lashes { None, Thick, Winged, Lower, Many };
constexpr int kLashCount = 5;

// The defaults are the complete look of item 0, so changing one changes that item.
struct EyeLook {
    EyeShape shape = EyeShape::Tall;
    Pupil pupil = Pupil::Plain;
    Lashes lashes = Lashes::Thick;
    Rgb iris = colors::kIris[0];
    double size = 1.15;
    int highlights = 2;
    int winkSide = 1;
};

// The same item number gives the same look, since the generator is seeded from the part type and
// the item. Shape, pupil and lashes come from arithmetic on the number, the rest from random
// draws.
EyeLook eyeLook(int item) {
    EyeLook e;
    if (item == 0) return e;
    Rng rng(Rng::seedOf({kEye, static_cast<uint64_t>(item)}));
    // Open eyes are the common case; closed, dot and narrow ones appear now and then.
    constexpr EyeShape kShapes[] = {
        EyeShape::Round,  EyeShape::Tall,    EyeShape::Almond, EyeShape::Droopy, EyeShape::Cat,
        EyeShape::Sleepy, EyeShape::Sparkle, EyeShape::Tall,   EyeShape::Round,  EyeShape::Happy,
        EyeShape::Almond, EyeShape::Wink,    EyeShape::Cat,    EyeShape::Dot,    EyeShape::Droopy,
        EyeShape::Calm,   EyeShape::Sparkle, EyeShape::Narrow,
    };
    constexpr int kShapeSlots = sizeof(kShapes) / sizeof(kShapes[0]);
    constexpr int kCombos = kShapeSlots * kPupilCount * kLashCount;
    // There are 18 * 7 * 5 = 630 combinations, and 53 shares no factor with 630, so 630 items in a
    // row use each combination once while neighbours look different. Item 1 gives k = 60: slot 6
    // is Sparkle, 60 / 18 = 3 is Heart and 60 / 126 = 0 is no lashes. Resizing kShapes reshuffles
    // the items, and a new size that is a multiple of 53 would break the spread.
    const int k = (item * 53 + 7) % kCombos;
    e.shape = kShapes[k % kShapeSlots];
    e.pupil = static_cast<Pupil>((k / kShapeSlots) % kPupilCount);
    e.lashes = static_cast<Lashes>((k / (kShapeSlots * kPupilCount)) % kLashCount);
    // The order of these draws is part of each item's look; a draw added or moved here changes the
    // ones after it. The wink side is drawn even for shapes that don't wink.
    e.iris = colors::kIris[rng.below(colors::kIrisCount)];
    e.size = rng.uniform(1.0, 1.28);
    e.highlights = 1 + rng.below(3);
    e.winkSide = rng.chance(0.5) ? 1 : -1;
    return e;
}

// Size of the white of the eye for a shape: half width, half height above and below the centre,
// and the tilt of the outer corner (positive raises it).
struct EyeFrame {
    double rx, top, bottom, tilt;
};

// Shapes without a case keep the starting frame. Of those, Dot alone reaches openEye, which uses
// just its zero tilt. The tilt is an angle in radians, so size doesn't scale it.
EyeFrame eyeFrame(EyeShape shape, double size) {
    EyeFrame f{34, 40, 36, 0};
    switch (shape) {
        case EyeShape::Round:
            f = {36, 36, 36, 0};
            break;
        case EyeShape::Tall:
            f = {32, 44, 38, 0};
            break;
        case EyeShape::Almond:
            f = {40, 30, 24, 0.08};
            break;
        case EyeShape::Droopy:
            f = {36, 34, 30, -0.22};
            break;
        case EyeShape::Cat:
            f = {38, 32, 26, 0.26};
            break;
        case EyeShape::Sleepy:
            f = {36, 18, 32, 0};
            break;
        case EyeShape::Sparkle:
            f = {38, 46, 40, 0};
            break;
        case EyeShape::Narrow:
            f = {40, 14, 14, 0.1};
            break;
        default:
            break;
    }
    f.rx *= size;
    f.top *= size;
    f.bottom *= size;
    return f;
}

// Two half ellipses of different heights that share the corners at (-rx, 0) and (rx, 0). Here y
// grows upwards, so the arc from 0 to pi is the upper half. Neither the width nor a height may be
// zero, as cairo rejects a scale that can't be inverted.
void scleraPath(cairo_t* cr, const EyeFrame& f) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_scale(cr, f.rx, f.top);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    // Points already added to the path stay where they are when the scale is undone, so the second
    // half joins the first.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, f.rx, f.bottom);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

// Adds the outline without painting it; openEye chooses the colour and fills. All sizes are
// fractions of the iris half width r, so the pupil follows the size of the eye.
void pupilPath(cairo_t* cr, Pupil pupil, double cx, double cy, double r) {
    switch (pupil) {
        case Pupil::Plain:
        case Pupil::Ring:
            draw::ellipse(cr, cx, cy, r * 0.5, r * 0.6);
            break;
        case Pupil::Star:
            draw::star(cr, cx, cy, r * 0.72, r * 0.32, 5);
            break;
        case Pupil::Heart:
            draw::heart(cr, cx, cy, r * 1.2);
            break;
        case Pupil::Slit:
            draw::ellipse(cr, cx, cy, r * 0.18, r * 0.75);
            break;
        case Pupil::Dark:
            draw::ellipse(cr, cx, cy, r * 0.78, r * 0.86);
            break;
        case Pupil::Flower:
            // Four petals on the diagonals. Their centres are about 0.42 r apart and their radii
            // 0.28 r, so neighbours overlap and one fill joins them.
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2 + kPi / 4;
                draw::ellipse(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, r * 0.28, r * 0.28);
            }
            break;
    }
}

// The arc's centre is moved 14 against its bulge, which keeps either curve near the eye's centre.
// With w = 34.5 a smile peaks at 20.5 and its ends lie at about 1.7.
void closedEye(cairo_t* cr, double w, bool smiling) {
    cairo_new_path(cr);
    if (smiling) {
        cairo_arc(cr, 0, -14, w, kPi * 0.15, kPi * 0.85);  // ^ shape
    } else {
        cairo_arc_negative(cr, 0, 14, w, -kPi * 0.15, -kPi * 0.85);  // a calm downward curve
    }
    draw::setColor(cr, colors::kLine);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// Draws around the origin, so the caller must first move it to the eye's centre. The white, iris,
// pupil and glints come first and the lid lines and lashes last, because those cover the edge of
// the white.
void openEye(cairo_t* cr, const EyeLook& e, int side) {
    const EyeFrame f = eyeFrame(e.shape, e.size);
    cairo_save(cr);
    // The outer corner is towards the side; tilt raises or lowers it.
    cairo_rotate(cr, side * f.tilt);
    // A dot eye is complete after its dark oval and small glint: it gets no iris, lid lines or
    // lashes. The early return has to undo the save above.
    if (e.shape == EyeShape::Dot) {
        draw::ellipse(cr, 0, -4, 13 * e.size, 17 * e.size);
        draw::setColor(cr, colors::kLine.darker(0.3));
        cairo_fill(cr);
        draw::ellipse(cr, -4, 2, 4, 5);
        draw::setColor(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    scleraPath(cr, f);
    draw::setColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    // From here to the matching restore, drawing is cut to the white of the eye. The iris may be
    // taller than the opening: a narrow eye of size 1 is 14 high above the centre, while its iris
    // reaches 16.8.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // The iris, darker at the top under the lid.
    const double ir = std::min(f.rx * 0.78, (f.top + f.bottom) * 0.42);
    // A sleepy eye has a low upper lid, 18 above the centre against 32 below, so its iris sits
    // lower to stay near the middle of the opening.
    const double iy = e.shape == EyeShape::Sleepy ? -6 : -2;
    const double irisRy = e.shape == EyeShape::Narrow ? ir * 1.6 : ir * 1.18;
    // Runs from the top of the iris to its bottom, so stop 0 is the dark shade under the lid and
    // stop 1 the light one.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy + irisRy, 0, iy - irisRy);
    cairo_pattern_add_color_stop_rgb(g, 0, e.iris.darker(0.45).r, e.iris.darker(0.45).g,
                                     e.iris.darker(0.45).b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, e.iris.r, e.iris.g, e.iris.b);
    cairo_pattern_add_color_stop_rgb(g, 1, e.iris.lighter(0.35).r, e.iris.lighter(0.35).g,
                                     e.iris.lighter(0.35).b);
    draw::ellipse(cr, 0, iy, ir, irisRy);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    draw::setColor(cr, e.iris.darker(0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Star, heart and flower are drawn lighter than the iris so that their shape can be read; the
    // other pupils are dark.
    const Rgb pupilColor = e.pupil == Pupil::Star || e.pupil == Pupil::Heart || e.pupil == Pupil::Flower
                               ? e.iris.lighter(0.7)
                               : e.iris.darker(0.7);
    pupilPath(cr, e.pupil, 0, iy, ir);
    draw::setColor(cr, pupilColor);
    cairo_fill(cr);
    // The ring lies between the pupil, half the iris wide, and the iris outline.
    if (e.pupil == Pupil::Ring) {
        draw::ellipse(cr, 0, iy, ir * 0.78, ir * 0.9);
        draw::setColor(cr, e.iris.lighter(0.5), 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // Highlights: one big glint towards the upper outer side, and smaller ones.
    const double hx = -side * ir * 0.35;
    draw::ellipse(cr, hx, iy + ir * 0.45, ir * 0.34, ir * 0.4);
    draw::setColor(cr, palette::kWhite);
    cairo_fill(cr);
    // The white set for the big glint is still the current colour for the glints below.
    if (e.highlights >= 2) {
        draw::ellipse(cr, side * ir * 0.35, iy - ir * 0.5, ir * 0.16, ir * 0.16);
        cairo_fill(cr);
    }
    // The sparkle shape gets this star and dot whatever its highlight count; the second glint
    // above still needs a count of 2.
    if (e.highlights >= 3 || e.shape == EyeShape::Sparkle) {
        draw::star(cr, side * ir * 0.42, iy + ir * 0.55, ir * 0.3, ir * 0.08, 4);
        cairo_fill(cr);
        draw::ellipse(cr, -side * ir * 0.1, iy - ir * 0.75, ir * 0.1, ir * 0.1);
        cairo_fill(cr);
    }
    // Ends the clip, since the lid lines and lashes reach outside the white.
    cairo_restore(cr);
    // The lid line along the top of the eye, and a thin line below.
    scleraPath(cr, f);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, f.rx, f.top);
    cairo_arc(cr, 0, 0, 1, kPi * 0.04, kPi * 0.96);
    // The scale is undone before stroking, or the line would be thicker in one direction than in
    // the other.
    cairo_restore(cr);
    draw::setColor(cr, colors::kLine.darker(0.25));
    cairo_set_line_width(cr, e.lashes == Lashes::None ? 4 : 7);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_scale(cr, f.rx, f.bottom);
    // Covers the middle half of the lower edge, from 45 degrees before its lowest point to 45
    // degrees after.
    cairo_arc(cr, 0, 0, 1, kPi * 1.25, kPi * 1.75);
    cairo_restore(cr);
    draw::setColor(cr, colors::kLine, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Lashes towards the outer corner.
    draw::setColor(cr, colors::kLine.darker(0.25));
    cairo_set_line_width(cr, 4);
    // Multiplying x by side mirrors the lashes, so one set of numbers serves both eyes.
    const double ox = side * f.rx;
    switch (e.lashes) {
        case Lashes::None:
        case Lashes::Thick:
            break;
        case Lashes::Winged:
            cairo_move_to(cr, ox * 0.9, f.top * 0.3);
            cairo_curve_to(cr, ox * 1.1, f.top * 0.35, ox * 1.25, f.top * 0.55, ox * 1.35, f.top * 0.75);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            break;
        case Lashes::Lower:
            // The angles 1.6, 1.7 and 1.8 pi lie on the lower edge, from near the bottom towards
            // the outer corner.
            for (int i = 0; i < 3; ++i) {
                const double a = kPi * (1.6 + 0.1 * i) * 1.0;
                const double x = side * std::cos(a) * f.rx;
                const double y = std::sin(a) * f.bottom;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x * 1.08, y * 1.25);
            }
            cairo_stroke(cr);
            break;
        case Lashes::Many:
            // The angles 0.08, 0.18 and 0.28 pi climb the upper edge from the outer corner; the
            // added 6 lifts the tips.
            for (int i = 0; i < 3; ++i) {
                const double a = kPi * (0.08 + 0.1 * i);
                const double x = side * std::cos(a) * f.rx;
                const double y = std::sin(a) * f.top;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x * 1.25, y * 1.18 + 6);
            }
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

// Both eyes share one look, and each is drawn about its own centre, mirrored through side.
PartPictures drawEye(int item) {
    const EyeLook e = eyeLook(item);
    PartCanvas canvas(kEye);
    cairo_t* cr = canvas.cr();
    for (const int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * anatomy::kEyeX, anatomy::kEyeY);
        // Happy and Calm close both eyes, while Wink closes the one on winkSide. Calm alone curves
        // downwards.
        const bool closedHere = e.shape == EyeShape::Happy || e.shape == EyeShape::Calm ||
                                (e.shape == EyeShape::Wink && side == e.winkSide);
        if (closedHere) {
            closedEye(cr, 30 * e.size, e.shape != EyeShape::Calm);
        } else {
            EyeLook open = e;
            // The open eye of a wink has no frame of its own, so it borrows the tall one and keeps
            // the item's pupil, lashes and colour.
            if (open.shape == EyeShape::Wink) open.shape = EyeShape::Tall;
            openEye(cr, open, side);
        }
        cairo_restore(cr);
    }
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

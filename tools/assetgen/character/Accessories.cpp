/*
 * Draws the objects a character holds, and separately the hands alone. paintHeldItem works in the
 * caller's cairo context and builds most items around the hand centres supplied by the anatomy
 * code, with x = 0 midway across the two-handed ones. Each case paints from back to front,
 * building a path and passing it to a painter before starting the next. heldHands does not depend
 * on the item: it opens a canvas of its own, paints both hands and returns the finished image.
 */
#include "character/Accessories.h"

#include <cmath>

#include "Draw.h"
#include "character/Anatomy.h"
#include "character/Colors.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Tint.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWood = Rgb::bytes(170, 112, 70);
constexpr Rgb kBrass = Rgb::bytes(214, 170, 80);

// Strokes the current path twice: first darker and 3 px wider, keeping the path, then in the plain
// colour on top. That leaves a rim of 1.5 px on each side, so a width of 10 covers 13 px. The
// second stroke clears the path.
void line(cairo_t* cr, const Rgb& color, double width) {
    draw::setColor(cr, color.darker(0.3));
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// Only the balloon and the chest use the seed. An item without a case paints nothing. The context
// should arrive with an empty path, since cairo_move_to adds to whatever is pending.
void paintHeldItem(cairo_t* cr, HeldItem item, int seed) {
    const a::Pt right = a::handCentre(1);
    const a::Pt left = a::handCentre(-1);
    switch (item) {
        case HeldItem::Bouquet:
            // The five stems share one start at the hand and fan out to between 10 px left and 30
            // px right of it. The wrapping is painted next and covers part of them.
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, right.x, right.y - 10);
                cairo_line_to(cr, right.x + i * 10 + 10, right.y + 90);
            }
            line(cr, Rgb::bytes(110, 170, 100), 3);
            draw::smoothPath(
                cr,
                {{right.x - 22, right.y + 20}, {right.x + 30, right.y + 20}, {right.x + 10, right.y - 26}},
                true, 0.3);
            ornament::piece(cr, palette::kCream);
            for (int i = 0; i < 5; ++i) {
                // Angles go from 45 to about 131 degrees in steps of 21.6, setting the flowers
                // along an arc of radii 40 and 36. The odd ones are pink, so two pink flowers
                // alternate with three yellow ones.
                const double a0 = kPi * (0.25 + 0.12 * i);
                ornament::flower(cr, right.x + 14 + std::cos(a0) * 40, right.y + 70 + std::sin(a0) * 36, 22,
                                 i % 2 ? palette::kPink : Rgb::bytes(250, 210, 90), palette::kWhite);
            }
            ornament::bow(cr, right.x + 4, right.y + 14, 22, palette::kPink, palette::kPink, 0);
            break;
        case HeldItem::Balloon:
            cairo_move_to(cr, right.x, right.y);
            cairo_curve_to(cr, right.x + 40, right.y + 100, right.x + 10, right.y + 200, right.x + 50,
                           right.y + 270);
            draw::setColor(cr, Rgb{0.5, 0.5, 0.55});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // The heart is centred 60 units beyond the end of the string and painted after it.
            draw::heart(cr, right.x + 50, right.y + 330, 130);
            // Odd seeds give pink and even ones blue. A negative odd seed leaves -1, which still
            // counts as true.
            ornament::piece(cr, (seed % 2) ? palette::kPink : palette::kBlue);
            draw::highlight(cr, right.x + 26, right.y + 350, 14, 10, 0.85);
            break;
        case HeldItem::Telescope:
            cairo_save(cr);
            // The hand becomes the origin, so the tube can be laid out along a straight axis and
            // tilted as a whole by 1 radian, about 57 degrees. The sections overlap by 10 and 8
            // units, which hides the joints.
            cairo_translate(cr, right.x, right.y);
            cairo_rotate(cr, 1.0);
            draw::roundedRect(cr, -40, -14, 90, 28, 8);
            ornament::piece(cr, kBrass);
            draw::roundedRect(cr, 40, -18, 80, 36, 8);
            ornament::piece(cr, kWood);
            draw::roundedRect(cr, 112, -22, 18, 44, 4);
            ornament::piece(cr, kBrass);
            cairo_restore(cr);
            break;
        case HeldItem::TreasureChest:
            // The chest spans the gap between the hands, 6 units short of each centre. Its height
            // is taken from the right hand alone, so the pose should hold both hands level; the
            // map relies on this too.
            draw::roundedRect(cr, left.x + 6, right.y - 40, right.x - left.x - 12, 70, 8);
            ornament::piece(cr, kWood);
            draw::smoothPath(cr, {{left.x + 6, right.y + 30}, {0, right.y + 70}, {right.x - 6, right.y + 30}},
                             false);
            cairo_line_to(cr, right.x - 6, right.y + 30);
            cairo_close_path(cr);
            ornament::piece(cr, kWood.lighter(0.1));
            draw::sparkles(cr, -60, right.y + 30, 120, 60, 4, static_cast<unsigned>(seed), 12);
            draw::roundedRect(cr, -14, right.y - 4, 28, 30, 4);
            ornament::piece(cr, palette::kGold);
            break;
        case HeldItem::Cutlass:
            cairo_move_to(cr, right.x + 4, right.y + 20);
            cairo_curve_to(cr, right.x + 30, right.y + 120, right.x + 20, right.y + 200, right.x - 10,
                           right.y + 250);
            line(cr, colors::kSilver, 10);
            // The guard is painted after the blade and covers its blunt start, 2 units away.
            draw::ellipse(cr, right.x + 4, right.y + 22, 22, 8);
            ornament::piece(cr, palette::kGold);
            break;
        case HeldItem::ShipWheel:
            // The wheel has a fixed centre at (0, 200) and does not follow the hands. Spokes reach
            // 118 while the rim lies at 92 with a width of 12, so about 20 units stick out as
            // handles.
            for (int k = 0; k < 8; ++k) {
                const double ang = k * kPi / 4;
                cairo_move_to(cr, 0, 200);
                cairo_line_to(cr, std::cos(ang) * 118, 200 + std::sin(ang) * 118);
            }
            line(cr, kWood, 8);
            // cairo_arc draws a straight line from an existing current point to the start of the
            // arc, so the path has to be empty here.
            cairo_new_path(cr);
            cairo_arc(cr, 0, 200, 92, 0, 2 * kPi);
            line(cr, kWood, 12);
            draw::ellipse(cr, 0, 200, 20, 20);
            ornament::piece(cr, kBrass);
            break;
        case HeldItem::Conch:
            draw::smoothPath(cr,
                             {{right.x - 10, right.y - 10},
                              {right.x + 50, right.y + 10},
                              {right.x + 40, right.y + 60},
                              {right.x, right.y + 40}},
                             true);
            ornament::piece(cr, Rgb::bytes(250, 206, 190));
            // Ridges start 12 units apart and end 10 apart, so they draw together slightly along
            // the shell.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, right.x + 4 + i * 12, right.y - 2);
                cairo_line_to(cr, right.x + 16 + i * 10, right.y + 44);
            }
            draw::setColor(cr, Rgb::bytes(220, 150, 140));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case HeldItem::Map:
            draw::roundedRect(cr, left.x + 10, right.y - 30, right.x - left.x - 20, 76, 6);
            ornament::piece(cr, Rgb::bytes(244, 226, 186));
            // The rollers are 20 units wide and centred on the two ends of the sheet, hiding its
            // edges.
            for (const double x : {left.x + 10, right.x - 10}) {
                draw::roundedRect(cr, x - 10, right.y - 38, 20, 92, 8);
                ornament::piece(cr, kWood);
            }
            cairo_move_to(cr, -50, right.y);
            cairo_curve_to(cr, -20, right.y + 30, 10, right.y - 20, 40, right.y + 10);
            draw::setColor(cr, Rgb::bytes(200, 90, 80));
            static constexpr double kDash[] = {6, 6};
            cairo_set_dash(cr, kDash, 2, 0);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The dash pattern stays in the context after the stroke; without this reset, later
            // lines would be dashed as well.
            cairo_set_dash(cr, nullptr, 0, 0);
            draw::star(cr, 44, right.y + 10, 10, 4, 5);
            draw::setColor(cr, Rgb::bytes(200, 70, 70));
            cairo_fill(cr);
            break;
    }
}

Image heldHands(int type) {
    PartCanvas canvas(type);
    // Both hands go onto the same canvas before it is finished, so the result is a single image.
    for (const int side : {-1, 1}) {
        a::handPath(canvas.cr(), side, 0);
        tint::skinShape(canvas.cr());
    }
    return canvas.finish();
}

}  // namespace assetgen::character

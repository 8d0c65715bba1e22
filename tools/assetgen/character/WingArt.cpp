// Wings behind the back: feathered, bat, butterfly, fairy, dragon, small bird, heart and star wings.
#include <cmath>
#include <vector>

#include "Draw.h"
#include "Rng.h"
#include "character/Catalogue.h"
#include "character/Colors.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

using draw::Pt;

constexpr double kPi = 3.14159265358979323846;

// wingLook casts a number from 0 to 9 to this type, so the order decides which item gets which
// wing.
enum class WingKind { Feather, Bat, Butterfly, Fairy, Dragon, Bird, Heart, Star, Leaf, Crystal };
constexpr int kWingKindCount = 10;

struct WingLook {
    WingKind kind = WingKind::Feather;
    Rgb main = palette::kWhite;
    Rgb accent = palette::kPink;
    double span = 1.0;
    bool featured = false;
};

// The seed depends on the type and item, so the sequence of draws fixes the look. Darkening and
// the white feather choice come before the accent is picked, so that it contrasts with the final
// main colour.
WingLook wingLook(int item) {
    WingLook w;
    Rng rng(Rng::seedOf({kWing, static_cast<uint64_t>(item)}));
    // 3 and 10 share no factor, so each block of 10 items covers the 10 kinds. Item 1 gives 3
    // (Fairy), and item 11 gives 33 + 1 = 34, where 34 % 10 = 4 (Dragon).
    w.kind = static_cast<WingKind>((item * 3 + item / kWingKindCount) % kWingKindCount);
    w.main = colors::cloth(rng);
    // The chance is drawn for feathered wings alone because && stops early, so other kinds go on
    // with an undisturbed sequence.
    if (w.kind == WingKind::Feather && rng.chance(0.5)) w.main = palette::kWhite;
    if (w.kind == WingKind::Bat || w.kind == WingKind::Dragon) w.main = w.main.darker(0.3);
    w.accent = colors::contrast(rng, w.main);
    w.span = rng.uniform(0.95, 1.1);
    w.featured = isFeatured(kWing, item);
    if (w.featured) w.accent = palette::kGold;
    return w;
}

// Fills and outlines the current path. Opaque pieces share the common ornament style; below an
// alpha of 1 the fill is see-through while the outline stays at 0.9, which keeps overlapping
// pieces readable.
void piece(cairo_t* cr, const Rgb& fill, double alpha = 1.0) {
    if (alpha >= 1.0) {
        ornament::piece(cr, fill);
        return;
    }
    draw::setColor(cr, fill, alpha);
    cairo_fill_preserve(cr);
    draw::setColor(cr, fill.darker(0.35), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// One wing on the right side (x > 0); the caller mirrors it for the left.
void wing(cairo_t* cr, const WingLook& w) {
    switch (w.kind) {
        case WingKind::Feather:
            // Rows of rounded feathers, long ones at the back.
            for (int row = 0; row < 3; ++row) {
                // Rows hold 6, 5 and 4 feathers. Each is drawn from the outside inward, so the
                // inner feathers overlap the outer ones.
                const int n = 6 - row;
                for (int i = n - 1; i >= 0; --i) {
                    // a runs from 0.1 at the inner feather towards the outside, and sets length,
                    // place and tilt. In the back row the innermost is 230 * 0.97 = 223 long at x
                    // = 55, the outermost (a = 0.85) about 171 long at x = 167.5.
                    const double a = 0.1 + 0.9 * i / n;
                    const double len = (230 - row * 60) * (1 - 0.3 * a);
                    const double bx = 40 + 150 * a;
                    const double by = 420 - 80 * a - row * 40;
                    cairo_save(cr);
                    cairo_translate(cr, bx, by);
                    cairo_rotate(cr, -0.9 - a * 0.8);
                    // The ellipse reaches from -0.05 to 1.05 of the length, so it slightly
                    // overlaps its root at the origin.
                    draw::ellipse(cr, len * 0.5, 0, len * 0.55, 22 - row * 3);
                    piece(cr, row == 0 ? w.main.darker(0.06) : w.main.lighter(0.1 * row));
                    cairo_restore(cr);
                }
            }
            break;
        case WingKind::Bat:
        case WingKind::Dragon: {
            std::vector<Pt> pts = {{30, 330},  {120, 470}, {300, 500}, {270, 400}, {300, 320},
                                   {230, 300}, {240, 220}, {160, 250}, {100, 200}, {60, 280}};
            cairo_new_path(cr);
            cairo_move_to(cr, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i) {
                const Pt& p = pts[i];
                const Pt& q = pts[i - 1];
                // The first control point is the middle of the edge moved by (-10, -12), the
                // second sits 10 above the end point. The first edge, from (30, 330) to (120,
                // 470), gets (65, 388) and (120, 480).
                cairo_curve_to(cr, (p.x + q.x) / 2 - 10, (p.y + q.y) / 2 - 12, p.x, p.y + 10, p.x, p.y);
            }
            cairo_close_path(cr);
            piece(cr, w.main);
            cairo_move_to(cr, 120, 470);
            // The ribs fan out from the second outline point to the fourth, sixth and eighth. The
            // coordinates are repeated by hand, so moving those outline points means moving them
            // here too.
            for (const Pt& p : std::vector<Pt>{{270, 400}, {230, 300}, {160, 250}}) {
                cairo_move_to(cr, 120, 470);
                cairo_line_to(cr, p.x, p.y);
            }
            draw::setColor(cr, w.main.darker(0.4));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            if (w.kind == WingKind::Dragon) {
                for (int i = 0; i < 4; ++i) {
                    draw::star(cr, 130 + i * 36, 400 - i * 30, 10, 4, 4);
                    piece(cr, w.accent);
                }
            }
            break;
        }
        case WingKind::Butterfly:
        case WingKind::Fairy: {
            const double alpha = w.kind == WingKind::Fairy ? 0.55 : 1.0;
            draw::smoothPath(cr, {{20, 340}, {100, 520}, {250, 540}, {290, 440}, {200, 350}}, true);
            piece(cr, w.main, alpha);
            draw::smoothPath(cr, {{20, 310}, {170, 300}, {230, 200}, {160, 140}, {60, 210}}, true);
            piece(cr, w.main.lighter(0.15), alpha);
            if (w.kind == WingKind::Butterfly) {
                draw::ellipse(cr, 200, 460, 34, 28);
                piece(cr, w.accent);
                draw::ellipse(cr, 150, 230, 22, 20);
                piece(cr, w.accent);
                // The white centre shares its middle with the larger upper spot and must be
                // painted after it.
                draw::ellipse(cr, 200, 460, 14, 12);
                piece(cr, palette::kWhite);
            } else {
                for (const Pt& p : std::vector<Pt>{{240, 500}, {260, 430}, {190, 190}, {120, 170}}) {
                    cairo_move_to(cr, 30, 325);
                    cairo_line_to(cr, p.x, p.y);
                }
                draw::setColor(cr, palette::kWhite, 0.8);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }
            break;
        }
        case WingKind::Bird:
            // Counting down paints the steepest feather (-1.14 radians) first and leaves the
            // flattest (-0.3) in front. They share one root at (60, 360), and odd and even ones
            // alternate in shade.
            for (int i = 3; i >= 0; --i) {
                cairo_save(cr);
                cairo_translate(cr, 60, 360);
                cairo_rotate(cr, -0.3 - i * 0.28);
                draw::ellipse(cr, 70, 0, 80, 22);
                piece(cr, i % 2 ? w.main : w.main.lighter(0.2));
                cairo_restore(cr);
            }
            break;
        case WingKind::Heart:
            cairo_save(cr);
            cairo_translate(cr, 170, 390);
            cairo_rotate(cr, -0.55);
            draw::heart(cr, 0, 0, 260);
            piece(cr, w.main);
            // The inner heart is 0.6 times the outer size, and both use the same rotated frame.
            draw::heart(cr, 0, 12, 156);
            piece(cr, w.accent);
            cairo_restore(cr);
            break;
        case WingKind::Star:
            draw::star(cr, 170, 400, 140, 60, 5);
            piece(cr, w.main);
            draw::star(cr, 140, 240, 70, 30, 5);
            piece(cr, w.accent);
            break;
        case WingKind::Leaf:
            for (int i = 0; i < 3; ++i) {
                cairo_save(cr);
                cairo_translate(cr, 40, 340);
                cairo_rotate(cr, 0.7 - i * 0.6);
                draw::smoothPath(cr, {{0, 0}, {120, 50}, {240, 0}, {120, -50}}, true);
                // The weight of the green grows from 0.5 through 0.65 to 0.8, so the three leaves
                // differ in shade.
                piece(cr, w.main.mix(Rgb::bytes(120, 190, 110), 0.5 + i * 0.15));
                cairo_move_to(cr, 0, 0);
                // Drawn inside the leaf's rotated frame, the vein follows its axis and ends 10
                // units before the tip at 240.
                cairo_line_to(cr, 230, 0);
                draw::setColor(cr, w.main.darker(0.4), 0.7);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            break;
        case WingKind::Crystal:
            for (int i = 0; i < 4; ++i) {
                // Four shards leave (30, 330) at angles from 0.2 to 1.28 while their length falls
                // from 250 to 160. The offsets after the sines pull the points downward: the first
                // tip lands near (275, 300) instead of (275, 380).
                const double a = 0.2 + i * 0.36;
                const double len = 250 - i * 30;
                cairo_move_to(cr, 30, 330);
                cairo_line_to(cr, 30 + std::cos(a) * len * 0.5 + 24, 330 + std::sin(a) * len * 0.5 + 24 - 60);
                cairo_line_to(cr, 30 + std::cos(a) * len, 330 + std::sin(a) * len - 80);
                cairo_line_to(cr, 30 + std::cos(a) * len * 0.5 - 14, 330 + std::sin(a) * len * 0.5 - 84);
                cairo_close_path(cr);
                piece(cr, w.main.lighter(0.4), 0.75);
            }
            break;
    }
}

}  // namespace

PartPictures drawWing(int item) {
    PartCanvas canvas(kWing);
    const WingLook w = wingLook(item);
    cairo_t* cr = canvas.cr();
    // One right-hand drawing serves both wings: a negative x scale mirrors it about x = 0. Saving
    // and restoring per side keeps the second scale from building on the first.
    for (const int side : {-1, 1}) {
        cairo_save(cr);
        // The paired translations hold the height 322 still while the wing is stretched around it.
        // With a span of 1, the point (300, 500) moves to (396, 521).
        cairo_translate(cr, 0, 322);
        // Wider than tall, so they spread out from behind the hair.
        cairo_scale(cr, side * w.span * 1.32, w.span * 1.12);
        cairo_translate(cr, 0, -322);
        wing(cr, w);
        cairo_restore(cr);
    }
    // Drawn after the restore, so the sparkles cover both wings in canvas units, unstretched.
    if (w.featured) draw::sparkles(cr, -320, 150, 640, 380, 9, static_cast<unsigned>(item), 16);
    return {canvas.finish(), {}};
}

}  // namespace assetgen::character

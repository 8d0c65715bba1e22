// The speech bubbles (view type "speechbubble", 23 items): light bubbles of several shapes with a
// wide calm middle for one line of text, which the sticker draws centred on the picture's centre.
// Items 5 to 22 are the featured ones: framed in gold, lace, hearts, stars or ribbons.
#include <cmath>

#include "stickers/Families.h"
#include "stickers/Sticker.h"

namespace assetgen::sticker {

namespace {
// Turns a table of 23 rows into frames, the row's position being its item number. For each row
// paintThing runs a lambda around paintBubble, which layers the glow for featured items, the tail
// and body as one silhouette, a highlight, and the decoration on top. bodyPath and tailPath only
// add to the current path and leave painting to the caller, so the same outline can be stroked,
// filled or used as a clip.
constexpr double kPi = 3.14159265358979323846;
// The body spans x -50..50 and y -kHalfH..kHalfH around the picture's centre; the tail hangs below.
constexpr double kHalfH = 23;
constexpr double kBoxPixels = 320;  // pixels per 100 units: the body is 320 x 147 pixels

// A new shape needs its own case in bodyPath; tailPath treats every shape but Cloud alike.
enum class Shape { Round, Rounded, Cloud, Shout, Scallop, Heart };
enum class Deco { None, Gold, Lace, Hearts, Stars, Ribbon, Dots, Sparkle };

struct Bubble {
    Shape shape;
    Rgb fill;
    Rgb border;
    Deco deco;
    bool tailRight;
};

void bodyPath(cairo_t* cr, Shape shape) {
    switch (shape) {
        case Shape::Round:
            draw::ellipse(cr, 0, 0, 50, kHalfH);
            break;
        case Shape::Rounded:
            draw::roundedRect(cr, -50, -kHalfH, 100, 2 * kHalfH, 14);
            break;
        case Shape::Cloud:
            // Ten puffs, 36 degrees apart on an oval of 40 by 16. Their inner edges leave the
            // middle open, at x 26 for the first one, so the large ellipse after the loop fills
            // it.
            for (int i = 0; i < 10; ++i) {
                const double a = i * 2 * kPi / 10;
                draw::ellipse(cr, 40 * std::cos(a), 16 * std::sin(a), 14, 10);
            }
            draw::ellipse(cr, 0, 0, 42, 18);
            break;
        case Shape::Shout:
            // Drops the current point, so the first cairo_line_to acts as a move. Without this a
            // line would run in from the tail, which paintBubble puts in the same path.
            cairo_new_sub_path(cr);
            for (int i = 0; i < 28; ++i) {
                const double a = i * 2 * kPi / 28;
                // Even points are pushed out by 16 percent and odd ones stay on the 46 by 20 oval,
                // which makes 14 spikes. The first tip is at x 53.4.
                const double r = i % 2 ? 1.0 : 1.16;
                cairo_line_to(cr, 46 * r * std::cos(a), 20 * r * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case Shape::Scallop:
            draw::roundedRect(cr, -46, -kHalfH + 4, 92, 2 * kHalfH - 8, 10);
            // Eight bumps, from -42 to 42. Their half width of 7 is more than half the step of 12,
            // so neighbours overlap without gaps.
            for (double x = -42; x <= 42; x += 12) {
                draw::ellipse(cr, x, -kHalfH + 4, 7, 6);
                draw::ellipse(cr, x, kHalfH - 4, 7, 6);
            }
            for (double y = -12; y <= 12; y += 12) {
                draw::ellipse(cr, -46, y, 6, 7);
                draw::ellipse(cr, 46, y, 6, 7);
            }
            break;
        case Shape::Heart:
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, -16);
            cairo_curve_to(cr, -16, -30, -52, -26, -50, -2);
            cairo_curve_to(cr, -48, 16, -20, 22, 0, 26);
            cairo_curve_to(cr, 20, 22, 48, 16, 50, -2);
            cairo_curve_to(cr, 52, -26, 16, -30, 0, -16);
            cairo_close_path(cr);
            break;
    }
}

void tailPath(cairo_t* cr, Shape shape, bool right) {
    const double s = right ? 1 : -1;
    if (shape == Shape::Cloud) {
        // A cloud gets two separate, shrinking puffs in place of a joined tail.
        draw::ellipse(cr, s * 22, 28, 5, 4);
        draw::ellipse(cr, s * 30, 35, 3, 2.5);
        return;
    }
    // The tail starts well inside the body, so the body's fill covers its upper outline.
    cairo_move_to(cr, s * 6, 0);
    cairo_curve_to(cr, s * 8, kHalfH - 4, s * 18, kHalfH + 10, s * 30, kHalfH + 15);
    cairo_curve_to(cr, s * 22, kHalfH + 6, s * 22, kHalfH - 6, s * 24, 0);
    cairo_close_path(cr);
}

// Painted over the finished body, so it may cover the border. Only Sparkle uses the seed.
void decoration(cairo_t* cr, const Bubble& b, const Look& l, unsigned seed) {
    switch (b.deco) {
        case Deco::None:
            break;
        case Deco::Gold:
            // This strokes every piece of the path, inner overlaps included. The table pairs Gold
            // only with Rounded and Heart, whose paths are single outlines.
            bodyPath(cr, b.shape);
            draw::setColor(cr, palette::kGold);
            cairo_set_line_width(cr, l.line * 1.6);
            cairo_stroke(cr);
            for (int side : {-1, 1}) {
                draw::star(cr, side * 46, -kHalfH + 2, 6, 2.6, 5);
                fillShape(cr, palette::kGold, l);
            }
            break;
        case Deco::Lace:
            // Twelve beads along each edge, 6.4 wide at a step of 8, so they stay apart. The fill
            // keeps the path for the border stroke.
            for (double x = -44; x <= 44; x += 8) {
                draw::ellipse(cr, x, -kHalfH - 1, 3.2, 3.2);
                draw::ellipse(cr, x, kHalfH + 1, 3.2, 3.2);
            }
            draw::setColor(cr, palette::kWhite);
            cairo_fill_preserve(cr);
            draw::setColor(cr, b.border);
            cairo_set_line_width(cr, l.line * 0.6);
            cairo_stroke(cr);
            break;
        case Deco::Hearts:
            for (const double x : {-44.0, 44.0}) {
                draw::heart(cr, x, -kHalfH + 2, 14);
                fillShape(cr, palette::kPink, l);
            }
            draw::heart(cr, 36, kHalfH - 1, 9);
            fillShape(cr, palette::kPink.lighter(0.3), l);
            break;
        case Deco::Stars:
            for (int i = 0; i < 3; ++i) {
                // The stars climb to the right and shrink: radius 5 at (-46, -19), 4 at (-39,
                // -24), 3 at (-32, -29).
                draw::star(cr, -46 + i * 7, -kHalfH + 4 - i * 5, 5 - i, 2.2 - i * 0.5, 5);
                fillShape(cr, palette::kGold, l);
            }
            draw::star(cr, 46, kHalfH - 6, 5, 2.2, 5);
            fillShape(cr, palette::kGold, l);
            break;
        case Deco::Ribbon:
            for (int side : {-1, 1}) {
                cairo_move_to(cr, 0, -kHalfH);
                cairo_line_to(cr, side * 13, -kHalfH - 8);
                cairo_line_to(cr, side * 13, -kHalfH + 8);
                cairo_close_path(cr);
                fillShape(cr, b.border, l);
            }
            draw::ellipse(cr, 0, -kHalfH, 3.5, 3.5);
            fillShape(cr, b.border, l);
            break;
        case Deco::Dots:
            // The save and restore confine the clip to the dots. cairo_clip also uses up the body
            // path, so the dots start a fresh one; those near the ends are cut at the body's edge.
            cairo_save(cr);
            bodyPath(cr, b.shape);
            cairo_clip(cr);
            for (double x = -48; x <= 48; x += 12) {
                draw::ellipse(cr, x, -kHalfH + 3, 2.2, 2.2);
                draw::ellipse(cr, x + 6, kHalfH - 3, 2.2, 2.2);
            }
            draw::setColor(cr, b.border, 0.5);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        case Deco::Sparkle:
            draw::sparkles(cr, -54, -kHalfH - 8, 108, 2 * kHalfH + 16, 8, seed, 5);
            break;
    }
}

void paintBubble(cairo_t* cr, const Bubble& b, const Look& l, unsigned seed, bool featured) {
    if (featured) {
        cairo_save(cr);
        // Halves the glow's height to suit a body of 100 by 46 units.
        cairo_scale(cr, 1.0, 0.5);
        featuredGlow(cr);
        cairo_restore(cr);
    }
    // Tail and body as one shape: both outlines first, then both fills over the inner halves of
    // the outlines, so only the outer silhouette keeps a border.
    cairo_push_group(cr);
    tailPath(cr, b.shape, b.tailRight);
    bodyPath(cr, b.shape);
    draw::setColor(cr, b.border);
    // Twice the wanted width, because the fills hide the inner half: a line of 2.5 is stroked at 5
    // and 2.5 stays visible outside.
    cairo_set_line_width(cr, l.line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    draw::setColor(cr, b.fill);
    tailPath(cr, b.shape, b.tailRight);
    cairo_fill(cr);
    bodyPath(cr, b.shape);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    draw::highlight(cr, -30, -kHalfH + 7, 14, 3.5, 0.7);
    decoration(cr, b, l, seed);
}
}  // namespace

std::vector<TrimmedFrame> speechBubbleFrames() {
    const Rgb white = palette::kWhite, grey = Rgb::bytes(150, 150, 160);
    const Rgb blush = Rgb::bytes(255, 236, 240), sky = Rgb::bytes(234, 244, 255),
              lemon = Rgb::bytes(255, 248, 214), mint = Rgb::bytes(230, 250, 240),
              lilac = Rgb::bytes(242, 236, 255), peach = Rgb::bytes(255, 238, 226);
    const Bubble bubbles[] = {
        {Shape::Round, white, grey, Deco::None, false},
        {Shape::Rounded, white, grey, Deco::None, true},
        {Shape::Cloud, white, grey, Deco::None, false},
        {Shape::Shout, lemon, Rgb::bytes(230, 170, 60), Deco::None, true},
        {Shape::Rounded, sky, palette::kBlue, Deco::None, false},
        // Featured from here on.
        {Shape::Round, blush, palette::kPink, Deco::Hearts, true},
        {Shape::Rounded, white, palette::kGold, Deco::Gold, false},
        {Shape::Scallop, lilac, Rgb::bytes(168, 146, 218), Deco::Lace, true},
        {Shape::Cloud, sky, palette::kBlue, Deco::Stars, false},
        {Shape::Heart, blush, palette::kPink, Deco::Sparkle, true},
        {Shape::Rounded, mint, Rgb::bytes(100, 180, 150), Deco::Ribbon, false},
        {Shape::Shout, peach, Rgb::bytes(240, 140, 90), Deco::Stars, true},
        {Shape::Round, lemon, palette::kGold, Deco::Dots, false},
        {Shape::Scallop, blush, palette::kPink, Deco::Ribbon, true},
        {Shape::Rounded, lilac, Rgb::bytes(150, 120, 210), Deco::Sparkle, false},
        {Shape::Heart, white, palette::kGold, Deco::Gold, true},
        {Shape::Cloud, blush, palette::kPink, Deco::Hearts, false},
        {Shape::Round, mint, Rgb::bytes(100, 180, 150), Deco::Lace, true},
        {Shape::Rounded, peach, Rgb::bytes(240, 140, 90), Deco::Dots, false},
        {Shape::Scallop, sky, palette::kBlue, Deco::Stars, true},
        {Shape::Round, white, palette::kPink, Deco::Ribbon, false},
        {Shape::Rounded, lemon, palette::kGold, Deco::Hearts, true},
        {Shape::Heart, lilac, Rgb::bytes(168, 146, 218), Deco::Sparkle, false},
    };
    std::vector<TrimmedFrame> frames;
    int n = 0;
    for (const Bubble& b : bubbles) {
        // Must match the place in the table where the featured rows begin.
        const bool featured = n >= 5;
        // The canvas is 384 by 304 pixels, or 120 by 95 units. The tail's tip at y 38 and its
        // outline fit within the lower 47.5.
        const int w = static_cast<int>(kBoxPixels * 1.2);
        const int h = static_cast<int>(kBoxPixels * 0.95);
        Look look;
        look.line = 2.5;
        // Read before the call below, which increments n. Function arguments may be evaluated in
        // any order, so the lambda uses this copy and not n itself.
        const unsigned seed = static_cast<unsigned>(n);
        frames.push_back(trimFrame(frameName("speechbubble", n++),
                                   paintThing(w, h, kBoxPixels, look, [&](cairo_t* cr, const Look& l) {
                                       paintBubble(cr, b, l, seed, featured);
                                   })));
    }
    return frames;
}

}  // namespace assetgen::sticker

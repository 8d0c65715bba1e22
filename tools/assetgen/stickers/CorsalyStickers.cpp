// View type 7 ("corsaly", 10 items), a seaside treasure theme. Items 0 and 1 are the palette's way
// to the backgrounds 45 and 46, so their pictures are framed miniatures of those backgrounds; the
// others are a shell, a starfish, a treasure chest, a ship's wheel, an anchor, a bottle with a
// message, a parrot and a pearl clam.
#include <cmath>

#include "backgrounds/Backgrounds.h"
#include "stickers/Families.h"
#include "stickers/Sticker.h"

namespace assetgen::sticker {

namespace {
// Builds the frames in two ways. The first two are painted by miniature, which sets up its own
// image and shrinks a whole background into a white card. The others come from a table of painters
// that run through paintThing, as in the other sticker families, with a Look of which just the
// main colour is set. Both kinds end in trimFrame, and their order gives the frame numbers.
constexpr double kPi = 3.14159265358979323846;
using draw::ellipse;
using draw::roundedRect;
const Rgb kGold = palette::kGold;
const Rgb kWood = Rgb::bytes(196, 136, 92);

// Returns a 176 by 286 picture: a 160 by 270 view with 8 units of card on every side.
Image miniature(int background) {
    const int w = 160, h = 270, pad = 8;
    Image image(w + 2 * pad, h + 2 * pad);
    cairo_t* cr = cairo_create(image.surface());
    roundedRect(cr, 2, 2, w + 2 * pad - 4, h + 2 * pad - 4, 18);
    draw::shape(cr, palette::kWhite, 3);
    // Brackets the clip, the shift and the scale, so that none of them outlasts the background
    // painting.
    cairo_save(cr);
    // The rounded window is set before the coordinates change, because its numbers are in picture
    // units.
    roundedRect(cr, pad, pad, w, h, 12);
    cairo_clip(cr);
    // Shifting before scaling keeps the offset at 8 picture units; the other way round it would
    // shrink with the background.
    cairo_translate(cr, pad, pad);
    cairo_scale(cr, w / scene::kBackgroundWidth, h / scene::kBackgroundHeight);
    scene::paintBackground(cr, background);
    cairo_restore(cr);
    cairo_destroy(cr);
    // Flushing finishes pending drawing before the pixels are read. The context is released here,
    // but the surface belongs to the Image and must not be.
    cairo_surface_flush(image.surface());
    return image;
}

// A fan of nine rim points over the upper half circle, closed at the bottom point (0, 40). Odd
// points are moved 4 units down, which gives the wavy rim. The middle one, i = 4, lands at (0,
// -29.6).
void shell(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 0, 40);
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi + i * kPi / 8;
        cairo_line_to(cr, 44 * std::cos(a), 10 + 44 * std::sin(a) * 0.9 + (i % 2 ? 4 : 0));
    }
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    // Ribs skip the two outermost rim points and stop at radius 40, short of the rim. Their common
    // start at y 38 disappears under the hinge painted last.
    for (int i = 1; i < 8; ++i) {
        const double a = kPi + i * kPi / 8;
        cairo_move_to(cr, 0, 38);
        cairo_line_to(cr, 40 * std::cos(a), 10 + 40 * std::sin(a) * 0.9);
    }
    draw::setColor(cr, l.main.darker(0.25));
    cairo_set_line_width(cr, l.line);
    cairo_stroke(cr);
    roundedRect(cr, -10, 34, 20, 10, 4);
    fillShape(cr, l.main.darker(0.05), l);
}

// Ten points, 36 degrees apart, alternate between radius 46 and 18, starting straight up at (0,
// -42).
void starfish(cairo_t* cr, const Look& l) {
    // With no current point, the first cairo_line_to of the loop acts as a move, so the loop needs
    // no special first case.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 ? 18 : 46;
        cairo_line_to(cr, r * std::cos(a), 4 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw::setColor(cr, l.main.darker(0.28));
    // The wide stroke goes under the fill, which then covers its inner half; about two and a half
    // line widths remain outside as a border. Round joins soften the arm tips.
    cairo_set_line_width(cr, l.line * 5);
    cairo_stroke_preserve(cr);
    draw::fillShaded(cr, l.main);
    cairo_new_path(cr);
    cuteFace(cr, 0, 4, 7, l);
}

void chest(cairo_t* cr, const Look& l) {
    roundedRect(cr, -42, -4, 84, 46, 6);
    fillShape(cr, kWood, l);
    cairo_move_to(cr, -42, -4);
    cairo_curve_to(cr, -42, -40, 42, -40, 42, -4);
    cairo_close_path(cr);
    fillShape(cr, kWood.lighter(0.1), l);
    for (double x : {-30.0, 30.0}) {
        cairo_rectangle(cr, x - 4, -30, 8, 72);
        draw::setColor(cr, kGold);
        cairo_fill(cr);
    }
    // Coins at x -16 to 16 alternate between y -10 and -14, so they look heaped. The lock is
    // painted after them and covers the middle of the row.
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, -16 + i * 8, -10 - (i % 2) * 4, 6, 6);
        fillShape(cr, kGold, l);
    }
    roundedRect(cr, -8, -6, 16, 16, 3);
    fillShape(cr, kGold, l);
    draw::diamond(cr, 14, -18, 5, 6);
    fillShape(cr, l.main, l);
}

// Spokes and rim are each stroked twice, dark at 10 and wood at 6, for a 2 unit edge. The spokes
// reach 46 and the rim has radius 32, so 14 units stick out as handles. The hub hides the
// crossing.
void wheel(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 46 * std::cos(a), 46 * std::sin(a));
    }
    draw::setColor(cr, kWood.darker(0.25));
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, kWood);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, 0, 0, 32, 32);
    draw::setColor(cr, kWood.darker(0.25));
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    draw::setColor(cr, kWood);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipse(cr, 0, 0, 9, 9);
    fillShape(cr, kGold, l);
}

void anchor(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, 40);
    cairo_move_to(cr, -16, -18);
    cairo_line_to(cr, 16, -18);
    cairo_move_to(cr, -36, 10);
    cairo_curve_to(cr, -34, 40, 34, 40, 36, 10);
    // Starts the ring as a separate piece; without it cairo_arc would draw a line from the arm's
    // end at (36, 10) to the ring.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -38, 9, 0, 2 * kPi);
    draw::setColor(cr, l.main.darker(0.3));
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Shank, bar, arms and ring are one path, so the lighter 7 wide stroke covers the dark one at
    // the junctions as well, leaving no dark lines across them.
    cairo_stroke_preserve(cr);
    draw::setColor(cr, l.main);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 44, 6);
        cairo_line_to(cr, side * 30, 4);
        cairo_line_to(cr, side * 38, 18);
        cairo_close_path(cr);
        fillShape(cr, l.main, l);
    }
}

void bottle(cairo_t* cr, const Look& l) {
    cairo_save(cr);
    // Tilts everything up to cairo_restore by 0.6 radians, about 34 degrees clockwise, so the
    // parts below can be laid out upright.
    cairo_rotate(cr, 0.6);
    roundedRect(cr, -22, -20, 44, 64, 14);
    cairo_set_source_rgba(cr, 0.7, 0.9, 0.85, 0.85);
    // Keeps the outline path after the translucent fill, as draw::outline needs it next.
    cairo_fill_preserve(cr);
    draw::outline(cr, Rgb::bytes(120, 190, 170), l.line);
    cairo_new_path(cr);
    roundedRect(cr, -8, -40, 16, 24, 4);
    cairo_set_source_rgba(cr, 0.7, 0.9, 0.85, 0.85);
    cairo_fill_preserve(cr);
    draw::outline(cr, Rgb::bytes(120, 190, 170), l.line);
    cairo_new_path(cr);
    roundedRect(cr, -9, -48, 18, 12, 3);
    fillShape(cr, kWood, l);
    // The note is painted after the glass, so the glass colour does not tint it.
    roundedRect(cr, -12, -6, 24, 36, 3);
    fillShape(cr, Rgb::bytes(250, 236, 200), l);
    cairo_move_to(cr, -6, 2);
    cairo_line_to(cr, 6, 2);
    cairo_move_to(cr, -6, 10);
    cairo_line_to(cr, 6, 10);
    draw::setColor(cr, Rgb::bytes(190, 150, 110));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Works from back to front: tail, body, wing, head, face, beak and finally the perch, which
// crosses the body's lower end and the tail. The plumage colours are fixed here and do not follow
// l.main.
void parrot(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -6, 30);
    cairo_line_to(cr, -16, 50);
    cairo_line_to(cr, 4, 34);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(110, 160, 240), l);
    ellipse(cr, 0, 8, 24, 30);
    fillShape(cr, Rgb::bytes(236, 84, 84), l);
    ellipse(cr, 12, 12, 10, 20);
    fillShape(cr, Rgb::bytes(250, 200, 80), l);
    ellipse(cr, 0, -24, 20, 18);
    fillShape(cr, Rgb::bytes(236, 84, 84), l);
    cuteFace(cr, -2, -26, 7, l);
    cairo_move_to(cr, -16, -20);
    cairo_curve_to(cr, -30, -22, -28, -6, -18, -8);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(250, 220, 120), l);
    roundedRect(cr, -30, 36, 60, 7, 3);
    fillShape(cr, kWood, l);
}

void clam(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -44, 10);
    cairo_curve_to(cr, -40, 44, 40, 44, 44, 10);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    cairo_move_to(cr, -44, 6);
    cairo_curve_to(cr, -44, -40, 44, -40, 44, 6);
    cairo_close_path(cr);
    fillShape(cr, l.main.lighter(0.15), l);
    ellipse(cr, 0, 10, 12, 12);
    // The gradient's inner circle is off centre at (-4, 6), which puts the bright spot at the
    // upper left. Its outer circle matches the pearl's centre and radius and has to change with
    // them.
    cairo_pattern_t* p = cairo_pattern_create_radial(-4, 6, 1, 0, 10, 12);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.86, 0.95);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // cairo_set_source takes its own reference, so the pattern can be released here; leaving this
    // out would leak it.
    cairo_pattern_destroy(p);
    draw::outline(cr, Rgb::bytes(220, 210, 230), l.line);
    cairo_new_path(cr);
}
}  // namespace

std::vector<TrimmedFrame> corsalyFrames() {
    std::vector<TrimmedFrame> frames;
    frames.push_back(trimFrame(frameName("corsaly", 0), miniature(45)));
    frames.push_back(trimFrame(frameName("corsaly", 1), miniature(46)));
    const struct {
        double size;
        ThingPainter paint;
        Rgb main;
    } things[] = {
        {90, shell, Rgb::bytes(250, 190, 190)},
        {90, starfish, Rgb::bytes(246, 150, 110)},
        {120, chest, palette::kPink},
        {120, wheel, kWood},
        {110, anchor, Rgb::bytes(110, 140, 190)},
        {100, bottle, kWood},
        {110, parrot, kGold},
        {100, clam, Rgb::bytes(220, 200, 240)},
    };
    // Frames 0 and 1 are already taken by the miniatures.
    int n = 2;
    for (const auto& t : things) {
        Look look;
        look.main = t.main;
        const int side = static_cast<int>(t.size * 1.2);
        frames.push_back(trimFrame(frameName("corsaly", n++), paintThing(side, side, t.size, look, t.paint)));
    }
    return frames;
}

}  // namespace assetgen::sticker

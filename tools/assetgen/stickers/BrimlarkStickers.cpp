// View type 6 ("brimlark", 33 items), a rap stage theme. Items 0 to 3 and 27 to 30 are name plates
// whose calm middle takes a typed name (sizes fit the plates' label sizes); the others are stage
// things: microphones, a boombox, speakers, a turntable, caps, sneakers, chains and graffiti words.
#include <cmath>
#include <string>

#include "interface/Text.h"
#include "stickers/Families.h"
#include "stickers/Sticker.h"

namespace assetgen::sticker {

namespace {
// Builds the 33 frames of the set in two passes over one vector of pictures. The plates are drawn
// first, in pixel space, into the slots named by their item numbers; the table of things then
// fills the slots still empty, in table order. Each thing has a painter that draws around the
// origin in units where the whole thing spans about 100, back to front, with colours from a Look.
// Trimming and naming come last, in item order.
constexpr double kPi = 3.14159265358979323846;
using draw::ellipse;
using draw::roundedRect;
const Rgb kGold = palette::kGold;
const Rgb kDark = Rgb::bytes(74, 66, 92);

// item is the slot in the finished set, so it must be unique and below 33. studs picks two gold
// studs at each end; otherwise each end gets one star.
struct Plate {
    int item;
    int w, h;  // pixels (shown at twice this size)
    Rgb fill;
    bool studs;
};

// A plate in pixel space: gold rim, coloured face, a soft sheen on the top half, and gold studs
// or stars at the ends, far from the middle where the name goes.
Image platePicture(const Plate& p) {
    // The 8 extra pixels are a margin of 4 on each side, which leaves room for the outline around
    // the rim.
    Image image(p.w + 8, p.h + 8);
    cairo_t* cr = cairo_create(image.surface());
    const double x = 4, y = 4, w = p.w, h = p.h, r = h * 0.3;
    // The rim grows with the height, 3.9 pixels at height 56 and 14 at 200. The floor of 3 takes
    // effect only below a height of about 43.
    const double rim = std::max(3.0, h * 0.07);
    roundedRect(cr, x, y, w, h, r);
    draw::fillShaded(cr, kGold, 0.15);
    draw::outline(cr, kGold, 2, 0.35);
    // Clears any path left from the rim, so that the next fill covers the face alone.
    cairo_new_path(cr);
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim / 2);
    draw::fillShaded(cr, p.fill, 0.18);
    cairo_new_path(cr);
    // On the plate 200 high, the sheen starts 22.4 pixels down and is 72.2 high, so it ends at
    // 94.6, just above the middle.
    roundedRect(cr, x + rim * 2, y + rim * 1.6, w - 4 * rim, (h - 2 * rim) * 0.42, r * 0.6);
    draw::setColor(cr, palette::kWhite, 0.16);
    cairo_fill(cr);
    const double end = h * 0.36;
    for (int side : {-1, 1}) {
        // The ornament's centre is measured inwards from the end of the plate. At 400 by 66 the
        // rim is 4.62 and end is 23.76, so the centre lies about 177.6 pixels from the middle on
        // either side.
        const double cx = x + w / 2 + side * (w / 2 - rim - end * 0.75);
        if (p.studs) {
            for (int k = -1; k <= 1; k += 2) {
                ellipse(cr, cx, y + h / 2 + k * h * 0.2, h * 0.06, h * 0.06);
                draw::shape(cr, kGold, 1.5);
            }
        } else {
            draw::star(cr, cx, y + h / 2, end * 0.55, end * 0.24, 5);
            draw::shape(cr, kGold, 1.5);
        }
    }
    cairo_destroy(cr);
    // Completes pending cairo drawing, so that the pixels can be read directly afterwards.
    cairo_surface_flush(image.surface());
    return image;
}

// Drawn upright and turned by -0.5 radians, about 29 degrees anticlockwise, so the head leans to
// the left.
void microphone(cairo_t* cr, const Look& l) {
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    roundedRect(cr, -8, -10, 16, 56, 6);
    fillShape(cr, kDark, l);
    roundedRect(cr, -11, -14, 22, 8, 3);
    fillShape(cr, l.main, l);
    ellipse(cr, 0, -30, 20, 20);
    draw::fillShaded(cr, Rgb::bytes(200, 204, 216));
    draw::fillPattern(cr, draw::Pattern::Checks, Rgb::bytes(150, 156, 170), 5, 0.8);
    draw::outline(cr, Rgb::bytes(200, 204, 216), l.line);
    // cairo_restore does not bring back an earlier path, so the head's ellipse is cleared by hand
    // to keep it out of the next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void boombox(cairo_t* cr, const Look& l) {
    // The handle is stroked first. Its ends at y -22 then vanish under the body, whose top edge is
    // at -24.
    cairo_move_to(cr, -30, -22);
    cairo_curve_to(cr, -30, -44, 30, -44, 30, -22);
    draw::setColor(cr, kDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRect(cr, -48, -24, 96, 58, 10);
    fillShape(cr, l.main, l);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 28, 8, 16, 16);
        fillShape(cr, kDark, l);
        ellipse(cr, side * 28, 8, 7, 7);
        fillShape(cr, Rgb::bytes(150, 150, 170), l);
    }
    roundedRect(cr, -10, -14, 20, 14, 3);
    fillShape(cr, Rgb::bytes(160, 220, 240), l);
}

void speaker(cairo_t* cr, const Look& l) {
    roundedRect(cr, -28, -46, 56, 92, 8);
    fillShape(cr, kDark, l);
    // Both cones share one path, so a single fillShape colours and outlines them; the two centres
    // below work the same way.
    ellipse(cr, 0, -22, 13, 13);
    ellipse(cr, 0, 16, 22, 22);
    fillShape(cr, l.main, l);
    ellipse(cr, 0, 16, 8, 8);
    ellipse(cr, 0, -22, 5, 5);
    fillShape(cr, kDark, l);
}

void turntable(cairo_t* cr, const Look& l) {
    roundedRect(cr, -48, -34, 96, 68, 8);
    fillShape(cr, l.main, l);
    ellipse(cr, -8, 0, 28, 28);
    fillShape(cr, kDark, l);
    ellipse(cr, -8, 0, 9, 9);
    fillShape(cr, l.accent, l);
    // The arm comes last, to lie over the deck. Its tip at (14, 18) is about 28.4 units from the
    // record's centre, right at the edge of the 28-unit disc.
    cairo_move_to(cr, 36, -26);
    cairo_line_to(cr, 30, 10);
    cairo_line_to(cr, 14, 18);
    draw::setColor(cr, Rgb::bytes(200, 200, 210));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void headphones(cairo_t* cr, const Look& l) {
    // With y pointing down, the angles from pi to 2 pi give the upper half circle. cairo_arc draws
    // a line from any current point, so the path must be empty here. The cups drawn afterwards
    // cover the band's ends at y 6.
    cairo_arc(cr, 0, 6, 36, kPi, 2 * kPi);
    draw::setColor(cr, kDark);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        roundedRect(cr, side * 36 - 12, -4, 24, 40, 10);
        fillShape(cr, l.main, l);
    }
}

void cap(cairo_t* cr, const Look& l) {
    // The brim goes first so that the crown overlaps its inner end. It reaches x 56, past the
    // nominal 50, and relies on the margin that brimlarkFrames adds to the canvas.
    ellipse(cr, 26, 16, 30, 8);
    fillShape(cr, l.main.darker(0.15), l);
    cairo_move_to(cr, -40, 18);
    cairo_curve_to(cr, -40, -34, 34, -34, 34, 18);
    cairo_close_path(cr);
    patterned(cr, l.main, l, 10);
    ellipse(cr, -3, -22, 5, 3);
    fillShape(cr, l.accent, l);
    draw::star(cr, -4, -2, 10, 4.5, 5);
    fillShape(cr, l.accent, l);
}

void sneaker(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -44, 20);
    cairo_line_to(cr, -40, -14);
    cairo_curve_to(cr, -30, -20, -20, -20, -12, -14);
    cairo_curve_to(cr, 0, 0, 30, 0, 44, 10);
    cairo_line_to(cr, 44, 20);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
    // The sole is painted over the upper and hides its lower edge between y 16 and 20.
    roundedRect(cr, -46, 16, 92, 12, 6);
    fillShape(cr, palette::kWhite, l);
    // Three laces in one path, each 8 units right of and 3 below the one before, to follow the
    // slope of the shoe.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -18 + i * 8, -10 + i * 3);
        cairo_line_to(cr, -8 + i * 8, -14 + i * 3);
    }
    draw::setColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, -26, 8);
    cairo_curve_to(cr, -10, 0, 10, 14, 30, 8);
    draw::setColor(cr, l.accent);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void chain(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 14; ++i) {
        // Spreads 14 links from 18 to 162 degrees, about 11 degrees apart. The sine is positive
        // there and y points down, so the chain hangs in a curve whose lowest point is near y 20.
        const double a = kPi * 0.1 + i * kPi * 0.8 / 13;
        cairo_save(cr);
        cairo_translate(cr, 40 * std::cos(a), -20 + 40 * std::sin(a));
        // Even links point along the radius and odd ones get a further quarter turn, so neighbours
        // alternate between lying across and along the chain.
        cairo_rotate(cr, a + (i % 2) * kPi / 2);
        ellipse(cr, 0, 0, 6, 4);
        draw::setColor(cr, kGold.darker(0.3));
        cairo_set_line_width(cr, 3.5);
        // The path is kept for a second, narrower stroke: 3.5 units of dark under 2 of gold leave
        // a dark edge of 0.75 on each side.
        cairo_stroke_preserve(cr);
        draw::setColor(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    draw::star(cr, 0, 30, 16, 7, 5);
    fillShape(cr, kGold, l);
}

void sprayCan(cairo_t* cr, const Look& l) {
    roundedRect(cr, -18, -30, 36, 74, 8);
    fillShape(cr, l.main, l);
    roundedRect(cr, -12, -42, 24, 14, 4);
    fillShape(cr, Rgb::bytes(210, 210, 220), l);
    roundedRect(cr, -4, -48, 8, 8, 2);
    fillShape(cr, kDark, l);
    roundedRect(cr, -18, -6, 36, 20, 0);
    fillShape(cr, palette::kWhite, l);
    // The spray drifts from x 16 to 40 while the drops grow from radius 2.5 to 4.9, alternating
    // between two heights.
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, 16 + i * 6, -48 - (i % 2) * 6, 2.5 + i * 0.6, 2.5 + i * 0.6);
        draw::setColor(cr, l.accent, 0.8);
        cairo_fill(cr);
    }
}

void cassette(cairo_t* cr, const Look& l) {
    roundedRect(cr, -46, -30, 92, 60, 8);
    fillShape(cr, l.main, l);
    roundedRect(cr, -34, -20, 68, 26, 5);
    fillShape(cr, palette::kWhite, l);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 16, -7, 8, 8);
        fillShape(cr, kDark, l);
    }
    // Left open at the bottom, because both ends sit on the body's lower edge at y 30, which
    // already has an outline.
    cairo_move_to(cr, -26, 30);
    cairo_line_to(cr, -20, 16);
    cairo_line_to(cr, 20, 16);
    cairo_line_to(cr, 26, 30);
    draw::setColor(cr, l.main.darker(0.25));
    cairo_set_line_width(cr, l.line);
    cairo_stroke(cr);
}

void vinyl(cairo_t* cr, const Look& l) {
    ellipse(cr, 0, 0, 44, 44);
    fillShape(cr, kDark, l);
    for (double r : {36.0, 28.0}) {
        ellipse(cr, 0, 0, r, r);
        draw::setColor(cr, palette::kWhite, 0.12);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    ellipse(cr, 0, 0, 16, 16);
    fillShape(cr, l.main, l);
    ellipse(cr, 0, 0, 3, 3);
    draw::setColor(cr, kDark);
    cairo_fill(cr);
    draw::highlight(cr, -18, -22, 12, 5, 0.3);
}

void crown(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, -40, 22);
    cairo_line_to(cr, -46, -26);
    cairo_line_to(cr, -20, -4);
    cairo_line_to(cr, 0, -34);
    cairo_line_to(cr, 20, -4);
    cairo_line_to(cr, 46, -26);
    cairo_line_to(cr, 40, 22);
    cairo_close_path(cr);
    fillShape(cr, kGold, l);
    for (int i = -1; i <= 1; ++i) {
        draw::diamond(cr, i * 22, 10, 6, 7);
        // The offset keeps the palette index positive: the three gems use 3, 4 and 5.
        fillShape(cr, pastel(i + 4), l);
    }
}

void bolt(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 10, -48);
    cairo_line_to(cr, -26, 6);
    cairo_line_to(cr, -2, 6);
    cairo_line_to(cr, -12, 48);
    cairo_line_to(cr, 28, -10);
    cairo_line_to(cr, 4, -10);
    cairo_close_path(cr);
    fillShape(cr, l.main, l);
}

void flame(cairo_t* cr, const Look& l) {
    cairo_move_to(cr, 0, 44);
    cairo_curve_to(cr, -36, 40, -36, 4, -16, -16);
    cairo_curve_to(cr, -14, -2, -6, 0, -4, -8);
    cairo_curve_to(cr, -8, -26, 4, -40, 10, -48);
    cairo_curve_to(cr, 14, -28, 36, -14, 32, 14);
    cairo_curve_to(cr, 30, 34, 16, 44, 0, 44);
    cairo_close_path(cr);
    // The outer flame must come before the inner one. Both fills are fixed colours, so the main
    // colour given in the table does not set them.
    fillShape(cr, Rgb::bytes(246, 120, 80), l);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, -18, 38, -18, 16, -6, 4);
    cairo_curve_to(cr, -2, 14, 6, 12, 8, 2);
    cairo_curve_to(cr, 18, 12, 18, 38, 0, 40);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(252, 214, 90), l);
}

void notes(cairo_t* cr, const Look& l) {
    for (int i = 0; i < 2; ++i) {
        // The heads land at (-20, 20) and (14, 4). Their stems then end at y -24 and -40, which is
        // where the slanted beam below joins them; moving a head means moving the beam too.
        const double x = -20 + i * 34, y = 20 - i * 16;
        ellipse(cr, x, y, 11, 8);
        fillShape(cr, l.main, l);
        roundedRect(cr, x + 7, y - 44, 5, 44, 2);
        fillShape(cr, l.main, l);
    }
    cairo_move_to(cr, -10, -26);
    cairo_line_to(cr, 26, -40);
    draw::setColor(cr, l.main.darker(0.28));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

void sunglasses(cairo_t* cr, const Look& l) {
    roundedRect(cr, -44, -12, 88, 6, 3);
    fillShape(cr, kDark, l);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 4, -10);
        cairo_line_to(cr, side * 44, -10);
        cairo_curve_to(cr, side * 44, 20, side * 4, 20, side * 4, -10);
        cairo_close_path(cr);
        fillShape(cr, l.main, l);
        draw::highlight(cr, side * 30, -2, 6, 4, 0.6);
    }
}

void spotlight(cairo_t* cr, const Look& l) {
    // The half-transparent beam is painted first, so the lamp covers its narrow top.
    cairo_move_to(cr, -6, -20);
    cairo_line_to(cr, -40, 46);
    cairo_line_to(cr, 40, 46);
    cairo_line_to(cr, 6, -20);
    cairo_close_path(cr);
    draw::setColor(cr, palette::kGold.lighter(0.5), 0.5);
    cairo_fill(cr);
    roundedRect(cr, -16, -46, 32, 30, 6);
    fillShape(cr, kDark, l);
    ellipse(cr, 0, -16, 14, 5);
    fillShape(cr, l.main, l);
}

void starBadge(cairo_t* cr, const Look& l) {
    draw::star(cr, 0, 4, 46, 30, 10);
    fillShape(cr, kGold, l);
    draw::star(cr, 0, 4, 24, 10, 5);
    fillShape(cr, l.main, l);
}

// A graffiti word: chunky real glyphs with a thick outline and a drop.
void word(cairo_t* cr, const std::string& w, const Look& l) {
    text::Style back{text::Face::Latin, 44, kDark, kDark, 6};
    // Fits the word to a width of 92 units before the style is copied. The front layer therefore
    // has the same size as the back one, and the shifted dark copy reads as an even drop.
    back = text::fitted(cr, w, back, 92);
    text::drawCentred(cr, w, back, 2, 4);
    text::Style front = back;
    front.fill = l.main;
    front.outline = palette::kWhite;
    front.outlineWidth = 4;
    text::drawCentred(cr, w, front, 0, 0);
}
}  // namespace

std::vector<TrimmedFrame> brimlarkFrames() {
    const Plate plates[] = {
        // Sized so that the placeholder, drawn at twice the name size on the two small plates,
        // stays clear of the studs and stars at the ends.
        {0, 340, 56, palette::kPink, true},
        {1, 400, 66, Rgb::bytes(150, 110, 200), false},
        {2, 580, 112, Rgb::bytes(110, 86, 160), true},
        {3, 620, 200, Rgb::bytes(220, 96, 140), false},
        {27, 400, 66, palette::kBlue, false},
        {28, 400, 66, Rgb::bytes(70, 170, 150), true},
        {29, 400, 66, Rgb::bytes(236, 130, 70), false},
        {30, 400, 66, Rgb::bytes(90, 90, 110), true},
    };
    // Starts with 33 empty pictures. Emptiness is the mark that a slot is free, so the plates have
    // to be in place before the things are dealt out.
    std::vector<Image> pictures(33);
    for (const Plate& p : plates) pictures[static_cast<std::size_t>(p.item)] = platePicture(p);

    const Rgb pink = palette::kPink, blue = palette::kBlue, gold = kGold, red = Rgb::bytes(232, 90, 90),
              mint = Rgb::bytes(110, 200, 170), lilac = Rgb::bytes(170, 140, 220);
    // One row for each slot without a plate, in item order. Plain functions and lambdas without
    // captures both serve as painters.
    const struct {
        double size;
        ThingPainter paint;
        Rgb main;
        Rgb accent;
    } things[] = {
        {110, microphone, pink, gold},
        {110, microphone, gold, pink},
        {140, boombox, lilac, gold},
        {120, speaker, blue, gold},
        {130, turntable, pink, gold},
        {110, headphones, mint, gold},
        {100, cap, pink, palette::kWhite},
        {100, cap, blue, gold},
        {100, sneaker, red, palette::kWhite},
        {100, sneaker, palette::kWhite.darker(0.05), pink},
        {110, chain, gold, gold},
        {100, sprayCan, pink, pink},
        {100, sprayCan, mint, mint},
        {100, cassette, lilac, gold},
        {100, vinyl, red, gold},
        {100, crown, gold, gold},
        {90, bolt, Rgb::bytes(250, 210, 80), gold},
        {100, flame, red, gold},
        {100, notes, blue, gold},
        {100, sunglasses, Rgb::bytes(90, 80, 120), gold},
        {120, spotlight, gold, gold},
        {100, starBadge, pink, gold},
        {130, [](cairo_t* cr, const Look& l) { word(cr, "YO!", l); }, pink, gold},
        {140, [](cairo_t* cr, const Look& l) { word(cr, "WOW", l); }, Rgb::bytes(250, 210, 80), gold},
        {170, [](cairo_t* cr, const Look& l) { word(cr, "BRIMLARK", l); }, blue, gold},
    };
    // t moves on only when a slot is filled. Items 4 to 26 take rows 0 to 22, items 27 to 30 are
    // skipped as plates, and 31 and 32 take rows 23 and 24. The 25 rows and 8 plates must add up
    // to 33, since a missing row would make things[t++] read past the array.
    std::size_t t = 0;
    for (int n = 0; n < 33; ++n) {
        if (!pictures[static_cast<std::size_t>(n)].empty()) continue;
        const auto& thing = things[t++];
        Look look;
        look.main = thing.main;
        look.accent = thing.accent;
        // A fifth more canvas than the nominal size, so size 100 gets 120 pixels, for outlines and
        // parts that reach past 50 units.
        const int side = static_cast<int>(thing.size * 1.2);
        pictures[static_cast<std::size_t>(n)] = paintThing(side, side, thing.size, look, thing.paint);
    }
    std::vector<TrimmedFrame> frames;
    for (int n = 0; n < 33; ++n)
        frames.push_back(trimFrame(frameName("brimlark", n), pictures[static_cast<std::size_t>(n)]));
    return frames;
}

}  // namespace assetgen::sticker

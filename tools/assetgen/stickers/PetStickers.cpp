// The pet stickers (view type "petsticker", 37 items): cats, dogs, rabbits, birds, hamsters and
// friends, sitting chibi-style with a big head, each species with its own ears, tail and marks.
#include <cmath>

#include "stickers/Families.h"
#include "stickers/Sticker.h"

namespace assetgen::sticker {

namespace {
// Paints the pets in groups, with petFrames calling its add helper for one picture after another.
// Furry animals share critter, which builds an animal from a Species row with the help of furTail,
// furEars and floppyEars; birds share one painter with an owl switch, and the remaining animals
// have painters of their own. The shapes are stacked from back to front, so the call order inside
// a painter decides what hides what. The counter in petFrames numbers the frames and also feeds
// the variant and accent of the furry ones.
constexpr double kPi = 3.14159265358979323846;
using draw::ellipse;

enum class Ears { Pointy, Floppy, Long, Round, None };
enum class Tail { Curl, Wag, Puff, None };
// Some values reach beyond the head: Mask also changes the belly, the feet and round ears, and
// Belly is painted on the body alone. Snout replaces the ordinary nose.
enum class Marks { None, Patch, Mask, Belly, Stripes, Spots, Snout };

struct Species {
    const char* name;
    Rgb fur;
    // Its use depends on the other fields: belly, patch, stripes, spots, eye mask or snout, and
    // also floppy ears and a wagging tail.
    Rgb second;
    Ears ears;
    Tail tail;
    Marks marks;
};

const Rgb kInk = Rgb::bytes(70, 56, 60);

// Runs before the head is painted, so the head covers the ears' lower parts. Coordinates are
// relative to an ear base at (20, -34) or its mirror image; the right pointy tip, for instance,
// ends up at (24, -54).
void furEars(cairo_t* cr, const Species& s, const Look& l) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 20, -34);
        switch (s.ears) {
            case Ears::Pointy:
                cairo_move_to(cr, -10 * side, 6);
                cairo_line_to(cr, 4 * side, -20);
                cairo_line_to(cr, 14 * side, 4);
                cairo_close_path(cr);
                fillShape(cr, s.fur, l);
                cairo_move_to(cr, -4 * side, 3);
                cairo_line_to(cr, 4 * side, -12);
                cairo_line_to(cr, 9 * side, 3);
                cairo_close_path(cr);
                draw::setColor(cr, palette::kPink.lighter(0.35));
                cairo_fill(cr);
                break;
            case Ears::Floppy:
                break;  // drawn over the head, see floppyEars
            case Ears::Long:
                // The angle takes its sign from the side, so both ears lean outwards.
                cairo_rotate(cr, side * 0.15);
                ellipse(cr, -side * 6, -16, 8, 22);
                fillShape(cr, s.fur, l);
                ellipse(cr, -side * 6, -14, 3.5, 15);
                draw::setColor(cr, palette::kPink.lighter(0.35));
                cairo_fill(cr);
                break;
            case Ears::Round:
                ellipse(cr, 0, 0, 10, 10);
                // Masked animals get their round ears in the second colour, which gives the white
                // panda black ears.
                fillShape(cr, s.marks == Marks::Mask ? s.second : s.fur, l);
                break;
            case Ears::None:
                break;
        }
        cairo_restore(cr);
    }
}

// Floppy ears hang over the sides of the head, so they are drawn after it.
void floppyEars(cairo_t* cr, const Species& s, const Look& l) {
    if (s.ears != Ears::Floppy) return;
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 28, -26);
        cairo_rotate(cr, side * 0.25);
        ellipse(cr, 0, 12, 10, 20);
        fillShape(cr, s.second, l);
        cairo_restore(cr);
    }
}

// Called first by critter, so the body hides the root of the tail; the curl starts at (20, 36),
// inside the body ellipse.
void furTail(cairo_t* cr, const Species& s, const Look& l) {
    switch (s.tail) {
        case Tail::Curl:
            cairo_move_to(cr, 20, 36);
            cairo_curve_to(cr, 48, 36, 50, 4, 36, 0);
            draw::setColor(cr, s.fur.darker(0.28));
            cairo_set_line_width(cr, 12);
            // The curl is an open line, so its border comes from a 12 wide dark stroke under an 8
            // wide one in the fur colour.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(cr);
            draw::setColor(cr, s.fur);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            break;
        case Tail::Wag:
            ellipse(cr, 30, 22, 14, 7);
            fillShape(cr, s.second, l);
            break;
        case Tail::Puff:
            ellipse(cr, 28, 34, 10, 10);
            fillShape(cr, s.fur.lighter(0.3), l);
            break;
        case Tail::None:
            break;
    }
}

// The parts must keep this order: tail, body, belly, feet and upright ears go behind the head;
// marks, floppy ears, muzzle, face, nose, whiskers and bow go on it.
void critter(cairo_t* cr, const Species& s, const Look& l) {
    furTail(cr, s, l);
    ellipse(cr, 0, 26, 26, 20);
    fillShape(cr, s.fur, l);
    if (s.marks == Marks::Belly || s.marks == Marks::Mask) {
        ellipse(cr, 0, 30, 14, 13);
        // A masked animal has a white belly whatever its second colour is, since that colour is
        // taken by the mask.
        draw::setColor(cr, s.marks == Marks::Mask ? palette::kWhite : s.second);
        cairo_fill(cr);
    }
    for (int side : {-1, 1}) {
        ellipse(cr, side * 12, 44, 9, 6);
        fillShape(cr, s.marks == Marks::Mask ? s.second : s.fur, l);
    }
    furEars(cr, s, l);
    ellipse(cr, 0, -14, 32, 27);
    fillShape(cr, s.fur, l);
    // Limits the marks to the head ellipse. The patch at x -18 with radius 16, for example, would
    // reach -34, past the head's edge at -32. The matching restore lifts the limit, or floppy ears
    // and whiskers would be cut off too.
    cairo_save(cr);
    ellipse(cr, 0, -14, 32, 27);
    cairo_clip(cr);
    switch (s.marks) {
        case Marks::Patch:
            ellipse(cr, -18, -30, 16, 14);
            draw::setColor(cr, s.second);
            cairo_fill(cr);
            ellipse(cr, 22, -8, 12, 14);
            // The second patch takes the accent, which petFrames varies by frame number, and not a
            // colour of the species.
            draw::setColor(cr, l.accent);
            cairo_fill(cr);
            break;
        case Marks::Mask:
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, side * 12, -12);
                cairo_rotate(cr, side * 0.5);
                ellipse(cr, 0, 0, 8, 10);
                draw::setColor(cr, s.second);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            break;
        case Marks::Stripes:
            // Three narrow triangles centred on x -9, 0 and 9 point down the forehead. They start
            // at y -42, just above the head's top at -41, so the clip trims them to its curve.
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, i * 9 - 3, -42);
                cairo_line_to(cr, i * 9, -32);
                cairo_line_to(cr, i * 9 + 3, -42);
            }
            draw::setColor(cr, s.second);
            cairo_fill(cr);
            break;
        case Marks::Spots:
            ellipse(cr, 14, -30, 9, 7);
            draw::setColor(cr, s.second);
            cairo_fill(cr);
            break;
        // Belly was handled with the body and Snout follows with the nose, so neither needs
        // anything here.
        default:
            break;
    }
    cairo_restore(cr);
    floppyEars(cr, s, l);
    draw::highlight(cr, -12, -30, 10, 5, 0.4);
    // Muzzle and face.
    ellipse(cr, 0, -4, 11, 8);
    // The pale muzzle goes on before cuteFace so that it cannot cover the face.
    draw::setColor(cr, s.fur.lighter(0.45));
    cairo_fill(cr);
    cuteFace(cr, 0, -14, 12, l);
    if (s.marks == Marks::Snout) {
        ellipse(cr, 0, -4, 10, 7);
        fillShape(cr, s.second, l);
        // The nostrils, or the plain nose in the other branch, are left as a path here; the ink
        // fill after the branches paints whichever was added.
        ellipse(cr, -3.5, -4, 1.8, 2.6);
        ellipse(cr, 3.5, -4, 1.8, 2.6);
    } else {
        ellipse(cr, 0, -8, 3.5, 2.5);
    }
    draw::setColor(cr, kInk);
    cairo_fill(cr);
    // Whiskers depend on the ear shape and not on the animal, so the fox and the shiba get them as
    // well, while the masked cat does not.
    if (s.ears == Ears::Pointy && s.marks != Marks::Mask) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * 18, -6);
            cairo_line_to(cr, side * 34, -9);
            cairo_move_to(cr, side * 18, -3);
            cairo_line_to(cr, side * 34, -1);
        }
        draw::setColor(cr, kInk, 0.6);
        cairo_set_line_width(cr, l.line * 0.6);
        cairo_stroke(cr);
    }
    // The variant is the frame number for these pets, so the bow falls on frames 1, 4, 7 and so on
    // up to 22. Inserting a species moves the bows of those behind it.
    if (l.variant % 3 == 1) {
        // A little bow on some pets.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, 18, -36);
            cairo_line_to(cr, 18 + side * 10, -44);
            cairo_line_to(cr, 18 + side * 10, -28);
            cairo_close_path(cr);
            fillShape(cr, l.accent, l);
        }
        ellipse(cr, 18, -36, 3, 3);
        fillShape(cr, l.accent, l);
    }
}

// The owl flag adds ear tufts and white eye discs; without it the bird gets a single crest. Body
// and wing colours come as arguments, so the Look's main colour is not used here.
void bird(cairo_t* cr, const Rgb& body, const Rgb& wing, bool owl, const Look& l) {
    ellipse(cr, 0, 8, 34, 38);
    fillShape(cr, body, l);
    ellipse(cr, 0, 18, 18, 20);
    draw::setColor(cr, body.lighter(0.5));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 28, 10);
        cairo_rotate(cr, side * 0.3);
        ellipse(cr, 0, 0, 9, 20);
        fillShape(cr, wing, l);
        // Ends the wing's shift and tilt before the leg is drawn, because the leg uses the bird's
        // own coordinates.
        cairo_restore(cr);
        cairo_move_to(cr, side * 8, 44);
        cairo_line_to(cr, side * 8, 50);
        draw::setColor(cr, Rgb::bytes(240, 160, 80));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    if (owl) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * 10, -26);
            cairo_line_to(cr, side * 30, -40);
            cairo_line_to(cr, side * 28, -18);
            cairo_close_path(cr);
            fillShape(cr, body, l);
            // The white disc has to come before cuteFace below, or it would cover the face.
            ellipse(cr, side * 12, -10, 11, 11);
            fillShape(cr, palette::kWhite, l);
        }
    } else {
        ellipse(cr, 4, -34, 6, 10);
        fillShape(cr, wing, l);
    }
    cuteFace(cr, 0, -10, 11, l);
    cairo_move_to(cr, -6, -2);
    cairo_line_to(cr, 6, -2);
    cairo_line_to(cr, 0, 6);
    cairo_close_path(cr);
    fillShape(cr, Rgb::bytes(246, 170, 70), l);
}

// The white front goes over the dark body before the flippers, which therefore overlap its edges.
void penguin(cairo_t* cr, const Look& l) {
    const Rgb dark = Rgb::bytes(80, 90, 120);
    ellipse(cr, 0, 6, 32, 40);
    fillShape(cr, dark, l);
    ellipse(cr, 0, 12, 22, 30);
    draw::setColor(cr, palette::kWhite);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 30, 12, 7, 18);
        fillShape(cr, dark, l);
        ellipse(cr, side * 10, 46, 9, 5);
        fillShape(cr, Rgb::bytes(246, 170, 70), l);
    }
    cuteFace(cr, 0, -10, 10, l);
    ellipse(cr, 0, -1, 6, 4);
    fillShape(cr, Rgb::bytes(246, 170, 70), l);
}

// Draws its own eyes, mouth and cheeks instead of calling cuteFace, because the eyes sit on top of
// the head.
void frog(cairo_t* cr, const Look& l) {
    const Rgb green = Rgb::bytes(140, 206, 120);
    ellipse(cr, 0, 20, 36, 24);
    fillShape(cr, green, l);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 18, -16, 13, 13);
        fillShape(cr, green, l);
        ellipse(cr, side * 18, -16, 7, 8);
        fillShape(cr, palette::kWhite, l);
        ellipse(cr, side * 18, -15, 4, 5);
        draw::setColor(cr, kInk);
        cairo_fill(cr);
    }
    // This head ellipse is painted after the eyes and covers the lower part of the eyeballs, so
    // they seem to bulge out of it.
    ellipse(cr, 0, 6, 30, 20);
    fillShape(cr, green, l);
    // With y growing downwards these angles pass through the lowest point, (0, 20), and form a
    // smile. cairo_arc adds a line from the current point if there is one, so the path has to be
    // empty here.
    cairo_arc(cr, 0, 6, 14, 0.3, kPi - 0.3);
    draw::setColor(cr, kInk);
    cairo_set_line_width(cr, l.line);
    cairo_stroke(cr);
    draw::setColor(cr, palette::kPink, 0.5);
    // Both cheeks go into one path and share the half transparent fill.
    ellipse(cr, -20, 12, 6, 3.5);
    ellipse(cr, 20, 12, 6, 3.5);
    cairo_fill(cr);
}

void turtle(cairo_t* cr, const Look& l) {
    const Rgb skin = Rgb::bytes(170, 214, 140);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 28, 34, 10, 7);
        fillShape(cr, skin, l);
    }
    ellipse(cr, -40, 16, 16, 14);
    fillShape(cr, skin, l);
    cuteFace(cr, -40, 14, 6, l);
    // The shell comes after the feet and the head and covers their inner parts, so they seem to
    // come out from under it.
    cairo_move_to(cr, -36, 30);
    cairo_curve_to(cr, -36, -20, 40, -20, 40, 30);
    cairo_close_path(cr);
    draw::fillShaded(cr, l.main);
    draw::fillPattern(cr, draw::Pattern::Checks, l.main.darker(0.15), 14, 0.5);
    draw::outline(cr, l.main, l.line);
    cairo_new_path(cr);
}

void fish(cairo_t* cr, const Look& l) {
    // The tail fin is painted first; its root at x 26 lies under the body, which reaches to x 30.
    cairo_move_to(cr, 26, 0);
    cairo_line_to(cr, 48, -18);
    cairo_line_to(cr, 48, 18);
    cairo_close_path(cr);
    fillShape(cr, l.accent, l);
    ellipse(cr, -4, 0, 34, 24);
    draw::fillShaded(cr, l.main);
    draw::fillPattern(cr, draw::Pattern::Stripes, l.main.lighter(0.5), 12, 0.7);
    draw::outline(cr, l.main, l.line);
    cairo_new_path(cr);
    cuteFace(cr, -18, -4, 5, l);
    for (int i = 0; i < 3; ++i) {
        // Bubbles rise and grow from the mouth side: radius 3 at (-44, -22), 4 at (-40, -32) and 5
        // at (-36, -42).
        ellipse(cr, -44 + i * 4, -22 - i * 10, 3 + i, 3 + i);
        draw::setColor(cr, Rgb::bytes(150, 200, 240), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}
}  // namespace

std::vector<TrimmedFrame> petFrames() {
    const Rgb ginger = Rgb::bytes(246, 178, 110), cream = Rgb::bytes(250, 236, 214),
              grey = Rgb::bytes(176, 180, 196), black = Rgb::bytes(96, 92, 104),
              brown = Rgb::bytes(196, 140, 100), white = Rgb::bytes(252, 250, 248),
              pink = Rgb::bytes(250, 196, 200);
    // Row order decides the frame number and, through it, the accent and the bow. Appending here
    // also shifts the numbers of the birds and the other animals that follow.
    const Species furry[] = {
        {"cat", ginger, ginger.darker(0.2), Ears::Pointy, Tail::Curl, Marks::Stripes},
        {"cat", white, black, Ears::Pointy, Tail::Curl, Marks::Patch},
        {"cat", grey, grey.darker(0.25), Ears::Pointy, Tail::Curl, Marks::Stripes},
        {"cat", black, black, Ears::Pointy, Tail::Curl, Marks::None},
        {"cat", cream, brown, Ears::Pointy, Tail::Curl, Marks::Mask},
        {"dog", brown, brown.darker(0.25), Ears::Floppy, Tail::Wag, Marks::Belly},
        {"dog", white, brown, Ears::Floppy, Tail::Wag, Marks::Spots},
        {"dog", cream, ginger, Ears::Floppy, Tail::Wag, Marks::None},
        {"dog", black, black.darker(0.2), Ears::Floppy, Tail::Wag, Marks::Belly},
        {"dog", ginger, white, Ears::Pointy, Tail::Curl, Marks::Belly},
        {"rabbit", white, pink, Ears::Long, Tail::Puff, Marks::None},
        {"rabbit", brown, cream, Ears::Long, Tail::Puff, Marks::Belly},
        {"rabbit", grey, white, Ears::Long, Tail::Puff, Marks::Belly},
        {"rabbit", pink.lighter(0.3), pink, Ears::Long, Tail::Puff, Marks::None},
        {"hamster", ginger, white, Ears::Round, Tail::None, Marks::Belly},
        {"hamster", cream, ginger, Ears::Round, Tail::None, Marks::Spots},
        {"bear", brown, cream, Ears::Round, Tail::None, Marks::Belly},
        {"panda", white, black, Ears::Round, Tail::None, Marks::Mask},
        {"fox", Rgb::bytes(244, 150, 90), white, Ears::Pointy, Tail::Wag, Marks::Belly},
        {"koala", grey, white, Ears::Round, Tail::None, Marks::Belly},
        {"pig", pink, pink.darker(0.12), Ears::Round, Tail::Curl, Marks::Snout},
        {"shiba", Rgb::bytes(236, 170, 100), white, Ears::Pointy, Tail::Curl, Marks::Belly},
        {"kitten", Rgb::bytes(214, 200, 236), white, Ears::Pointy, Tail::Curl, Marks::Belly},
        {"puppy", Rgb::bytes(250, 220, 170), brown, Ears::Floppy, Tail::Wag, Marks::Patch},
    };
    std::vector<TrimmedFrame> frames;
    int n = 0;
    // The shared last step for the pets. The counter goes up after the frame is stored, so a
    // caller that reads n beforehand gets the number of the frame it is about to add.
    const auto add = [&](double size, const Look& look, const ThingPainter& painter) {
        const int side = static_cast<int>(size * 1.25);
        frames.push_back(trimFrame(frameName("petsticker", n), paintThing(side, side, size, look, painter)));
        ++n;
    };
    for (const Species& s : furry) {
        Look look;
        look.variant = n;
        look.accent = pastel(n + 1);
        // The painter keeps a reference to the row, which stays valid because the array outlives
        // the loop.
        add(110, look, [&s](cairo_t* cr, const Look& l) { critter(cr, s, l); });
    }
    const struct {
        Rgb body, wing;
        bool owl;
    } birds[] = {{Rgb::bytes(150, 214, 120), Rgb::bytes(250, 220, 100), false},
                 {Rgb::bytes(130, 190, 240), palette::kWhite, false},
                 {Rgb::bytes(252, 226, 110), Rgb::bytes(246, 190, 80), false},
                 {Rgb::bytes(246, 120, 110), Rgb::bytes(110, 170, 240), false},
                 {Rgb::bytes(190, 150, 120), Rgb::bytes(150, 110, 90), true},
                 {Rgb::bytes(220, 210, 240), Rgb::bytes(180, 160, 220), true}};
    for (const auto& b : birds) {
        Look look;
        add(90, look, [&b](cairo_t* cr, const Look& l) { bird(cr, b.body, b.wing, b.owl, l); });
    }
    // Penguin and frog carry their colours in their painters, so an untouched Look is enough.
    add(100, Look{}, penguin);
    add(100, Look{}, frog);
    for (int i = 0; i < 2; ++i) {
        Look look;
        look.main = i ? Rgb::bytes(150, 200, 130) : Rgb::bytes(200, 170, 120);
        add(110, look, turtle);
    }
    for (int i = 0; i < 3; ++i) {
        Look look;
        // The steps of four keep the fish apart in colour: main indices 5, 9 and 13, accent
        // indices 2, 6 and 10.
        look.main = pastel(i * 4 + 5);
        look.accent = pastel(i * 4 + 2);
        add(90, look, fish);
    }
    return frames;
}

}  // namespace assetgen::sticker

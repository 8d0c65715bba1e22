// The sea-themed second accessory line: pirate hat, eye patch, bandana, shell pieces, and things
// held in the hands (telescope, treasure chest, cutlass, ship's wheel, conch, map) whose hands are
// the skin layer.
#include "Draw.h"
#include "character/Accessories.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/Ornaments.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"

namespace assetgen::character {
namespace {

namespace a = anatomy;

constexpr Rgb kNavy = Rgb::bytes(52, 60, 92);
constexpr Rgb kSea = Rgb::bytes(70, 150, 190);
constexpr Rgb kShell = Rgb::bytes(250, 206, 190);

// Builds the hat from back to front: the dark shape, the gold line along its brim, then the white
// emblem. Heights are offsets from top, so the whole hat moves with that one number.
void pirateHat(cairo_t* cr) {
    const double top = 740;
    draw::smoothPath(cr,
                     {{-230, top - 40},
                      {-150, top + 20},
                      {-60, top + 150},
                      {0, top + 170},
                      {60, top + 150},
                      {150, top + 20},
                      {230, top - 40},
                      {0, top - 10}},
                     true, 0.6);
    ornament::piece(cr, kNavy);
    cairo_move_to(cr, -200, top - 24);
    cairo_curve_to(cr, -100, top + 10, 100, top + 10, 200, top - 24);
    ornament::goldTrim(cr, 5);
    draw::ellipse(cr, 0, top + 80, 30, 26);
    ornament::piece(cr, palette::kWhite);
    // The two strokes mirror each other and cross below the white oval.
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, s * 20.0, top + 62);
        cairo_line_to(cr, -s * 24.0, top + 40);
    }
    draw::setColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

// Draws a fan that opens upwards: from the hinge at 0.8 r below cy, out to both sides, with an arc
// over the top reaching 0.8 r above cy. With r = 20 it is 32 units high and 40 wide.
void shellPiece(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 0.8);
    cairo_arc(cr, cx, cy - r * 0.2, r, 0.0, 3.14159);
    cairo_close_path(cr);
    ornament::piece(cr, kShell);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx, cy - r * 0.7);
        cairo_line_to(cr, cx + i * r * 0.4, cy + r * 0.7);
    }
    draw::setColor(cr, kShell.darker(0.25));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

// Items 1 to 4 are worn pieces drawn here, and higher numbers are things held in the hands, drawn
// by paintHeldItem.
PartPictures drawCorsaly(int item) {
    PartCanvas canvas(kCorsaly);
    cairo_t* cr = canvas.cr();
    switch (item) {
        case 1:
            pirateHat(cr);
            break;
        case 2:
            draw::ellipse(cr, a::kEyeX, a::kEyeY, 44, 38);
            ornament::piece(cr, Rgb::bytes(40, 40, 50));
            // The strap uses fixed points while the patch and star follow the eye position, so
            // moving the eye in Anatomy.h means adjusting these numbers too. The star is painted
            // last to lie over the strap.
            cairo_move_to(cr, -190, 560);
            cairo_line_to(cr, 190, 500);
            draw::setColor(cr, Rgb::bytes(40, 40, 50));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            draw::star(cr, a::kEyeX, a::kEyeY, 14, 6, 5);
            ornament::piece(cr, palette::kGold);
            break;
        case 3:
            draw::smoothPath(cr, {{-200, 610}, {-170, 720}, {0, 760}, {170, 720}, {200, 610}, {0, 660}},
                             true);
            ornament::piece(cr, Rgb::bytes(214, 60, 66));
            draw::fillPattern(cr, draw::Pattern::Dots, palette::kWhite, 30, 0.9);
            // Clears whatever path is left after the dots, so that it cannot join the shape of the
            // bow.
            cairo_new_path(cr);
            ornament::bow(cr, 196, 630, 40, Rgb::bytes(214, 60, 66), Rgb::bytes(190, 50, 56), 0.5);
            break;
        case 4:
            // The cord dips to y 325 at its middle, and the first shell hangs just below that. The
            // second shell and the star sit at the side of the head.
            cairo_move_to(cr, -40, 352);
            cairo_curve_to(cr, -34, 316, 34, 316, 40, 352);
            draw::setColor(cr, kSea);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            shellPiece(cr, 0, 304, 20);
            shellPiece(cr, 150, 640, 28);
            draw::star(cr, 126, 690, 22, 10, 5);
            ornament::piece(cr, Rgb::bytes(246, 150, 90));
            break;
        default: {
            constexpr HeldItem kHeld[] = {HeldItem::Telescope, HeldItem::TreasureChest, HeldItem::Cutlass,
                                          HeldItem::ShipWheel, HeldItem::Conch,         HeldItem::Map};
            // Expects item 5 or higher, as a smaller number gives a negative index. Item 5 is the
            // telescope, 10 the map, and 11 starts again with the telescope; the 6 must match the
            // length of kHeld.
            paintHeldItem(cr, kHeld[(item - 5) % 6], item);
            break;
        }
    }
    // The hands depend only on the type, so every item with a skin layer gets the same ones and a
    // held thing has to be drawn to fit them.
    return {canvas.finish(), hasSkinLayer(kCorsaly, item) ? heldHands(kCorsaly) : Image()};
}

}  // namespace assetgen::character

// Rooms, shops and party rooms: a papered wall down to the floor line at 700 px (screen y 808),
// a window or shop front, a few pieces of furniture along the wall and a floor to stand on.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "backgrounds/Scenery.h"
#include "backgrounds/Scenes.h"

namespace assetgen::scene {

namespace {
// Walls end and floors begin at this y. Desks, sofas, tables and the fireplace are placed as
// offsets from it, but the windows, display cases, canopy and cupboard tops use fixed y values, so
// changing it moves only part of each scene.
constexpr double kFloor = 700;
const Rgb kWood = Rgb::bytes(214, 166, 122);
const Rgb kWhite = palette::kWhite;

// The mat is inset 8 px on each side, so w and h must both exceed 16. The heart is sized from the
// shorter side: a 100 by 120 frame gets a size of 45, which keeps it inside wide and tall frames
// alike.
void pictureFrame(cairo_t* cr, double x, double y, double w, double h, const Rgb& art) {
    draw::roundedRect(cr, x, y, w, h, 6);
    draw::shape(cr, palette::kGold.lighter(0.2), 2.5);
    draw::roundedRect(cr, x + 8, y + 8, w - 16, h - 16, 3);
    draw::setColor(cr, art.lighter(0.5));
    cairo_fill(cr);
    draw::heart(cr, x + w / 2, y + h / 2, std::min(w, h) * 0.45);
    draw::setColor(cr, art);
    cairo_fill(cr);
}

// y is the top of the board and the goods stand on it: boxes span y - 30 to y, and ellipses
// centred at y - 12 with radius 12 touch the same line. The seed decides the goods, so an extra
// draw inside the loop changes everything after it.
void shelf(cairo_t* cr, double x, double y, double w, unsigned seed) {
    draw::roundedRect(cr, x, y, w, 10, 4);
    draw::shape(cr, kWood, 2);
    Rng rng(seed);
    // An ellipse reaches from px - 2 to px + 18, so the smallest step of 24 still leaves 4 px
    // before the next one. Stopping 20 px short of the end keeps the last item on the board.
    for (double px = x + 10; px < x + w - 20; px += rng.uniform(24, 36)) {
        const Rgb c = Rgb::bytes(150 + rng.below(100), 150 + rng.below(100), 150 + rng.below(100));
        if (rng.chance(0.5)) {
            draw::roundedRect(cr, px, y - 30, 14, 30, 3);
        } else {
            draw::ellipse(cr, px + 8, y - 12, 10, 12);
        }
        draw::shape(cr, c, 2);
    }
}

// The vertical radius is 0.18 of the horizontal one, which makes the rug look as if it lies flat:
// rx 230 gives about 41. The inner ring uses 0.8 and 0.13 to leave a border.
void rug(cairo_t* cr, double cx, double cy, double rx, const Rgb& c) {
    draw::ellipse(cr, cx, cy, rx, rx * 0.18);
    draw::fillShaded(cr, c, 0.1);
    draw::fillPattern(cr, draw::Pattern::Zigzag, c.lighter(0.4), 18, 0.7);
    // The shaded fill and the pattern both work on the same ellipse, so it has to be dropped here
    // or the stroke below would also trace the rug's outer edge.
    cairo_new_path(cr);
    draw::ellipse(cr, cx, cy, rx * 0.8, rx * 0.13);
    draw::setColor(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Covers the last 22 px of wall, y 678 to 700, with a darker 3 px line along its top edge. It
// paints over whatever is already there, so furniture drawn earlier loses its lowest strip.
void skirting(cairo_t* cr, const Rgb& c) {
    cairo_rectangle(cr, 0, kFloor - 22, kW, 22);
    draw::setColor(cr, c);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kFloor - 22, kW, 3);
    draw::setColor(cr, c.darker(0.12));
    cairo_fill(cr);
}

// x is the middle of the desk. The legs start at y 582, 2 px under the bottom edge of the top, and
// end at 678, exactly where the skirting begins, so a change to the skirting height needs a
// matching change here.
void lampDesk(cairo_t* cr, double x, const Rgb& c) {
    draw::roundedRect(cr, x - 60, kFloor - 130, 120, 14, 5);
    draw::shape(cr, kWood, 2.5);
    for (double lx : {x - 52, x + 44}) {
        draw::roundedRect(cr, lx, kFloor - 118, 8, 96, 3);
        draw::shape(cr, kWood.darker(0.1), 2);
    }
    // The lamp stands right of the middle: pole and shade are both centred on x + 15. The pole's
    // foot meets the desk top at y 570, and the shade is drawn later and hides the pole's upper 4
    // px.
    draw::roundedRect(cr, x + 12, kFloor - 200, 6, 70, 3);
    draw::shape(cr, palette::kGold, 2);
    cairo_move_to(cr, x - 4, kFloor - 230);
    cairo_line_to(cr, x + 34, kFloor - 230);
    cairo_line_to(cr, x + 44, kFloor - 196);
    cairo_line_to(cr, x - 14, kFloor - 196);
    cairo_close_path(cr);
    draw::shape(cr, c, 2.5);
}

// y is the top of the front panel, which always ends at y 690. Both pieces run 10 px past the left
// and right edges so that their rounded ends stay out of the picture. The slab comes second and
// covers the panel's top edge.
void counter(cairo_t* cr, double y, const Rgb& c) {
    draw::roundedRect(cr, -10, y, kW + 20, kFloor - y - 10, 8);
    draw::fillShaded(cr, c, 0.08);
    draw::fillPattern(cr, draw::Pattern::Stripes, c.lighter(0.35), 36, 0.6);
    draw::outline(cr, c, 3);
    cairo_new_path(cr);
    draw::roundedRect(cr, -10, y - 14, kW + 20, 18, 6);
    draw::shape(cr, kWhite.darker(0.04), 2.5);
}

void awning(cairo_t* cr, const Rgb& a, const Rgb& b) {
    const int stripes = 8;
    const double w = kW / stripes;
    for (int i = 0; i < stripes; ++i) {
        cairo_move_to(cr, i * w, 0);
        cairo_line_to(cr, (i + 1) * w, 0);
        cairo_line_to(cr, (i + 1) * w, 110);
        // Cairo's y axis points down, so the angles 0 to pi trace the lower half circle, from the
        // right edge back to the left. The arc starts where the previous line ended, and closing
        // the path adds the left side.
        cairo_arc(cr, (i + 0.5) * w, 110, w / 2, 0, 3.14159);
        cairo_close_path(cr);
        draw::shape(cr, i % 2 ? a : b, 2.5);
    }
}

// The 0.8 opacity lets the wall show through the glass. The seed picks the colours of the goods,
// while sweets chooses between round cakes with a red dot and plain boxes.
void displayCase(cairo_t* cr, double x, double y, double w, double h, unsigned seed, bool sweets) {
    draw::roundedRect(cr, x, y, w, h, 10);
    draw::setColor(cr, Rgb::bytes(220, 240, 250), 0.8);
    // The path is kept so that the outline can reuse it, then cleared by hand before the shelves
    // are drawn.
    cairo_fill_preserve(cr);
    draw::outline(cr, Rgb::bytes(180, 200, 220), 3);
    cairo_new_path(cr);
    Rng rng(seed);
    for (int row = 0; row < 2; ++row) {
        // The two boards sit at 0.45 and 0.87 of the height. With y 200 and h 240 that is 308 and
        // about 409, which leaves room for goods 30 px tall above each board.
        const double sy = y + h * (0.45 + row * 0.42);
        cairo_rectangle(cr, x + 6, sy, w - 12, 4);
        draw::setColor(cr, kWhite);
        cairo_fill(cr);
        // Goods are centred on px. At 34 px apart, boxes 24 px wide leave gaps of 10 and cakes 28
        // px wide leave gaps of 6. A case 250 px wide holds seven per row.
        for (double px = x + 22; px < x + w - 16; px += 34) {
            const Rgb c = Rgb::bytes(200 + rng.below(55), 140 + rng.below(100), 140 + rng.below(100));
            if (sweets) {
                draw::ellipse(cr, px, sy - 10, 14, 10);
                draw::shape(cr, c, 2);
                draw::ellipse(cr, px, sy - 18, 4, 4);
                draw::shape(cr, Rgb::bytes(230, 80, 90), 1.5);
            } else {
                draw::roundedRect(cr, px - 12, sy - 30, 24, 30, 5);
                draw::shape(cr, c, 2);
            }
        }
    }
}
}  // namespace

// variant must not be negative, because it indexes the colour table through a remainder. The table
// wraps but the layout tests do not: variant 4 takes the first wall colour and the kitchen
// furniture, and 7 takes the classroom's wall colour without its board.
void room(cairo_t* cr, int variant) {
    const Rgb walls[] = {Rgb::bytes(255, 232, 236), Rgb::bytes(236, 240, 255), Rgb::bytes(240, 252, 240),
                         Rgb::bytes(252, 246, 226)};
    const Rgb wall = walls[variant % 4];
    if (variant == 3) {
        wallStripes(cr, kW, kFloor, wall, wall.darker(0.03), 30);
        // The classroom's board, with a doodle.
        draw::roundedRect(cr, 60, 150, 500, 260, 10);
        draw::shape(cr, kWood, 4);
        draw::roundedRect(cr, 76, 166, 468, 228, 6);
        draw::setColor(cr, Rgb::bytes(86, 132, 110));
        cairo_fill(cr);
        // Star and heart are laid down as one path and stroked together, so they share the chalk
        // colour, opacity and line width.
        draw::star(cr, 190, 260, 40, 18, 5);
        draw::heart(cr, 420, 270, 70);
        draw::setColor(cr, kWhite, 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        floor(cr, kW, kH, kFloor, Rgb::bytes(220, 190, 150));
        planks(cr, kW, kH, kFloor, Rgb::bytes(214, 176, 132));
        skirting(cr, kWood);
        // These desks come after the skirting because their legs reach y 696 and stand in front of
        // it. The other rooms draw the skirting after the furniture instead.
        for (double x : {90.0, 530.0}) {
            draw::roundedRect(cr, x - 50, kFloor - 90, 100, 16, 5);
            draw::shape(cr, kWood, 2.5);
            draw::roundedRect(cr, x - 40, kFloor - 74, 10, 70, 3);
            draw::roundedRect(cr, x + 30, kFloor - 74, 10, 70, 3);
            draw::shape(cr, Rgb::bytes(150, 170, 200), 2);
        }
        return;
    }
    if (variant == 1) {
        wallDots(cr, kW, kFloor, wall, wall.darker(0.06), 46);
    } else {
        wallStripes(cr, kW, kFloor, wall, wall.darker(0.035), 28);
    }
    window(cr, 190, 150, 240, 260, kWhite.darker(0.02), Rgb::bytes(160, 210, 246));
    // Curtains.
    for (int side : {-1, 1}) {
        // 310 is the middle of the window, so the curtains centre on 160 and 460. Their 60 px wide
        // tops end at x 190 and 430, exactly at the window's sides; moving the window means
        // changing this number too.
        const double x = 310 + side * 150;
        cairo_move_to(cr, x - 30, 130);
        cairo_line_to(cr, x + 30, 130);
        cairo_curve_to(cr, x + 20, 260, x + 40, 380, x + side * 10, 440);
        cairo_line_to(cr, x - side * 30, 440);
        cairo_curve_to(cr, x - 30, 360, x - 20, 240, x - 30, 130);
        cairo_close_path(cr);
        draw::shape(cr, variant == 2 ? Rgb::bytes(150, 210, 180) : palette::kPink.lighter(0.25), 2.5);
    }
    // The rod spans x 130 to 490, the outer edges of the two curtains, and is drawn after them to
    // hide their top edges at y 130.
    draw::roundedRect(cr, 130, 120, 360, 14, 7);
    draw::shape(cr, kWood, 2.5);
    if (variant == 0) {
        pictureFrame(cr, 40, 220, 100, 120, palette::kPink);
        shelf(cr, 470, 300, 130, 3);
        lampDesk(cr, 520, Rgb::bytes(250, 220, 140));
    } else if (variant == 1) {
        pictureFrame(cr, 40, 200, 110, 90, palette::kBlue);
        pictureFrame(cr, 480, 220, 100, 120, Rgb::bytes(240, 180, 90));
        // A sofa along the wall.
        draw::roundedRect(cr, 20, kFloor - 150, 190, 80, 24);
        draw::shape(cr, Rgb::bytes(150, 170, 230), 3);
        draw::roundedRect(cr, 10, kFloor - 100, 210, 70, 20);
        draw::shape(cr, Rgb::bytes(160, 180, 236), 3);
        draw::ellipse(cr, 520, kFloor - 60, 40, 12);
        draw::shape(cr, kWood, 2);
        // The plant is stacked by hand: the post runs from y 540 down to the middle of the dish at
        // 640, and the tree is given the post's top as its y. Move all three together.
        draw::roundedRect(cr, 510, kFloor - 160, 20, 100, 6);
        draw::shape(cr, kWood, 2);
        tree(cr, 520, kFloor - 160, 90, Rgb::bytes(130, 200, 130), 0);
    } else {
        // Kitchen cupboards and a stove.
        for (double x : {20.0, 430.0}) {
            draw::roundedRect(cr, x, 460, 170, 100, 10);
            draw::shape(cr, kWhite.darker(0.03), 3);
            draw::roundedRect(cr, x, kFloor - 150, 170, 150, 10);
            draw::shape(cr, Rgb::bytes(170, 220, 200), 3);
            draw::ellipse(cr, x + 85, kFloor - 110, 6, 6);
            draw::shape(cr, palette::kGold, 2);
        }
        shelf(cr, 440, 420, 160, 9);
    }
    // The floor comes after the furniture, then the skirting, then the rug. The skirting therefore
    // cuts across the foot of the kitchen units, which reach down to y 700, and the rug lies on
    // top of the planks.
    planks(cr, kW, kH, kFloor, variant == 2 ? Rgb::bytes(236, 214, 186) : Rgb::bytes(226, 190, 150));
    skirting(cr, kWhite.darker(0.05));
    rug(cr, kW / 2, kFloor + 110, 230,
        variant == 1 ? palette::kBlue.lighter(0.3) : palette::kPink.lighter(0.25));
}

void shop(cairo_t* cr, int variant) {
    // Each row holds the wall colour, the two awning stripes, the counter colour and whether the
    // cases show sweets. The awning starts with b on the left and alternates with a.
    const struct {
        Rgb wall, a, b, counter;
        bool sweets;
    } looks[] = {
        {Rgb::bytes(246, 236, 222), Rgb::bytes(160, 110, 80), Rgb::bytes(246, 230, 200),
         Rgb::bytes(190, 140, 100), false},
        {Rgb::bytes(255, 240, 228), palette::kPink, kWhite, Rgb::bytes(246, 190, 160), true},
        {Rgb::bytes(236, 246, 255), palette::kBlue, Rgb::bytes(250, 220, 110), Rgb::bytes(150, 190, 240),
         false},
        {Rgb::bytes(250, 236, 246), Rgb::bytes(200, 150, 220), kWhite, Rgb::bytes(220, 180, 230), false},
        {Rgb::bytes(240, 255, 248), Rgb::bytes(120, 210, 180), Rgb::bytes(255, 210, 220),
         Rgb::bytes(250, 200, 210), true},
    };
    // Only the colours and the sweets flag wrap around. The checks for 0 and 3 below use the raw
    // number, so variant 8 has the boutique's colours but gets display cases instead of the rail.
    // variant must not be negative.
    const auto& l = looks[variant % 5];
    wallDots(cr, kW, kFloor, l.wall, l.wall.darker(0.05), 40);
    awning(cr, l.a, l.b);
    if (variant == 3) {
        // Boutique: a clothes rail with dresses and a mirror.
        cairo_move_to(cr, 60, 300);
        cairo_line_to(cr, 400, 300);
        draw::setColor(cr, palette::kGold.darker(0.1));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        // Hems are 68 px wide and the dresses 70 px apart, so neighbours miss each other by 2 px.
        // The remainders vary the colours without a generator and keep every channel below 256: i
        // = 3 gives 214, 173, 231.
        for (int i = 0; i < 5; ++i) {
            const double x = 90 + i * 70;
            cairo_move_to(cr, x - 20, 310);
            cairo_line_to(cr, x + 20, 310);
            cairo_line_to(cr, x + 34, 440);
            cairo_line_to(cr, x - 34, 440);
            cairo_close_path(cr);
            draw::shape(cr, Rgb::bytes(200 + (i * 23) % 55, 150 + (i * 41) % 100, 180 + (i * 17) % 70), 2.5);
        }
        draw::ellipse(cr, 520, 420, 70, 130);
        draw::shape(cr, palette::kGold, 4);
        draw::ellipse(cr, 520, 420, 56, 114);
        draw::setColor(cr, Rgb::bytes(220, 240, 250));
        cairo_fill(cr);
        draw::highlight(cr, 500, 370, 20, 40, 0.8);
    } else {
        // The seeds differ by 10 so that the two cases do not repeat each other's colours. Variant
        // 0 shows boxes on the left and, through the extra test, sweets on the right.
        displayCase(cr, 40, 200, 250, 240, static_cast<unsigned>(variant), l.sweets);
        displayCase(cr, 330, 200, 250, 240, static_cast<unsigned>(variant + 10), l.sweets || variant == 0);
    }
    counter(cr, 560, l.counter);
    // The cups need the counter drawn first. They end at y 546, the top of its slab, and their
    // saucers overlap the slab's edge.
    if (variant == 0) {
        for (double x : {120.0, 300.0, 480.0}) {
            draw::ellipse(cr, x, 548, 26, 6);
            draw::shape(cr, kWhite, 2);
            draw::roundedRect(cr, x - 14, 518, 28, 28, 6);
            draw::shape(cr, kWhite, 2);
        }
    }
    tiles(cr, kW, kH, kFloor, l.wall.darker(0.03), l.a.lighter(0.6));
}

// Each case paints from back to front and lays its floor after the wall and furniture. Any variant
// other than 0, 1 or 2 gives the birthday party.
void partyRoom(cairo_t* cr, int variant) {
    switch (variant) {
        case 0: {  // Princess bedroom: lilac wall, canopy bed, gold frames.
            wallStripes(cr, kW, kFloor, Rgb::bytes(244, 232, 255), Rgb::bytes(236, 222, 252), 24);
            draw::sparkles(cr, 0, 0, kW, 600, 30, 24, 14);
            cairo_move_to(cr, 120, 120);
            // Both control points are 60 px above the ends, so the curve peaks at three quarters
            // of that, at x 310 and y 75. The gold star at 310, 80 marks that peak and has to
            // follow any change of the curve.
            cairo_curve_to(cr, 200, 60, 420, 60, 500, 120);
            cairo_line_to(cr, 560, 560);
            cairo_line_to(cr, 60, 560);
            cairo_close_path(cr);
            draw::setColor(cr, palette::kPink.lighter(0.55), 0.8);
            cairo_fill(cr);
            draw::roundedRect(cr, 150, 420, 320, 140, 30);
            draw::shape(cr, Rgb::bytes(250, 250, 255), 3);
            draw::roundedRect(cr, 130, 520, 360, 120, 30);
            draw::fillShaded(cr, palette::kPink.lighter(0.2));
            draw::fillPattern(cr, draw::Pattern::Hearts, kWhite, 30, 0.7);
            draw::outline(cr, palette::kPink, 3);
            cairo_new_path(cr);
            draw::star(cr, 310, 80, 30, 13, 5);
            draw::shape(cr, palette::kGold, 3);
            planks(cr, kW, kH, kFloor, Rgb::bytes(236, 210, 196));
            rug(cr, kW / 2, kFloor + 120, 240, Rgb::bytes(200, 170, 240));
            break;
        }
        case 1: {  // Magic library: tall shelves and floating books and stars.
            scene::gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(90, 80, 150), Rgb::bytes(150, 120, 190));
            for (double x : {0.0, 420.0}) {
                draw::roundedRect(cr, x, 80, 200, kFloor - 80, 8);
                draw::shape(cr, Rgb::bytes(150, 100, 80), 3);
                for (int s = 0; s < 5; ++s)
                    shelf(cr, x + 14, 200 + s * 110, 172, static_cast<unsigned>(s + x));
            }
            window(cr, 240, 140, 140, 260, Rgb::bytes(200, 170, 110), Rgb::bytes(60, 60, 130));
            moon(cr, 330, 220, 30, Rgb::bytes(255, 246, 200));
            stars(cr, 200, 400, 220, 250, 30, 7, palette::kGold.lighter(0.4));
            draw::sparkles(cr, 180, 380, 260, 260, 12, 5, 16);
            tiles(cr, kW, kH, kFloor, Rgb::bytes(160, 130, 190), Rgb::bytes(130, 100, 170));
            break;
        }
        case 2: {  // Christmas living room: tree, fireplace, garland.
            wallStripes(cr, kW, kFloor, Rgb::bytes(250, 236, 226), Rgb::bytes(244, 226, 214), 30);
            garland(cr, 0, 80, kW, 80, 60, 8);
            draw::roundedRect(cr, 330, kFloor - 300, 250, 300, 10);
            draw::shape(cr, Rgb::bytes(220, 150, 130), 3);
            // Opening and both flames are centred on x 455, and the flames are painted from large
            // and orange to small and yellow. The mantel comes last and overhangs the chimney by
            // 14 px on each side.
            draw::roundedRect(cr, 370, kFloor - 200, 170, 200, 80);
            draw::setColor(cr, Rgb::bytes(80, 60, 70));
            cairo_fill(cr);
            draw::ellipse(cr, 455, kFloor - 50, 46, 40);
            draw::setColor(cr, Rgb::bytes(250, 170, 80));
            cairo_fill(cr);
            draw::ellipse(cr, 455, kFloor - 40, 26, 24);
            draw::setColor(cr, Rgb::bytes(255, 230, 130));
            cairo_fill(cr);
            draw::roundedRect(cr, 316, kFloor - 316, 278, 26, 8);
            draw::shape(cr, Rgb::bytes(190, 130, 110), 3);
            tree(cr, 140, kFloor + 10, 460, Rgb::bytes(96, 176, 118), 1);
            for (int i = 0; i < 10; ++i) {
                // The remainders scatter the baubles over x 90 to 199 and y 321 to 620: i = 6
                // lands at 92, 602. They and the star are placed by fixed numbers, so they do not
                // follow if the tree is moved.
                draw::ellipse(cr, 90 + (i * 37) % 110, kFloor - 80 - (i * 53) % 300, 9, 9);
                draw::shape(cr, i % 2 ? palette::kGold : palette::kPink, 2);
            }
            draw::star(cr, 140, kFloor - 460, 30, 13, 5);
            draw::shape(cr, palette::kGold, 3);
            planks(cr, kW, kH, kFloor, Rgb::bytes(200, 150, 110));
            rug(cr, kW / 2, kFloor + 120, 240, Rgb::bytes(230, 100, 100));
            break;
        }
        default: {  // Birthday party: balloons, bunting, a cake table.
            wallDots(cr, kW, kFloor, Rgb::bytes(255, 246, 220), Rgb::bytes(250, 220, 180), 44);
            for (int k = 0; k < 2; ++k) {
                const double y = 60 + k * 120;
                for (int i = 0; i < 9; ++i) {
                    // The second row is shifted by 35 px, half the spacing, so its flags hang
                    // between those of the first.
                    const double x = i * 70 + k * 35;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + 60, y + 6);
                    cairo_line_to(cr, x + 30, y + 60);
                    cairo_close_path(cr);
                    draw::shape(
                        cr, Rgb::bytes(200 + (i * 29) % 55, 140 + (i * 47) % 110, 140 + (i * 71) % 110), 2);
                }
            }
            for (int i = 0; i < 6; ++i) {
                // Three balloons go on each side, at x 40 to 140 and 440 to 540, which keeps the
                // middle free for the cake. They are wider than their 50 px spacing and overlap,
                // so alternate ones hang 50 px lower.
                const double x = i < 3 ? 40 + i * 50 : 440 + (i - 3) * 50;
                const double y = 320 + (i % 2) * 50;
                cairo_move_to(cr, x, y + 50);
                cairo_line_to(cr, x + 10, y + 200);
                draw::setColor(cr, Rgb::bytes(150, 150, 160));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                draw::ellipse(cr, x, y, 34, 44);
                draw::shape(cr, Rgb::bytes(200 + (i * 31) % 55, 130 + (i * 53) % 120, 150 + (i * 37) % 100),
                            3);
                draw::highlight(cr, x - 10, y - 16, 8, 12, 0.6);
            }
            // Table, cake and candles are stacked by matching edges: the cake ends at y 540 where
            // the table top starts, and the candles end at 440 where the cake starts.
            draw::roundedRect(cr, 200, kFloor - 160, 220, 20, 8);
            draw::shape(cr, kWhite, 3);
            draw::roundedRect(cr, 250, kFloor - 260, 120, 100, 12);
            draw::shape(cr, palette::kPink.lighter(0.3), 3);
            for (int c = 0; c < 3; ++c) {
                draw::roundedRect(cr, 280 + c * 28, kFloor - 300, 8, 40, 3);
                draw::shape(cr, Rgb::bytes(150 + c * 40, 190, 240 - c * 30), 2);
            }
            planks(cr, kW, kH, kFloor, Rgb::bytes(226, 190, 150));
            break;
        }
    }
}

}  // namespace assetgen::scene

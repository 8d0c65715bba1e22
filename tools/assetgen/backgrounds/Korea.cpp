// The Korean scenes: a hanok yard, a tower over the night city, a palace gate, a market street, a
// river park, a school rooftop, a tangerine orchard, a bamboo forest and an autumn temple.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "backgrounds/Scenery.h"
#include "backgrounds/Scenes.h"

namespace assetgen::scene {

namespace {
// Every scene here puts its ground at kFloor - 40, y 660, while most skies run down to kFloor so
// that no gap shows at the ground line. The constant is private to this file and separate from the
// one for the indoor scenes.
constexpr double kFloor = 700;
const Rgb kWhite = palette::kWhite;
const Rgb kRoof = Rgb::bytes(90, 96, 120);
const Rgb kBeam = Rgb::bytes(170, 90, 80);

// A tiled roof with upturned ends, from x0 to x1 with its eaves at y.
void roof(cairo_t* cr, double x0, double x1, double y, double h, const Rgb& c) {
    // The eaves reach 30 px beyond x0 and x1 and rise 20 px at the tips. The ridge is inset 60 px
    // at each end, so x1 - x0 must be more than 120; the market roofs, 170 wide, keep a ridge of
    // 50.
    cairo_move_to(cr, x0 - 30, y - 20);
    cairo_curve_to(cr, x0, y, x0 + 40, y - 10, x0 + 60, y - h);
    cairo_line_to(cr, x1 - 60, y - h);
    cairo_curve_to(cr, x1 - 40, y - 10, x1, y, x1 + 30, y - 20);
    // The underside returns in one curve whose middle lies at about y + 1, so the eaves just cover
    // the top of a wall that starts at y.
    cairo_curve_to(cr, x1, y + 8, x0, y + 8, x0 - 30, y - 20);
    cairo_close_path(cr);
    draw::fillShaded(cr, c, 0.1);
    draw::fillPattern(cr, draw::Pattern::Stripes, c.lighter(0.2), 14, 0.6);
    draw::outline(cr, c, 3);
    // Shading, pattern and outline all use the same path, which must be cleared before the caller
    // starts its next shape.
    cairo_new_path(cr);
}

// base is the foot of the walls and h their height, which must exceed 60 to leave room for the
// door panels. The roof is drawn last so that its eaves cover the tops of wall and posts.
void hanok(cairo_t* cr, double x0, double x1, double base, double h) {
    draw::roundedRect(cr, x0, base - h, x1 - x0, h, 2);
    draw::shape(cr, Rgb::bytes(250, 240, 220), 3);
    // A quarter of the inner width separates the posts. From 60 to 560 the step is 120, giving
    // posts at 70, 190, 310 and 430; the next would be at 550, where the loop stops. The panels
    // below use the same step, starting 8 px after each post.
    for (double x = x0 + 10; x < x1 - 10; x += (x1 - x0 - 20) / 4) {
        draw::roundedRect(cr, x, base - h, 12, h, 2);
        draw::shape(cr, kBeam, 2);
    }
    for (double x = x0 + 30; x < x1 - 40; x += (x1 - x0 - 20) / 4) {
        draw::roundedRect(cr, x, base - h + 30, 40, h - 60, 2);
        draw::setColor(cr, Rgb::bytes(255, 250, 236));
        cairo_fill_preserve(cr);
        draw::fillPattern(cr, draw::Pattern::Checks, Rgb::bytes(200, 170, 130), 10, 0.6);
        cairo_new_path(cr);
    }
    roof(cr, x0, x1, base - h, 70, kRoof);
}

// x is the centre and y the top of the red body. The gold cap overlaps the body by 2 px, so it is
// drawn second.
void lamp(cairo_t* cr, double x, double y) {
    draw::roundedRect(cr, x - 14, y, 28, 40, 10);
    draw::shape(cr, Rgb::bytes(246, 110, 100), 2);
    draw::roundedRect(cr, x - 10, y - 6, 20, 8, 3);
    draw::shape(cr, palette::kGold, 2);
}
}  // namespace

// Each case paints from the sky forwards, so the order of calls decides what hides what. Any
// number outside 0 to 7 gives the autumn temple. The braces around the cases matter: some declare
// an Rng, and C++ does not allow a jump past its initialisation to a later label.
void korea(cairo_t* cr, int variant) {
    switch (variant) {
        case 0: {  // Hanok yard.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(160, 210, 246), Rgb::bytes(240, 248, 255));
            cloud(cr, 120, 140, 160, kWhite, 0.9);
            hills(cr, kW, kH, 400, 40, Rgb::bytes(150, 190, 150), 3);
            hanok(cr, 60, 560, 600, 200);
            tree(cr, 560, kFloor - 40, 280, Rgb::bytes(250, 196, 214), 2);
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(236, 214, 180));
            // The stepping stones zigzag between y 760 and 800 and have to come after the floor,
            // which would otherwise cover them.
            for (int i = 0; i < 5; ++i) {
                draw::ellipse(cr, 160 + i * 80, kFloor + 60 + (i % 2) * 40, 30, 10);
                draw::setColor(cr, Rgb::bytes(200, 190, 170));
                cairo_fill(cr);
            }
            break;
        }
        case 1: {  // A tower on a hill over the night city.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(40, 40, 100), Rgb::bytes(170, 110, 170));
            stars(cr, 0, 0, kW, 400, 100, 51, kWhite);
            hills(cr, kW, kH, 520, 50, Rgb::bytes(70, 80, 120), 2);
            // The shaft follows the hills so that it stands in front of them, and the pod and mast
            // are then painted over its upper part.
            draw::roundedRect(cr, 300, 160, 20, 380, 6);
            draw::shape(cr, Rgb::bytes(240, 240, 250), 2.5);
            draw::ellipse(cr, 310, 200, 44, 30);
            draw::shape(cr, Rgb::bytes(250, 220, 150), 3);
            draw::roundedRect(cr, 306, 90, 8, 80, 3);
            draw::shape(cr, kWhite, 2);
            Rng rng(6);
            // The city lights stay between the hills and the ground line at y 660. The floor is
            // drawn afterwards and trims those that touch it. The fixed seed keeps their pattern
            // the same from run to run.
            for (int i = 0; i < 60; ++i) {
                draw::ellipse(cr, rng.uniform(0, kW), rng.uniform(560, kFloor - 40), 3, 3);
                draw::setColor(cr, Rgb::bytes(255, 220, 150), 0.9);
                cairo_fill(cr);
            }
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(120, 110, 160));
            garland(cr, 0, kFloor - 160, kW, kFloor - 150, 30, 6);
            break;
        }
        case 2: {  // Palace gate.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(150, 200, 246), Rgb::bytes(250, 240, 230));
            hills(cr, kW, kH, 380, 60, Rgb::bytes(130, 170, 150), 9);
            draw::roundedRect(cr, 40, 380, 540, 260, 4);
            draw::shape(cr, Rgb::bytes(220, 200, 180), 3);
            for (double x : {180.0, 310.0, 440.0}) {
                cairo_move_to(cr, x - 44, 640);
                cairo_line_to(cr, x - 44, 500);
                // From pi to two pi the arc passes over the top, because y points down. It begins
                // at the left side where the previous line ended, so the doorway closes without a
                // stray edge.
                cairo_arc(cr, x, 500, 44, 3.14159, 6.28318);
                cairo_line_to(cr, x + 44, 640);
                cairo_close_path(cr);
                draw::setColor(cr, Rgb::bytes(90, 70, 70));
                cairo_fill(cr);
            }
            draw::roundedRect(cr, 90, 300, 440, 80, 2);
            draw::shape(cr, kBeam, 3);
            // The lower roof has its eaves at y 300, the top of the red upper storey, and the
            // second is narrower and 100 px higher to give the gate its tiers.
            roof(cr, 80, 540, 300, 80, kRoof);
            roof(cr, 140, 480, 200, 60, kRoof);
            tiles(cr, kW, kH, kFloor - 40, Rgb::bytes(230, 220, 200), Rgb::bytes(214, 200, 180));
            break;
        }
        case 3: {  // Market street with lanterns.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(250, 200, 170), Rgb::bytes(255, 236, 210));
            for (int i = 0; i < 3; ++i) {
                const double x = i * 210;
                draw::roundedRect(cr, x + 6, 300, 198, 340, 6);
                draw::shape(cr, Rgb::bytes(240, 226, 200), 3);
                // Each roof's tips reach from x - 10 to x + 220, so neighbours 210 px apart
                // overlap by 20. The shop to the right is drawn later and ends up in front.
                roof(cr, x + 20, x + 190, 300, 40, i % 2 ? kRoof : Rgb::bytes(120, 100, 90));
                draw::roundedRect(cr, x + 30, 480, 150, 100, 8);
                draw::shape(cr, Rgb::bytes(250, 200, 120 + i * 40), 3);
            }
            cairo_move_to(cr, 0, 180);
            cairo_curve_to(cr, 200, 240, 420, 240, kW, 180);
            draw::setColor(cr, Rgb::bytes(120, 90, 80));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // The lamps follow the string's sag through a sine: 7 times 0.45 is 3.15, close to pi,
            // so the last hangs level with the first at y 200, while the fourth is near 239. A
            // change to the string's curve needs a matching change here.
            for (int i = 0; i < 8; ++i) lamp(cr, 40 + i * 78, 200 + 40 * std::sin(i * 0.45));
            tiles(cr, kW, kH, kFloor - 40, Rgb::bytes(226, 210, 190), Rgb::bytes(206, 190, 170));
            break;
        }
        case 4: {  // River park with a bridge.
            gradient(cr, 0, 0, kW, 560, Rgb::bytes(250, 180, 150), Rgb::bytes(255, 230, 200));
            sun(cr, 470, 330, 50, Rgb::bytes(255, 200, 120));
            // The water starts at y 500, over the end of the sky, and stops at 660 where the grass
            // begins. The bridge piers end at 530, so they must be drawn after the water to stand
            // in it.
            gradient(cr, 0, 500, kW, 160, Rgb::bytes(130, 170, 220), Rgb::bytes(200, 210, 236));
            draw::roundedRect(cr, -10, 440, kW + 20, 18, 6);
            draw::shape(cr, Rgb::bytes(230, 220, 230), 3);
            for (double x = 20; x < kW; x += 100) {
                draw::roundedRect(cr, x, 450, 16, 80, 3);
                draw::shape(cr, Rgb::bytes(210, 200, 214), 2);
            }
            for (int i = 0; i < 3; ++i) waves(cr, kW, 560 + i * 30, 5, kWhite);
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(150, 210, 130));
            // These low hills share the floor's colour and y, so the two merge and the bank loses
            // its ruler-straight edge.
            hills(cr, kW, kH, kFloor - 40, 8, Rgb::bytes(150, 210, 130), 5);
            tree(cr, 70, kFloor - 30, 240, Rgb::bytes(120, 200, 120), 0);
            break;
        }
        case 5: {  // School rooftop.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(130, 200, 250), Rgb::bytes(230, 246, 255));
            cloud(cr, 180, 200, 220, kWhite, 0.95);
            cloud(cr, 480, 330, 150, kWhite, 0.9);
            // Posts and both rails are gathered into one path and stroked once at the end, which
            // gives the whole fence one colour and width. The floor is painted afterwards over the
            // feet of the posts.
            for (double x = 0; x < kW; x += 40) {
                cairo_move_to(cr, x, 460);
                cairo_line_to(cr, x, kFloor - 40);
            }
            cairo_move_to(cr, 0, 470);
            cairo_line_to(cr, kW, 470);
            cairo_move_to(cr, 0, 560);
            cairo_line_to(cr, kW, 560);
            draw::setColor(cr, Rgb::bytes(110, 170, 150));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(200, 206, 214));
            tiles(cr, kW, kH, kFloor - 40, Rgb::bytes(206, 212, 220), Rgb::bytes(190, 196, 206));
            break;
        }
        case 6: {  // Tangerine orchard by the sea.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(140, 200, 246), Rgb::bytes(230, 246, 255));
            gradient(cr, 0, 420, kW, 90, Rgb::bytes(90, 170, 220), Rgb::bytes(140, 210, 230));
            hills(cr, kW, kH, 500, 30, Rgb::bytes(120, 180, 110), 14);
            for (int i = 0; i < 4; ++i) {
                const double x = 60 + i * 165;
                tree(cr, x, kFloor - 40 - (i % 2) * 20, 230, Rgb::bytes(110, 180, 100), 0);
                for (int k = 0; k < 6; ++k) {
                    // The remainders spread six fruits over an area 80 by 70 px: k = 3 gives x +
                    // 29 - 0 and y 513. Their height is counted from kFloor, so it is the same for
                    // the trees standing 20 px further back.
                    draw::ellipse(cr, x - 40 + (k * 23) % 80, kFloor - 210 + (k * 31) % 70, 9, 9);
                    draw::shape(cr, Rgb::bytes(250, 160, 60), 2);
                }
            }
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(170, 210, 120));
            // The stones are 52 px wide and 60 apart. They straddle the ground line, from y 650 to
            // 678, so they come after both trees and floor.
            for (double x = 0; x < kW; x += 60) {
                draw::ellipse(cr, x + 30, kFloor - 36, 26, 14);
                draw::shape(cr, Rgb::bytes(110, 110, 120), 2);
            }
            break;
        }
        case 7: {  // Bamboo forest.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(200, 236, 200), Rgb::bytes(240, 252, 236));
            Rng rng(3);
            for (int i = 0; i < 14; ++i) {
                // The shift of up to 8 px either way still leaves at least 30 px between the left
                // edges of neighbours, more than the widest stalk of 24, so stalks do not overlap.
                const double x = i * 46 + rng.uniform(-8, 8);
                const double w = rng.uniform(14, 24);
                const Rgb c = Rgb::bytes(110 + rng.below(40), 180 + rng.below(40), 110 + rng.below(30));
                // Starting at -10 hides the rounded top, and the lower end at y 690 disappears
                // behind the floor drawn later.
                draw::roundedRect(cr, x, -10, w, kFloor, 6);
                draw::shape(cr, c, 2);
                // The first joint is random within 60 px, then they repeat every 110, so joints on
                // neighbouring stalks do not line up in rows.
                for (double y = 60 + rng.uniform(0, 60); y < kFloor - 40; y += 110) {
                    cairo_rectangle(cr, x - 1, y, w + 2, 4);
                    draw::setColor(cr, c.darker(0.2));
                    cairo_fill(cr);
                }
            }
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(200, 220, 170));
            hills(cr, kW, kH, kFloor - 40, 8, Rgb::bytes(200, 220, 170), 3);
            break;
        }
        default: {  // Autumn temple.
            gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(250, 210, 170), Rgb::bytes(255, 240, 220));
            hills(cr, kW, kH, 430, 60, Rgb::bytes(230, 140, 90), 21);
            hills(cr, kW, kH, 500, 40, Rgb::bytes(240, 180, 90), 22);
            hanok(cr, 150, 470, 620, 160);
            tree(cr, 70, kFloor - 30, 300, Rgb::bytes(240, 120, 80), 0);
            tree(cr, 560, kFloor - 40, 260, Rgb::bytes(250, 190, 80), 0);
            floor(cr, kW, kH, kFloor - 40, Rgb::bytes(230, 200, 150));
            Rng rng(17);
            // Fallen leaves start at y 670, just below the ground line, and are drawn last so they
            // lie on the floor. Only the green channel varies, which moves the colour between red
            // and orange.
            for (int i = 0; i < 40; ++i) {
                draw::ellipse(cr, rng.uniform(0, kW), rng.uniform(kFloor - 30, kH), 6, 3.5);
                draw::setColor(cr, Rgb::bytes(230, 110 + rng.below(90), 60));
                cairo_fill(cr);
            }
            break;
        }
    }
}

}  // namespace assetgen::scene

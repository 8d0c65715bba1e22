// The featured scenes: a stage, ballrooms, a fairy forest, candy land, sky lands, an amusement park,
// a lantern night and space. Each keeps a floor to stand on whose front edge is near 700 px.
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "backgrounds/Scenery.h"
#include "backgrounds/Scenes.h"

namespace assetgen::scene {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFloor = 700;
const Rgb kWhite = palette::kWhite;

// A spotlight cone from the top edge to 40 px below the floor line. topW and bottomW are half
// widths, so topW = 20 makes the upper end 40 px wide. The light fades from 0.55 to 0.1 at the
// floor line, and the gradient keeps its last value below it.
void beam(cairo_t* cr, double x, double topW, double bottomX, double bottomW, const Rgb& c) {
    cairo_move_to(cr, x - topW, 0);
    cairo_line_to(cr, x + topW, 0);
    cairo_line_to(cr, bottomX + bottomW, kFloor + 40);
    cairo_line_to(cr, bottomX - bottomW, kFloor + 40);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kFloor);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one has to be released here.
    cairo_pattern_destroy(p);
}

// side is -1 for the left edge and 1 for the right, and the sign mirrors every offset: the top
// inner corner lies at 0 + 150 on the left and at kW - 150 on the right. The cloth narrows to 40
// px at y = 620, as if tied back.
void curtain(cairo_t* cr, int side, const Rgb& c) {
    const double x = side < 0 ? 0 : kW;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - side * 150, 0);
    cairo_curve_to(cr, x - side * 90, 200, x - side * 140, 420, x - side * 40, 620);
    cairo_line_to(cr, x, 640);
    cairo_close_path(cr);
    // One path serves the shading, the stripes and the outline. It is cleared only after the last
    // of them, so that it does not leak into the next shape.
    draw::fillShaded(cr, c, 0.15);
    draw::fillPattern(cr, draw::Pattern::Stripes, c.darker(0.1), 30, 0.6);
    draw::outline(cr, c, 3);
    cairo_new_path(cr);
}

// x is the centre line. The shaft is 52 px wide and the end blocks 76, so they stand out 12 px on
// each side; they are drawn second to cover the shaft's ends.
void column(cairo_t* cr, double x, const Rgb& c) {
    draw::roundedRect(cr, x - 26, 120, 52, kFloor - 120, 6);
    draw::fillShaded(cr, c, 0.08);
    draw::fillPattern(cr, draw::Pattern::Stripes, c.darker(0.06), 16, 0.8);
    draw::outline(cr, c, 3);
    cairo_new_path(cr);
    draw::roundedRect(cr, x - 38, 110, 76, 26, 6);
    draw::roundedRect(cr, x - 38, kFloor - 26, 76, 26, 6);
    draw::shape(cr, c.lighter(0.2), 3);
}

// ground is the y of the foot and s scales everything except the outline. The cap starts at 44 * s
// above the ground while the stem reaches 50 * s, so the cap, drawn later, hides the stem's top.
void mushroom(cairo_t* cr, double x, double ground, double s, const Rgb& cap) {
    draw::roundedRect(cr, x - 12 * s, ground - 50 * s, 24 * s, 50 * s, 10 * s);
    draw::shape(cr, Rgb::bytes(250, 240, 226), 2.5);
    cairo_move_to(cr, x - 46 * s, ground - 44 * s);
    cairo_curve_to(cr, x - 44 * s, ground - 110 * s, x + 44 * s, ground - 110 * s, x + 46 * s,
                   ground - 44 * s);
    cairo_close_path(cr);
    draw::shape(cr, cap, 2.5);
    // The spots sit at x offsets -22, -2 and 18, with the middle one 14 units higher than its
    // neighbours.
    for (int i = 0; i < 3; ++i) {
        draw::ellipse(cr, x + (-22 + i * 20) * s, ground - (66 + (i % 2) * 14) * s, 7 * s, 6 * s);
        draw::setColor(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
}

// The height h drives the whole figure: the sweet is a disc of radius 0.32 * h centred on the top
// of the stick.
void lollipopTree(cairo_t* cr, double x, double ground, double h, const Rgb& c) {
    draw::roundedRect(cr, x - 5, ground - h, 10, h, 5);
    draw::shape(cr, kWhite, 2);
    draw::ellipse(cr, x, ground - h, h * 0.32, h * 0.32);
    draw::shape(cr, c, 3);
    cairo_move_to(cr, x, ground - h);
    // A spiral of two and a half turns whose radius grows with the angle. At the end, near t =
    // 15.7, it reaches about 0.3 * h and so stays inside the disc of 0.32 * h. Changing one of
    // these factors means checking the other.
    for (double t = 0; t < 5 * kPi; t += 0.2)
        cairo_line_to(cr, x + std::cos(t) * t * h * 0.019, ground - h + std::sin(t) * t * h * 0.019);
    draw::setColor(cr, kWhite, 0.85);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The ropes end at y + 86 * s and the basket starts at y + 84 * s, so drawing the basket second
// covers the rope ends. The stripe width is scaled by s as well, which keeps the same look on
// small balloons.
void hotAirBalloon(cairo_t* cr, double x, double y, double s, const Rgb& a, const Rgb& b) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * 24 * s, y + 50 * s);
        cairo_line_to(cr, x + side * 14 * s, y + 86 * s);
    }
    draw::setColor(cr, Rgb::bytes(150, 120, 100));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    draw::roundedRect(cr, x - 16 * s, y + 84 * s, 32 * s, 22 * s, 4 * s);
    draw::shape(cr, Rgb::bytes(200, 150, 100), 2);
    cairo_move_to(cr, x, y + 60 * s);
    cairo_curve_to(cr, x - 70 * s, y + 10 * s, x - 60 * s, y - 70 * s, x, y - 70 * s);
    cairo_curve_to(cr, x + 60 * s, y - 70 * s, x + 70 * s, y + 10 * s, x, y + 60 * s);
    cairo_close_path(cr);
    draw::fillShaded(cr, a);
    draw::fillPattern(cr, draw::Pattern::Stripes, b, 24 * s, 0.9);
    draw::outline(cr, a, 3);
    cairo_new_path(cr);
}

// Cloud puffs 80 px apart, alternately at 670 and 684, make an uneven edge. The solid rectangle
// then fills everything from the floor line down, so this has to come after the scenery that
// stands behind it.
void cloudFloor(cairo_t* cr, const Rgb& c) {
    for (int i = 0; i < 9; ++i) cloud(cr, -20 + i * 80, kFloor - 30 + (i % 2) * 14, 200, c, 1.0);
    cairo_rectangle(cr, 0, kFloor, kW, kH - kFloor);
    draw::setColor(cr, c);
    cairo_fill(cr);
}
}  // namespace

void stage(cairo_t* cr) {
    gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(50, 40, 90), Rgb::bytes(110, 60, 130));
    stars(cr, 0, 0, kW, 500, 90, 61, kWhite);
    // The outer beams lean inwards, from 100 to 220 and from 520 to 400, so they cross the middle
    // one near the floor.
    beam(cr, 100, 20, 220, 120, Rgb::bytes(255, 220, 150));
    beam(cr, 520, 20, 400, 120, Rgb::bytes(255, 180, 220));
    beam(cr, 310, 16, 310, 100, Rgb::bytes(180, 220, 255));
    // Drawn after the beams so that the cloth hangs in front of the light.
    curtain(cr, -1, Rgb::bytes(200, 60, 90));
    curtain(cr, 1, Rgb::bytes(200, 60, 90));
    garland(cr, 0, 40, kW, 40, 40, 19);
    draw::roundedRect(cr, -10, kFloor - 30, kW + 20, 60, 10);
    draw::shape(cr, Rgb::bytes(230, 170, 120), 3);
    planks(cr, kW, kH, kFloor + 20, Rgb::bytes(196, 136, 96));
    for (int i = 0; i < 8; ++i) {
        // Footlights 78 px apart, from x = 40 to 586. They cover y from 696 to 712, inside the
        // front board that spans 670 to 730.
        draw::ellipse(cr, 40 + i * 78, kFloor + 4, 8, 8);
        draw::shape(cr, palette::kGold.lighter(0.3), 2);
    }
}

// Both versions share one geometry. The flag swaps the colours and, for ice, scatters six-pointed
// stars over the picture before the floor is laid.
void ballroom(cairo_t* cr, bool ice) {
    const Rgb wall = ice ? Rgb::bytes(220, 236, 255) : Rgb::bytes(255, 236, 230);
    const Rgb trim = ice ? Rgb::bytes(170, 210, 250) : palette::kGold.lighter(0.2);
    gradient(cr, 0, 0, kW, kFloor, wall.darker(0.06), wall);
    // A tall arched window with the night sky.
    cairo_move_to(cr, 210, 560);
    cairo_line_to(cr, 210, 250);
    // With y pointing down, going from pi to 2 * pi passes over the top. The arc starts at (210,
    // 250), where the left side ended, peaks at y = 150 and ends at (410, 250), so the sides join
    // without a step.
    cairo_arc(cr, 310, 250, 100, kPi, 2 * kPi);
    cairo_line_to(cr, 410, 560);
    cairo_close_path(cr);
    draw::setColor(cr, ice ? Rgb::bytes(120, 150, 220) : Rgb::bytes(80, 70, 150));
    // Keeps the path so that the frame can be drawn along the same edge.
    cairo_fill_preserve(cr);
    draw::outline(cr, trim, 10, 0.1);
    cairo_new_path(cr);
    stars(cr, 220, 160, 180, 380, 40, 77, kWhite);
    moon(cr, 330, 280, 34, Rgb::bytes(255, 246, 210));
    column(cr, 70, ice ? Rgb::bytes(236, 246, 255) : Rgb::bytes(255, 248, 240));
    column(cr, 550, ice ? Rgb::bytes(236, 246, 255) : Rgb::bytes(255, 248, 240));
    // Chandelier.
    cairo_move_to(cr, 310, 0);
    cairo_line_to(cr, 310, 60);
    draw::setColor(cr, trim.darker(0.2));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    draw::ellipse(cr, 310, 80, 90, 22);
    draw::shape(cr, trim, 3);
    for (int i = -3; i <= 3; ++i) {
        // Seven pendants from x = 232 to 388, all within the ring above, which spans 220 to 400.
        draw::diamond(cr, 310 + i * 26, 112, 7, 14);
        draw::shape(cr, kWhite, 2);
    }
    if (ice) {
        Rng rng(4);
        for (int i = 0; i < 50; ++i) {
            draw::star(cr, rng.uniform(0, kW), rng.uniform(0, kH), 6, 2, 6);
            draw::setColor(cr, kWhite, 0.8);
            cairo_fill(cr);
        }
    }
    tiles(cr, kW, kH, kFloor, ice ? Rgb::bytes(230, 240, 255) : Rgb::bytes(250, 236, 220),
          ice ? Rgb::bytes(190, 216, 246) : Rgb::bytes(230, 200, 170));
    draw::sparkles(cr, 0, 0, kW, kH, 24, ice ? 5u : 6u, 16);
}

void fairyForest(cairo_t* cr) {
    gradient3(cr, 0, 0, kW, kFloor, Rgb::bytes(60, 90, 110), Rgb::bytes(100, 150, 140),
              Rgb::bytes(170, 210, 170));
    // The trees go in before the ground and the hills, which then overlap their feet. Their
    // heights alternate between 420 and 500 so that the tops do not line up.
    for (int i = 0; i < 5; ++i) tree(cr, -40 + i * 160, 640, 420 + (i % 2) * 80, Rgb::bytes(80, 140, 110), 0);
    floor(cr, kW, kH, kFloor - 40, Rgb::bytes(120, 180, 120));
    hills(cr, kW, kH, kFloor - 40, 10, Rgb::bytes(120, 180, 120), 13);
    mushroom(cr, 80, kFloor - 10, 1.3, Rgb::bytes(240, 110, 130));
    mushroom(cr, 540, kFloor, 1.0, Rgb::bytes(180, 140, 240));
    mushroom(cr, 470, kFloor + 20, 0.6, Rgb::bytes(250, 190, 90));
    Rng rng(7);
    for (int i = 0; i < 40; ++i) {
        // Two separate declarations, so x is always drawn from the generator before y; with the
        // fixed seed the lights land in the same places on each run.
        const double x = rng.uniform(0, kW), y = rng.uniform(100, kFloor);
        // The gradient uses picture coordinates, so each light needs its own. It reaches zero
        // alpha at radius 14, the same radius as the disc filled below, which leaves no visible
        // rim.
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 14);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.7, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.7, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, 14, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void candyLand(cairo_t* cr) {
    gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(255, 200, 220), Rgb::bytes(255, 240, 220));
    cloud(cr, 150, 150, 200, kWhite, 0.9);
    cloud(cr, 480, 250, 160, Rgb::bytes(255, 230, 240), 0.95);
    hills(cr, kW, kH, 560, 40, Rgb::bytes(200, 160, 230), 3);
    // Placed before the ground, so that it can overlap the sticks that reach below its line at
    // 670.
    lollipopTree(cr, 80, kFloor - 20, 300, Rgb::bytes(250, 130, 160));
    lollipopTree(cr, 540, kFloor - 10, 260, Rgb::bytes(130, 200, 240));
    lollipopTree(cr, 460, kFloor - 40, 180, Rgb::bytes(250, 210, 100));
    floor(cr, kW, kH, kFloor - 30, Rgb::bytes(250, 226, 190));
    // The height runs past the bottom of the picture, where the surface cuts it off. The checks
    // are laid at half strength over the ground just drawn.
    cairo_rectangle(cr, 0, kFloor - 30, kW, kH);
    draw::fillPattern(cr, draw::Pattern::Checks, Rgb::bytes(250, 190, 200), 60, 0.5);
    cairo_new_path(cr);
    // Icing drips along the front edge of the ground.
    for (double x = 0; x < kW; x += 40) {
        // The remainder varies the drip length in a fixed cycle: x = 0, 40 and 80 give 0, 4 and 8,
        // so the vertical radii are 10, 14 and 18, then repeat. Each drip is 40 px wide, the same
        // as the step, so neighbours touch. All of them are filled together after the loop.
        draw::ellipse(cr, x + 20, kFloor - 30, 20, 10 + std::fmod(x * 7, 12));
    }
    draw::setColor(cr, kWhite);
    cairo_fill(cr);
}

// Variant 2 is a complete night scene and returns early. The others share the day sky and the
// closing clouds; 0 adds a rainbow and any other value the balloons.
void skyland(cairo_t* cr, int variant) {
    if (variant == 2) {
        gradient3(cr, 0, 0, kW, kFloor, Rgb::bytes(40, 40, 110), Rgb::bytes(110, 80, 170),
                  Rgb::bytes(230, 170, 210));
        stars(cr, 0, 0, kW, 600, 150, 91, kWhite);
        moon(cr, 310, 300, 150, Rgb::bytes(255, 246, 210));
        // A palace on the clouds, in silhouette against the moon.
        const Rgb palace = Rgb::bytes(220, 200, 246);
        // The towers are 60 px wide and their roofs 72, so the eaves overhang by 6 px. Their inner
        // edges lie at 240 and 380, exactly where the hall drawn next begins and ends.
        for (double x : {210.0, 410.0}) {
            draw::roundedRect(cr, x - 30, 420, 60, 220, 4);
            draw::shape(cr, palace, 3);
            cairo_move_to(cr, x - 36, 420);
            cairo_line_to(cr, x, 350);
            cairo_line_to(cr, x + 36, 420);
            cairo_close_path(cr);
            draw::shape(cr, palette::kGold, 3);
        }
        draw::roundedRect(cr, 240, 470, 140, 170, 4);
        draw::shape(cr, palace, 3);
        cloudFloor(cr, Rgb::bytes(240, 230, 255));
        return;
    }
    gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(150, 200, 250), Rgb::bytes(255, 226, 240));
    if (variant == 0) {
        const Rgb bands[6] = {Rgb::bytes(246, 130, 140), Rgb::bytes(250, 190, 110),
                              Rgb::bytes(250, 230, 120), Rgb::bytes(140, 210, 160),
                              Rgb::bytes(130, 180, 240), Rgb::bytes(180, 150, 230)};
        for (int i = 0; i < 6; ++i) {
            // The radius drops by 30 per band and the line is 30 wide, so the bands meet without
            // gaps: the first covers radii 365 to 395, the second 335 to 365. Change both numbers
            // together.
            cairo_arc(cr, 310, 640, 380 - i * 30, kPi, 2 * kPi);
            draw::setColor(cr, bands[i], 0.85);
            cairo_set_line_width(cr, 30);
            cairo_stroke(cr);
        }
        cloud(cr, 110, 300, 200, kWhite, 0.95);
        cloud(cr, 520, 220, 170, kWhite, 0.95);
    } else {
        hotAirBalloon(cr, 130, 200, 1.1, palette::kPink, kWhite);
        hotAirBalloon(cr, 470, 140, 0.8, Rgb::bytes(130, 190, 240), Rgb::bytes(250, 230, 120));
        hotAirBalloon(cr, 380, 380, 0.6, Rgb::bytes(250, 200, 100), Rgb::bytes(250, 140, 160));
        cloud(cr, 260, 120, 150, kWhite, 0.9);
    }
    cloudFloor(cr, kWhite);
    draw::sparkles(cr, 0, 0, kW, kFloor, 20, 33, 14);
}

void amusementPark(cairo_t* cr) {
    gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(250, 180, 160), Rgb::bytes(255, 230, 200));
    // Ferris wheel.
    const double cx = 400, cy = 330, r = 220;
    // Twelve spokes, 30 degrees apart, collected in one path and stroked once.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    draw::setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    draw::ellipse(cr, cx, cy, r, r);
    draw::setColor(cr, kWhite);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Uses the same angles as the spokes, so each cabin sits where a spoke meets the rim and
    // covers the joint. Only the anchor point is rotated; the box keeps its own axes, so every
    // cabin hangs upright.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        draw::roundedRect(cr, cx + r * std::cos(a) - 18, cy + r * std::sin(a) - 6, 36, 30, 8);
        // The remainders spread the colours while staying within byte range: red 200 to 254, green
        // 130 to 249, blue 150 to 249. Cabin 5 gets 235, 155, 235.
        draw::shape(cr, Rgb::bytes(200 + (i * 29) % 55, 130 + (i * 53) % 120, 150 + (i * 37) % 100), 2.5);
    }
    // An open path, so the two legs meet at the hub with no bar between their feet. The feet end
    // at 670, below the ground line of 650 used afterwards.
    cairo_move_to(cr, cx - 80, kFloor - 30);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + 80, kFloor - 30);
    draw::setColor(cr, Rgb::bytes(200, 200, 220));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // A striped tent on the left.
    cairo_move_to(cr, 20, 620);
    cairo_line_to(cr, 120, 430);
    cairo_line_to(cr, 220, 620);
    cairo_close_path(cr);
    draw::fillShaded(cr, palette::kPink);
    draw::fillPattern(cr, draw::Pattern::Stripes, kWhite, 36, 0.9);
    draw::outline(cr, palette::kPink, 3);
    cairo_new_path(cr);
    garland(cr, 0, 120, 260, 160, 40, 3);
    floor(cr, kW, kH, kFloor - 50, Rgb::bytes(230, 210, 190));
    tiles(cr, kW, kH, kFloor - 50, Rgb::bytes(236, 216, 196), Rgb::bytes(220, 196, 176));
}

void lanternNight(cairo_t* cr) {
    gradient3(cr, 0, 0, kW, kFloor, Rgb::bytes(40, 40, 100), Rgb::bytes(100, 70, 150),
              Rgb::bytes(220, 140, 170));
    stars(cr, 0, 0, kW, 500, 90, 27, kWhite);
    tree(cr, 90, 640, 380, Rgb::bytes(250, 196, 214), 2);
    tree(cr, 540, 660, 340, Rgb::bytes(250, 196, 214), 2);
    garland(cr, 0, 200, kW, 240, 80, 27);
    Rng rng(5);
    for (int i = 0; i < 9; ++i) {
        // The lanterns hang 68 px apart, from x = 40 to 584, with the height varied between 230
        // and 320 so that they do not form a straight row.
        const double x = 40 + i * 68, y = 260 + rng.uniform(-30, 60);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 40);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.5, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.5, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, 40, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The lantern body comes after its glow, so the light shows around it and not over it.
        draw::ellipse(cr, x, y, 16, 22);
        draw::shape(cr, Rgb::bytes(250, 120, 110), 2);
    }
    floor(cr, kW, kH, kFloor - 20, Rgb::bytes(150, 110, 150));
    // A generator of its own keeps the petals where they are when the number of lanterns changes.
    // They are drawn after the ground, so some lie on it.
    Rng petals(8);
    for (int i = 0; i < 70; ++i) {
        draw::ellipse(cr, petals.uniform(0, kW), petals.uniform(0, kH), 4, 3);
        draw::setColor(cr, Rgb::bytes(255, 200, 214), 0.85);
        cairo_fill(cr);
    }
}

void space(cairo_t* cr) {
    // The sky runs to the bottom of the picture, not only to the floor line, because the ground's
    // curved edge is laid over it.
    gradient3(cr, 0, 0, kW, kH, Rgb::bytes(20, 20, 60), Rgb::bytes(60, 40, 110), Rgb::bytes(120, 70, 150));
    stars(cr, 0, 0, kW, kH, 260, 99, kWhite);
    draw::ellipse(cr, 470, 200, 70, 70);
    draw::shape(cr, Rgb::bytes(250, 170, 120), 3);
    // The ring is stroked after the planet, so its near and far halves both cross in front of the
    // disc.
    draw::ellipse(cr, 470, 200, 120, 22);
    draw::setColor(cr, Rgb::bytes(250, 220, 160));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    draw::ellipse(cr, 120, 380, 40, 40);
    draw::shape(cr, Rgb::bytes(140, 200, 250), 3);
    // The ground is a little moon surface with craters.
    cairo_move_to(cr, 0, kFloor - 30);
    // Both control points lie 40 px above the ends, which lifts the middle of the horizon by 30
    // px, from 670 to 640.
    cairo_curve_to(cr, 200, kFloor - 70, 420, kFloor - 70, kW, kFloor - 30);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    draw::shape(cr, Rgb::bytes(220, 216, 236), 3);
    Rng rng(2);
    for (int i = 0; i < 10; ++i) {
        // Centres start at the floor line and the half height stays below 10, so no crater reaches
        // the ground's edge, which is at 670 or higher up. The flat ellipses suggest a surface
        // seen at a low angle.
        draw::ellipse(cr, rng.uniform(20, kW - 20), rng.uniform(kFloor, kH - 30), rng.uniform(14, 34),
                      rng.uniform(5, 10));
        draw::setColor(cr, Rgb::bytes(190, 186, 210));
        cairo_fill(cr);
    }
    draw::sparkles(cr, 0, 0, kW, kFloor, 16, 44, 16);
}

}  // namespace assetgen::scene

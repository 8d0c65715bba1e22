// Parks, seasides, cities and night scenes: sky to the horizon, scenery behind, and ground whose
// front edge runs at 700 px (screen y 808).
#include <cmath>

#include "Draw.h"
#include "Rng.h"
#include "backgrounds/Scenery.h"
#include "backgrounds/Scenes.h"

namespace assetgen::scene {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Grounds in these scenes start on this line or up to 40 px above it, and most props are placed
// relative to it. Skies, far hills and the sea use fixed y values, so changing this number moves
// the ground and its props but leaves those behind.
constexpr double kFloor = 700;
const Rgb kWhite = palette::kWhite;
const Rgb kDaySky = Rgb::bytes(150, 206, 246);
const Rgb kGrass = Rgb::bytes(150, 210, 130);

// Scatters the flowers at random; the same seed and band give the same bed again. Petals and
// centre are filled separately because they differ in colour.
void flowers(cairo_t* cr, double y0, double y1, int count, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform(0, kW), y = rng.uniform(y0, y1);
        // Flowers lower in the picture are nearer, so they grow from 4 px at y0 to almost 10 at
        // y1. For the band 660 to 1104, y = 882 gives 4 + 222 / 445 * 6, about 7. The + 1 keeps
        // the division valid when y0 equals y1.
        const double r = 4 + (y - y0) / (y1 - y0 + 1) * 6;
        const Rgb c = Rgb::bytes(220 + rng.below(35), 120 + rng.below(120), 140 + rng.below(110));
        // 1.2566 is a fifth of a full turn in radians, so the five petals spread evenly. They go
        // into one path and are filled together below.
        for (int p = 0; p < 5; ++p)
            draw::ellipse(cr, x + r * std::cos(p * 1.2566), y + r * std::sin(p * 1.2566), r * 0.7, r * 0.7);
        draw::setColor(cr, c);
        cairo_fill(cr);
        draw::ellipse(cr, x, y, r * 0.45, r * 0.45);
        draw::setColor(cr, palette::kGold);
        cairo_fill(cr);
    }
}

// Perspective comes from the widening alone: about 99 px across at the far end (16% of kW) and
// about 497 px at the bottom of the picture (80%).
void path(cairo_t* cr, const Rgb& c) {
    cairo_move_to(cr, kW * 0.42, kFloor - 40);
    cairo_line_to(cr, kW * 0.58, kFloor - 40);
    cairo_line_to(cr, kW * 0.9, kH);
    cairo_line_to(cr, kW * 0.1, kH);
    cairo_close_path(cr);
    draw::setColor(cr, c);
    cairo_fill(cr);
}

// x is the middle of the bench, and y lies between the top and the foot of the legs, which run
// from y - 20 to y + 20. Pass a y slightly above the spot where the feet should stand.
void bench(cairo_t* cr, double x, double y) {
    const Rgb wood = Rgb::bytes(200, 150, 110);
    for (int i = 0; i < 2; ++i) {
        draw::roundedRect(cr, x - 70, y - 60 + i * 22, 140, 14, 5);
        draw::shape(cr, wood, 2.5);
    }
    // These are left edges of legs 8 px wide, hence the uneven offsets: the legs cover x - 60 to x
    // - 52 and x + 52 to x + 60, symmetric about x.
    for (double lx : {x - 60, x + 52}) {
        draw::roundedRect(cr, lx, y - 20, 8, 40, 3);
        draw::shape(cr, Rgb::bytes(110, 110, 130), 2);
    }
}

// The block reaches from top down to kFloor, so a smaller top means a taller building. The seed
// only matters when lit is true.
void building(cairo_t* cr, double x, double w, double top, const Rgb& c, bool lit, unsigned seed) {
    draw::roundedRect(cr, x, top, w, kFloor - top, 4);
    draw::setColor(cr, c);
    cairo_fill(cr);
    Rng rng(seed);
    // Stopping before kFloor - 40 keeps a window of 18 px at least 22 px above the ground. The
    // column limit of x + w - 20 likewise leaves at least 6 px of wall to the right: a building 70
    // px wide gets columns at x + 12 and x + 38.
    for (double wy = top + 18; wy < kFloor - 40; wy += 34) {
        for (double wx = x + 12; wx < x + w - 20; wx += 26) {
            cairo_rectangle(cr, wx, wy, 14, 18);
            // The short-circuit means a random draw happens only for lit buildings, where about
            // three windows in five glow. The rest are a lighter shade of the wall.
            draw::setColor(cr, lit && rng.chance(0.6) ? Rgb::bytes(255, 230, 150) : c.lighter(0.15));
            cairo_fill(cr);
        }
    }
}

// The trunk leans right as it rises and ends at x + 24, so the fronds are centred there and not
// above x.
void palm(cairo_t* cr, double x, double ground, double h) {
    cairo_move_to(cr, x, ground);
    cairo_curve_to(cr, x + 10, ground - h * 0.4, x + 30, ground - h * 0.7, x + 24, ground - h);
    draw::setColor(cr, Rgb::bytes(170, 120, 80));
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // Angles run from -pi (left) through straight up to 0 (right) in steps of 36 degrees. The
        // ellipse is built pointing up, which is already -pi / 2, so the rotation adds pi / 2 to
        // line it up with the angle.
        const double a = -kPi + i * kPi / 5;
        cairo_save(cr);
        cairo_translate(cr, x + 24, ground - h);
        cairo_rotate(cr, a + kPi / 2);
        draw::ellipse(cr, 0, -40, 14, 44);
        // Cairo stores path points already transformed, so the frond stays tilted after the
        // restore and is painted with the normal axes back in place.
        cairo_restore(cr);
        draw::shape(cr, Rgb::bytes(100, 190, 120), 2.5);
    }
}

void ship(cairo_t* cr, double x, double y, double s, const Rgb& hull) {
    cairo_move_to(cr, x - 80 * s, y);
    cairo_line_to(cr, x + 90 * s, y);
    cairo_line_to(cr, x + 64 * s, y + 40 * s);
    cairo_line_to(cr, x - 60 * s, y + 40 * s);
    cairo_close_path(cr);
    draw::shape(cr, hull, 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 150 * s);
    draw::setColor(cr, hull.darker(0.3));
    cairo_set_line_width(cr, 5 * s);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        // Sails are painted after the mast and so cover it. With y = 500 and s = 0.9 their upper
        // corners sit at 374 and 437.
        const double top = y - 140 * s + i * 70 * s;
        cairo_move_to(cr, x - 50 * s, top);
        cairo_curve_to(cr, x - 30 * s, top + 30 * s, x + 30 * s, top + 30 * s, x + 50 * s, top);
        cairo_line_to(cr, x + 46 * s, top + 56 * s);
        cairo_curve_to(cr, x + 20 * s, top + 66 * s, x - 20 * s, top + 66 * s, x - 46 * s, top + 56 * s);
        cairo_close_path(cr);
        draw::shape(cr, kWhite, 2.5);
    }
    cairo_move_to(cr, x, y - 150 * s);
    cairo_line_to(cr, x + 40 * s, y - 140 * s);
    cairo_line_to(cr, x, y - 128 * s);
    cairo_close_path(cr);
    draw::shape(cr, palette::kPink, 2);
}

// The seed comes before the count, the reverse of flowers(); both are integers, so swapped
// arguments would still compile. Flakes cover the full picture, ground included, so the call
// belongs after everything they should fall in front of.
void snowfall(cairo_t* cr, unsigned seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double r = rng.uniform(1.5, 4.5);
        draw::ellipse(cr, rng.uniform(0, kW), rng.uniform(0, kH), r, r);
        draw::setColor(cr, kWhite, rng.uniform(0.6, 1.0));
        cairo_fill(cr);
    }
}
}  // namespace

// Paints from back to front, each layer covering the one before: sky, far hills, ground, trees,
// then the extras of the variant.
void park(cairo_t* cr, int variant) {
    // Both tables are indexed by variant without a check, so it must be 0 to 4, and a new variant
    // needs an entry in each.
    const Rgb crowns[] = {Rgb::bytes(120, 200, 120), Rgb::bytes(140, 210, 130), Rgb::bytes(240, 160, 90),
                          Rgb::bytes(250, 196, 210), Rgb::bytes(130, 200, 110)};
    const Rgb grounds[] = {kGrass, Rgb::bytes(160, 216, 130), Rgb::bytes(220, 190, 120),
                           Rgb::bytes(170, 220, 150), Rgb::bytes(180, 210, 110)};
    const Rgb sky = variant == 2 ? Rgb::bytes(250, 214, 170) : kDaySky;
    gradient(cr, 0, 0, kW, kFloor, sky, sky.lighter(0.6));
    sun(cr, 500, 170, 50, Rgb::bytes(255, 226, 120));
    cloud(cr, 140, 170, 180, kWhite, 0.9);
    cloud(cr, 420, 300, 140, kWhite, 0.85);
    hills(cr, kW, kH, 560, 30, crowns[variant].mix(Rgb::bytes(150, 190, 230), 0.4),
          static_cast<unsigned>(variant + 1));
    floor(cr, kW, kH, kFloor - 40, grounds[variant]);
    // The crest wanders between 658 and 674, which breaks up the straight edge of the floor at
    // 660. The floor is still needed underneath: where the crest dips, the far hills would
    // otherwise show through.
    hills(cr, kW, kH, kFloor - 34, 8, grounds[variant], static_cast<unsigned>(variant + 20));
    const int kind = variant == 3 ? 2 : 0;
    tree(cr, 70, kFloor - 40, 300, crowns[variant], kind);
    tree(cr, 560, kFloor - 50, 260, crowns[variant].darker(0.05), kind);
    if (variant == 4) {
        // Sunflowers in a row.
        for (int i = 0; i < 7; ++i) {
            // Stems stand 90 px apart from x = 40 to 580, and the heads alternate between y 500
            // and 470.
            const double x = 40 + i * 90, top = kFloor - 200 - (i % 2) * 30;
            cairo_move_to(cr, x, kFloor - 40);
            cairo_line_to(cr, x, top);
            draw::setColor(cr, Rgb::bytes(100, 170, 90));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            // Twelve petals at 30 degree steps have centres about 13 px apart and a radius of 11,
            // so they merge into a closed ring. Its inner edge is at 15 px, which the centre disc
            // of radius 18 covers.
            for (int p = 0; p < 12; ++p) {
                draw::ellipse(cr, x + 26 * std::cos(p * kPi / 6), top + 26 * std::sin(p * kPi / 6), 11, 11);
            }
            draw::setColor(cr, Rgb::bytes(252, 210, 70));
            cairo_fill(cr);
            draw::ellipse(cr, x, top, 18, 18);
            draw::shape(cr, Rgb::bytes(150, 100, 60), 2);
        }
    } else {
        path(cr, grounds[variant].mix(Rgb::bytes(240, 220, 190), 0.6));
        bench(cr, 310, kFloor - 50);
    }
    if (variant == 1) flowers(cr, kFloor - 40, kH, 120, 4);
    if (variant == 2) {
        // The fixed seed makes the fallen leaves land in the same places on each run. They are
        // kept to the ground, unlike the petals of variant 3, which drift over the whole height.
        Rng rng(9);
        for (int i = 0; i < 40; ++i) {
            draw::ellipse(cr, rng.uniform(0, kW), rng.uniform(kFloor - 40, kH), 6, 3.5);
            draw::setColor(cr, Rgb::bytes(230, 130 + rng.below(80), 60));
            cairo_fill(cr);
        }
    }
    if (variant == 3) {
        Rng rng(12);
        for (int i = 0; i < 60; ++i) {
            draw::ellipse(cr, rng.uniform(0, kW), rng.uniform(0, kH), 4, 3);
            draw::setColor(cr, Rgb::bytes(255, 200, 214), 0.9);
            cairo_fill(cr);
        }
    }
}

// Sky and sea are common to all variants. The ship deck and the open sea then add their own
// foreground and return early; the two beaches go on to share sand, palm and starfish.
void seaside(cairo_t* cr, int variant) {
    const bool sunset = variant == 3;
    const Rgb sky = sunset ? Rgb::bytes(250, 170, 150) : kDaySky;
    // By day the first two stops are equal, so the upper half is flat and only the lower half
    // fades. The sky ends at 560 but the sea starts at 520, an overlap that leaves no gap at the
    // horizon.
    gradient3(cr, 0, 0, kW, 560, sunset ? Rgb::bytes(170, 140, 210) : sky, sky, sky.lighter(0.5));
    if (sunset) {
        // The sun is centred on the horizon at 520 and painted before the sea, which hides its
        // lower half.
        sun(cr, 310, 520, 70, Rgb::bytes(255, 200, 120));
    } else {
        sun(cr, 110, 160, 46, Rgb::bytes(255, 230, 130));
        cloud(cr, 430, 200, 170, kWhite, 0.9);
    }
    gradient(cr, 0, 520, kW, 200, sunset ? Rgb::bytes(120, 110, 180) : Rgb::bytes(90, 170, 220),
             sunset ? Rgb::bytes(250, 170, 150) : Rgb::bytes(130, 210, 230));
    // Lines run at 560, 600, 640 and 680. The foreground comes later and covers those that fall on
    // it: sand starting at 660 hides the last one.
    for (int i = 0; i < 4; ++i) waves(cr, kW, 560 + i * 40, 6, Rgb::bytes(255, 255, 255).mix(sky, 0.3));
    if (variant == 3) {
        // The deck of a ship: planks to the rail, ropes and a barrel.
        planks(cr, kW, kH, kFloor - 40, Rgb::bytes(200, 150, 104));
        // The rail overhangs both sides by 10 px so that its rounded ends stay out of view. It
        // spans y 570 to 590, and the posts below fill exactly the 70 px from there to the planks
        // at 660.
        draw::roundedRect(cr, -10, kFloor - 130, kW + 20, 20, 6);
        draw::shape(cr, Rgb::bytes(170, 110, 80), 3);
        for (double x = 20; x < kW; x += 60) {
            draw::roundedRect(cr, x, kFloor - 110, 14, 70, 4);
            draw::shape(cr, Rgb::bytes(180, 120, 86), 2.5);
        }
        cairo_move_to(cr, 560, 0);
        cairo_line_to(cr, 560, kFloor - 130);
        draw::setColor(cr, Rgb::bytes(150, 100, 70));
        cairo_set_line_width(cr, 24);
        cairo_stroke(cr);
        // Both ropes start on the mast and share one path, so a single stroke draws them.
        cairo_move_to(cr, 560, 80);
        cairo_line_to(cr, 380, kFloor - 130);
        cairo_move_to(cr, 560, 200);
        cairo_line_to(cr, 440, kFloor - 130);
        draw::setColor(cr, Rgb::bytes(230, 210, 170));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        draw::roundedRect(cr, 40, kFloor - 80, 90, 110, 20);
        draw::shape(cr, Rgb::bytes(190, 130, 90), 3);
        return;
    }
    if (variant == 1) {
        ship(cr, 430, 520, 0.6, Rgb::bytes(230, 120, 110));
        floor(cr, kW, kH, kFloor - 20, Rgb::bytes(250, 230, 190));
        hills(cr, kW, kH, kFloor - 10, 8, Rgb::bytes(250, 230, 190), 3);
        return;
    }
    floor(cr, kW, kH, kFloor - 40, Rgb::bytes(250, 230, 190));
    hills(cr, kW, kH, kFloor - 40, 8, Rgb::bytes(250, 230, 190), 7);
    // The base sits 10 px below the edge of the sand, so the trunk stands in it and not on its
    // rim.
    palm(cr, 60, kFloor - 30, 360);
    if (variant == 2) {
        ship(cr, 420, 500, 0.9, Rgb::bytes(170, 110, 80));
        draw::roundedRect(cr, 470, kFloor - 30, 110, 70, 10);
        draw::shape(cr, Rgb::bytes(190, 130, 90), 3);
        // The lid spans 660 to 686 and is drawn second, overlapping the top 16 px of the chest
        // body.
        draw::roundedRect(cr, 470, kFloor - 40, 110, 26, 10);
        draw::shape(cr, palette::kGold, 3);
    } else {
        // A beach umbrella and a ball.
        cairo_move_to(cr, 470, kFloor + 30);
        cairo_line_to(cr, 470, kFloor - 150);
        draw::setColor(cr, Rgb::bytes(200, 200, 210));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, 370, kFloor - 130);
        cairo_curve_to(cr, 380, kFloor - 220, 560, kFloor - 220, 570, kFloor - 130);
        cairo_close_path(cr);
        draw::fillShaded(cr, palette::kPink);
        draw::fillPattern(cr, draw::Pattern::Stripes, kWhite, 40, 0.9);
        draw::outline(cr, palette::kPink, 3);
        // Shading, stripes and outline are all applied to the one canopy path. Clearing it here
        // keeps it from being painted again with the first starfish.
        cairo_new_path(cr);
    }
    Rng rng(static_cast<unsigned>(variant + 30));
    for (int i = 0; i < 8; ++i) {
        draw::star(cr, rng.uniform(20, kW - 20), rng.uniform(kFloor + 60, kH - 40), 10, 4, 5);
        draw::shape(cr, Rgb::bytes(246, 150, 120), 2);
    }
}

// Variant 1 is the rainy street; other values give the night skyline with stars, moon and lit
// windows.
void city(cairo_t* cr, int variant) {
    const bool rain = variant == 1;
    gradient(cr, 0, 0, kW, kFloor, rain ? Rgb::bytes(150, 160, 190) : Rgb::bytes(60, 60, 120),
             rain ? Rgb::bytes(200, 205, 220) : Rgb::bytes(170, 120, 180));
    if (!rain) {
        stars(cr, 0, 0, kW, 400, 80, 5, kWhite);
        moon(cr, 120, 140, 40, Rgb::bytes(255, 246, 200));
    }
    const Rgb tones[] = {Rgb::bytes(110, 100, 160), Rgb::bytes(90, 90, 140), Rgb::bytes(130, 110, 170)};
    double x = -10;
    // The loop ends on x, not on a count. Widths vary from 70 to 129 through the modulo, so the
    // row looks irregular yet is the same on each run. Seven buildings result, the last running
    // from 581 to 693, past the right edge.
    for (int i = 0; x < kW; ++i) {
        const double w = 70 + (i * 37) % 60;
        building(cr, x, w, 240 + (i * 71) % 200, rain ? tones[i % 3].lighter(0.3) : tones[i % 3], !rain,
                 static_cast<unsigned>(i + variant * 10));
        x += w + 6;
    }
    floor(cr, kW, kH, kFloor, Rgb::bytes(200, 196, 210));
    cairo_rectangle(cr, 0, kFloor, kW, 16);
    draw::setColor(cr, Rgb::bytes(230, 226, 236));
    cairo_fill(cr);
    for (double lx : {120.0, 500.0}) {
        draw::roundedRect(cr, lx - 4, kFloor - 260, 8, 260, 3);
        draw::shape(cr, Rgb::bytes(90, 90, 110), 2);
        draw::ellipse(cr, lx, kFloor - 268, 18, 14);
        draw::shape(cr, Rgb::bytes(255, 230, 150), 2);
    }
    if (rain) {
        Rng rng(3);
        // All streaks are collected in one path and stroked once, so places where they cross do
        // not become more opaque.
        for (int i = 0; i < 160; ++i) {
            const double rx = rng.uniform(0, kW), ry = rng.uniform(0, kH);
            cairo_move_to(cr, rx, ry);
            cairo_line_to(cr, rx - 4, ry + 18);
        }
        draw::setColor(cr, kWhite, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            draw::ellipse(cr, 60 + i * 100, kFloor + 90 + (i % 2) * 120, 40, 8);
            draw::setColor(cr, Rgb::bytes(170, 190, 220), 0.7);
            cairo_fill(cr);
        }
    }
}

// The snowy variant is a complete picture of its own and returns early. The others share sky,
// stars and hills, and differ in showing a moon or an aurora.
void night(cairo_t* cr, int variant) {
    if (variant == 1) {
        gradient(cr, 0, 0, kW, kFloor, Rgb::bytes(170, 190, 230), Rgb::bytes(230, 236, 250));
        hills(cr, kW, kH, 520, 40, Rgb::bytes(236, 240, 252), 4);
        tree(cr, 80, 600, 240, Rgb::bytes(110, 170, 140), 1);
        tree(cr, 540, 620, 200, Rgb::bytes(110, 170, 140), 1);
        floor(cr, kW, kH, kFloor - 40, Rgb::bytes(246, 248, 255));
        hills(cr, kW, kH, kFloor - 40, 12, kWhite, 6);
        // A little snowman friend at the side.
        draw::ellipse(cr, 520, kFloor - 20, 40, 34);
        // The two balls meet at y 646 (620 + 26 and 680 - 34) and are shaped together as one path.
        draw::ellipse(cr, 520, kFloor - 80, 28, 26);
        draw::shape(cr, kWhite, 3);
        snowfall(cr, 11, 120);
        return;
    }
    gradient3(cr, 0, 0, kW, kFloor, Rgb::bytes(40, 40, 100), Rgb::bytes(80, 70, 150),
              Rgb::bytes(160, 120, 190));
    stars(cr, 0, 0, kW, 600, 160, static_cast<unsigned>(variant + 40), kWhite);
    if (variant == 2) {
        // Each band is filled from its wavy lower edge right up to the top of the picture. The 30%
        // layers therefore add up: above the first edge all three overlap, for about 66% cover (1
        // - 0.7 * 0.7 * 0.7). Adding band to the sine shifts the waves so that the edges do not
        // run parallel.
        for (int band = 0; band < 3; ++band) {
            cairo_move_to(cr, 0, 200 + band * 60);
            for (double x = 0; x <= kW; x += 20)
                cairo_line_to(cr, x, 200 + band * 60 + 40 * std::sin(x / 90 + band));
            cairo_line_to(cr, kW, 0);
            cairo_line_to(cr, 0, 0);
            cairo_close_path(cr);
            const Rgb c = band == 1 ? Rgb::bytes(150, 240, 200) : Rgb::bytes(120, 220, 210);
            draw::setColor(cr, c, 0.3);
            cairo_fill(cr);
        }
    } else {
        moon(cr, 460, 190, 60, Rgb::bytes(255, 246, 200));
    }
    hills(cr, kW, kH, 600, 40, Rgb::bytes(90, 80, 140), 8);
    floor(cr, kW, kH, kFloor - 30, Rgb::bytes(110, 100, 160));
    hills(cr, kW, kH, kFloor - 30, 10, Rgb::bytes(110, 100, 160), 2);
    flowers(cr, kFloor, kH, 40, 5);
}

}  // namespace assetgen::scene

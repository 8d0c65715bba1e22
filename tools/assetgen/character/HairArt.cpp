// Hair: a tintable white hairdo built from a cap, side masses, a fringe, locks and tails. Items
// with a skin layer put the hair in the layer and headwear in their own colours in the part image.
#include <cmath>
#include <vector>

#include "Draw.h"
#include "Rng.h"
#include "character/Anatomy.h"
#include "character/Catalogue.h"
#include "character/HairStyle.h"
#include "character/Headwear.h"
#include "character/PartCanvas.h"
#include "character/Parts.h"
#include "character/Silhouette.h"

namespace assetgen::character {
namespace {

using draw::Pt;

constexpr double kPi = 3.14159265358979323846;
constexpr double kOutlineWidth = 3.0;
const Rgb kHairOutline = Rgb{0.64, 0.64, 0.66};
const Rgb kHairCrease = Rgb{0.72, 0.72, 0.74};

// Soft light from the upper left over the whole hairdo, so separate shapes share one shading.
cairo_pattern_t* hairShading() {
    // The gradient is fixed in canvas coordinates, not per shape, so the parts filled with it
    // continue the same light across their borders. The caller owns the returned pattern and must
    // destroy it; paintHair does so after its last silhouette.
    cairo_pattern_t* p = cairo_pattern_create_radial(-60, 700, 0, -60, 700, 560);
    cairo_pattern_add_color_stop_rgb(p, 0.0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.97, 0.97, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 1.0, 0.80, 0.80, 0.82);
    return p;
}

// Adds a wavy offset to the x of points that lie on an outer edge.
void waveOuter(std::vector<Pt>& pts, double amount, double phase) {
    // Straight hair has a wave of 0 and leaves here with its points unchanged.
    if (amount <= 0) return;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The shift is up to 10 * amount units, away from the axis where the sine is positive and
        // towards it where it is negative. It depends on y alone, so mirrored points stay
        // mirrored. Every point in the list moves, those of inner edges too, and a point at x = 0
        // counts as right-hand.
        pts[i].x += (pts[i].x >= 0 ? 1 : -1) * amount * 10 * std::sin(pts[i].y / 38.0 + phase);
    }
}

// Builds the right half from the crown down and back in under the hairline, then mirrors it.
// paintHair calls this twice, for the back silhouette and as the clip of the fringe; the outline
// depends on the style alone, so both calls give the same shape.
void capPath(cairo_t* cr, const HairStyle& s) {
    const double v = s.volume;
    // Larger y is higher here, so longer hair has a smaller value: 500 for length 0, 440 for
    // length 1 and 420 from there on. The extra fall of longer styles comes from the side masses,
    // not the cap.
    const double bottom = s.length == 0 ? 500 : s.length == 1 ? 440 : 420;
    std::vector<Pt> half = {
        {0, anatomy::kHeadTopY + v},
        {118 + v * 0.5, 700 + v * 0.6},
        {178 + v, 642},
        {195 + v, 566},
        {192 + v * 0.8, bottom + 34},
        {172, bottom},
        {140, bottom + 30},
        {60, 560},
    };
    std::vector<Pt> pts = draw::mirrored(half);
    waveOuter(pts, s.wave * 0.6, 1.0);
    draw::smoothPath(cr, pts, true);
}

// The hair that falls at one side of the face down to the item's length.
void sideMassPath(cairo_t* cr, const HairStyle& s, int side, double phase) {
    // Traces the right-hand mass down its outer edge, across the ends and up its inner edge. The
    // caller asks for it only from length 2 up.
    const double v = s.volume;
    const double end = hairEndY(s.length);
    // Length 2 has a fixed outward kick of 18 at the ends, while longer hair gets 8 when straight
    // and up to 18 at full wave.
    const double flare = s.length == 2 ? 18 : 8 + s.wave * 10;
    std::vector<Pt> pts;
    pts.push_back({150, 640});
    pts.push_back({196 + v, 600});
    // The widest stretch sits 40 above the middle of the fall, so it moves with the length: for an
    // end at 318 it is (600 + 318) / 2 + 40 = 499.
    pts.push_back({204 + v + flare * 0.5, (600 + end) / 2 + 40});
    pts.push_back({198 + v + flare, end + 40});
    // Pointed ends zigzag between the end height and about 25 above it, which gives three tips;
    // otherwise two points make a nearly flat edge.
    if (s.pointedEnds) {
        pts.push_back({196 + v, end});
        pts.push_back({174, end + 26});
        pts.push_back({160, end - 6});
        pts.push_back({140, end + 24});
        pts.push_back({122, end});
    } else {
        pts.push_back({176 + v * 0.5, end});
        pts.push_back({136, end + 4});
    }
    // Hair that ends below the chin turns inwards to about x = 100. The floor of 330 limits how
    // low that inner corner goes: an end at 246 gives max(286, 330) = 330. Hair that ends higher
    // just closes up at x = 146.
    if (end < anatomy::kChinY) {
        pts.push_back({102, end + 30});
        pts.push_back({98, std::max(end + 40, 330.0)});
        pts.push_back({136, 372});
    } else {
        pts.push_back({146, end + 20});
    }
    pts.push_back({160, 470});
    pts.push_back({158, 560});
    waveOuter(pts, s.wave, phase);
    // Mirroring comes after the wave, so both sides are waved as right-hand shapes. The left and
    // right masses still differ because paintHair passes them phases of -0.7 and 0.7.
    for (Pt& p : pts) p.x *= side;
    draw::smoothPath(cr, pts, true, 0.9);
}

// The face opening: what lies inside stays clear of hair (the fringe is drawn over it later).
void faceWindowPath(cairo_t* cr) {
    // The opening is widest at eye-level height, 162 at y = 524, and keeps narrowing to 68 at y =
    // 250, so the gap between the side masses stays open below the face as well.
    const std::vector<Pt> half = {
        {0, 664},   {104, 642}, {150, 604}, {162, 524}, {161, 446},
        {146, 392}, {110, 352}, {72, 334},  {68, 250},  {0, 236},
    };
    draw::smoothPath(cr, draw::mirrored(half), true, 0.8);
}

// The lower edge of the fringe from the right end to the left, for each style.
std::vector<Pt> fringeEdge(const HairStyle& s) {
    // Each edge must be non-empty and run from the right end to the left, because paintFringe
    // joins front() to the right side of its fill and back() to the left. An edge in the other
    // order would make the fill cross itself.
    const int side = s.side;
    switch (s.fringe) {
        case Fringe::Blunt:
            return {{176, 500}, {162, 560}, {120, 578}, {0, 574}, {-120, 578}, {-162, 560}, {-176, 500}};
        case Fringe::Scallop:
            return {{176, 500}, {160, 566}, {128, 598}, {98, 568},   {64, 596},   {32, 566},  {0, 594},
                    {-32, 566}, {-64, 596}, {-98, 568}, {-128, 598}, {-160, 566}, {-176, 500}};
        case Fringe::Points:
        case Fringe::Long: {
            const double tip = s.fringe == Fringe::Long ? 532 : 560;
            const double joint = s.fringe == Fringe::Long ? 586 : 606;
            std::vector<Pt> e = {{176, 490}};
            for (int i = 0; i <= 8; ++i) {
                // Nine points 40 apart run from x = 160 to -160, with even ones as tips and odd
                // ones as joints. For Points that is 570, 606, 560, 606 and so on; the two
                // outermost tips end 10 higher than the rest.
                const double x = 160 - i * 40.0;
                e.push_back({x, i % 2 == 0 ? (i == 0 || i == 8 ? tip + 10 : tip) : joint});
            }
            e.push_back({-176, 490});
            return e;
        }
        case Fringe::Swept: {
            std::vector<Pt> e = {{176, 480}, {160, 548}, {120, 562},  {96, 586},   {60, 578},
                                 {20, 606},  {-40, 618}, {-100, 630}, {-150, 600}, {-176, 520}};
            // Negating x puts the sweep on the other side but also turns the order into left to
            // right, so the list is reversed to restore the order paintFringe needs.
            if (side < 0) {
                for (Pt& p : e) p.x = -p.x;
                std::vector<Pt> r(e.rbegin(), e.rend());
                return r;
            }
            return e;
        }
        case Fringe::Curtain:
            // The parting rises to 672, above the 664 top of the face opening, so the middle of
            // the forehead stays free and the hair falls to both sides.
            return {{176, 470}, {156, 532}, {112, 600},  {50, 650},   {14, 672},
                    {-14, 672}, {-50, 650}, {-112, 600}, {-156, 532}, {-176, 470}};
        case Fringe::Short:
            return {{176, 540}, {160, 600}, {130, 616},  {100, 604},  {60, 622},   {20, 606},
                    {-20, 622}, {-60, 606}, {-100, 622}, {-130, 606}, {-160, 600}, {-176, 540}};
        case Fringe::Asymmetric: {
            std::vector<Pt> e = {{176, 500}, {162, 566}, {130, 596},  {110, 574},  {80, 606},  {30, 552},
                                 {-20, 566}, {-70, 548}, {-130, 570}, {-164, 540}, {-176, 480}};
            // As for the swept fringe, mirroring must be followed by a reversal to keep the
            // right-to-left order.
            if (side < 0) {
                for (Pt& p : e) p.x = -p.x;
                std::vector<Pt> r(e.rbegin(), e.rend());
                return r;
            }
            return e;
        }
    }
    return {};
}

// The lower edge of the fringe as an open curve.
void fringeEdgePath(cairo_t* cr, const std::vector<Pt>& edge, const HairStyle& s) {
    // The fill and the outline both take their curve from here with the same tension, so the
    // stroked line follows the filled edge exactly.
    const double tension = (s.fringe == Fringe::Points || s.fringe == Fringe::Long) ? 0.35 : 0.9;
    draw::smoothPath(cr, edge, false, tension);
}

// The fringe is filled from its edge up past the top of the hair (the caller clips it to the
// cap), so only its edge gets an outline.
void paintFringe(cairo_t* cr, const HairStyle& s, cairo_pattern_t* shading) {
    const std::vector<Pt> edge = fringeEdge(s);
    fringeEdgePath(cr, edge, s);
    // From the left end the path goes out to x = -260, up to 900, across and down to the right
    // end. This box is far larger than the hair, so without the caller's clip it would cover the
    // canvas around the head.
    cairo_line_to(cr, -260, edge.back().y);
    cairo_line_to(cr, -260, 900);
    cairo_line_to(cr, 260, 900);
    cairo_line_to(cr, 260, edge.front().y);
    cairo_close_path(cr);
    cairo_set_source(cr, shading);
    cairo_fill(cr);
    // cairo_fill has consumed the path, so the edge is built again. This time it is left open,
    // which keeps the box sides and top from being stroked.
    fringeEdgePath(cr, edge, s);
    draw::setColor(cr, kHairOutline);
    cairo_set_line_width(cr, kOutlineWidth);
    cairo_stroke(cr);
}

// Creases of the fringe: from the joints of its edge up towards the crown.
void fringeCreases(cairo_t* cr, const HairStyle& s) {
    const std::vector<Pt> e = fringeEdge(s);
    // Skipping two points at each end keeps creases away from the temples. A point equal in height
    // to a neighbour still counts as high. For Blunt, i runs from 2 to 4: the points at x = 120
    // and -120 (578) pass, while the middle one (574) is lower than both neighbours and is
    // skipped.
    for (size_t i = 2; i + 2 < e.size(); ++i) {
        if (e[i].y < e[i - 1].y || e[i].y < e[i + 1].y) continue;  // only the high joints
        cairo_move_to(cr, e[i].x, e[i].y);
        // The curve climbs 110 and shrinks x to 0.4 of its start, so creases draw together towards
        // the crown: one from (120, 578) ends at (48, 688).
        cairo_curve_to(cr, e[i].x * 0.9, e[i].y + 40, e[i].x * 0.6, e[i].y + 80, e[i].x * 0.4, e[i].y + 110);
    }
    draw::setColor(cr, kHairCrease);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

// A thin strip that tapers to one tip at x = 154 and height end, with both of its edges stopping
// at least 40 above that tip.
void sideLockPath(cairo_t* cr, int side, double end) {
    std::vector<Pt> pts = {{146, 620}, {170, 590},      {174, 500}, {166, end + 40},
                           {154, end}, {146, end + 44}, {140, 500}, {136, 580}};
    for (Pt& p : pts) p.x *= side;
    draw::smoothPath(cr, pts, true, 0.8);
}

void tailLobe(cairo_t* cr, std::vector<Pt> pts, int side, double wave, double phase) {
    // The points are a copy, so they can be changed freely. The wave is applied before mirroring,
    // which gives a tail the same form on either side unless the phase differs; the paired lobes
    // pass their side as the phase so that they don't match exactly.
    waveOuter(pts, wave, phase);
    for (Pt& p : pts) p.x *= side;
    draw::smoothPath(cr, pts, true, 0.9);
}

// Tails that sit behind the cap's outline but are painted as part of the one silhouette.
void addTails(Silhouette& shape, cairo_t* cr, const HairStyle& s) {
    const double t = s.tailEnd;
    switch (s.tail) {
        case Tail::None:
        case Tail::Braids:
            // Braids hang in front of the hair, so paintHair adds them to its front silhouette
            // later instead of here.
            return;
        case Tail::Twin:
            for (const int side : {-1, 1}) {
                tailLobe(cr,
                         {{168, 700},
                          {236, 704},
                          {282, 620},
                          {290, (620 + t) / 2},
                          {262, t + 40},
                          {232, t},
                          {222, t + 70},
                          {226, (620 + t) / 2},
                          {206, 600},
                          {176, 650}},
                         side, s.wave, side);
                shape.add();
            }
            return;
        case Tail::Ponytail:
            tailLobe(cr,
                     {{-20, 752},
                      {70, 806},
                      {170, 800},
                      {246, 722},
                      {270, 600},
                      {262, t + 60},
                      {238, t},
                      {222, t + 90},
                      {226, 560},
                      {190, 660},
                      {100, 740}},
                     s.side, s.wave, 0.5);
            shape.add();
            return;
        case Tail::SideTail:
            tailLobe(cr,
                     {{176, 620},
                      {232, 620},
                      {262, 540},
                      {268, (540 + t) / 2},
                      {244, t + 30},
                      {218, t},
                      {206, t + 60},
                      {212, 500},
                      {186, 560}},
                     s.side, s.wave, 0.2);
            shape.add();
            return;
        case Tail::Buns:
            for (const int side : {-1, 1}) {
                // tailCreases repeats this centre, and that of the top bun, for its coil lines.
                // Move them together or the coils slide off the buns.
                draw::ellipse(cr, side * 128.0, 736 + s.volume * 0.5, 58, 56);
                shape.add();
            }
            return;
        case Tail::TopBun:
            draw::ellipse(cr, 0, 782 + s.volume, 66, 58);
            shape.add();
            return;
        case Tail::Drills:
            for (const int side : {-1, 1}) {
                const int rings = 4;
                for (int i = 0; i < rings; ++i) {
                    const double f = static_cast<double>(i) / rings;
                    // The drop from 560 to the tail end is cut into equal steps with an ellipse in
                    // the middle of each. With t = 200 a step is 90 and the centres are 515, 425,
                    // 335 and 245. The height factor of 0.62 is more than half a step, so
                    // neighbouring rings overlap into one drill, and each ring is narrower than
                    // the one above.
                    const double y = 560 - (560 - t) * (i + 0.5) / rings;
                    draw::ellipse(cr, side * (214 - 10 * f), y, 40 - 12 * f, (560 - t) / rings * 0.62);
                    shape.add();
                }
            }
            return;
        case Tail::LowTails: {
            // These tails follow the hair ends and ignore tailEnd. They reach 120 below the ends,
            // which is why hairStyle replaces them on long hair: from 246 they would drop to 126.
            const double end = hairEndY(s.length);
            for (const int side : {-1, 1}) {
                tailLobe(cr,
                         {{150, end + 60},
                          {200, end + 50},
                          {214, end - 20},
                          {196, end - 90},
                          {168, end - 120},
                          {150, end - 60},
                          {136, end + 10}},
                         side, s.wave, side);
                shape.add();
            }
            return;
        }
    }
}

// Rings marking the spiral of drills and the coil of buns, drawn on the finished hair.
void tailCreases(cairo_t* cr, const HairStyle& s) {
    draw::setColor(cr, kHairCrease);
    cairo_set_line_width(cr, 2.6);
    if (s.tail == Tail::Buns || s.tail == Tail::TopBun) {
        const bool top = s.tail == Tail::TopBun;
        for (const int side : top ? std::vector<int>{0} : std::vector<int>{-1, 1}) {
            const double cx = side * 128.0;
            const double cy = top ? 782 + s.volume : 736 + s.volume * 0.5;
            // Without a new sub-path cairo would draw a straight line from the last arc to the
            // start of this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 34, 0.3, 2.6);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + 6, cy + 4, 18, 3.4, 5.6);
        }
        cairo_stroke(cr);
    } else if (s.tail == Tail::Drills) {
        for (const int side : {-1, 1}) {
            for (int i = 1; i < 4; ++i) {
                // These heights are the borders between the four rings of addTails: with a tail
                // end of 200 they are 470, 380 and 290, midway between the ring centres. The 4
                // must match the ring count there.
                const double y = 560 - (560 - s.tailEnd) * i / 4.0;
                cairo_move_to(cr, side * 180.0, y + 6);
                cairo_curve_to(cr, side * 200.0, y - 8, side * 226.0, y - 8, side * 240.0, y + 8);
            }
        }
        cairo_stroke(cr);
    } else if (s.tail == Tail::Twin || s.tail == Tail::Ponytail || s.tail == Tail::SideTail) {
        const std::vector<int> sides =
            s.tail == Tail::Twin ? std::vector<int>{-1, 1} : std::vector<int>{s.side};
        for (const int side : sides) {
            cairo_move_to(cr, side * 250.0, 620);
            cairo_curve_to(cr, side * 262.0, 520, side * 250.0, 440, side * 240.0, s.tailEnd + 60);
        }
        cairo_stroke(cr);
    }
}

void braidPath(Silhouette& shape, cairo_t* cr, int side, double end) {
    const double top = 470;
    // About one link per 34 units, and never fewer than three. hairStyle keeps braid ends at 250
    // or higher, so at most (470 - 250) / 34 = 6 links are made and the last is still 18 wide.
    const int links = std::max(3, static_cast<int>((top - end) / 34));
    for (int i = 0; i < links; ++i) {
        const double y = top - i * (top - end) / links;
        // Links step 5 to either side of x = 150 in turn, which gives the plaited zigzag.
        const double x = side * (150 + (i % 2 == 0 ? -5 : 5));
        draw::ellipse(cr, x, y, 22 - i * 0.8, 22);
        shape.add();
    }
    // The tuft below the tie.
    const std::vector<Pt> tuft = {{side * 150.0, end + 6},
                                  {side * 170.0, end - 30},
                                  {side * 150.0, end - 46},
                                  {side * 130.0, end - 30}};
    // The tuft reaches 46 below the given end, so a braid that ends at 250 really hangs down to
    // about 204.
    draw::smoothPath(cr, tuft, true);
    shape.add();
}

void ahogePath(cairo_t* cr, const HairStyle& s) {
    const double top = anatomy::kHeadTopY + s.volume;
    cairo_new_sub_path(cr);
    // The root starts 10 below the top of the cap, so the strand overlaps the hair and merges with
    // it in the back silhouette instead of standing on its outline.
    cairo_move_to(cr, -10, top - 10);
    cairo_curve_to(cr, -20, top + 40, 20, top + 80, 56, top + 70);
    cairo_curve_to(cr, 24, top + 60, 12, top + 30, 14, top - 10);
    cairo_close_path(cr);
}

// The hair of the style on the canvas, tintable white.
void paintHair(cairo_t* cr, const HairStyle& s) {
    // The order of the stages matters: the face opening erases everything inside it, so the back
    // must be finished before it, and the fringe, locks and braids must come after it.
    cairo_pattern_t* shading = hairShading();
    {
        Silhouette back(cr);
        capPath(cr, s);
        back.add();
        if (s.length >= 2) {
            for (const int side : {-1, 1}) {
                sideMassPath(cr, s, side, side * 0.7);
                back.add();
            }
        }
        addTails(back, cr, s);
        if (s.ahoge) {
            ahogePath(cr, s);
            back.add();
        }
        back.paint(shading, kHairOutline, kOutlineWidth);
    }
    // Open the face: an outline along the opening, then clear its inside.
    cairo_save(cr);
    // ATOP paints only where there is hair already, so no line appears where the opening runs over
    // empty canvas.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    faceWindowPath(cr);
    draw::setColor(cr, kHairOutline);
    // The stroke is centred on the edge and its inner half is cleared next, so double width leaves
    // one normal outline of 3 outside the opening.
    cairo_set_line_width(cr, 2 * kOutlineWidth);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    faceWindowPath(cr);
    cairo_fill(cr);
    cairo_restore(cr);

    // The fringe, kept inside the cap.
    cairo_save(cr);
    // The clip lasts until the restore below; the locks and braids painted afterwards may reach
    // outside the cap.
    capPath(cr, s);
    cairo_clip(cr);
    paintFringe(cr, s, shading);
    fringeCreases(cr, s);
    cairo_restore(cr);

    {
        Silhouette front(cr);
        if (s.sideLocks) {
            // Locks end at 470 on the two shortest styles. Otherwise they stop 40 above the hair
            // ends but never below 380: length 2 gives 412, while length 3 would give 358 and is
            // held at 380.
            const double end = s.length <= 1 ? 470 : std::max(hairEndY(s.length) + 40, 380.0);
            for (const int side : {-1, 1}) {
                sideLockPath(cr, side, end);
                front.add();
            }
        }
        if (s.tail == Tail::Braids) {
            for (const int side : {-1, 1}) braidPath(front, cr, side, s.tailEnd);
        }
        // Styles with neither side locks nor braids have nothing to paint in front.
        if (!front.empty()) front.paint(shading, kHairOutline, kOutlineWidth);
    }
    cairo_pattern_destroy(shading);

    // Strand creases and the shine, only over hair already painted.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    tailCreases(cr, s);
    if (s.length >= 2) {
        for (const int side : {-1, 1}) {
            cairo_move_to(cr, side * 186.0, 560);
            cairo_curve_to(cr, side * 196.0, 480, side * 188.0, 420, side * 176.0, hairEndY(s.length) + 50);
        }
        draw::setColor(cr, kHairCrease);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 9);
    for (int i = 0; i < 3; ++i) {
        // Three short arcs of 0.16 radians start at 2.1, 2.42 and 2.74. With y upwards that is the
        // upper left of the head, the side the shading is lit from, and the radius grows with the
        // volume.
        const double a = 2.1 + i * 0.32;
        const double r = 150 + s.volume;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 560, r, a, a + 0.16);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

double hairEndY(int length) {
    constexpr double kEnds[] = {520, 450, 372, 318, 246, 172};
    // Lengths outside 0 to 5 are clamped to the nearest entry, so the table is never read out of
    // bounds.
    return kEnds[length < 0 ? 0 : length > 5 ? 5 : length];
}

HairStyle hairStyle(int item) {
    HairStyle s;
    // Item 0 is the plain default hairdo and uses no random numbers.
    if (item == 0) return s;
    Rng rng(Rng::seedOf({kHair, static_cast<uint64_t>(item)}));
    // A stride through every combination of fringe, length and tail, so items rarely repeat one.
    constexpr int kCombos = kFringeCount * 6 * kTailCount;
    // There are 8 * 6 * 9 = 432 combinations, and 37 shares no factor with 432, so 432 items in a
    // row all get different ones before later adjustments. Item 1 gives k = 48: fringe 0 (Blunt),
    // length 0, tail 1 (Twin). Changing an enum's order or count reshuffles existing items.
    const int k = (item * 37 + 11) % kCombos;
    s.fringe = static_cast<Fringe>(k % kFringeCount);
    s.length = (k / kFringeCount) % 6;
    s.tail = static_cast<Tail>((k / (kFringeCount * 6)) % kTailCount);
    // Values are drawn from one seeded sequence, so adding, removing or reordering a draw changes
    // the look of existing items from that point on.
    s.volume = rng.uniform(8, 28);
    s.wave = rng.chance(0.3) ? rng.uniform(0.4, 1.0) : 0;
    s.ahoge = rng.chance(0.15);
    s.sideLocks = rng.chance(0.6);
    s.pointedEnds = rng.chance(0.4);
    s.side = rng.chance(0.5) ? 1 : -1;
    s.tailEnd = rng.uniform(190, 330);
    // Featured items are made showier: more volume, lower tails, at least half wave and no missing
    // tail. This runs before the fixes below, so they apply to its results too.
    if (isFeatured(kHair, item)) {
        s.volume += 8;
        s.tailEnd = rng.uniform(190, 240);
        if (s.tail == Tail::None) s.tail = rng.chance(0.5) ? Tail::Drills : Tail::Twin;
        s.wave = std::max(s.wave, 0.5);
        s.ahoge = s.ahoge || rng.chance(0.3);
    }
    // Low tails hang from the ends of the hair, which long hair has too low.
    if (s.tail == Tail::LowTails && s.length >= 4) s.tail = Tail::Braids;
    if (s.tail == Tail::Braids) s.tailEnd = std::max(s.tailEnd, 250.0);
    return s;
}

PartPictures drawHair(int item) {
    const HairStyle style = hairStyle(item);
    // Without a skin layer the hair itself is the part image and the second picture stays empty.
    if (!hasSkinLayer(kHair, item)) {
        PartCanvas canvas(kHair);
        paintHair(canvas.cr(), style);
        return {canvas.finish(), {}};
    }
    PartCanvas hair(kHair);
    paintHair(hair.cr(), style);
    PartCanvas wear(kHair);
    // Headwear gets the same style the hair was painted with, so its height and side fit. Both
    // canvases are made for the same part, which lets the two pictures be laid over each other.
    drawHeadwear(wear.cr(), item, style);
    return {wear.finish(), hair.finish()};
}

}  // namespace assetgen::character

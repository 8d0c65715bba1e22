/*
 * Turns body measurements into closed clothing outlines and fills them with fabric. The path
 * functions append to cairo's current path, and paint or paintPlain then draws that path and
 * clears it, so each outline should be painted before the next begins. Outlines are symmetric
 * about x = 0 with y growing upwards: the right side is built as points and mirrored for the left.
 * Cuffs and hems come from helpers that also serve trims, so an edge and its trim stay together
 * when a shape changes.
 */
#include "character/Garment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/Anatomy.h"
#include "character/Colors.h"

namespace assetgen::character::garment {
namespace {

using draw::Pt;
namespace a = anatomy;

constexpr double kPi = 3.14159265358979323846;

// Half width of the cloth at height y: the torso, kept at hip width below the hips.
double bodyHalf(double y) {
    // The floor of 73 is also the bare hip width in skirtSide, so a long bodice and a skirt with
    // equal inflate agree there.
    return (y < a::kHipY ? std::max(a::torsoHalfWidth(y), 73.0) : a::torsoHalfWidth(y));
}

// How many scallops or zigzag teeth a hem of half width x has.
int scallopCount(double x) { return std::max(3, static_cast<int>(2 * x / 40)); }
// The cast rounds down and at least 3 teeth remain. A half width of 110 gives 220 / 36 = 6 teeth,
// or 220 / 40 = 5 scallops.
int zigzagCount(double x) { return std::max(3, static_cast<int>(2 * x / 36)); }

// Turns the right side, listed from top to bottom, into the left side from bottom to top, which is
// the order an outline needs after it has crossed the hem.
std::vector<Pt> mirrorReverse(const std::vector<Pt>& pts) {
    std::vector<Pt> out;
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) out.push_back({-it->x, it->y});
    return out;
}

}  // namespace

Fabric pickFabric(Rng& rng, double patternChance) {
    Fabric f;
    f.base = colors::cloth(rng);
    f.ink = colors::contrast(rng, f.base);
    if (rng.chance(patternChance)) {
        // Adding 1 skips pattern value 0, so a successful chance doesn't pick it. Pattern and cell
        // size are drawn just in this branch, so later draws from the same generator depend on
        // whether it was taken.
        f.pattern = static_cast<draw::Pattern>(1 + rng.below(draw::kPatternCount - 1));
        f.cell = rng.uniform(20, 34);
    }
    return f;
}

void paint(cairo_t* cr, const Fabric& f) {
    // Shading, pattern and outline all use the same current path, which is why it is cleared at
    // the end and not between them.
    draw::fillShaded(cr, f.base, 0.14);
    draw::fillPattern(cr, f.pattern, f.ink, f.cell, f.patternAlpha);
    draw::outline(cr, f.base, 3.0, 0.32);
    cairo_new_path(cr);
}

void paintPlain(cairo_t* cr, const Rgb& color) { draw::shape(cr, color, 3.0, 0.14, 0.32); }

// Each pair of neighbouring points becomes one Bezier curve whose direction at a point follows the
// line between that point's neighbours. Tension 0 gives straight lines. The curve passes through
// all points, but nothing is drawn to the first, so the current point must already be there. Fewer
// than two points add nothing. For (0,0), (6,0), (12,6) at tension 1, the first curve has control
// points (1,0) and (4,-1).
void curveThrough(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    const double k = tension / 6.0;
    for (size_t i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Pt& p0 = p[i == 0 ? 0 : i - 1];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[i + 2 < n ? i + 2 : i + 1];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
}

void bodicePath(cairo_t* cr, const Bodice& b) {
    const double i = b.inflate;
    const double hemY = b.hemY;
    auto half = [&](double y) {
        double w = bodyHalf(y) + i;
        // The flare grows evenly from 0 at the waist to its full value at the hem. Testing hemY as
        // well keeps the divisor above zero and leaves short tops unflared.
        if (y < a::kWaistY && hemY < a::kWaistY) w += b.flare * (a::kWaistY - y) / (a::kWaistY - hemY);
        return w;
    };
    // The right side from under the arm down to the hem.
    std::vector<Pt> side;
    const double sideTop = b.neck == Neckline::OffShoulder ? 300 : 312;
    side.push_back({half(sideTop) + (b.neck == Neckline::OffShoulder ? 0 : 3), sideTop});
    // Stops more than 8 above the hem so that the exact hem point added next doesn't crowd the
    // last one. For hemY 212 the heights are 292, 274, 256 and 238, then 212.
    for (double y = 292; y > hemY + 8; y -= 18) side.push_back({half(y), y});
    side.push_back({half(hemY), hemY});

    cairo_new_sub_path(cr);
    if (b.neck == Neckline::OffShoulder) {
        cairo_move_to(cr, side.front().x, side.front().y);
    } else {
        // The height and half width of the neck opening are worked out again for the left side
        // below. Both places must agree, or the neckline won't end where the outline began.
        const double top = b.neck == Neckline::High ? 372 : 338 + i * 0.3;
        const double nw = b.neck == Neckline::Boat     ? 58
                          : b.neck == Neckline::Square ? 46
                          : b.neck == Neckline::High   ? 27
                                                       : 32;
        cairo_move_to(cr, nw, top);
        curveThrough(
            cr, {{nw, top}, {std::max(nw + 14, 50.0), 334 + i * 0.4}, {68 + i, 327 + i * 0.3}, side.front()});
    }
    curveThrough(cr, side);
    // The hem, dipping a little at the centre.
    curveThrough(cr, {side.back(), {0, hemY - 6}, {-side.back().x, hemY}});
    curveThrough(cr, mirrorReverse(side));
    // Without shoulders the top edge is a single curve from left to right, 6 higher at the centre,
    // and the outline is finished here.
    if (b.neck == Neckline::OffShoulder) {
        curveThrough(cr, {{-side.front().x, side.front().y}, {0, side.front().y + 6}, side.front()});
        cairo_close_path(cr);
        return;
    }
    const double top = b.neck == Neckline::High ? 372 : 338 + i * 0.3;
    const double nw = b.neck == Neckline::Boat     ? 58
                      : b.neck == Neckline::Square ? 46
                      : b.neck == Neckline::High   ? 27
                                                   : 32;
    curveThrough(cr, {{-side.front().x, side.front().y},
                      {-(68 + i), 327 + i * 0.3},
                      {-std::max(nw + 14, 50.0), 334 + i * 0.4},
                      {-nw, top}});
    // Each neckline runs from the left neck point back to the right one, where the outline
    // started. The lowest points are 318 for Round, 272 for V and 298 for Square.
    switch (b.neck) {
        case Neckline::Round:
            curveThrough(cr, {{-nw, top}, {-20, 322}, {0, 318}, {20, 322}, {nw, top}});
            break;
        case Neckline::V:
            cairo_line_to(cr, 0, 272);
            cairo_line_to(cr, nw, top);
            break;
        case Neckline::Square:
            cairo_line_to(cr, -nw + 4, 298);
            cairo_line_to(cr, nw - 4, 298);
            cairo_line_to(cr, nw, top);
            break;
        case Neckline::Boat:
            curveThrough(cr, {{-nw, top}, {0, 328}, {nw, top}});
            break;
        case Neckline::High:
            curveThrough(cr, {{-nw, top}, {0, 368}, {nw, top}});
            break;
        case Neckline::OffShoulder:
            break;
    }
    cairo_close_path(cr);
}

// Steps r to both sides of the arm's axis at tEnd, at a right angle to the sleeve. For an arm
// hanging straight down the points run from left to right, so the right-hand side of the line
// faces away from the sleeve. tEnd must lie beyond the start at -0.06, or the length used as
// divisor is zero.
std::vector<Pt> sleeveCuff(int side, double tEnd, double inflate, double flare) {
    const Pt start = a::armAxis(side, -0.06);
    const Pt end = a::armAxis(side, tEnd);
    const double r = a::armRadius(tEnd) + inflate + flare;
    const double len = std::hypot(end.x - start.x, end.y - start.y);
    const double nx = -(end.y - start.y) / len;
    const double ny = (end.x - start.x) / len;
    return {{end.x - nx * r, end.y - ny * r}, {end.x + nx * r, end.y + ny * r}};
}

void sleevePath(cairo_t* cr, int side, double tEnd, double inflate, double flare) {
    const Pt start = a::armAxis(side, -0.06);
    const Pt end = a::armAxis(side, tEnd);
    const double r0 = a::armRadius(0) + inflate + 2;
    // The half circle goes from a quarter turn past this direction to three quarters, passing
    // behind the shoulder. It ends on the side of cuff[0], so the lines to the cuff don't cross.
    const double angle = std::atan2(end.y - start.y, end.x - start.x);
    const std::vector<Pt> cuff = sleeveCuff(side, tEnd, inflate, flare);
    cairo_new_sub_path(cr);
    // Round over the shoulder, flat at the cuff.
    cairo_arc(cr, start.x, start.y, r0, angle + kPi / 2, angle + 3 * kPi / 2);
    cairo_line_to(cr, cuff[0].x, cuff[0].y);
    cairo_line_to(cr, cuff[1].x, cuff[1].y);
    cairo_close_path(cr);
}

void puffPath(cairo_t* cr, int side, double size) {
    const Pt c = a::armAxis(side, 0.12);
    // Size scales the ellipse but not its position: 1.15 gives radii of 29.9 and 27.6 around the
    // same centre, 4 outside the arm's axis.
    draw::ellipse(cr, c.x + side * 4, c.y, 26 * size, 24 * size);
}

namespace {

// The right side of a skirt from the waist down to the right end of its hem.
std::vector<Pt> skirtSide(const Skirt& s) {
    const double waist = a::torsoHalfWidth(s.waistY) + s.inflate;
    const double hip = 73 + s.inflate;
    // Pencil ignores the requested hem width and takes 6 more than the hip; other shapes are never
    // narrower than the hip. With inflate 5 the hip is 78, so a hemHalf of 60 becomes 78 and a
    // pencil hem is 84.
    const double hemHalf = s.shape == SkirtShape::Pencil ? hip + 6 : std::max(s.hemHalf, hip);
    std::vector<Pt> side = {{waist, s.waistY}};
    const double midY = (s.waistY + s.hemY) / 2;
    switch (s.shape) {
        case SkirtShape::ALine:
        case SkirtShape::Tiered:
            // The hip point is added when the hem is more than 10 below it; on a shorter skirt the
            // side would run past the hem and turn back.
            if (s.hemY < a::kHipY - 10)
                side.push_back({std::max(hip, waist + (hemHalf - waist) * 0.35), a::kHipY});
            side.push_back({hemHalf, s.hemY});
            break;
        case SkirtShape::Flare:
            side.push_back(
                {std::max(hip, waist + (hemHalf - waist) * 0.25), s.waistY - (s.waistY - s.hemY) * 0.3});
            side.push_back({hemHalf * 0.92, midY - (midY - s.hemY) * 0.4});
            side.push_back({hemHalf, s.hemY});
            break;
        case SkirtShape::Bubble:
            // Bulges 12 past the hem width and gathers in 8 inside it, so the real hem end differs
            // from s.hemHalf. Callers therefore use the last point of the side.
            side.push_back({hemHalf + 12, midY - (midY - s.hemY) * 0.3});
            side.push_back({hemHalf - 8, s.hemY});
            break;
        case SkirtShape::Pencil:
            side.push_back({hip, std::min(a::kHipY, midY)});
            side.push_back({hemHalf, s.hemY});
            break;
    }
    return side;
}

// Continues the path from the hem's right end (x, hemY) to its left end (-x, hemY).
void hemPath(cairo_t* cr, Hem hem, double x, double y) {
    switch (hem) {
        case Hem::Straight:
            // Sags 8 at the centre, while Curve rises 15 there.
            curveThrough(cr, {{x, y}, {0, y - 8}, {-x, y}});
            break;
        case Hem::Curve:
            curveThrough(cr, {{x, y}, {x * 0.55, y + 11}, {0, y + 15}, {-x * 0.55, y + 11}, {-x, y}});
            break;
        case Hem::Scallop: {
            const int n = scallopCount(x);
            const double step = 2 * x / n;
            for (int k = 0; k < n; ++k) {
                const double cx = x - step * (k + 0.5);
                // Each half circle hangs below the hem and ends where the next begins. For x = 110
                // there are 5 with radius 22, the first centred at 88 and the last ending at -110.
                cairo_arc_negative(cr, cx, y, step / 2, 0, -kPi);
            }
            break;
        }
        case Hem::Zigzag: {
            const int n = zigzagCount(x);
            const double step = 2 * x / n;
            for (int k = 0; k < n; ++k) {
                // Each tooth is two edges, down 16 to its tip and back up to the hem line.
                cairo_line_to(cr, x - step * (k + 0.5), y - 16);
                cairo_line_to(cr, x - step * (k + 1), y);
            }
            break;
        }
    }
}

}  // namespace

void skirtPath(cairo_t* cr, const Skirt& s) {
    const std::vector<Pt> side = skirtSide(s);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -side.front().x, s.waistY);
    // Tension 0 keeps the waist edge straight; the outline then goes down the right side, along
    // the hem and up the left.
    curveThrough(cr, {{-side.front().x, s.waistY}, side.front()}, 0);
    curveThrough(cr, side, 0.9);
    hemPath(cr, s.hem, side.back().x, s.hemY);
    curveThrough(cr, mirrorReverse(side), 0.9);
    cairo_close_path(cr);
}

HemLine hemLine(const Skirt& s) {
    // The same side and hem code as in skirtPath, so the points follow the drawn edge, including
    // hems whose width skirtSide adjusted.
    const double x = skirtSide(s).back().x;
    // Flattened on a scratch surface in the skirt's own units.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_tolerance(cr, 0.05);
    cairo_move_to(cr, x, s.hemY);
    hemPath(cr, s.hem, x, s.hemY);
    // Flattening replaces arcs and curves with short lines, so the points lie on the edge itself
    // and no control points appear. Nothing is painted, which is why a one-pixel surface is
    // enough. The tolerance has to be set before this call.
    cairo_path_t* path = cairo_copy_path_flat(cr);
    HemLine line;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& head = path->data[i];
        if (head.header.type == CAIRO_PATH_MOVE_TO || head.header.type == CAIRO_PATH_LINE_TO) {
            line.points.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
        }
    }
    cairo_path_destroy(path);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    // hemPath runs from right to left, but trims need left to right so that their right-hand side
    // faces down.
    std::reverse(line.points.begin(), line.points.end());
    switch (s.hem) {
        case Hem::Straight:
        case Hem::Curve:
            line.pieces = 1;
            break;
        case Hem::Scallop:
            line.pieces = scallopCount(x);
            break;
        case Hem::Zigzag:
            // A tooth has two edges and each counts as a piece: 6 teeth give 12.
            line.pieces = 2 * zigzagCount(x);
            break;
    }
    return line;
}

LegHem legHem(double endY, double inflate, double flare) {
    const double t = a::legTAt(endY);
    const Pt c = a::legAxis(1, t);
    const double r = a::legRadius(t) + inflate;
    // The outer edge takes the full flare and the inner edge 0.4 of it, so a flare of 20 adds 20
    // outside and 8 inside. The inner edge stays at least 2 from the centre line, which keeps the
    // legs apart.
    return {std::max(c.x - r - flare * 0.4, 2.0), c.x + r + flare, c.y};
}

void trousersPath(cairo_t* cr, double waistY, double endY, double inflate, double flare) {
    const double i = inflate;
    const double tEnd = a::legTAt(endY);
    const LegHem hem = legHem(endY, inflate, flare);
    std::vector<Pt> right;
    right.push_back({a::torsoHalfWidth(waistY) + i, waistY});
    const int steps = 5;
    for (int k = 0; k < steps; ++k) {
        const double t = tEnd * k / steps;
        const Pt c = a::legAxis(1, t);
        // The flare builds up to 0.48 of its value at the last of these points and reaches its
        // full value at the hem point added after the loop. The lower limit on the divisor covers
        // a tEnd of 0.
        right.push_back({c.x + a::legRadius(t) + i + flare * t / std::max(tEnd, 0.01) * 0.6, c.y});
    }
    right.push_back({hem.outer, hem.y});
    std::vector<Pt> inner;
    inner.push_back({hem.inner, endY});
    // Goes back up the inside of the leg and leaves out k = 0, since the legs join at the seat
    // point instead. The limit of 1 keeps the line right of the centre.
    for (int k = steps - 1; k >= 1; --k) {
        const double t = tEnd * k / steps;
        const Pt c = a::legAxis(1, t);
        inner.push_back({std::max(c.x - a::legRadius(t) - i * 0.5, 1.0), c.y});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, waistY);
    cairo_line_to(cr, right.front().x, right.front().y);
    curveThrough(cr, right, 0.8);
    cairo_line_to(cr, inner.front().x, inner.front().y);
    curveThrough(cr, inner, 0.8);
    // The seat point is 30 below kCrotchY for long legs. On shorts it moves up to stay 8 above the
    // hem, but no higher than 6 below kCrotchY: a hem 25 below puts it 17 below, and a hem 10
    // below puts it 6 below.
    cairo_line_to(cr, 0, std::min(a::kCrotchY - 6, std::max(endY + 8, a::kCrotchY - 30)));
    // The left leg repeats the two lists mirrored, first down the inside and then up the outside
    // to the waist.
    std::vector<Pt> innerLeft = mirrorReverse(inner);
    cairo_line_to(cr, innerLeft.front().x, innerLeft.front().y);
    curveThrough(cr, innerLeft, 0.8);
    std::vector<Pt> rightLeft = mirrorReverse(right);
    cairo_line_to(cr, rightLeft.front().x, rightLeft.front().y);
    curveThrough(cr, rightLeft, 0.8);
    cairo_close_path(cr);
}

}  // namespace assetgen::character::garment

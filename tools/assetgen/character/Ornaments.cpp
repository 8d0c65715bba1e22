/*
 * Draws small decorations by building a cairo path for each shape and painting it with a shaded
 * fill and outline, later shapes covering earlier ones. Coordinates have y up, which decides the
 * arc directions and which side counts as below. Lace along a free line first goes through a walk
 * that records arc lengths; points are then taken from it at even distances for the half circles,
 * and its normals give the inner edge. The gold trim differs from the rest in that it strokes a
 * path the caller has already built.
 */
#include "character/Ornaments.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"

namespace assetgen::character::ornament {
namespace {

using draw::Pt;

constexpr double kPi = 3.14159265358979323846;
// How far lace reaches over the edge it trims.
constexpr double kLaceOverlap = 3.0;

// The line's points without repeats, with the arc length at each.
struct Walk {
    std::vector<Pt> points;
    // Runs parallel to points, starts at 0 and strictly increases; pointAt relies on this for its
    // search and its division.
    std::vector<double> at;
};

// Each point is compared with the last one kept, so no segment has zero length. The points (0,0),
// (3,4), (3,4), (3,10) give three points at lengths 0, 5 and 11. An empty line gives an empty
// walk.
Walk walkOf(const std::vector<Pt>& line) {
    Walk w;
    for (const Pt& p : line) {
        if (!w.points.empty()) {
            const double step = std::hypot(p.x - w.points.back().x, p.y - w.points.back().y);
            if (step < 1e-6) continue;
            w.at.push_back(w.at.back() + step);
        } else {
            w.at.push_back(0);
        }
        w.points.push_back(p);
    }
    return w;
}

// The point at arc length s along the walk.
Pt pointAt(const Walk& w, double s) {
    // Finds the first point beyond s and blends from the one before it: with lengths 0, 5, 11 and
    // s 8, f is (8 - 5) / 6 = 0.5. Values outside the range give an end point. The walk must not
    // be empty.
    const auto next = std::upper_bound(w.at.begin(), w.at.end(), s);
    if (next == w.at.begin()) return w.points.front();
    if (next == w.at.end()) return w.points.back();
    const size_t i = static_cast<size_t>(next - w.at.begin());
    const double f = (s - w.at[i - 1]) / (w.at[i] - w.at[i - 1]);
    return {w.points[i - 1].x + (w.points[i].x - w.points[i - 1].x) * f,
            w.points[i - 1].y + (w.points[i].y - w.points[i - 1].y) * f};
}

// The unit normal on the left of the walk at point i (inside a hem drawn from left to right).
Pt leftNormal(const Walk& w, size_t i) {
    // The direction runs from the previous point to the next, which evens out corners; an end
    // point uses its single neighbour. The lower limit on len avoids a division by zero where the
    // line doubles back onto itself.
    const Pt& before = w.points[i == 0 ? 0 : i - 1];
    const Pt& after = w.points[i + 1 < w.points.size() ? i + 1 : i];
    const double dx = after.x - before.x;
    const double dy = after.y - before.y;
    const double len = std::max(std::hypot(dx, dy), 1e-9);
    return {-dy / len, dx / len};
}

}  // namespace

void piece(cairo_t* cr, const Rgb& fill) { draw::shape(cr, fill, kLine, 0.14, 0.3); }

void bow(cairo_t* cr, double cx, double cy, double size, const Rgb& main, const Rgb& knot, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // The shapes are laid out for a size of 60 and scaled from there, so the crease lines scale
    // too: at size 30 they are 1.25 units wide.
    cairo_scale(cr, size / 60.0, size / 60.0);
    for (const int s : {-1, 1}) {
        draw::smoothPath(cr, {{s * 6.0, -4}, {s * 30.0, -56}, {s * 18.0, -66}, {s * 2.0, -20}}, true, 0.6);
        piece(cr, main.darker(0.08));
    }
    for (const int s : {-1, 1}) {
        draw::smoothPath(cr, {{0, 0}, {s * 40.0, 34}, {s * 66.0, 20}, {s * 62.0, -18}, {s * 36.0, -26}},
                         true);
        piece(cr, main);
        draw::smoothPath(cr, {{s * 14.0, 2}, {s * 40.0, 18}, {s * 50.0, 2}}, false);
        draw::setColor(cr, main.darker(0.25), 0.7);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    draw::roundedRect(cr, -14, -16, 28, 32, 10);
    piece(cr, knot);
    cairo_restore(cr);
}

void flower(cairo_t* cr, double cx, double cy, double r, const Rgb& petal, const Rgb& centre) {
    for (int k = 0; k < 5; ++k) {
        // The first petal points up and the others follow every 72 degrees. They reach 0.55r +
        // 0.5r = 1.05r from the middle, slightly past r.
        const double a = kPi / 2 + k * 2 * kPi / 5;
        draw::ellipse(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
        piece(cr, petal);
    }
    draw::ellipse(cr, cx, cy, r * 0.32, r * 0.32);
    piece(cr, centre);
}

void jewel(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    draw::diamond(cr, cx, cy, r * 0.8, r);
    piece(cr, color);
    draw::highlight(cr, cx - r * 0.25, cy + r * 0.3, r * 0.3, r * 0.3, 0.9);
}

void button(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    draw::ellipse(cr, cx, cy, r, r);
    draw::shape(cr, color, 2.0, 0.14, 0.3);
    draw::highlight(cr, cx - r * 0.3, cy + r * 0.3, r * 0.35, r * 0.3, 0.8);
}

void scallops(cairo_t* cr, double x0, double x1, double y, double r, const Rgb& color) {
    // The count is rounded and the radius then adjusted so the row fills the width exactly: 100
    // units with r 8 give 6 half circles of radius 8.33. Needs x0 < x1 and r above 0.
    const int n = std::max(1, static_cast<int>(std::round((x1 - x0) / (2 * r))));
    const double step = (x1 - x0) / n;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    for (int i = 0; i < n; ++i) {
        const double cx = x0 + step * (i + 0.5);
        cairo_arc(cr, cx, y, step / 2, kPi, 2 * kPi);
    }
    cairo_close_path(cr);
    draw::shape(cr, color, 2.0, 0.1, 0.25);
}

void laceAlong(cairo_t* cr, const std::vector<Pt>& line, int pieces, double r, const Rgb& color) {
    const Walk w = walkOf(line);
    // Also guards the calls to back() and front() below, which need a walk with points in it.
    if (w.points.size() < 2 || pieces < 1) return;
    const double length = w.at.back();
    // For a length of 300, 4 pieces and r 10, each piece holds round(75 / 20) = 4 half circles, so
    // 16 in all, 18.75 units apart.
    const int perPiece = std::max(1, static_cast<int>(std::round(length / pieces / (2 * r))));
    const int n = pieces * perPiece;
    cairo_new_path(cr);
    const Pt first = w.points.front();
    const Pt in0 = leftNormal(w, 0);
    cairo_move_to(cr, first.x + in0.x * kLaceOverlap, first.y + in0.y * kLaceOverlap);
    // Each half circle stands on the chord between two neighbouring points along the line.
    Pt from = first;
    for (int k = 1; k <= n; ++k) {
        const Pt to = pointAt(w, length * k / n);
        const double angle = std::atan2(to.y - from.y, to.x - from.x);
        const double half = std::hypot(to.x - from.x, to.y - from.y) / 2;
        // Starts at from and ends at to, so consecutive arcs join without extra lines. The sweep
        // from angle + pi to angle + 2 pi bulges to the right of the direction of travel.
        cairo_arc(cr, (from.x + to.x) / 2, (from.y + to.y) / 2, half, angle + kPi, angle + 2 * kPi);
        from = to;
    }
    // Back along the line, just inside it.
    for (size_t i = w.points.size(); i-- > 0;) {
        const Pt in = leftNormal(w, i);
        cairo_line_to(cr, w.points[i].x + in.x * kLaceOverlap, w.points[i].y + in.y * kLaceOverlap);
    }
    cairo_close_path(cr);
    draw::shape(cr, color, 2.0, 0.1, 0.25);
}

void goldTrim(cairo_t* cr, double width) {
    // The wider dark stroke goes first and keeps the path, so the lighter one on top leaves a 1
    // unit dark edge on each side.
    cairo_set_line_width(cr, width + 2);
    draw::setColor(cr, palette::kGold.darker(0.3));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    draw::setColor(cr, palette::kGold.lighter(0.15));
    cairo_stroke(cr);
}

}  // namespace assetgen::character::ornament

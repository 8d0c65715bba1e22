/*
 * Supplies the measurements and outlines of the body, so that skin and clothing drawn from them
 * line up. Arms and legs are straight axes with a radius that shrinks along them, and limbPath
 * turns two points on such an axis into a tapered tube. The torso comes from one table, read by
 * both torsoPath and torsoHalfWidth, so a change there moves the outline and the measured width
 * together. The path functions leave painting to the caller, and the cairo context is the only
 * thing they change.
 */
#include "character/Anatomy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::character::anatomy {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The torso's right half from the neck base down to the crotch: (y, half width).
constexpr double kTorso[][2] = {
    {340, 22}, {335, 46}, {328, 64}, {318, 76}, {304, 79}, {288, 74}, {266, 66}, {246, 61},
    {230, 61}, {212, 67}, {196, 73}, {182, 71}, {172, 58}, {166, 34}, {164, 0},
};

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

Pt armAxis(int side, double t) { return lerp({side * 70.0, 314}, {side * 100.0, 208}, t); }

// Tapers from 17 at the shoulder to 13 at the wrist.
double armRadius(double t) { return 17 - 4 * t; }

Pt handCentre(int side) { return {side * 103.0, 194}; }

Pt legAxis(int side, double t) { return lerp({side * 36.0, kLegTopY}, {side * 31.0, kAnkleY}, t); }

double legRadius(double t) { return 32 - 12 * t; }

// The axis is straight, so height alone gives t: y = 129 is (200 - 129) / 142 = 0.5. Heights
// beyond the leg give 0 or 1.
double legTAt(double y) { return std::clamp((kLegTopY - y) / (kLegTopY - kAnkleY), 0.0, 1.0); }

// Interpolates between the two rows around y, which needs the table to run strictly downwards. For
// y = 189 the rows at 196 and 182 give t = 0.5 and a half width of 72. Above the table the result
// is 22, below it 0.
double torsoHalfWidth(double y) {
    constexpr size_t n = sizeof(kTorso) / sizeof(kTorso[0]);
    if (y >= kTorso[0][0]) return kTorso[0][1];
    for (size_t i = 1; i < n; ++i) {
        if (y >= kTorso[i][0]) {
            const double t = (y - kTorso[i][0]) / (kTorso[i - 1][0] - kTorso[i][0]);
            return kTorso[i][1] + (kTorso[i - 1][1] - kTorso[i][1]) * t;
        }
    }
    return 0;
}

void torsoPath(cairo_t* cr, double inflate) {
    std::vector<Pt> half;
    for (const auto& row : kTorso) {
        // A row of zero width stays on the axis so the two halves still meet there. Rows near the
        // neck rise by half of inflate, the lowest ones drop by all of it, and those between just
        // widen.
        const double x = row[1] == 0 ? 0 : row[1] + inflate;
        half.push_back({x, row[0] + (row[0] >= 330 ? inflate * 0.5 : row[0] <= 170 ? -inflate : 0)});
    }
    std::vector<Pt> outline = draw::mirrored(half);
    outline.insert(outline.begin(), Pt{0, 341 + inflate * 0.5});
    draw::smoothPath(cr, outline, true);
}

// Coincident points add no path. If one circle lies inside the other, the clamp keeps acos valid
// and the outline becomes the larger circle.
void limbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double angle = std::atan2(dy, dx);
    // The tangent lines of two circles of different radii meet them at this angle off the axis.
    const double off = std::acos(std::clamp((ra - rb) / len, -1.0, 1.0));
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, rb, angle - off, angle + off);
    // cairo_arc joins its start to the current point with a straight line, which forms one side of
    // the tube; closing the path forms the other.
    cairo_arc(cr, a.x, a.y, ra, angle + off, angle + 2 * kPi - off);
    cairo_close_path(cr);
}

// The round ends reach past t0 and t1 by the radius there, so a partial arm covers slightly more
// than its range.
void armPath(cairo_t* cr, int side, double t0, double t1, double inflate) {
    limbPath(cr, armAxis(side, t0), armAxis(side, t1), armRadius(t0) + inflate, armRadius(t1) + inflate);
}

void legPath(cairo_t* cr, int side, double t0, double t1, double inflate) {
    limbPath(cr, legAxis(side, t0), legAxis(side, t1), legRadius(t0) + inflate, legRadius(t1) + inflate);
}

void footPath(cairo_t* cr, int side, double inflate) {
    const double cx = side * kFootX + side * 2;
    const double i = inflate;
    // A rounded foot seen from the front, flat at the sole, slightly wider at the toes.
    std::vector<Pt> pts = {
        {cx - 22 * side, 58 + i},        {cx - 29 * side - i * side, 40}, {cx - 30 * side - i * side, 16},
        {cx - 22 * side, kSoleY - i},    {cx + 6 * side, kSoleY - i},     {cx + 30 * side + i * side, 8},
        {cx + 33 * side + i * side, 26}, {cx + 22 * side + i * side, 48}, {cx + 6 * side, 58 + i},
    };
    draw::smoothPath(cr, pts, true);
}

void handPath(cairo_t* cr, int side, double inflate) {
    const Pt c = handCentre(side);
    draw::ellipse(cr, c.x, c.y, kHandRadius + inflate, kHandRadius + 2 + inflate);
}

void neckPath(cairo_t* cr, double inflate) {
    draw::roundedRect(cr, -kNeckHalfWidth - inflate, 318, 2 * (kNeckHalfWidth + inflate), 84, 10);
}

// Scales about the middle height, 541, so that the top, chin and sides move out by inflate. The
// transform is restored before returning, which keeps a later stroke from being stretched while
// the path keeps its scaled points.
void headPath(cairo_t* cr, double inflate) {
    const double sx = (kHeadHalfWidth + inflate) / kHeadHalfWidth;
    const double sy = (kHeadTopY - kChinY + 2 * inflate) / (kHeadTopY - kChinY);
    const double cy = (kHeadTopY + kChinY) / 2;
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, 0, -cy);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, kChinY);
    cairo_curve_to(cr, 108, kChinY, 186, 420, kHeadHalfWidth, 500);
    cairo_curve_to(cr, 190, 640, 112, kHeadTopY, 0, kHeadTopY);
    cairo_curve_to(cr, -112, kHeadTopY, -190, 640, -kHeadHalfWidth, 500);
    cairo_curve_to(cr, -186, 420, -108, kChinY, 0, kChinY);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void earPath(cairo_t* cr, int side, double inflate) {
    draw::ellipse(cr, side * kEarX, kEarY, 22 + inflate, 30 + inflate);
}

}  // namespace assetgen::character::anatomy

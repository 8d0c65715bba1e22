// Garment shapes cut from the anatomy (bodices, sleeves, skirts, trousers) and the fabrics that
// fill them. Every piece of clothing is built from these so it fits the body and the other pieces.
#pragma once

#include <cairo.h>

#include <vector>

#include "Draw.h"
#include "Rgb.h"
#include "Rng.h"

namespace assetgen::character::garment {

struct Fabric {
    Rgb base = palette::kWhite;
    Rgb ink = palette::kPink;
    draw::Pattern pattern = draw::Pattern::None;
    double cell = 26;
    double patternAlpha = 0.7;
};

// A fabric for an item: a cloth colour, often a pattern in a contrasting ink.
Fabric pickFabric(Rng& rng, double patternChance = 0.45);

// Fills the current path with the fabric (shaded, patterned) and outlines it; clears the path.
void paint(cairo_t* cr, const Fabric& fabric);
// A plain piece in one colour; clears the path.
void paintPlain(cairo_t* cr, const Rgb& color);

enum class Neckline { Round, V, Square, Boat, High, OffShoulder };
inline constexpr int kNecklineCount = 6;

struct Bodice {
    double hemY = 212;  // lower edge at the centre
    double flare = 0;   // extra width at the hem, for tunics and dresses
    Neckline neck = Neckline::Round;
    double inflate = 5;  // how far the cloth stands off the body
};
void bodicePath(cairo_t* cr, const Bodice& bodice);

// A sleeve over the arm from the shoulder down to tEnd (0 shoulder, 1 wrist), flat at its end.
void sleevePath(cairo_t* cr, int side, double tEnd, double inflate, double flare = 0);
// The flat end of that sleeve, a line across the arm ordered so that a trim hanging on its right
// hangs off the sleeve.
std::vector<draw::Pt> sleeveCuff(int side, double tEnd, double inflate, double flare = 0);
// A puffed cap over the shoulder.
void puffPath(cairo_t* cr, int side, double size);

enum class SkirtShape { ALine, Flare, Bubble, Pencil, Tiered };
inline constexpr int kSkirtShapeCount = 5;
// Every hem is level: its two ends lie at hemY. Curve arches up towards the centre.
enum class Hem { Straight, Scallop, Zigzag, Curve };
inline constexpr int kHemCount = 4;

struct Skirt {
    double waistY = 236;
    double hemY = 120;
    double hemHalf = 110;
    SkirtShape shape = SkirtShape::ALine;
    Hem hem = Hem::Straight;
    double inflate = 5;
};
void skirtPath(cairo_t* cr, const Skirt& skirt);

// The lower edge of a skirt as skirtPath draws it, from its left end to its right end, and the
// number of equal pieces its shape repeats (scallops, zigzag edges; 1 for a smooth hem), so that
// trims along it can line up with them.
struct HemLine {
    std::vector<draw::Pt> points;
    int pieces = 1;
};
HemLine hemLine(const Skirt& skirt);

// Trousers or shorts from the waist to endY on both legs, joined at the seat.
void trousersPath(cairo_t* cr, double waistY, double endY, double inflate, double flare);

// The lower edge of the right trouser leg that trousersPath draws: a level line from inner to
// outer at height y. The left leg mirrors it.
struct LegHem {
    double inner;
    double outer;
    double y;
};
LegHem legHem(double endY, double inflate, double flare);

// Continues the current path with a smooth curve through the points; points[0] is the current point.
void curveThrough(cairo_t* cr, const std::vector<draw::Pt>& points, double tension = 1.0);

}  // namespace assetgen::character::garment

// The character's landmarks and limb outlines, in the character's units (origin at the feet
// centre, y up). The body and head art and every garment are built from these, so that clothes,
// shoes and hair fit whatever else is worn.
#pragma once

#include <cairo.h>

#include "Draw.h"

namespace assetgen::character::anatomy {

using draw::Pt;

// Heights.
inline constexpr double kSoleY = 4;
inline constexpr double kAnkleY = 58;
inline constexpr double kKneeY = 126;
inline constexpr double kLegTopY = 200;
inline constexpr double kCrotchY = 168;
inline constexpr double kHipY = 194;
inline constexpr double kWaistY = 236;
inline constexpr double kChestY = 292;
inline constexpr double kShoulderY = 318;
inline constexpr double kNeckBaseY = 336;
inline constexpr double kChinY = 366;
inline constexpr double kHeadCentreY = 540;
inline constexpr double kHeadTopY = 716;
inline constexpr double kHeadHalfWidth = 188;

// The face.
inline constexpr double kMouthY = 423;
inline constexpr double kEyeY = 479;
inline constexpr double kEyeX = 80;
inline constexpr double kBrowY = 542;
inline constexpr double kCheekY = 444;
inline constexpr double kCheekX = 122;
inline constexpr double kHairlineY = 584;
inline constexpr double kEarX = 184;
inline constexpr double kEarY = 486;

inline constexpr double kNeckHalfWidth = 22;
inline constexpr double kFootX = 33;

// side is -1 for the character's right (left on the picture) and +1 for the other side.
// t runs from the top of the limb (0) to its end (1).
Pt armAxis(int side, double t);
double armRadius(double t);
Pt handCentre(int side);
inline constexpr double kHandRadius = 17;
Pt legAxis(int side, double t);
double legRadius(double t);
// The t of the leg axis at height y (clamped to the leg).
double legTAt(double y);
// Half width of the torso at height y (between the crotch and the neck base).
double torsoHalfWidth(double y);

// Closed paths, grown outwards by `inflate` units.
void torsoPath(cairo_t* cr, double inflate);
void armPath(cairo_t* cr, int side, double t0, double t1, double inflate);
void legPath(cairo_t* cr, int side, double t0, double t1, double inflate);
void footPath(cairo_t* cr, int side, double inflate);
void handPath(cairo_t* cr, int side, double inflate);
void neckPath(cairo_t* cr, double inflate);
void headPath(cairo_t* cr, double inflate);
void earPath(cairo_t* cr, int side, double inflate);
// A tube of varying radius along the straight line a-b, with round ends.
void limbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb);

}  // namespace assetgen::character::anatomy

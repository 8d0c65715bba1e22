// The shape parameters of a hair item, chosen from its number.
#pragma once

namespace assetgen::character {

enum class Fringe { Blunt, Scallop, Points, Swept, Curtain, Short, Long, Asymmetric };
inline constexpr int kFringeCount = 8;

enum class Tail { None, Twin, Ponytail, SideTail, Buns, TopBun, Braids, Drills, LowTails };
inline constexpr int kTailCount = 9;

struct HairStyle {
    int length = 2;      // 0 pixie, 1 short, 2 bob, 3 shoulder, 4 long, 5 very long
    double volume = 16;  // how far the hair stands off the head, units
    Fringe fringe = Fringe::Scallop;
    Tail tail = Tail::None;
    double tailEnd = 300;   // height the tails hang down to
    double wave = 0;        // 0 straight, up to 1 curly
    bool ahoge = false;     // one strand standing up on top
    bool sideLocks = true;  // locks framing the face
    bool pointedEnds = false;
    int side = 1;  // the side of one-sided tails and swept fringes
};

HairStyle hairStyle(int item);

// Height of the ends of the hair at the sides for a length.
double hairEndY(int length);

}  // namespace assetgen::character

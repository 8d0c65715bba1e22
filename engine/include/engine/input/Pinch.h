// Two fingers on the screen as one gesture: how far apart they moved and how far their line turned.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// Points in design units, origin bottom-left, y up. The first finger is the
// one whose touch the second joined.
class Pinch {
public:
    Pinch(Vec2 first, Vec2 second);

    Vec2 getFirstLocation() const { return first_; }
    Vec2 getSecondLocation() const { return second_; }
    Vec2 getFirstStartLocation() const { return firstStart_; }
    Vec2 getSecondStartLocation() const { return secondStart_; }
    Vec2 getCentre() const { return (first_ + second_) * 0.5f; }

    // The distance between the fingers now over their distance at the start; 1 while either is under one
    // unit, where two fingers on one spot tell no size.
    float getScale() const;
    // Degrees the line from the first finger to the second turned since the start, clockwise on screen as
    // node rotations turn, summed move by move so that a turn past half a circle keeps counting.
    float getRotation() const { return turned_; }

    void moveFirstTo(Vec2 location);
    void moveSecondTo(Vec2 location);

private:
    // Adds the turn from the line as it was to the line as it is, the shorter way round.
    void turnTo(Vec2 first, Vec2 second);

    Vec2 first_;
    Vec2 second_;
    Vec2 firstStart_;
    Vec2 secondStart_;
    float turned_ = 0;
};

}  // namespace engine

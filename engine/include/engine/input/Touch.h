// One finger (or the mouse) on the screen, in design units.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 location) : id_(id), location_(location), start_(location), previous_(location) {}

    int getId() const { return id_; }
    // Where the finger is now, in world (design) units, origin bottom-left, y up.
    Vec2 getLocation() const { return location_; }
    // Where it went down.
    Vec2 getStartLocation() const { return start_; }
    // Where it was before the latest move.
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace engine

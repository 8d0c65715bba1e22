// Straight-line moves of a node's position: to a point, or by an offset.
#pragma once

#include "engine/action/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves from wherever the node is when the action starts to `destination`.
class MoveTo : public ActionInterval {
    friend struct RefFactory;

public:
    static RefPtr<MoveTo> create(float durationSeconds, Vec2 destination);
    void update(double progress) override;

protected:
    MoveTo(float durationSeconds, Vec2 destination)
        : ActionInterval(durationSeconds), destination_(destination) {}
    void onStart() override;

private:
    Vec2 destination_;
    Vec2 start_;
};

// Moves by `offset` from wherever the node is when the action starts.
class MoveBy : public ActionInterval {
    friend struct RefFactory;

public:
    static RefPtr<MoveBy> create(float durationSeconds, Vec2 offset);
    void update(double progress) override;

protected:
    MoveBy(float durationSeconds, Vec2 offset) : ActionInterval(durationSeconds), offset_(offset) {}
    void onStart() override;

private:
    Vec2 offset_;
    Vec2 start_;
};

}  // namespace engine

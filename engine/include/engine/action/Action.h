// Base classes of actions: things a node does over virtual time (moves, fades, sequences, calls).
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// An action runs on one node at a time (Node::runAction). The scheduler
// advances it with each tick's dt; an action of duration d finishes on the
// tick at which its elapsed time reaches d, and the time left over in that
// tick goes on to what follows it in a sequence, so a call after a 0.33 s
// move fires on the very tick the move ends. An action advances only while
// its node runs and is not paused: a sequence whose step removes its node
// stops there. While a node's action steps, the scheduler holds the node, so
// removing it from inside an action is safe; the node's actions die with it.
class Action : public Ref {
public:
    // Seconds; 0 for instant actions, infinite for RepeatForever.
    double getDuration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The node while the action runs, else null.
    Node* getTarget() const { return target_; }
    bool isDone() const { return done_; }

    // Protocol used by nodes, the scheduler and composite actions.
    // Binds to `target` and starts from the beginning (again, for repeats).
    void start(Node* target);
    // Advances by dt seconds and returns the part of dt left once the action
    // has finished (0 while it still runs).
    virtual double advance(double dt) = 0;
    // Ends early: the target keeps its current state.
    void stop();

protected:
    explicit Action(double duration) : duration_(duration) {}

    // Called by start() once the target is bound, e.g. to read the start position.
    virtual void onStart() {}
    // Called by stop() while the target is still bound.
    virtual void onStop() {}
    // Marks the action done and lets go of the target.
    void finish();
    // The target runs and is not paused.
    bool targetActive() const;

    Node* target_ = nullptr;
    double elapsed_ = 0;

private:
    double duration_;
    int tag_ = -1;
    bool done_ = false;
};

// An action spread over its duration: update() gets the progress, 0 at the
// start and 1 at the end.
class ActionInterval : public Action {
public:
    double advance(double dt) override;
    // Progress is normally in 0..1; easing may pass values outside it.
    virtual void update(double progress) = 0;

protected:
    explicit ActionInterval(double duration) : Action(duration < 0 ? 0 : duration) {}
};

// An action that happens at once, when it is reached; it takes no time.
class ActionInstant : public Action {
public:
    double advance(double dt) override;

protected:
    ActionInstant() : Action(0) {}
    virtual void perform() = 0;
};

}  // namespace engine

// Callbacks for touches taken one at a time, with the claim that ties a touch to its listener.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Pinch.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;
class TouchDispatcher;

// A listener is asked onTouchBegan for every new touch; returning true claims
// the touch: the listener then gets that touch's moves and its end or
// cancel, and nothing else ever takes it over. A swallowing listener that
// claims a touch stops it from reaching the listeners asked after it; a
// non-swallowing one lets it go on. An empty onTouchBegan never claims.
//
// A second finger that joins a claimed touch is offered as a pinch to that
// touch's claimers, in the order they claimed it: the first whose
// onPinchBegan returns true takes both fingers. Every claimer then gets
// onTouchCancelled for the touch, and the taker alone gets the pinch's moves
// and its end (when either finger lifts) or cancel. An empty onPinchBegan
// never takes a pinch; a second finger that no claimer takes is ignored.
//
// Attach it to a node (Node::addTouchListener: scene-graph priority) or give
// it to a dispatcher with a fixed priority; not both.
class TouchListener : public Ref {
public:
    static RefPtr<TouchListener> create();

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    std::function<bool(const Pinch&)> onPinchBegan;
    std::function<void(const Pinch&)> onPinchMoved;
    std::function<void(const Pinch&)> onPinchEnded;
    std::function<void(const Pinch&)> onPinchCancelled;

    // Off by default.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // A disabled listener is asked about no new touch; the touches it claimed still reach it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Promises that onTouchBegan claims no touch outside the content rectangle of any clipping node among
    // the listener's node and its ancestors (a menu claims only touches on an item, and an item is hit
    // only inside those rectangles). The dispatcher then does not ask it about such touches, so the
    // menus of a clipped list cost nothing to touches elsewhere on the screen. Off by default.
    void setAskedOnlyInsideClip(bool only);
    bool isAskedOnlyInsideClip() const { return askedOnlyInsideClip_; }

    // The node it is attached to, or null.
    Node* getNode() const { return node_; }
    // Registered with a dispatcher: attached to a running node, or added with a fixed priority.
    bool isRegistered() const { return dispatcher_ != nullptr; }

private:
    friend class Node;
    friend class TouchDispatcher;

    Node* node_ = nullptr;
    TouchDispatcher* dispatcher_ = nullptr;
    bool swallow_ = false;
    bool enabled_ = true;
    bool askedOnlyInsideClip_ = false;
    // Where the dispatcher's kept scene order has this listener, when it has it there.
    size_t sceneIndex_ = 0;
};

}  // namespace engine

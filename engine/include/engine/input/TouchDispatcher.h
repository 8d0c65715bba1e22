// Routes touches to listeners: fixed priorities, then the scene graph front to back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Pinch.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node;

// Order in which listeners are asked about a new touch:
//   1. fixed-priority listeners with priority < 0, lowest first;
//   2. listeners attached to nodes (scene-graph priority), the node drawn in
//      front first: reverse drawing order of the running tree; listeners of
//      one node in the order they were attached;
//   3. fixed-priority listeners with priority > 0, lowest first.
// Equal fixed priorities go in the order they were added. Attached listeners
// take part while their node runs, is visible together with all its
// ancestors and is not paused, as each one's turn comes. The order is worked
// out when a touch begins, so listeners added during a touch take part from
// the next one. A listener asked only inside its clip
// (TouchListener::setAskedOnlyInsideClip) is left out of a touch that falls
// outside a clipping node above it.
//
// Handlers may add or remove listeners and nodes (their own included): the
// listener and its node stay alive until the handler returns; a listener
// removed (or whose node left the running tree) gets nothing more, not even
// the end of a touch it claimed.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    // Priority 0 belongs to the scene graph; a listener added with it goes after the scene graph.
    void addListenerWithFixedPriority(RefPtr<TouchListener> listener, int priority);
    // Removes a listener: a fixed-priority one, or an attached one from its node.
    void removeListener(TouchListener* listener);

    // Called by the platform's event translation, points in design units.
    // A touchBegan for an id still down cancels the old touch first; moves
    // and ends of unknown ids are ignored.
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id, Vec2 point);
    // Cancels every touch and the pinch in progress (the application goes to the background, ...).
    void cancelAllTouches();

    size_t activeTouchCount() const { return touches_.size(); }

    // A second finger joined touch `id` (TouchListener says who is asked and what follows). True when a
    // claimer took the pinch; false, and the touch goes on, when none did, no such touch is down or a
    // pinch is already in progress.
    bool pinchBegan(int id, const Pinch& pinch);
    // The pinch in progress moved or ended (either finger lifted), or was taken away; nothing without one.
    void pinchMoved(const Pinch& pinch);
    void pinchEnded(const Pinch& pinch);
    void pinchCancelled(const Pinch& pinch);
    bool isPinching() const { return pinchTaker_ != nullptr; }

private:
    friend class Node;
    friend class TouchListener;

    struct Entry {
        RefPtr<TouchListener> listener;
        bool attached = false;  // to a node: scene-graph priority
        int priority = 0;       // fixed priority otherwise
        uint64_t order = 0;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void attach(TouchListener* listener, Node* node);
    void detach(TouchListener* listener);
    // Scene-graph order, front first: listeners, and the clipping nodes that hold some of them.
    struct SceneEntry {
        TouchListener* listener = nullptr;  // null for a clipping node
        const Node* clip = nullptr;         // the clipping node, for a clip entry
        size_t clipEnd = 0;                 // a clip entry's end: the index past its subtree's entries
        // A clip entry's listeners that are asked also outside it, as a range of sceneOutside_: a touch
        // outside reads only those (a long grid of cells otherwise costs a scan at every touch).
        size_t outsideBegin = 0;
        size_t outsideEnd = 0;
        // The listener's settings, kept here so that passing over it reads no listener.
        bool askedOnlyInsideClip = false;
        bool enabled = true;
    };

    // The listeners to ask about a new touch at `point`, in turn; each one's state is checked at its turn.
    std::vector<TouchListener*> listenersInOrder(Vec2 point) const;
    void appendSceneOrder(Vec2 point, std::vector<TouchListener*>* ordered) const;
    // The scene-graph order is kept between touches: it changes only when a listener is attached or
    // detached (a subtree with listeners enters or leaves the running tree), when a running node
    // moves among its siblings (Node::reorderChild) or starts or stops clipping, or when an attached
    // listener's promise to claim only inside its clips changes; each of these calls invalidateSceneOrder().
    void invalidateSceneOrder();
    // Keeps the kept order's copy of the listener's enabled setting.
    void mirrorEnabled(const TouchListener& listener);
    void refreshSceneOrder() const;
    // Every listener registered here in `node`'s subtree, front first, whatever its state, each clipping
    // node that holds some of them ahead of its subtree's entries.
    void collectFrontToBack(const Node& node) const;
    // The attached listeners that take new touches when they run under several roots: each node's
    // path of sibling keys from its root, compared as if the roots were one.
    void appendAcrossRoots(std::vector<TouchListener*>* ordered) const;
    void deliver(int id, Vec2 point, Phase phase);
    void deliverPinch(const Pinch& pinch, Phase phase);

    std::vector<Entry> entries_;
    // How many of entries_ have a fixed priority: most screens have none, and a touch then reads no entry.
    size_t fixedCount_ = 0;
    std::map<int, ActiveTouch> touches_;
    uint64_t nextOrder_ = 0;
    // The attached listeners and their clipping nodes front first, when they all run under
    // sceneOrderRoot_; refreshed when stale.
    mutable std::vector<SceneEntry> sceneOrder_;
    // Indices into sceneOrder_ of the listeners under each clip that are asked outside it.
    mutable std::vector<size_t> sceneOutside_;
    mutable const Node* sceneOrderRoot_ = nullptr;
    mutable bool sceneOrderStale_ = true;
    // The lists of the touches being offered now (a handler may begin another): a listener detached
    // meanwhile is blanked out of them, so that none is asked after it may have gone.
    std::vector<std::vector<TouchListener*>*> offering_;
    // The listener that took the pinch in progress, and where the fingers were last.
    RefPtr<TouchListener> pinchTaker_;
    std::optional<Pinch> pinch_;
};

}  // namespace engine

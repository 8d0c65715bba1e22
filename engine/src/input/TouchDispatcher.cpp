// Orders listeners for a new touch, records the claims and sends each touch's moves and end to its claimers.
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Sibling keys from the root down to the node: drawing order within each parent.
using DrawPath = std::vector<std::pair<int, uint64_t>>;

// Walks up to the root and reverses the steps. The root itself adds no step, so a listener on it
// has an empty path. A node with z 2 and arrival 7, under a root's child with z 0 and arrival 3,
// gives {(0,3), (2,7)}.
DrawPath drawPathOf(const Node* node) {
    DrawPath path;
    for (; node->getParent(); node = node->getParent()) {
        path.emplace_back(node->getLocalZOrder(), node->getArrivalOrder());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// > 0 when the node of `a` draws after (in front of) the node of `b`, < 0
// before, 0 for the same place. A parent draws after its children with
// negative z-order and before the others.
int compareDrawOrder(const DrawPath& a, const DrawPath& b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Pairs compare by z-order first and by arrival only between equal z-orders.
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    }
    if (a.size() == b.size()) return 0;
    // One node is an ancestor of the other here, and the first step below the ancestor decides.
    // With a = {(0,3), (-1,5)} and b = {(0,3)}, that step has z -1, so a draws behind b.
    if (a.size() > b.size()) return a[common].first < 0 ? -1 : 1;
    return b[common].first < 0 ? 1 : -1;
}

// A listener without a node has a fixed priority and needs only to be enabled. One on a node also
// needs that node running, unpaused and visible up through its ancestors.
bool takesNewTouches(const TouchListener& listener) {
    if (!listener.isEnabled()) return false;
    const Node* node = listener.getNode();
    return !node || (node->isRunning() && !node->isPaused() && node->isVisibleInTree());
}

}  // namespace

TouchDispatcher::~TouchDispatcher() {
    // Listeners are reference-counted and may outlive the dispatcher, so none may keep a pointer
    // to it.
    for (Entry& entry : entries_) entry.listener->dispatcher_ = nullptr;
}

void TouchDispatcher::addListenerWithFixedPriority(RefPtr<TouchListener> listener, int priority) {
    if (!listener) return;
    assert(!listener->node_ && !listener->dispatcher_ && "the listener is already attached or registered");
    // Repeats the assert for builds that compile it out: there the listener is refused and its
    // present registration stays as it was.
    if (listener->node_ || listener->dispatcher_) {
        logf(LogLevel::Error, "TOUCH", "addListenerWithFixedPriority: listener already in use; ignored");
        return;
    }
    listener->dispatcher_ = this;
    entries_.push_back({std::move(listener), false, priority, nextOrder_++});
    // Counts the entries that are not attached to a node, so listenersInOrder can stop scanning
    // once it has met them all.
    ++fixedCount_;
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || listener->dispatcher_ != this) return;
    // The node keeps its own list of listeners, so a listener on a node is removed through that
    // node.
    if (listener->node_) {
        listener->node_->removeTouchListener(listener);
        return;
    }
    detach(listener);
}

void TouchDispatcher::attach(TouchListener* listener, [[maybe_unused]] Node* node) {
    assert(listener->node_ == node && !listener->dispatcher_);
    listener->dispatcher_ = this;
    // The priority of 0 plays no part for an attached listener: the place of its node in the tree
    // orders it.
    entries_.push_back({RefPtr<TouchListener>(listener), true, 0, nextOrder_++});
    invalidateSceneOrder();
}

void TouchDispatcher::invalidateSceneOrder() {
    sceneOrderStale_ = true;
    // Nothing may point at a listener that is no longer registered.
    sceneOrder_.clear();
    sceneOutside_.clear();
    sceneOrderRoot_ = nullptr;
}

// Copies the enabled flag into the packed order, which saves a rebuild. sceneIndex_ may be left
// from an earlier order, hence the range and identity checks. When they fail nothing is lost,
// since a rebuild reads the flag afresh.
void TouchDispatcher::mirrorEnabled(const TouchListener& listener) {
    const size_t index = listener.sceneIndex_;
    if (index < sceneOrder_.size() && sceneOrder_[index].listener == &listener) {
        sceneOrder_[index].enabled = listener.isEnabled();
    }
}

void TouchDispatcher::detach(TouchListener* listener) {
    // Erasing the entry and the claims may drop the last other reference while the listener is
    // still in use here.
    RefPtr<TouchListener> keep(listener);
    listener->dispatcher_ = nullptr;
    invalidateSceneOrder();
    // Blanked rather than erased, because touchBegan may be iterating over these lists further up
    // the call stack.
    for (std::vector<TouchListener*>* offered : offering_)
        std::replace(offered->begin(), offered->end(), listener, static_cast<TouchListener*>(nullptr));
    // The pinch ends without a call to the listener's cancel handler. Its claims on touches are
    // dropped just as silently below.
    if (pinchTaker_.get() == listener) {
        pinchTaker_.reset();
        pinch_.reset();
    }
    const auto isListener = [listener](const Entry& entry) { return entry.listener.get() == listener; };
    fixedCount_ -=
        static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
            return isListener(entry) && !entry.attached;
        }));
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), isListener), entries_.end());
    for (auto& [id, active] : touches_) {
        auto& claimers = active.claimers;
        claimers.erase(std::remove_if(claimers.begin(), claimers.end(),
                                      [listener](const RefPtr<TouchListener>& claimer) {
                                          return claimer.get() == listener;
                                      }),
                       claimers.end());
    }
}

// Builds the order in which a new touch is offered: negative priorities, then the scene from front
// to back, then priorities from 0 up. Fixed priorities 3, -5 and 0 give -5, the scene's listeners,
// 0, 3. The scene part may still hold listeners on hidden or paused nodes; touchBegan tests each
// at its turn.
std::vector<TouchListener*> TouchDispatcher::listenersInOrder(Vec2 point) const {
    std::vector<const Entry*> fixedBelow;  // priority < 0
    std::vector<const Entry*> fixedAbove;  // priority >= 0
    size_t fixedSeen = 0;
    for (size_t i = 0; i < entries_.size() && fixedSeen < fixedCount_; ++i) {
        const Entry& entry = entries_[i];
        if (entry.attached) continue;
        ++fixedSeen;
        if (takesNewTouches(*entry.listener))
            (entry.priority < 0 ? fixedBelow : fixedAbove).push_back(&entry);
    }
    const auto byPriority = [](const Entry* a, const Entry* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        // Equal priorities are asked in the order they were registered.
        return a->order < b->order;
    };
    std::sort(fixedBelow.begin(), fixedBelow.end(), byPriority);
    std::sort(fixedAbove.begin(), fixedAbove.end(), byPriority);

    std::vector<TouchListener*> ordered;
    ordered.reserve(entries_.size());
    for (const Entry* entry : fixedBelow) ordered.push_back(entry->listener.get());
    // The cached root was put under another node, so the order no longer starts at the top of the
    // tree.
    if (sceneOrderRoot_ != nullptr && sceneOrderRoot_->getParent() != nullptr) sceneOrderStale_ = true;
    if (sceneOrderStale_) refreshSceneOrder();
    if (sceneOrderRoot_ != nullptr) {
        appendSceneOrder(point, &ordered);
    } else {
        appendAcrossRoots(&ordered);
    }
    for (const Entry* entry : fixedAbove) ordered.push_back(entry->listener.get());
    return ordered;
}

// Walks the cached order, where a clip's marker stands before the entries of its subtree. With a
// marker at 2 and clipEnd 6, a point outside the clip goes from 2 straight to 6, and of entries 3
// to 5 only those listed in sceneOutside_ are added.
void TouchDispatcher::appendSceneOrder(Vec2 point, std::vector<TouchListener*>* ordered) const {
    // Only this dispatcher's packed entries are read here: the listeners and their nodes are read at
    // their turn, and not at all when a clip leaves them out.
    for (size_t i = 0; i < sceneOrder_.size();) {
        const SceneEntry& entry = sceneOrder_[i];
        if (entry.listener != nullptr) {
            if (entry.enabled) ordered->push_back(entry.listener);
            ++i;
        } else if (entry.clip->containsWorldPoint(point)) {
            ++i;  // inside the clip: its subtree's entries are taken one by one
        } else {
            for (size_t at = entry.outsideBegin; at < entry.outsideEnd; ++at) {
                const SceneEntry& hidden = sceneOrder_[sceneOutside_[at]];
                if (hidden.enabled) ordered->push_back(hidden.listener);
            }
            // Passes over nested clips too: this clip's outside range already covers the listeners
            // beneath them.
            i = entry.clipEnd;
        }
    }
}

void TouchDispatcher::refreshSceneOrder() const {
    // Cleared even when the order stays empty. With several roots, sceneOrderRoot_ remains null
    // and listenersInOrder uses appendAcrossRoots until the next invalidation.
    sceneOrderStale_ = false;
    sceneOrder_.clear();
    sceneOutside_.clear();
    sceneOrderRoot_ = nullptr;
    const Node* root = nullptr;
    for (const Entry& entry : entries_) {
        if (!entry.attached) continue;
        const Node* top = entry.listener->node_;
        while (top->getParent()) top = top->getParent();
        if (root != nullptr && top != root) return;  // several roots: sorted at every touch instead
        root = top;
    }
    if (root == nullptr) return;
    sceneOrderRoot_ = root;
    collectFrontToBack(*root);
}

// Appends one subtree in front-to-back order: children with z >= 0, the node's own listeners, then
// children behind it. Visibility isn't looked at, so showing or hiding a node leaves the cached
// order valid.
void TouchDispatcher::collectFrontToBack(const Node& node) const {
    // An index rather than a reference, as the recursion may reallocate sceneOrder_.
    const size_t clipIndex = sceneOrder_.size();
    // The marker goes in ahead of its subtree; its end and outside range are filled in once the
    // subtree has been collected.
    if (node.isClippingToBounds()) sceneOrder_.push_back({nullptr, &node, 0, 0, 0, false, true});
    // Children are kept in drawing order: the last drawn is in front.
    const std::vector<RefPtr<Node>>& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collectFrontToBack(**child);
    // A node keeps its listeners in the order they were attached.
    for (const RefPtr<TouchListener>& listener : node.getTouchListeners()) {
        if (listener->dispatcher_ == this) {
            listener->sceneIndex_ = sceneOrder_.size();
            sceneOrder_.push_back(
                {listener.get(), nullptr, 0, 0, 0, listener->isAskedOnlyInsideClip(), listener->isEnabled()});
        }
    }
    // Continues where the loop above stopped, at the children with negative z-order.
    for (; child != children.rend(); ++child) collectFrontToBack(**child);
    if (!node.isClippingToBounds()) return;
    if (sceneOrder_.size() == clipIndex + 1) {
        sceneOrder_.pop_back();  // nothing listens under this clip
    } else {
        SceneEntry& clip = sceneOrder_[clipIndex];
        clip.clipEnd = sceneOrder_.size();
        clip.outsideBegin = sceneOutside_.size();
        // Lists the listeners to be asked even when the point misses the clip. With the marker at
        // 4, listeners at 5 and 7 and a nested marker at 6, clipEnd is 8; if 5 is asked only
        // inside, just 7 is listed. Nested clips appended their ranges earlier, so this one stays
        // contiguous.
        for (size_t inner = clipIndex + 1; inner < clip.clipEnd; ++inner) {
            if (sceneOrder_[inner].listener && !sceneOrder_[inner].askedOnlyInsideClip)
                sceneOutside_.push_back(inner);
        }
        clip.outsideEnd = sceneOutside_.size();
    }
}

// Used when the attached listeners don't share one root: it computes and sorts draw paths anew at
// each touch.
void TouchDispatcher::appendAcrossRoots(std::vector<TouchListener*>* ordered) const {
    struct Candidate {
        const Entry* entry;
        DrawPath path;
    };
    std::vector<Candidate> candidates;
    for (const Entry& entry : entries_) {
        if (entry.attached && takesNewTouches(*entry.listener)) {
            candidates.push_back({&entry, drawPathOf(entry.listener->node_)});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const int order = compareDrawOrder(a.path, b.path);
        // A positive result means that a draws in front, and the front is asked first. Equal
        // paths, such as two listeners on one node, fall back to registration order.
        if (order != 0) return order > 0;
        return a.entry->order < b.entry->order;
    });
    for (const Candidate& candidate : candidates) ordered->push_back(candidate.entry->listener.get());
}

void TouchDispatcher::touchBegan(int id, Vec2 point) {
    // The id is still open from an earlier touch: its claimers get a cancel at the last known
    // location before the new touch replaces it.
    if (touches_.count(id)) deliver(id, touches_.at(id).touch.getLocation(), Phase::Cancelled);
    const Touch touch(id, point);
    // Recorded before anyone is asked, so a handler can already end or cancel this touch by its
    // id.
    touches_.emplace(id, ActiveTouch{touch, {}});

    std::vector<TouchListener*> offered = listenersInOrder(point);
    // Lets detach blank entries of this list. It is a stack because a handler may begin another
    // touch; the guard below pops it on every way out.
    offering_.push_back(&offered);
    struct OfferEnds {
        std::vector<std::vector<TouchListener*>*>& offering;
        ~OfferEnds() { offering.pop_back(); }
    } offerEnds{offering_};
    for (TouchListener* next : offered) {
        // Blank when an earlier handler detached it; an earlier handler may also have disabled or hidden it.
        if (next == nullptr || !takesNewTouches(*next) || !next->onTouchBegan) continue;
        // These references keep the listener and its node alive even if the handler removes them.
        const RefPtr<TouchListener> listener(next);
        const RefPtr<Node> keepNode(listener->node_);
        const auto handler = listener->onTouchBegan;  // the handler may replace itself
        const bool claimed = handler(touch);
        // Looked up again because the handler may have changed the map.
        const auto active = touches_.find(id);
        if (active == touches_.end()) return;  // the handler ended the touch itself
        // Swallowing counts only together with a claim: a listener that declines lets the touch go
        // on to the next.
        if (!claimed) continue;
        if (listener->dispatcher_ == this) active->second.claimers.push_back(listener);
        // A claimer that swallows keeps the touch from those below, even if it removed itself.
        if (listener->swallow_) return;
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 point) { deliver(id, point, Phase::Moved); }

void TouchDispatcher::touchEnded(int id, Vec2 point) { deliver(id, point, Phase::Ended); }

void TouchDispatcher::touchCancelled(int id, Vec2 point) { deliver(id, point, Phase::Cancelled); }

void TouchDispatcher::cancelAllTouches() {
    // Copied first, since deliver erases from touches_ and handlers may change it as well.
    std::vector<std::pair<int, Vec2>> open;
    for (const auto& [id, active] : touches_) open.emplace_back(id, active.touch.getLocation());
    for (const auto& [id, location] : open) deliver(id, location, Phase::Cancelled);
    if (pinch_) {
        // A copy, because deliverPinch resets pinch_ before it hands its argument to the handler.
        const Pinch last = *pinch_;
        deliverPinch(last, Phase::Cancelled);
    }
}

// Offers the pinch only to the listeners that claimed the touch, in the order they claimed it, and
// the first to accept takes it. Returns false when a pinch is already taken, the touch isn't open
// or nobody accepts.
bool TouchDispatcher::pinchBegan(int id, const Pinch& pinch) {
    if (pinchTaker_) return false;
    const auto found = touches_.find(id);
    if (found == touches_.end()) return false;
    // Copied because a handler may detach listeners, which edits the stored claims.
    const std::vector<RefPtr<TouchListener>> claimers = found->second.claimers;
    for (const RefPtr<TouchListener>& listener : claimers) {
        if (listener->dispatcher_ != this || !listener->onPinchBegan) continue;
        const RefPtr<Node> keepNode(listener->node_);
        const auto handler = listener->onPinchBegan;  // the handler may replace itself
        if (!handler(pinch)) continue;
        // A taker that removed itself still makes this return true, but no one is recorded, so
        // later moves and the end of the pinch reach nobody.
        if (listener->dispatcher_ == this) {
            pinchTaker_ = listener;
            pinch_ = pinch;
        }
        // Both fingers belong to the pinch now: the touch ends for everyone who held it.
        const auto still = touches_.find(id);
        if (still != touches_.end()) deliver(id, still->second.touch.getLocation(), Phase::Cancelled);
        return true;
    }
    return false;
}

void TouchDispatcher::pinchMoved(const Pinch& pinch) { deliverPinch(pinch, Phase::Moved); }

void TouchDispatcher::pinchEnded(const Pinch& pinch) { deliverPinch(pinch, Phase::Ended); }

void TouchDispatcher::pinchCancelled(const Pinch& pinch) { deliverPinch(pinch, Phase::Cancelled); }

void TouchDispatcher::deliverPinch(const Pinch& pinch, Phase phase) {
    if (!pinchTaker_) return;
    // Holds the listener through its handler, since pinchTaker_ may be reset just below or by the
    // handler.
    const RefPtr<TouchListener> listener = pinchTaker_;
    pinch_ = pinch;
    // Forgotten before the handler runs, so that it may take the next pinch.
    if (phase != Phase::Moved) {
        pinchTaker_.reset();
        pinch_.reset();
    }
    const RefPtr<Node> keepNode(listener->node_);
    const auto handler = phase == Phase::Moved   ? listener->onPinchMoved
                         : phase == Phase::Ended ? listener->onPinchEnded
                                                 : listener->onPinchCancelled;
    if (handler) handler(pinch);
}

// Sends one phase of a touch to its claimers; an unknown id does nothing. It works on copies of
// the touch and the claims, as the entry may be erased here or changed by a handler.
void TouchDispatcher::deliver(int id, Vec2 point, Phase phase) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    // The stored location moves along, so a later cancel reports where the touch last was.
    found->second.touch.moveTo(point);
    const Touch touch = found->second.touch;
    const std::vector<RefPtr<TouchListener>> claimers = found->second.claimers;
    // An ended touch is forgotten before its handlers run, so one of them may begin a new touch with the id.
    if (phase != Phase::Moved) touches_.erase(found);

    for (const RefPtr<TouchListener>& listener : claimers) {
        if (listener->dispatcher_ != this) continue;  // removed since it claimed the touch
        if (phase == Phase::Moved) {
            const auto still = touches_.find(id);
            if (still == touches_.end()) return;  // an earlier handler ended the touch
            // The dispatcher test alone isn't enough for a move: a listener removed and registered
            // again by an earlier handler has the same dispatcher but no longer holds the claim.
            const auto& current = still->second.claimers;
            if (std::find_if(current.begin(), current.end(),
                             [&listener](const RefPtr<TouchListener>& claimer) {
                                 return claimer.get() == listener.get();
                             }) == current.end()) {
                continue;
            }
        }
        const RefPtr<Node> keepNode(listener->node_);
        // Copied so that a handler may replace itself while it runs.
        const auto handler = phase == Phase::Moved   ? listener->onTouchMoved
                             : phase == Phase::Ended ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        if (handler) handler(touch);
    }
}

}  // namespace engine

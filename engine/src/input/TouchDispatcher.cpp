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
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    }
    if (a.size() == b.size()) return 0;
    if (a.size() > b.size()) return a[common].first < 0 ? -1 : 1;
    return b[common].first < 0 ? 1 : -1;
}

bool takesNewTouches(const TouchListener& listener) {
    if (!listener.isEnabled()) return false;
    const Node* node = listener.getNode();
    return !node || (node->isRunning() && !node->isPaused() && node->isVisibleInTree());
}

}  // namespace

TouchDispatcher::~TouchDispatcher() {
    for (Entry& entry : entries_) entry.listener->dispatcher_ = nullptr;
}

void TouchDispatcher::addListenerWithFixedPriority(RefPtr<TouchListener> listener, int priority) {
    if (!listener) return;
    assert(!listener->node_ && !listener->dispatcher_ && "the listener is already attached or registered");
    if (listener->node_ || listener->dispatcher_) {
        logf(LogLevel::Error, "TOUCH", "addListenerWithFixedPriority: listener already in use; ignored");
        return;
    }
    listener->dispatcher_ = this;
    entries_.push_back({std::move(listener), false, priority, nextOrder_++});
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || listener->dispatcher_ != this) return;
    if (listener->node_) {
        listener->node_->removeTouchListener(listener);
        return;
    }
    detach(listener);
}

void TouchDispatcher::attach(TouchListener* listener, [[maybe_unused]] Node* node) {
    assert(listener->node_ == node && !listener->dispatcher_);
    listener->dispatcher_ = this;
    entries_.push_back({RefPtr<TouchListener>(listener), true, 0, nextOrder_++});
    invalidateSceneOrder();
}

void TouchDispatcher::invalidateSceneOrder() {
    sceneOrderStale_ = true;
    // Nothing may point at a listener that is no longer registered.
    sceneOrder_.clear();
    sceneOrderRoot_ = nullptr;
}

void TouchDispatcher::detach(TouchListener* listener) {
    RefPtr<TouchListener> keep(listener);
    listener->dispatcher_ = nullptr;
    invalidateSceneOrder();
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(),
                       [listener](const Entry& entry) { return entry.listener.get() == listener; }),
        entries_.end());
    for (auto& [id, active] : touches_) {
        auto& claimers = active.claimers;
        claimers.erase(std::remove_if(claimers.begin(), claimers.end(),
                                      [listener](const RefPtr<TouchListener>& claimer) {
                                          return claimer.get() == listener;
                                      }),
                       claimers.end());
    }
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::listenersInOrder() const {
    std::vector<const Entry*> fixedBelow;  // priority < 0
    std::vector<const Entry*> fixedAbove;  // priority >= 0
    for (const Entry& entry : entries_) {
        if (!entry.attached && takesNewTouches(*entry.listener)) {
            (entry.priority < 0 ? fixedBelow : fixedAbove).push_back(&entry);
        }
    }
    const auto byPriority = [](const Entry* a, const Entry* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order < b->order;
    };
    std::sort(fixedBelow.begin(), fixedBelow.end(), byPriority);
    std::sort(fixedAbove.begin(), fixedAbove.end(), byPriority);

    std::vector<RefPtr<TouchListener>> ordered;
    ordered.reserve(entries_.size());
    for (const Entry* entry : fixedBelow) ordered.push_back(entry->listener);
    if (sceneOrderRoot_ != nullptr && sceneOrderRoot_->getParent() != nullptr) sceneOrderStale_ = true;
    if (sceneOrderStale_) refreshSceneOrder();
    if (sceneOrderRoot_ != nullptr) {
        for (TouchListener* listener : sceneOrder_) {
            if (takesNewTouches(*listener)) ordered.emplace_back(listener);
        }
    } else {
        appendAcrossRoots(&ordered);
    }
    for (const Entry* entry : fixedAbove) ordered.push_back(entry->listener);
    return ordered;
}

void TouchDispatcher::refreshSceneOrder() const {
    sceneOrderStale_ = false;
    sceneOrder_.clear();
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

void TouchDispatcher::collectFrontToBack(const Node& node) const {
    // Children are kept in drawing order: the last drawn is in front.
    const std::vector<RefPtr<Node>>& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collectFrontToBack(**child);
    // A node keeps its listeners in the order they were attached.
    for (const RefPtr<TouchListener>& listener : node.getTouchListeners()) {
        if (listener->dispatcher_ == this) sceneOrder_.push_back(listener.get());
    }
    for (; child != children.rend(); ++child) collectFrontToBack(**child);
}

void TouchDispatcher::appendAcrossRoots(std::vector<RefPtr<TouchListener>>* ordered) const {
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
        if (order != 0) return order > 0;
        return a.entry->order < b.entry->order;
    });
    for (const Candidate& candidate : candidates) ordered->push_back(candidate.entry->listener);
}

void TouchDispatcher::touchBegan(int id, Vec2 point) {
    if (touches_.count(id)) deliver(id, touches_.at(id).touch.getLocation(), Phase::Cancelled);
    const Touch touch(id, point);
    touches_.emplace(id, ActiveTouch{touch, {}});

    for (const RefPtr<TouchListener>& listener : listenersInOrder()) {
        // An earlier handler may have removed, disabled or hidden this one.
        if (listener->dispatcher_ != this || !takesNewTouches(*listener) || !listener->onTouchBegan) continue;
        const RefPtr<Node> keepNode(listener->node_);
        const auto handler = listener->onTouchBegan;  // the handler may replace itself
        const bool claimed = handler(touch);
        const auto active = touches_.find(id);
        if (active == touches_.end()) return;  // the handler ended the touch itself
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
    std::vector<std::pair<int, Vec2>> open;
    for (const auto& [id, active] : touches_) open.emplace_back(id, active.touch.getLocation());
    for (const auto& [id, location] : open) deliver(id, location, Phase::Cancelled);
}

void TouchDispatcher::deliver(int id, Vec2 point, Phase phase) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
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
            const auto& current = still->second.claimers;
            if (std::find_if(current.begin(), current.end(),
                             [&listener](const RefPtr<TouchListener>& claimer) {
                                 return claimer.get() == listener.get();
                             }) == current.end()) {
                continue;
            }
        }
        const RefPtr<Node> keepNode(listener->node_);
        const auto handler = phase == Phase::Moved   ? listener->onTouchMoved
                             : phase == Phase::Ended ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        if (handler) handler(touch);
    }
}

}  // namespace engine

// Scene-graph node: tree, transforms, cascading appearance, running state and the work tied to the node.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Renderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// Keeps a tree in which parents own their children and children point back without owning.
// Geometry setters mark transforms dirty downwards, to be recomputed when next read; colour and
// opacity are pushed down at once where cascading is on; changes stamp a serial upwards, so an
// older serial shows that a subtree changed. Entering a root hands its context down the tree and
// connects nodes to the scheduler and touch dispatcher, and exiting undoes this. Drawing walks the
// sorted children, with the node itself between negative z-orders and the rest.
uint8_t multiplyChannel(uint8_t value, uint8_t factor) {
    // Adding 127 rounds to the nearest value: 128 by 127 is 63.75 and gives (16256 + 127) / 255 =
    // 64, where plain division would give 63. A factor of 255 leaves the value unchanged.
    return static_cast<uint8_t>((static_cast<unsigned>(value) * factor + 127) / 255);
}

Color3B multiplyColor(Color3B color, Color3B factor) {
    return {multiplyChannel(color.r, factor.r), multiplyChannel(color.g, factor.g),
            multiplyChannel(color.b, factor.b)};
}

Rect contentRect(Size size) { return Rect(Vec2(), size); }

// Nodes live on the main thread only.
uint64_t changeCounter = 0;

}  // namespace

RefPtr<Node> Node::create() { return makeRef<Node>(); }

// A new node counts as a change: a tree that takes it in draws again.
Node::Node() : subtreeChange_(++changeCounter) {}

Node::~Node() {
    if (running_) {
        // A root released while it runs: let go of the services without
        // calling onExit, which must not run on a half-destroyed object.
        running_ = false;
        // The scheduler and the dispatcher were handed this node as a raw pointer, so they must
        // drop it before its memory goes.
        stopRuntime();
    }
    // Detached first, so that a child's onExit cannot reach back into this dying node.
    std::vector<RefPtr<Node>> children;
    // With the list swapped out, children_ is already empty while the children's exit callbacks
    // run.
    children.swap(children_);
    for (const RefPtr<Node>& child : children) child->parent_ = nullptr;
    for (const RefPtr<Node>& child : children) child->exit();
    // A listener may outlive the node through another reference; clearing node_ keeps it from
    // pointing at freed memory.
    for (const RefPtr<TouchListener>& listener : touchListeners_) listener->node_ = nullptr;
    actions_.stopAll();
}

// ---- geometry ----

void Node::setPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == anchorPoint_) return;
    anchorPoint_ = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) on a 200 by 100 node is the point (100,
// 50).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // The size enters the local transform through the anchor, so resizing can move the node's
    // content and children in the world.
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_) return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchorForPosition_) return;
    ignoreAnchorForPosition_ = ignore;
    markTransformDirty();
}

// ---- change tracking ----

uint64_t Node::latestChangeSerial() { return changeCounter; }

// One new serial serves the whole path to the root. The node itself gets only subtreeChange_,
// while its ancestors also get descendantChange_, which tells a change beneath a node from a
// change of the node itself.
void Node::markContentChanged() {
    const uint64_t serial = ++changeCounter;
    subtreeChange_ = serial;
    for (Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        ancestor->subtreeChange_ = serial;
        ancestor->descendantChange_ = serial;
    }
}

// A child left: nothing of this node changed, but what lies beneath it did.
void Node::markDescendantChanged() {
    const uint64_t serial = ++changeCounter;
    for (Node* node = this; node; node = node->parent_) {
        node->subtreeChange_ = serial;
        node->descendantChange_ = serial;
    }
}

// ---- transforms ----

void Node::markTransformDirty() {
    // Only this node's local transform is stale; descendants keep theirs and lose just the world
    // transform.
    localDirty_ = true;
    markWorldDirty();
    markContentChanged();
}

// A node whose world transform is clean has clean ancestors (computing it
// computes theirs), so a dirty node's subtree is already dirty and the walk
// can stop there.
void Node::markWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    inverseDirty_ = true;
    for (const RefPtr<Node>& child : children_) child->markWorldDirty();
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!localDirty_) return localTransform_;
    const Vec2 anchor = getAnchorPointInPoints();
    // Position normally places the anchor. With the flag set, adding the anchor cancels the final
    // shift by -anchor: for an unscaled, unrotated node at (10, 10) with its anchor at (100, 50),
    // the content's origin lands at (10, 10) instead of (-90, -40).
    const Vec2 translation = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    // A point goes through these from last to first: the anchor is moved to the origin, then scale
    // and rotation act around it, then the result moves to its place in the parent. Another order
    // would scale or turn around the wrong point.
    localTransform_ = AffineTransform::translation(translation.x, translation.y)
                          .concat(AffineTransform::rotationDegrees(rotation_))
                          .concat(AffineTransform::scaling(scaleX_, scaleY_))
                          .concat(AffineTransform::translation(-anchor.x, -anchor.y));
    localDirty_ = false;
    return localTransform_;
}

const AffineTransform& Node::getNodeToWorldTransform() const {
    if (!worldDirty_) return worldTransform_;
    // The recursion climbs only to the nearest clean ancestor, whose cached transform is returned
    // as it is, and leaves the ancestors on the way clean too.
    worldTransform_ = parent_ ? parent_->getNodeToWorldTransform().concat(getNodeToParentTransform())
                              : getNodeToParentTransform();
    worldDirty_ = false;
    return worldTransform_;
}

const AffineTransform& Node::getWorldToNodeTransform() const {
    const AffineTransform& world = getNodeToWorldTransform();
    // The inverse has its own flag because reading the world transform clears worldDirty_ without
    // computing the inverse. Fetching the world transform first makes sure that a fresh matrix is
    // inverted.
    if (inverseDirty_) {
        worldInverse_ = world.inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor instead of the content's origin: with the anchor at (100, 50), a world
// point that falls on (120, 50) in the node gives (20, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The box is in the parent's coordinates and covers this node's own content size; children
// reaching outside it are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(contentRect(contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(contentRect(contentSize_));
}

bool Node::hitTest(Vec2 worldPoint) const {
    // The point must lie in this node and in each ancestor that clips. Ancestors that do not clip
    // are passed over, so a node sticking out of a plain parent can still be hit there. Visibility
    // plays no part here.
    for (const Node* node = this; node; node = node->parent_) {
        if (node != this && !node->clipping_) continue;
        if (!node->containsWorldPoint(worldPoint)) return false;
    }
    return true;
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    const AffineTransform& world = getNodeToWorldTransform();
    // The inverse of a node squashed to nothing (scale 0) would map every point to the origin.
    if (world.a * world.d - world.b * world.c == 0) return false;
    return contentRect(contentSize_).containsPoint(convertToNodeSpace(worldPoint));
}

// ---- appearance ----

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    refreshDisplayedOpacity();
}

void Node::setColor(Color3B color) {
    color_ = color;
    refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacity_) return;
    cascadeOpacity_ = enabled;
    // Only the children's values depend on this flag, so they are refreshed directly: they take up
    // this node's value when it goes on and fall back to 255 when it goes off. Going through
    // refreshDisplayedOpacity would skip them in the second case.
    propagateDisplayedOpacity();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColor_) return;
    cascadeColor_ = enabled;
    propagateDisplayedColor();
}

void Node::refreshDisplayedOpacity() {
    // Reads the parent's displayed value, which already holds what its own ancestors passed on, so
    // one step up is enough. An opacity of 128 under a cascading parent showing 127 is displayed
    // as 64.
    const uint8_t inherited = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
    const uint8_t displayed = multiplyChannel(opacity_, inherited);
    // The displayed value decides, not the node's own: under a cascading parent showing 0, a new
    // opacity still gives 0 and counts as no change.
    if (displayed != displayedOpacity_) markContentChanged();
    displayedOpacity_ = displayed;
    if (cascadeOpacity_) propagateDisplayedOpacity();
}

void Node::refreshDisplayedColor() {
    const Color3B inherited = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white();
    const Color3B displayed = multiplyColor(color_, inherited);
    if (displayed != displayedColor_) markContentChanged();
    displayedColor_ = displayed;
    if (cascadeColor_) propagateDisplayedColor();
}

void Node::propagateDisplayedOpacity() {
    for (const RefPtr<Node>& child : children_) child->refreshDisplayedOpacity();
}

void Node::propagateDisplayedColor() {
    for (const RefPtr<Node>& child : children_) child->refreshDisplayedColor();
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markContentChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

void Node::setClippingToBounds(bool clip) {
    if (clip == clipping_) return;
    clipping_ = clip;
    markContentChanged();
    // The dispatcher groups listeners by their clipping ancestors between touches.
    if (running_ && context_.touchDispatcher) context_.touchDispatcher->invalidateSceneOrder();
}

// ---- children ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        logf(LogLevel::Warning, "SCENE", "addChild: null child ignored (parent '%s', tag %d)", name_.c_str(),
             tag_);
        return;
    }
    assert(!child->parent_ && "the child already has a parent: call removeFromParent() first");
    if (child->parent_) {
        logf(LogLevel::Error, "SCENE", "addChild: node '%s' already has a parent; ignored",
             child->name_.c_str());
        return;
    }
    // Climbing from the new parent meets the child if the child is this node or already contains
    // it. Such a loop would make the upward walks, markContentChanged among them, run forever.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        assert(ancestor != child && "a node cannot become a child of itself or of its own subtree");
        if (ancestor == child) {
            logf(LogLevel::Error, "SCENE", "addChild: node '%s' would contain itself; ignored",
                 child->name_.c_str());
            return;
        }
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the add, so that an onEnter started by it can already find the child by tag.
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder);
}

// Children stay sorted by (z, arrival); a newcomer has the latest arrival, so
// it goes after every child whose z is not greater than its own.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->arrivalOrder_ = ++nextArrival_;
    // Among siblings with z-orders 0, 0 and 5, a new 0 goes to index 2, just before the 5.
    const auto position =
        std::upper_bound(children_.begin(), children_.end(), localZOrder,
                         [](int z, const RefPtr<Node>& sibling) { return z < sibling->localZOrder_; });
    children_.insert(position, RefPtr<Node>(child));
    child->parent_ = this;
    // The cached transforms and displayed values date from when the child had no parent; they are
    // brought up to date before enter, so that onEnter sees the right ones.
    child->markWorldDirty();
    child->refreshDisplayedOpacity();
    child->refreshDisplayedColor();
    // The refreshes above stamp a change only if a displayed value differs, but a new child must
    // always reach the new ancestors' serials.
    child->markContentChanged();
    if (running_) child->enter(context_);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    // The list may hold the last reference, and the child is still used after its onExit and after
    // leaving the list.
    RefPtr<Node> keep(child);
    // Exits while still attached, so that its onExit can reach the parent and the rest of the
    // tree.
    if (child->running_) child->exit();
    // The child's onExit may already have moved it elsewhere.
    if (child->parent_ != this) return;
    // Looked up only now, since the onExit may have added, removed or reordered siblings.
    detachChild(indexOfChild(child));
}

// Gives children_.size() when the child is absent; callers check parent_ first, so that the result
// is a valid index.
size_t Node::indexOfChild(const Node* child) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [child](const RefPtr<Node>& sibling) { return sibling.get() == child; });
    return static_cast<size_t>(found - children_.begin());
}

void Node::detachChild(size_t index) {
    RefPtr<Node> child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->markWorldDirty();
    // Without a parent the child shows its own opacity and colour again.
    child->refreshDisplayedOpacity();
    child->refreshDisplayedColor();
    // The child's parent_ is already null, so its own stamps no longer reach this branch; the
    // former parent has to be stamped from here.
    markDescendantChanged();
}

void Node::removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }

void Node::removeAllChildren() {
    // Each removal may run an onExit that alters children_, which would break a loop over the list
    // itself. Children that left meanwhile are skipped by removeChild, and ones added meanwhile
    // stay.
    const std::vector<RefPtr<Node>> snapshot = children_;
    for (const RefPtr<Node>& child : snapshot) removeChild(child.get());
}

// Looks at direct children only; if several share the tag, the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const RefPtr<Node>& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
        return;
    }
    // Without siblings there is nothing to sort; the value is kept, and addChild without a z-order
    // uses it later.
    localZOrder_ = localZOrder;
    markContentChanged();
}

// Equal z-orders draw in arrival order, so reordering re-stamps the arrival
// counter: the child goes to the end of its z-order.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    const auto found = children_.begin() + static_cast<std::ptrdiff_t>(indexOfChild(child));
    // Keeps the child alive while it is out of the list.
    RefPtr<Node> keep = *found;
    children_.erase(found);
    child->localZOrder_ = localZOrder;
    child->arrivalOrder_ = ++nextArrival_;
    const auto position =
        std::upper_bound(children_.begin(), children_.end(), localZOrder,
                         [](int z, const RefPtr<Node>& sibling) { return z < sibling->localZOrder_; });
    children_.insert(position, std::move(keep));
    child->markContentChanged();
    // The dispatcher keeps the front-to-back order of listeners between touches.
    if (running_ && context_.touchDispatcher) context_.touchDispatcher->invalidateSceneOrder();
}

// ---- running ----

void Node::enterAsRoot(const RunContext& context) {
    assert(!parent_ && "enterAsRoot() starts a root: this node has a parent");
    if (parent_) return;
    enter(context);
}

void Node::exitAsRoot() {
    assert(!parent_ && "exitAsRoot() stops a root: remove the node from its parent instead");
    if (parent_) return;
    exit();
}

void Node::enter(const RunContext& context) {
    if (running_) return;
    context_ = context;
    // Set before startRuntime, because registerWithScheduler does nothing for a node that is not
    // running.
    running_ = true;
    startRuntime();
    // An onEnter below may change children_, so the loop runs over a copy. A child moved away
    // meanwhile is passed over, and one added meanwhile is entered by insertChild, as running_ is
    // already set.
    const std::vector<RefPtr<Node>> snapshot = children_;
    for (const RefPtr<Node>& child : snapshot) {
        if (!running_) return;  // an onEnter below took this node out again
        if (child->parent_ == this) child->enter(context_);
    }
    // Runs after the children have entered, so a parent's onEnter finds its subtree running.
    if (running_) onEnter();
}

void Node::exit() {
    // An onExit that removes its own node comes back here: the outer call finishes the exit.
    if (!running_ || exiting_) return;
    exiting_ = true;
    // Runs before the services are released and before the children exit, so the node can still
    // use its context and a running subtree.
    onExit();
    exiting_ = false;
    if (!running_) return;
    // Not running from here on, so children added by the onExit calls below do not enter.
    running_ = false;
    stopRuntime();
    const std::vector<RefPtr<Node>> snapshot = children_;
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ == this) child->exit();
    }
    context_ = RunContext();
}

void Node::onEnter() {}

void Node::onExit() {}

void Node::startRuntime() {
    // Picks up updates, timers and actions that were added before the node ran.
    registerWithScheduler();
    if (!context_.touchDispatcher) return;
    for (const RefPtr<TouchListener>& listener : touchListeners_)
        context_.touchDispatcher->attach(listener.get(), this);
}

void Node::stopRuntime() {
    // Goes by where the node and its listeners are recorded as registered, not by context_, so
    // whatever was not registered is simply passed over.
    if (registeredScheduler_) registeredScheduler_->removeTarget(this);
    for (const RefPtr<TouchListener>& listener : touchListeners_) {
        if (listener->dispatcher_) listener->dispatcher_->detach(listener.get());
    }
}

bool Node::hasScheduledWork() const { return updateScheduled_ || !timers_.empty() || !actions_.empty(); }

void Node::registerWithScheduler() {
    // Called on entering and whenever work is added. A node registers only while it runs and has
    // something to do, and the check of registeredScheduler_ prevents a second registration.
    if (running_ && !registeredScheduler_ && context_.scheduler && hasScheduledWork()) {
        context_.scheduler->addTarget(this);
    }
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    // Hides the whole subtree, and returns before the clip is pushed, so that pushes and pops stay
    // paired.
    if (!visible_) return;
    // Built from the transform passed in, not from the cached world transform, so the caller
    // decides where the subtree is drawn.
    const AffineTransform world = parentWorld.concat(getNodeToParentTransform());
    if (clipping_) renderer.pushClipRect(world.applyToRect(contentRect(contentSize_)));
    size_t index = 0;
    // The list is sorted, so one index splits it: with z-orders -2, -1, 0 and 3, the first two are
    // drawn behind the node's own content and the other two over it.
    for (; index < children_.size() && children_[index]->localZOrder_ < 0; ++index) {
        children_[index]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; index < children_.size(); ++index) children_[index]->visit(renderer, world);
    if (clipping_) renderer.popClipRect();
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::describe(Properties&) const {}

// ---- update and callbacks ----

void Node::scheduleUpdate() {
    if (updateScheduled_) return;
    updateScheduled_ = true;
    updateScheduledAtTick_ = Scheduler::currentTickSerial();
    registerWithScheduler();
}

// Only clears the flag; nothing here takes the node off the scheduler.
void Node::unscheduleUpdate() { updateScheduled_ = false; }

void Node::update(float) {}

void Node::scheduleOnce(std::function<void()> callback, float delaySeconds, const std::string& key) {
    timers_.scheduleOnce(std::move(callback), delaySeconds, key, Scheduler::currentTickSerial());
    // On a node that is not running this does nothing: the timer stays stored until startRuntime
    // registers the node.
    registerWithScheduler();
}

void Node::schedule(std::function<void(float)> callback, float intervalSeconds, const std::string& key) {
    timers_.schedule(std::move(callback), intervalSeconds, key, Scheduler::currentTickSerial());
    registerWithScheduler();
}

void Node::unschedule(const std::string& key) { timers_.unschedule(key); }

void Node::unscheduleAll() { timers_.unscheduleAll(); }

bool Node::isScheduled(const std::string& key) const { return timers_.isScheduled(key); }

// Sets this node's flag alone; the children's flags are left as they are.
void Node::pause() { paused_ = true; }

void Node::resume() { paused_ = false; }

// ---- actions ----

Action* Node::runAction(RefPtr<Action> action) {
    if (!action) return nullptr;
    assert(!action->getTarget() && "the action already runs on a node: create another one for this node");
    if (action->getTarget()) {
        logf(LogLevel::Error, "ACTION", "runAction: the action already runs on a node; ignored on '%s'",
             name_.c_str());
        return nullptr;
    }
    // Taken before the move below, which gives the reference away. The caller gets a plain pointer
    // that does not keep the action alive.
    Action* started = action.get();
    actions_.add(std::move(action), this, Scheduler::currentTickSerial());
    registerWithScheduler();
    return started;
}

void Node::stopAction(Action* action) { actions_.stop(action); }

void Node::stopActionByTag(int tag) { actions_.stopByTag(tag); }

void Node::stopAllActions() { actions_.stopAll(); }

Action* Node::getActionByTag(int tag) const { return actions_.getByTag(tag); }

size_t Node::getNumberOfRunningActions() const { return actions_.runningCount(); }

// ---- touches ----

void Node::addTouchListener(RefPtr<TouchListener> listener) {
    if (!listener) return;
    assert(!listener->node_ && !listener->dispatcher_ && "the listener is already attached or registered");
    if (listener->node_ || listener->dispatcher_) {
        logf(LogLevel::Error, "TOUCH", "addTouchListener: listener already in use; ignored on '%s'",
             name_.c_str());
        return;
    }
    // A back pointer without ownership; the node holds the listener through touchListeners_.
    listener->node_ = this;
    TouchListener* attached = listener.get();
    touchListeners_.push_back(std::move(listener));
    // On a node that is not running the listener just waits in the list, and startRuntime attaches
    // it on entering.
    if (running_ && context_.touchDispatcher) context_.touchDispatcher->attach(attached, this);
}

void Node::removeTouchListener(TouchListener* listener) {
    const auto found = std::find_if(
        touchListeners_.begin(), touchListeners_.end(),
        [listener](const RefPtr<TouchListener>& attached) { return attached.get() == listener; });
    if (!listener || found == touchListeners_.end()) return;
    // Keeps the listener alive after the list lets go of it, as detach and the last line still use
    // it.
    RefPtr<TouchListener> keep = *found;
    touchListeners_.erase(found);
    if (keep->dispatcher_) keep->dispatcher_->detach(keep.get());
    // Needed before the listener can be used again, as addTouchListener refuses one whose node_ is
    // set.
    keep->node_ = nullptr;
}

}  // namespace engine

// The scene-graph node: geometry, appearance, children, running state, callbacks, actions, touches.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/ActionList.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchListener.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/RunContext.h"
#include "engine/scheduler/TimerList.h"

namespace engine {

class Renderer;

// A node of the scene graph. The parent owns its children through counted
// handles; removing a child releases it. Nodes are created with create() and
// live while something holds a count on them.
//
// Geometry: the node's own space has its origin at the bottom-left corner of
// its content rectangle (0, 0, width, height), y up. The anchor point (0..1 of
// the content size, default (0, 0)) is the point that sits at the position in
// the parent's space and about which the node scales and rotates. Rotation is
// in degrees, clockwise; a negative scale flips. With the anchor ignored for
// positioning, the position places the bottom-left corner instead (scale and
// rotation still turn about the anchor).
//
// Drawing order: children are kept sorted by local z-order, equal z-orders in
// order of arrival; the children with z < 0 draw behind the node, the others
// in front of it.
//
// Running: a node runs while it is in a tree whose root was started with
// enterAsRoot(). Its update, keyed callbacks, actions and touch listeners work
// only while it runs and is not paused; they are kept (not lost) while it is
// out of the running tree, and die with the node.
class Node : public Ref {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    static RefPtr<Node> create();
    Node();

    // ---- geometry ----
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    // Fractions of the content size; (0, 0) is the bottom-left corner.
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 anchor);
    // The anchor in the node's own units: anchor x content size.
    Vec2 getAnchorPointInPoints() const;

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    // getScale() is the x scale; use the axis getters when they differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

    // Degrees, clockwise on screen.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    // ---- transforms (cached; recomputed after a change) ----
    // Maps the node's own space to its parent's space.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    // Maps the node's own space to the space of its tree's root (the world).
    const AffineTransform& getNodeToWorldTransform() const;
    const AffineTransform& getWorldToNodeTransform() const;

    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;

    // Axis-aligned box around the content rectangle, in the parent's space.
    Rect getBoundingBox() const;
    // Axis-aligned box around the content rectangle, in world space.
    Rect getWorldBoundingBox() const;
    // True when the world point lies inside the content rectangle (edges
    // included) and inside the content rectangle of every ancestor that clips
    // its children: a point outside a clipping parent cannot hit what it hides.
    bool hitTest(Vec2 worldPoint) const;
    // True when the world point lies inside this node's own content rectangle (edges included); a node
    // squashed to nothing covers no point.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // ---- appearance ----
    uint8_t getOpacity() const { return opacity_; }
    void setOpacity(uint8_t opacity);
    Color3B getColor() const { return color_; }
    void setColor(Color3B color);
    // What draw() uses: the node's own value, multiplied by the parent's
    // displayed value when the parent cascades.
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    // Off by default: when on, this node's displayed opacity (colour) scales its children's.
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled);

    // An invisible node is not drawn, nor is its subtree, and its touch
    // listeners (and those of its subtree) get no new touches.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    // When on, visit() clips the children to the node's content rectangle (its world bounding box).
    bool isClippingToBounds() const { return clipping_; }
    void setClippingToBounds(bool clip);

    // ---- identity ----
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // ---- children ----
    // Adding retains the child; a null child is logged and ignored. A child
    // that already has a parent must be removed from it first. Adding to a
    // running node makes the child (and its subtree) enter at once.
    //
    // The handle forms take a freshly made node and give back a plain pointer
    // to it that stays valid while the child is in this node:
    //     background = addChild(Sprite::create("bg.png"), -1);
    // The pointer forms re-parent a node that something already owns.
    template <typename T>
    T* addChild(const RefPtr<T>& child) {
        addChild(static_cast<Node*>(child.get()));
        return child.get();
    }
    template <typename T>
    T* addChild(const RefPtr<T>& child, int localZOrder) {
        addChild(static_cast<Node*>(child.get()), localZOrder);
        return child.get();
    }
    template <typename T>
    T* addChild(const RefPtr<T>& child, int localZOrder, int tag) {
        addChild(static_cast<Node*>(child.get()), localZOrder, tag);
        return child.get();
    }
    template <typename T>
    T* addChild(const RefPtr<T>& child, int localZOrder, const std::string& name) {
        addChild(static_cast<Node*>(child.get()), localZOrder, name);
        return child.get();
    }
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    // Removing makes a running child exit, then releases it. Its callbacks and
    // actions stay with it (waiting) if something else keeps it alive.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    // In drawing order: by local z-order, equal z-orders by arrival.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // The first child in drawing order with that tag (name), or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    int getLocalZOrder() const { return localZOrder_; }
    // Both move the child to the end of the children with its (new) z-order,
    // even when the z-order does not change: this is how a node comes to the front of its equals.
    void setLocalZOrder(int localZOrder);
    void reorderChild(Node* child, int localZOrder);
    // Position among siblings of the same z-order: larger arrived (or was reordered) later.
    uint64_t getArrivalOrder() const { return arrivalOrder_; }

    // ---- running ----
    bool isRunning() const { return running_; }
    // Starts a parentless node and its subtree running on the given services.
    void enterAsRoot(const RunContext& context);
    // Stops a root started with enterAsRoot().
    void exitAsRoot();

    // ---- drawing ----
    // Draws the subtree: children with z < 0, the node itself, then the other
    // children. Skips invisible nodes with their subtree; clips the children
    // when clipping is on. `parentWorld` maps the parent's space to the target.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld);
    // Draws the node alone with `world` mapping its own space to the target.
    // The base node draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& world);

    // ---- change tracking ----
    // Every change that can alter what a subtree draws (geometry, appearance, visibility, clipping,
    // children, order, a subclass's picture) takes a new value of one process-wide counter, which is
    // carried up to every ancestor. A drawer that remembers the counter at its last draw knows, without
    // walking the tree, whether anything beneath a node changed since.
    // The latest change in this node or its subtree.
    uint64_t getSubtreeChangeSerial() const { return subtreeChange_; }
    // The latest change strictly below this node (its own geometry left out).
    uint64_t getDescendantChangeSerial() const { return descendantChange_; }
    // The counter's current value: every later change is greater.
    static uint64_t latestChangeSerial();

    // Extra properties for the debug tree dump ("image", "text", ...). The base adds nothing.
    virtual void describe(Properties& properties) const;

    // ---- per-frame update and keyed callbacks ----
    // update(dt) is then called on every scheduler tick while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float dt);

    // Runs `callback` once, on the first tick at which `delaySeconds` have
    // passed (0: the next tick). Scheduling a key again replaces it.
    void scheduleOnce(std::function<void()> callback, float delaySeconds, const std::string& key);
    // Runs `callback(secondsSinceLastCall)` every `intervalSeconds` (0: every
    // tick) until unscheduled. Shares the keys with scheduleOnce.
    void schedule(std::function<void(float)> callback, float intervalSeconds, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // A paused node gets no update, callbacks, actions or touches (its
    // children are not paused). Pausing outlasts leaving and re-entering the tree.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // ---- actions ----
    // Starts the action on this node (its first step comes with the next tick)
    // and returns it. An action runs on one node at a time. Null is ignored.
    Action* runAction(RefPtr<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- touches ----
    // Attaches a listener with scene-graph priority: among such listeners the
    // node drawn in front is asked first. It works while the node runs, is
    // visible in the tree and is not paused. The node keeps the listener.
    void addTouchListener(RefPtr<TouchListener> listener);
    void removeTouchListener(TouchListener* listener);
    const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return touchListeners_; }

protected:
    ~Node() override;

    // Subclasses call it when what they draw changes in a way the node's own setters do not see.
    void markContentChanged();

    // Called after the node and its subtree start running (children first).
    virtual void onEnter();
    // Called before the node and its subtree stop running (the node first).
    virtual void onExit();

private:
    friend class Scheduler;

    void insertChild(Node* child, int localZOrder);
    size_t indexOfChild(const Node* child) const;
    void detachChild(size_t index);
    void enter(const RunContext& context);
    void exit();
    void startRuntime();
    void stopRuntime();
    bool hasScheduledWork() const;
    void registerWithScheduler();
    void markTransformDirty();
    void markWorldDirty();
    void markDescendantChanged();
    void refreshDisplayedOpacity();
    void refreshDisplayedColor();
    void propagateDisplayedOpacity();
    void propagateDisplayedColor();

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorForPosition_ = false;

    mutable AffineTransform localTransform_;
    mutable AffineTransform worldTransform_;
    mutable AffineTransform worldInverse_;
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;

    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    bool visible_ = true;
    bool clipping_ = false;

    int tag_ = -1;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    int localZOrder_ = 0;
    uint64_t arrivalOrder_ = 0;
    uint64_t nextArrival_ = 0;

    bool running_ = false;
    bool exiting_ = false;
    bool paused_ = false;
    RunContext context_;
    Scheduler* registeredScheduler_ = nullptr;
    size_t schedulerSlot_ = 0;

    bool updateScheduled_ = false;
    uint64_t updateScheduledAtTick_ = 0;

    uint64_t subtreeChange_;
    uint64_t descendantChange_ = 0;
    TimerList timers_;
    ActionList actions_;
    std::vector<RefPtr<TouchListener>> touchListeners_;
};

}  // namespace engine

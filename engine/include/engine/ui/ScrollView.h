// A clipped window onto a larger content node, scrolled by dragging, with inertia and bounce.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// Geometry: the scroll view's content size is the view size; with the default
// anchor (0, 0) its position places the view's bottom-left corner. The content
// is the container node, a child of the scroll view with its anchor at its
// bottom-left corner; the container's content size is the inner size. Add the
// content to getContainer(), not to the scroll view.
//
// Content offset: the container's position in the view, in the scroll view's
// units. Offset (0, 0) shows the bottom-left of the content; a content taller
// than the view shows its top at offset y = view height - inner height. The
// limits (getMinContainerOffset / getMaxContainerOffset) keep the view covered:
// a content smaller than the view on an axis stays at its left and at its top,
// so a short list starts under the view's top edge.
//
// Touches: the view listens with scene-graph priority and does not swallow. It
// claims a touch that begins inside its view rectangle (edges included, and
// inside every clipping ancestor), one touch at a time; the finger's moves
// drag the content along the scrolling axes, past the limits at half speed
// when bouncing. On release the content goes on with the finger's speed and
// slows down (inertia); content left past a limit comes back to it (bounce).
// Because the view draws before its content, listeners inside the content are
// asked first: a non-swallowing menu inside still gets its taps and the view
// still scrolls; a swallowing one keeps the touches that start on its items.
//
// Clipping: on by default (Node::setClippingToBounds), the content is drawn
// only inside the view rectangle. Node::hitTest honours clipping ancestors, so
// items of menus inside the content cannot be touched where they are clipped
// away: a menu inside a scroll view needs nothing special.
//
// Motion (inertia, bounce, animated offsets) runs on the scheduler's virtual
// time; a finger that comes down on the view stops it.
class ScrollView : public Node {
    friend struct RefFactory;

public:
    enum class Direction { Horizontal, Vertical, Both };
    // Called after every change of the content offset, whatever made it.
    using ScrollCallback = std::function<void(ScrollView*)>;

    // A view of `viewSize` over `container`; null makes an empty node of the
    // view's size. The container becomes the view's child at offset (0, 0).
    static RefPtr<ScrollView> create(Size viewSize, RefPtr<Node> container = nullptr);

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Node* getContainer() const { return container_.get(); }
    // The container's content size.
    Size getInnerSize() const;
    void setInnerSize(Size size);

    // Both by default.
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    // On by default: the content can be pulled past its limits and springs back.
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    // On by default: off, the view claims no new touch.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    Vec2 getContentOffset() const;
    // Places the content at `offset`, clamped to the limits, at once or, when
    // `durationSeconds` > 0, easing out over that much virtual time. Stops any
    // motion in progress.
    void setContentOffset(Vec2 offset, float durationSeconds = 0);
    Vec2 getMinContainerOffset() const;
    Vec2 getMaxContainerOffset() const;

    // Vertical position as a percentage: 0 shows the top of the content, 100
    // its bottom (values outside 0..100 are clamped). Horizontal: 0 shows the
    // left end, 100 the right end. Like setContentOffset, at once or over a duration.
    void scrollToPercentVertical(float percent, float durationSeconds = 0);
    void scrollToPercentHorizontal(float percent, float durationSeconds = 0);

    // Stops inertia, bounce and animation where the content is.
    void stopScrolling();
    // A finger holds the content.
    bool isDragging() const { return trackedTouch_ != kNoTouch; }
    // Inertia, bounce or an animated offset is in progress.
    bool isScrolling() const;

    void setScrollCallback(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    // Design units the content moves for one notch of the mouse wheel.
    static constexpr float kWheelStep = 90;
    // Scrolls the front-most scroll view under `worldPoint` in the tree of
    // `root` (visible, touch enabled, the point inside it and inside its
    // clipping ancestors) by `amount` wheel notches: y > 0 shows what lies
    // above, x > 0 what lies to the right; a view that scrolls only
    // sideways takes the vertical wheel too. The content stays within its
    // limits and any motion stops. False when no view was there or a finger holds it.
    static bool scrollUnderPoint(Node& root, Vec2 worldPoint, Vec2 amount);
    // Scrolls this view by `amount` wheel notches, as above.
    void scrollByWheel(Vec2 amount);

protected:
    ScrollView(Size viewSize, RefPtr<Node> container);
    void onExit() override;

private:
    // One axis of free motion: gliding with a speed, or easing to a target.
    struct AxisMotion {
        enum class Kind { Still, Glide, Ease } kind = Kind::Still;
        float velocity = 0;  // units per second, while gliding
        float from = 0, to = 0;
        double elapsed = 0, duration = 0;
    };
    static constexpr int kNoTouch = -1;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    void tick(float dt);
    float advanceAxis(AxisMotion& motion, float position, float low, float high, float dt) const;
    void startMotion();
    void moveContentTo(Vec2 offset);
    Vec2 clampOffset(Vec2 offset) const;
    bool scrollsX() const { return direction_ != Direction::Vertical; }
    bool scrollsY() const { return direction_ != Direction::Horizontal; }

    RefPtr<Node> container_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    ScrollCallback scrollCallback_;

    int trackedTouch_ = kNoTouch;
    Vec2 dragSinceTick_;      // finger travel since the last tick, in view units
    Vec2 lastVelocities_[2];  // the finger's speed over the last two ticks
    float lastTickSeconds_ = 0;
    AxisMotion motionX_, motionY_;
};

}  // namespace engine

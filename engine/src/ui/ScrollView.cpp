// Scroll views: dragging with rubber-band edges, then glide and spring back on the scheduler's virtual time.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scheduler/VirtualTime.h"

namespace engine {
namespace {

const char* const kMotionKey = "ScrollView.motion";

// Exponential slow-down of a glide, per second: inside the limits a flick
// runs for about a second; past a limit the content stops quickly.
constexpr float kGlideDecay = 4.0f;
constexpr float kOverscrollDecay = 24.0f;
// Below this speed (units per second) a glide ends.
constexpr float kStopSpeed = 10.0f;
// A finger jump over a single frame is not taken as a flick faster than this.
constexpr float kMaxReleaseSpeed = 6000.0f;
// Time a content left past a limit takes to come back to it.
constexpr float kBounceSeconds = 0.25f;
// Past a limit, the content moves half as far as the finger.
constexpr float kOverscrollRatio = 0.5f;

float easeOut(double progress) {
    const double rest = 1.0 - progress;
    return static_cast<float>(1.0 - rest * rest * rest);
}

// The finger's position along an axis for a content position, and back: the
// finger counts double past the limits, so the content lags behind it there.
float fingerFromContent(float position, float low, float high) {
    if (position > high) return high + (position - high) / kOverscrollRatio;
    if (position < low) return low - (low - position) / kOverscrollRatio;
    return position;
}

float contentFromFinger(float finger, float low, float high) {
    if (finger > high) return high + (finger - high) * kOverscrollRatio;
    if (finger < low) return low - (low - finger) * kOverscrollRatio;
    return finger;
}

}  // namespace

RefPtr<ScrollView> ScrollView::create(Size viewSize, RefPtr<Node> container) {
    return makeRef<ScrollView>(viewSize, std::move(container));
}

ScrollView::ScrollView(Size viewSize, RefPtr<Node> container) : container_(std::move(container)) {
    setContentSize(viewSize);
    setClippingToBounds(true);
    if (!container_) {
        container_ = Node::create();
        container_->setContentSize(viewSize);
    }
    if (container_->getParent()) container_->removeFromParent();
    container_->setAnchorPoint({0, 0});
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setPosition(0, 0);
    addChild(container_);

    RefPtr<TouchListener> listener = TouchListener::create();
    // The view owns the listener, so the handlers never outlive it.
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { onTouchEnded(touch); };
    addTouchListener(listener);
}

Size ScrollView::getInnerSize() const { return container_->getContentSize(); }

void ScrollView::setInnerSize(Size size) { container_->setContentSize(size); }

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::getMinContainerOffset() const {
    const Size view = getViewSize(), inner = getInnerSize();
    return {std::min(view.width - inner.width, 0.0f), view.height - inner.height};
}

Vec2 ScrollView::getMaxContainerOffset() const {
    const Size view = getViewSize(), inner = getInnerSize();
    return {0.0f, std::max(view.height - inner.height, 0.0f)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = getMinContainerOffset(), high = getMaxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setContentOffset(Vec2 offset, float durationSeconds) {
    stopScrolling();
    const Vec2 target = clampOffset(offset);
    if (durationSeconds <= 0) {
        moveContentTo(target);
        return;
    }
    const Vec2 from = getContentOffset();
    motionX_ = {AxisMotion::Kind::Ease, 0, from.x, target.x, 0, durationSeconds};
    motionY_ = {AxisMotion::Kind::Ease, 0, from.y, target.y, 0, durationSeconds};
    startMotion();
}

void ScrollView::scrollToPercentVertical(float percent, float durationSeconds) {
    const float fraction = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    const float low = getMinContainerOffset().y, high = getMaxContainerOffset().y;
    setContentOffset({getContentOffset().x, low + (high - low) * fraction}, durationSeconds);
}

void ScrollView::scrollToPercentHorizontal(float percent, float durationSeconds) {
    const float fraction = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    const float low = getMinContainerOffset().x, high = getMaxContainerOffset().x;
    setContentOffset({high - (high - low) * fraction, getContentOffset().y}, durationSeconds);
}

void ScrollView::stopScrolling() {
    motionX_ = {};
    motionY_ = {};
}

bool ScrollView::isScrolling() const {
    return motionX_.kind != AxisMotion::Kind::Still || motionY_.kind != AxisMotion::Kind::Still;
}

void ScrollView::onExit() {
    // Out of the running tree the dispatcher sends no end: let go as if the finger lifted.
    if (isDragging()) {
        trackedTouch_ = kNoTouch;
        endDrag();
    }
    Node::onExit();
}

namespace {

// The front-most scroll view under the point: children are kept in drawing order,
// so the last match in a walk that goes through them in order is the one in front.
ScrollView* frontMostUnder(Node& node, Vec2 worldPoint) {
    if (!node.isVisible()) return nullptr;
    ScrollView* found = nullptr;
    auto* view = dynamic_cast<ScrollView*>(&node);
    const auto& children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        if (ScrollView* inside = frontMostUnder(*children[i], worldPoint)) found = inside;
    }
    if (view != nullptr && view->isTouchEnabled() && view->hitTest(worldPoint)) found = view;
    for (; i < children.size(); ++i) {
        if (ScrollView* inside = frontMostUnder(*children[i], worldPoint)) found = inside;
    }
    return found;
}

}  // namespace

bool ScrollView::scrollUnderPoint(Node& root, Vec2 worldPoint, Vec2 amount) {
    ScrollView* view = frontMostUnder(root, worldPoint);
    if (view == nullptr || view->isDragging()) return false;
    view->scrollByWheel(amount);
    return true;
}

void ScrollView::scrollByWheel(Vec2 amount) {
    Vec2 offset = getContentOffset();
    if (direction_ == Direction::Horizontal) {
        // Down (y < 0) goes on to the right, as the list reads.
        offset.x += (amount.y - amount.x) * kWheelStep;
    } else {
        offset.y -= amount.y * kWheelStep;
        if (scrollsX()) offset.x -= amount.x * kWheelStep;
    }
    setContentOffset(offset);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled_ || isDragging() || !hitTest(touch.getLocation())) return false;
    trackedTouch_ = touch.getId();
    stopScrolling();
    dragSinceTick_ = {};
    lastVelocities_[0] = lastVelocities_[1] = {};
    startMotion();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (touch.getId() == trackedTouch_) drag(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (touch.getId() != trackedTouch_) return;
    drag(touch);
    trackedTouch_ = kNoTouch;
    endDrag();
}

void ScrollView::drag(const Touch& touch) {
    Vec2 delta = convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation());
    if (!scrollsX()) delta.x = 0;
    if (!scrollsY()) delta.y = 0;
    if (delta == Vec2()) return;
    dragSinceTick_ += delta;
    const Vec2 offset = getContentOffset();
    if (!bounceable_) {
        moveContentTo(clampOffset(offset + delta));
        return;
    }
    const Vec2 low = getMinContainerOffset(), high = getMaxContainerOffset();
    const float x = contentFromFinger(fingerFromContent(offset.x, low.x, high.x) + delta.x, low.x, high.x);
    const float y = contentFromFinger(fingerFromContent(offset.y, low.y, high.y) + delta.y, low.y, high.y);
    moveContentTo({x, y});
}

void ScrollView::endDrag() {
    Vec2 speed = (lastVelocities_[0] + lastVelocities_[1]) / 2;
    if (dragSinceTick_ != Vec2() && lastTickSeconds_ > 0) {
        // Moves since the last tick count as one more frame of the same length.
        speed = (lastVelocities_[1] + dragSinceTick_ / lastTickSeconds_) / 2;
    }
    dragSinceTick_ = {};
    const Vec2 offset = getContentOffset();
    const Vec2 low = getMinContainerOffset(), high = getMaxContainerOffset();
    const auto startAxis = [](AxisMotion& motion, float position, float velocity, float lo, float hi) {
        if (position < lo || position > hi) {
            motion = {AxisMotion::Kind::Ease, 0, position, std::clamp(position, lo, hi), 0, kBounceSeconds};
        } else if (hi > lo && std::fabs(velocity) >= kStopSpeed) {
            motion = {AxisMotion::Kind::Glide, std::clamp(velocity, -kMaxReleaseSpeed, kMaxReleaseSpeed)};
        }
    };
    if (scrollsX()) startAxis(motionX_, offset.x, speed.x, low.x, high.x);
    if (scrollsY()) startAxis(motionY_, offset.y, speed.y, low.y, high.y);
    startMotion();
}

void ScrollView::startMotion() {
    if (!isScheduled(kMotionKey)) schedule([this](float dt) { tick(dt); }, 0, kMotionKey);
}

void ScrollView::tick(float dt) {
    if (isDragging()) {
        // Only measure the finger's speed: the content follows the finger itself.
        lastTickSeconds_ = dt;
        lastVelocities_[0] = lastVelocities_[1];
        lastVelocities_[1] = dt > 0 ? dragSinceTick_ / dt : Vec2();
        dragSinceTick_ = {};
        return;
    }
    if (isScrolling()) {
        const Vec2 offset = getContentOffset();
        const Vec2 low = getMinContainerOffset(), high = getMaxContainerOffset();
        const float x = advanceAxis(motionX_, offset.x, low.x, high.x, dt);
        const float y = advanceAxis(motionY_, offset.y, low.y, high.y, dt);
        moveContentTo({x, y});
    }
    // The scroll callback may have started a drag or a new motion.
    if (!isDragging() && !isScrolling()) unschedule(kMotionKey);
}

float ScrollView::advanceAxis(AxisMotion& motion, float position, float low, float high, float dt) const {
    switch (motion.kind) {
        case AxisMotion::Kind::Still:
            return position;
        case AxisMotion::Kind::Ease: {
            motion.elapsed += dt;
            if (motion.elapsed + kTimeEpsilon >= motion.duration) {
                const float target = motion.to;
                motion = {};
                return target;
            }
            return motion.from + (motion.to - motion.from) * easeOut(motion.elapsed / motion.duration);
        }
        case AxisMotion::Kind::Glide: {
            const bool outside = position < low || position > high;
            const float decay = outside ? kOverscrollDecay : kGlideDecay;
            const float kept = std::exp(-decay * dt);
            const float next = position + motion.velocity * (1 - kept) / decay;
            motion.velocity *= kept;
            const bool nextOutside = next < low || next > high;
            if (nextOutside && !bounceable_) {
                motion = {};
                return std::clamp(next, low, high);
            }
            if (std::fabs(motion.velocity) < kStopSpeed) {
                motion = nextOutside ? AxisMotion{AxisMotion::Kind::Ease,      0, next,
                                                  std::clamp(next, low, high), 0, kBounceSeconds}
                                     : AxisMotion{};
            }
            return next;
        }
    }
    return position;
}

void ScrollView::moveContentTo(Vec2 offset) {
    if (offset == getContentOffset()) return;
    container_->setPosition(offset);
    if (!scrollCallback_) return;
    const ScrollCallback callback = scrollCallback_;  // it may replace itself
    callback(this);
}

}  // namespace engine

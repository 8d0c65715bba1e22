// The policy text's scroll bar: a grey track of three pieces and a yellow thumb of the same three.
#include "UserPrivacy/UPScrollBar.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/math/Rect.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRound = "UserPrivacy/pop_scroll_round.png";
constexpr const char* kMid = "UserPrivacy/pop_scroll_mid.png";
constexpr float kBarWidth = 43;
constexpr float kTrackShorterThanView = 5;
constexpr float kThumbX = 21;
constexpr float kGrabMargin = 50;
constexpr engine::Color3B kTrackColor{237, 237, 237};
constexpr engine::Color3B kThumbColor{238, 202, 68};

// A bar of `length` units from y 0 up: a flipped cap at the bottom, a stretched middle, a cap on top.
void addBarPieces(engine::Node& parent, float length, engine::Color3B color) {
    engine::RefPtr<engine::Sprite> bottom = engine::Sprite::create(kRound);
    const float cap = bottom->getContentSize().height;
    bottom->setAnchorPoint({0.5f, 0.0f});
    bottom->setScaleY(-1);
    bottom->setPosition(0, cap);
    bottom->setColor(color);
    parent.addChild(bottom);

    engine::RefPtr<engine::Sprite> middle = engine::Sprite::create(kMid);
    middle->setAnchorPoint({0.5f, 0.0f});
    middle->setPosition(0, cap);
    // A bar shorter than its two caps has no middle.
    middle->setScaleY(std::max(0.0f, length - 2 * cap));
    middle->setColor(color);
    parent.addChild(middle);

    engine::RefPtr<engine::Sprite> top = engine::Sprite::create(kRound);
    top->setAnchorPoint({0.5f, 0.0f});
    top->setPosition(0, length - cap);
    top->setColor(color);
    parent.addChild(top);
}

}  // namespace

engine::RefPtr<UPScrollBar> UPScrollBar::create(engine::ScrollView* scrollView) {
    engine::RefPtr<UPScrollBar> bar = engine::makeRef<UPScrollBar>(scrollView);
    bar->init();
    return bar;
}

UPScrollBar::UPScrollBar(engine::ScrollView* view) : scrollView(view) {}

void UPScrollBar::init() {
    contentHeight = scrollView->getInnerSize().height;
    trackLength = scrollView->getViewSize().height - kTrackShorterThanView;

    addBarPieces(*this, trackLength, kTrackColor);

    // A text that fits the view would make the thumb longer than its track (reaching out of the popup):
    // it fills the track instead, and there is nothing to drag.
    const float thumbLength = std::min(trackLength, trackLength * trackLength / contentHeight);
    thumb = engine::Node::create();
    thumb->setAnchorPoint({0.5f, 0.0f});
    thumb->setContentSize({kBarWidth, thumbLength});
    thumb->setPosition(kThumbX, trackLength - thumbLength);
    addBarPieces(*thumb, thumbLength, kThumbColor);
    addChild(thumb);

    setContentSize({kBarWidth, trackLength});
    scheduleUpdate();

    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    addTouchListener(listener);
}

void UPScrollBar::update(float /*dt*/) {
    const float y = -(scrollView->getContainer()->getPositionY() / contentHeight) * trackLength;
    thumb->setPositionY(std::clamp(y, 0.0f, thumbTravel()));
}

bool UPScrollBar::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = thumb->convertToNodeSpace(touch.getLocation());
    const engine::Size size = thumb->getContentSize();
    const engine::Rect grab(-(size.width * 0.5f + kGrabMargin), -kGrabMargin, size.width + 2 * kGrabMargin,
                            size.height + 2 * kGrabMargin);
    if (!grab.containsPoint(point)) return false;

    unscheduleUpdate();
    engine::logMessage(engine::LogLevel::Debug, "PRIVACY", "touch");
    // A thumb as long as the track has nowhere to go: the text stays at its top.
    const float travel = thumbTravel();
    const float percent = travel > 0 ? (1 - thumb->getPositionY() / travel) * 100 : 0;
    scrollView->scrollToPercentVertical(percent);
    return true;
}

void UPScrollBar::onTouchMoved(const engine::Touch& touch) {
    if (thumbTravel() <= 0) return;
    const float y = std::clamp(
        thumb->getPositionY() + (touch.getLocation().y - touch.getPreviousLocation().y), 0.0f, thumbTravel());
    engine::Node* container = scrollView->getContainer();
    container->setPositionY(-(y / trackLength) * contentHeight);
    thumb->setPositionY(y);
}

void UPScrollBar::onTouchEnded(const engine::Touch& /*touch*/) { scheduleUpdate(); }

float UPScrollBar::thumbTravel() const {
    return std::max(0.0f, trackLength - thumb->getContentSize().height);
}

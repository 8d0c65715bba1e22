// The slider's pictures, knob placement and the relative drag of its knob.
#include "editor/NumberControlGage.h"

#include <algorithm>
#include <cmath>

#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kKnob = "texture/share/arrowbtn.png";
// The pixel picture is 4 x 4.
constexpr float kPixelSide = 4;
constexpr float kKnobDrop = -25;
constexpr engine::Color3B kKnobColor{10, 10, 10};

}  // namespace

engine::RefPtr<NumberControlGage> NumberControlGage::create() {
    engine::RefPtr<NumberControlGage> gage = engine::makeRef<NumberControlGage>();
    gage->init();
    return gage;
}

// The 4 x 4 picture is scaled by 150 and 3 to give the 600 x 12 line. The knob must exist before
// renew() places it; with the starting value of 255 of 255 it stands at the right end, x = 300.
void NumberControlGage::init() {
    lineSpr = addChild(engine::Sprite::create(kPixel));
    lineSpr->setScale(lineSize.width / kPixelSide, lineSize.height / kPixelSide);
    scrollBtnSpr = addChild(engine::Sprite::create(kKnob));
    scrollBtnSpr->setColor(kKnobColor);
    renew();

    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const engine::Touch&) { dropKnob(); };
    // A cancelled touch lets go of the knob just as a finished one does; otherwise it would still
    // count as held.
    listener->onTouchCancelled = [this](const engine::Touch&) { dropKnob(); };
    addTouchListener(listener);
}

// Tells nobody about the change, so an owner has to read getNum(), as SelectRGBPanel does each
// frame.
void NumberControlGage::setNum(int value) {
    num = std::clamp(value, 0, maxNum);
    renew();
}

// The lower bound of 1 keeps renew() and onTouchMoved from dividing by zero. Going through setNum
// also corrects the value: lowering the maximum from 255 to 100 turns 255 into 100, and raising it
// to 510 keeps 255 and moves the knob to the middle.
void NumberControlGage::setMaxNum(int value) {
    maxNum = std::max(value, 1);
    setNum(num);
}

// For 51 of 255 this gives 600 * 51 / 255 - 300 = -180.
void NumberControlGage::renew() {
    const float half = lineSize.width * 0.5f;
    scrollBtnSpr->setPosition(lineSize.width * static_cast<float>(num) / static_cast<float>(maxNum) - half,
                              kKnobDrop);
}

// The knob's place is turned into world coordinates because the touch is given in them. Returning
// false leaves a touch outside the square to others.
bool NumberControlGage::onTouchBegan(const engine::Touch& touch) {
    isTouchScrollBtn = false;
    lastTouchPos = touch.getLocation();
    const engine::Vec2 knob = convertToWorldSpace(scrollBtnSpr->getPosition());
    isTouchScrollBtn = std::fabs(lastTouchPos.x - knob.x) <= kGrabHalfSide &&
                       std::fabs(lastTouchPos.y - knob.y) <= kGrabHalfSide;
    return isTouchScrollBtn;
}

// Moves the knob by the finger's travel since the last event, not to the finger itself, so a knob
// grabbed off its centre does not jump.
void NumberControlGage::onTouchMoved(const engine::Touch& touch) {
    if (!isTouchScrollBtn) return;
    const float half = lineSize.width * 0.5f;
    const float x =
        std::clamp(scrollBtnSpr->getPositionX() + touch.getLocation().x - lastTouchPos.x, -half, half);
    scrollBtnSpr->setPositionX(x);
    // In floating point: with a whole-number step (600 / 255 = 2) the value would pass maxNum.
    const float step = lineSize.width / static_cast<float>(maxNum);
    // The right end is given maxNum outright, so rounding in the division cannot leave it one
    // short. Elsewhere the fraction is cut off: at x = 0 the step of about 2.353 gives 127.5, so
    // the value is 127. The knob stays under the finger and is not snapped to the value.
    num = x >= half ? maxNum : std::clamp(static_cast<int>((x + half) / step), 0, maxNum);
    // Updated even when the knob was stopped at an end, so it moves again as soon as the finger
    // turns back.
    lastTouchPos = touch.getLocation();
}

void NumberControlGage::dropKnob() { isTouchScrollBtn = false; }

// A horizontal slider for a whole number from 0 to a maximum, moved by dragging its knob.
#pragma once

#include <cstdint>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

// The line is 600 x 12 units centred on the node's origin; the knob sits
// below it at x = 600 * num / maxNum - 300. A touch that begins within the
// 120 x 120 square around the knob grabs it; the knob then follows the
// finger's horizontal travel, clamped to the line's ends, and num follows the
// knob. The value is always within 0 to maxNum, whatever the drag.
class NumberControlGage : public engine::Node {
public:
    static constexpr float kLineWidth = 600;
    static constexpr float kLineHeight = 12;
    // Half the side of the square around the knob that grabs it.
    static constexpr float kGrabHalfSide = 60;

    static engine::RefPtr<NumberControlGage> create();

    virtual engine::Sprite* getLineSpr() const { return lineSpr; }
    virtual void setLineSpr(engine::Sprite* sprite) { lineSpr = sprite; }
    virtual int getNum() const { return num; }
    // Clamped to 0 to maxNum; the knob moves to it.
    virtual void setNum(int value);
    virtual int getMaxNum() const { return maxNum; }
    // At least 1; num is clamped to it and the knob placed again.
    virtual void setMaxNum(int value);

    // Places the knob for num.
    void renew();

    engine::Sprite* getScrollBtnSpr() const { return scrollBtnSpr; }
    bool getIsTouchScrollBtn() const { return isTouchScrollBtn; }

protected:
    NumberControlGage() = default;

private:
    friend struct engine::RefFactory;

    void init();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void dropKnob();

    int32_t num = 255;
    int32_t maxNum = 255;
    engine::Size lineSize{kLineWidth, kLineHeight};
    engine::Sprite* lineSpr = nullptr;
    engine::Sprite* scrollBtnSpr = nullptr;
    bool isTouchScrollBtn = false;
    engine::Vec2 lastTouchPos;
};

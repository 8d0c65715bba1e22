// The common base of every sticker on the canvas: type, item, kind, text and the touch rectangle.
#pragma once

#include <string>

#include "data/StickerTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

// A plain node placed on the canvas. init() fills in the type, the item
// number, the kind (eStickerState) and an empty text, sets the default touch
// rectangle (200 x 200 centred 100 above the position), then runs the kind's
// typeInit(), generateSpr() and typeGenerate() in that order. Every kind turns
// the debug overlay of its touch rectangle off in typeInit(); a kind that
// leaves it on gets a translucent red rectangle over the area that takes touches.
//
// The sticker's transform (size, angle, mirror) is the node's own scale and
// rotation about its position; the touch rectangle is turned and scaled with
// it, and a point is tested in the sticker's own space, so a turned sticker
// takes touches exactly where it is drawn.
class StickerBase : public engine::Node {
public:
    static constexpr int kTouchAreaZOrder = 10;

    // Always true: a missing picture leaves an empty sprite, never a failed sticker.
    virtual bool init(int type, int num);
    // The touch rectangle in the parent's (the canvas's) coordinates; for a
    // transformed sticker, the upright box around the turned rectangle.
    virtual engine::Rect getTouchRect();
    // Brings the sticker in line with its stored record; nothing in the base.
    virtual void renew() {}
    // The default touch rectangle, with the debug overlay on.
    virtual void dataInit();
    virtual void typeInit() {}
    virtual void generateSpr() {}
    virtual void typeGenerate() {}
    // The debug overlay of the touch rectangle (texture/share/pixel.png, red, opacity 76).
    virtual void generateShowTouchArea();

    // The view part type (eViewListType; 0 for a character).
    virtual int getStickerType() { return stickerType; }
    virtual void setStickerType(int type) { stickerType = type; }
    // The kind (eStickerState), decided in init().
    virtual int getStickerState() { return stickerState; }
    virtual void setStickerState(int state) { stickerState = state; }
    // The item number, or the save slot for a character.
    virtual int getNum() { return num; }
    virtual void setNum(int number) { num = number; }
    // The text, UTF-8; empty for characters and objects.
    virtual std::string getStr() { return str; }
    virtual void setStr(const std::string& text) { str = text; }
    virtual engine::Vec2 getTouchCenter() { return touchCenter; }
    virtual void setTouchCenter(engine::Vec2 center) { touchCenter = center; }

    // Whether the turned and scaled touch rectangle holds `point` (the canvas's coordinates).
    bool containsTouchPoint(engine::Vec2 point) const;
    // The touch rectangle's own centre and corners, before the transform: the centre of every turn.
    engine::Rect getLocalTouchRect() const;

    const StickerTransform& getTransform() const { return transform; }
    // Shows the sticker with `value` (kept inside its limits); the position stays where it is.
    void setTransform(const StickerTransform& value);

    engine::Size getTouchSize() const { return touchSize; }
    void setTouchSize(engine::Size size) { touchSize = size; }
    bool getIsShowTouchArea() const { return isShowTouchArea; }
    void setIsShowTouchArea(bool show) { isShowTouchArea = show; }

    // Kinds 2 to 6 take text; the canvas opens their entry on a tap.
    static bool isTextKind(int state);

protected:
    // A record still bound to the sticker keeps its last values instead of pointing at a freed node.
    ~StickerBase() override;
    int stickerType = 0;
    int stickerState = 0;
    int num = 0;
    std::string str;
    bool isShowTouchArea = false;
    engine::Size touchSize;
    engine::Vec2 touchCenter;
    StickerTransform transform;

private:
    // The touch rectangle of an untransformed sticker, in the canvas's coordinates.
    engine::Rect uprightTouchRect() const;
};

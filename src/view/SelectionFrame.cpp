// Laying out the selection frame and turning its touches into sticker transforms.
#include "view/SelectionFrame.h"

#include <algorithm>
#include <cmath>

#include "app/GameData.h"
#include "engine/scene/Sprite.h"
#include "view/StickerBase.h"
#include "view/StickerPivot.h"

namespace {

// Lays out an outline and three corner controls around a target sticker, and turns touches on the
// controls into new transforms for it. showFor sets the target; follow, called from update, copies
// the target's centre, size and rotation to box, and the lines and controls are placed in box's
// own coordinates. A touch runs through touchBegan, touchMoved and then touchEnded or
// touchCancelled, sharing the pressed control and the starting state. The returned Outcome tells
// the caller what changed.
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kHandle = "texture/ui/view/btn_frame_handle.png";
constexpr const char* kMirror = "texture/ui/view/btn_frame_mirror.png";
constexpr const char* kSendBack = "texture/ui/view/btn_frame_back.png";
// The pixel picture is 4 x 4.
constexpr float kPixelSide = 4;
constexpr engine::Color3B kLineColor{238, 120, 131};
constexpr int kLineZOrder = 0;
constexpr int kControlZOrder = 1;

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

engine::RefPtr<SelectionFrame> SelectionFrame::create() {
    engine::RefPtr<SelectionFrame> frame = engine::makeRef<SelectionFrame>();
    frame->init();
    return frame;
}

bool SelectionFrame::init() {
    box = addChild(engine::Node::create());
    for (engine::Sprite*& line : lines) {
        line = box->addChild(engine::Sprite::create(kPixel), kLineZOrder);
        line->setColor(kLineColor);
    }
    handle = box->addChild(engine::Sprite::create(kHandle), kControlZOrder);
    mirrorButton = box->addChild(engine::Sprite::create(kMirror), kControlZOrder);
    sendBackButton = box->addChild(engine::Sprite::create(kSendBack), kControlZOrder);
    // The frame starts without a target, so it is hidden; update is scheduled from here on but
    // returns at once until showFor sets a sticker.
    setVisible(false);
    scheduleUpdate();
    return true;
}

void SelectionFrame::showFor(StickerBase* sticker) {
    // Changing the target also drops a touch in progress: a later touchMoved or touchEnded finds
    // Control::None and leaves the new sticker alone.
    pressed = Control::None;
    carried = false;
    target = sticker;
    if (target == nullptr) {
        if (isVisible()) setVisible(false);
        return;
    }
    // follow never yields a side under kMinSide (2 * 56 + 16 = 128), so -1 matches no real size
    // and its early return cannot skip this layout.
    shownSize = {-1, -1};  // lay out anew
    follow();
    if (!isVisible()) setVisible(true);
}

void SelectionFrame::setCarried(bool carry) {
    if (carry == carried) return;
    carried = carry;
    if (target == nullptr) return;
    // The layout is brought up to date before the frame is shown, so it reappears where the
    // sticker was put down.
    if (!carried) follow();
    setVisible(!carried);
}

bool SelectionFrame::isHiddenByScreen() {
    const GameData& game = *GameData::getInstance();
    return game.isHideBar || game.isCaptureView;
}

void SelectionFrame::update(float) {
    if (target == nullptr) return;
    // hide() clears the target, so the frame does not come back by itself when the screen is free
    // again; showFor has to be called once more.
    if (target->getParent() == nullptr || isHiddenByScreen()) {
        hide();
        return;
    }
    follow();
}

void SelectionFrame::follow() {
    const StickerTransform& transform = target->getTransform();
    const engine::Size touch = target->getTouchSize();
    const engine::Vec2 frameCentre = StickerPivot::touchCentre(*target);
    // Around a small sticker the frame keeps its minimum size, so that the controls stay apart.
    const engine::Size size{std::max(touch.width * transform.scale, kMinSide),
                            std::max(touch.height * transform.scale, kMinSide)};
    if (frameCentre == shownCentre && size.width == shownSize.width && size.height == shownSize.height &&
        transform.rotation == shownRotation) {
        return;
    }
    shownCentre = frameCentre;
    shownSize = size;
    shownRotation = transform.rotation;
    box->setPosition(frameCentre);
    box->setRotation(transform.rotation);
    const float halfW = size.width / 2;
    const float halfH = size.height / 2;
    const float across = kLineWidth / kPixelSide;
    lines[0]->setPosition(0, halfH);
    // The two horizontal lines are one line width longer than the outline, to fill the corners.
    // For a width of 200 the scale is 200 / 4 + 1 = 51, which draws 204 units, 2 beyond the centre
    // of each vertical line.
    lines[0]->setScale(size.width / kPixelSide + across, across);
    lines[1]->setPosition(0, -halfH);
    lines[1]->setScale(size.width / kPixelSide + across, across);
    lines[2]->setPosition(-halfW, 0);
    lines[2]->setScale(across, size.height / kPixelSide);
    lines[3]->setPosition(halfW, 0);
    lines[3]->setScale(across, size.height / kPixelSide);
    // The pictures stay upright however the sticker turns.
    const struct {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 corner;
    } controls[] = {
        {handle, {halfW, halfH}}, {mirrorButton, {-halfW, halfH}}, {sendBackButton, {-halfW, -halfH}}};
    for (const auto& control : controls) {
        control.sprite->setPosition(control.corner);
        // A child's rotation adds to its parent's, so -30 on the sprite cancels 30 on box, while
        // the sprite's position still turns with the corner.
        control.sprite->setRotation(-transform.rotation);
    }
}

// Pass a real control: None is not told apart and gives the send-back button's place. The sprite's
// position is in box's coordinates, and box's transform brings it into those of the frame.
engine::Vec2 SelectionFrame::controlPosition(Control control) const {
    const engine::Sprite* sprite = control == Control::Handle   ? handle
                                   : control == Control::Mirror ? mirrorButton
                                                                : sendBackButton;
    return box->getNodeToParentTransform().apply(sprite->getPosition());
}

SelectionFrame::Control SelectionFrame::controlAt(engine::Vec2 point) const {
    // Dividing by the scale turns a fixed 28 canvas units into the sticker's local units: at scale
    // 2 the inset is 14, which is drawn as 28 again.
    if (target == nullptr || !isVisible()) return Control::None;
    // Well inside its rectangle the sticker itself takes the touch, however small it is drawn.
    const float inset = kControlRadius / 2 / target->getTransform().scale;
    const engine::Rect local = target->getLocalTouchRect();
    const engine::Vec2 at = target->getParentToNodeTransform().apply(point);
    // Both sides must be longer than two insets, or no inner area is left. A 70 x 70 rectangle at
    // scale 0.5 has an inset of 56, and 70 is not above 112, so the controls are tested straight
    // away.
    if (local.size.width > 2 * inset && local.size.height > 2 * inset &&
        engine::Rect(local.minX() + inset, local.minY() + inset, local.size.width - 2 * inset,
                     local.size.height - 2 * inset)
            .containsPoint(at))
        return Control::None;
    // The handle first, the control a drag wants, should a turned frame bring two near the same point.
    for (const Control control : {Control::Handle, Control::Mirror, Control::SendToBack}) {
        if (distance(controlPosition(control), point) <= kControlRadius) return control;
    }
    return Control::None;
}

bool SelectionFrame::touchBegan(engine::Vec2 point) {
    pressed = controlAt(point);
    if (pressed == Control::None) return false;
    startTransform = target->getTransform();
    startPoint = point;
    // The centre is kept with the starting transform and point so that each move is worked out
    // from the same base, and rounding does not add up over a long drag.
    centre = StickerPivot::touchCentre(*target);
    return true;
}

void SelectionFrame::touchMoved(engine::Vec2 point) {
    if (pressed != Control::Handle || target == nullptr) return;
    StickerPivot::setTransformAboutCentre(*target,
                                          StickerPivot::dragged(startTransform, centre, startPoint, point));
    // Laying out here keeps the frame on the sticker during the drag instead of leaving it behind
    // until the next update.
    follow();
}

SelectionFrame::Outcome SelectionFrame::touchEnded(engine::Vec2 point) {
    const Control released = pressed;
    // Cleared before any return, so the next touch starts fresh whatever the outcome.
    pressed = Control::None;
    if (target == nullptr) return Outcome::Nothing;
    switch (released) {
        case Control::Handle:
            // The finger may lift at another point than the last move reported, so the transform
            // is set once more from the end point.
            StickerPivot::setTransformAboutCentre(
                *target, StickerPivot::dragged(startTransform, centre, startPoint, point));
            // A mere tap on the handle, or a drag back to the start, leaves an equal transform and
            // gives the caller nothing to store.
            return target->getTransform() == startTransform ? Outcome::Nothing : Outcome::Transformed;
        case Control::Mirror: {
            if (controlAt(point) != Control::Mirror) return Outcome::Nothing;
            StickerTransform flipped = target->getTransform();
            flipped.flip = !flipped.flip;
            StickerPivot::setTransformAboutCentre(*target, flipped);
            return Outcome::Transformed;
        }
        case Control::SendToBack:
            return controlAt(point) == Control::SendToBack ? Outcome::SendToBack : Outcome::Nothing;
        case Control::None:
            break;
    }
    return Outcome::Nothing;
}

SelectionFrame::Outcome SelectionFrame::touchCancelled() {
    const Control released = pressed;
    pressed = Control::None;
    if (released != Control::Handle || target == nullptr) return Outcome::Nothing;
    // touchMoved has already applied the last point, so only the comparison with the start
    // remains.
    return target->getTransform() == startTransform ? Outcome::Nothing : Outcome::Transformed;
}

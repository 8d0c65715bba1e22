// The frame around the picked sticker: its outline, the corner handle and the mirror and send-back buttons.
#pragma once

#include "data/StickerTransform.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}  // namespace engine
class StickerBase;

// A child of the canvas at the origin, so its coordinates are the canvas's.
// The outline follows the sticker's touch rectangle as drawn (scaled and
// turned, never mirrored, so the controls keep their corners): the handle on
// the top-right corner, mirror on the top-left, send to back on the
// bottom-left. The lines and controls keep their size whatever the sticker's;
// around a sticker drawn smaller than kMinSide the outline stays kMinSide
// long, so that the controls' touch areas never overlap.
//
// Dragging the handle scales and turns the sticker about the centre of its
// touch rectangle in one gesture; a tap that begins and ends on a button
// mirrors the sticker or asks for it to be sent to the back. The frame hides
// itself while the board is lowered or the capture screen shows, and once its
// sticker leaves the canvas.
class SelectionFrame : public engine::Node {
public:
    enum class Control { None, Handle, Mirror, SendToBack };
    // What a touch on the frame did, for the canvas to store and record.
    enum class Outcome { Nothing, Transformed, SendToBack };

    static constexpr float kLineWidth = 4;
    // The controls take touches this far around their centres.
    static constexpr float kControlRadius = 56;
    // The shortest side of the outline: two controls' touch areas and a gap.
    static constexpr float kMinSide = 2 * kControlRadius + 16;

    static engine::RefPtr<SelectionFrame> create();

    // Shows the frame around `sticker`; null hides it.
    void showFor(StickerBase* sticker);
    // While a finger carries its sticker the frame is out of sight (and takes no touch); it shows again
    // around the sticker when it is put down. showFor ends the carrying.
    void setCarried(bool carried);
    void hide() { showFor(nullptr); }
    StickerBase* getTarget() const { return target.get(); }
    bool isShown() const { return target != nullptr; }

    // The control under `point` (canvas coordinates), or None while hidden.
    Control controlAt(engine::Vec2 point) const;
    // Where a control's centre is drawn, in canvas coordinates.
    engine::Vec2 controlPosition(Control control) const;

    // A touch at `point`: true when it is on a control, and the frame then takes the rest of the touch.
    bool touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    Outcome touchEnded(engine::Vec2 point);
    // The touch was taken away: a handle gesture keeps what it reached, a button does nothing.
    Outcome touchCancelled();

    void update(float dt) override;

protected:
    friend struct engine::RefFactory;
    SelectionFrame() = default;

private:
    bool init();
    // Places the outline and the controls around the target when its geometry changed since last time.
    void follow();
    static bool isHiddenByScreen();

    engine::RefPtr<StickerBase> target;
    engine::Node* box = nullptr;  // centred on the touch rectangle, turned with the sticker
    engine::Sprite* lines[4] = {};
    engine::Sprite* handle = nullptr;
    engine::Sprite* mirrorButton = nullptr;
    engine::Sprite* sendBackButton = nullptr;

    // The geometry last laid out, to move nothing while nothing changed.
    engine::Vec2 shownCentre;
    engine::Size shownSize;
    float shownRotation = 0;

    bool carried = false;
    Control pressed = Control::None;
    StickerTransform startTransform;
    engine::Vec2 startPoint;
    engine::Vec2 centre;
};

// The sticker canvas: every placed sticker, picked and dragged by one finger, deleted on the trash bar.
#pragma once

#include <vector>

#include "app/LayoutBands.h"
#include "data/StickerTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "view/SelectionFrame.h"

namespace engine {
class Pinch;
class Sprite;
class Touch;
}  // namespace engine

class StickerBase;

// stickerVec lists the stickers from the bottom of the drawing order to the
// top and is parallel to the scene store's records (ViewDataManager): record
// i describes sticker i. Every addition, removal and reorder changes both.
//
// One touch at a time. A touch is claimed wherever it lands, except while the
// editor shows and, with the board raised, at y <= 704 (board and tab strip).
// The last sticker whose touch rectangle holds the point is picked, brought to
// the front and follows the finger. With the board raised the trash bar shows
// over the tab strip while a sticker is held; a release over it deletes the
// sticker with one sound, and a release after at most 6 units of travel opens
// text entry on a text sticker. Every release of a held sticker stores the scene.
// A picked sticker shows the selection frame (scale and turn by its handle,
// mirror, send to back); a touch outside every sticker and frame control
// takes it away. While a sticker is dragged (past a tap's travel) its frame
// hides, and it comes back around the sticker when the sticker is put down,
// so that neither the frame nor the held sticker covers the other or the
// trash bar. A second finger on a touch screen, while the first holds a
// sticker or its frame, pinches that sticker: the first finger's touch ends
// where it is, and the sticker scales by the ratio of the fingers' distances
// and turns with the line between them, about its centre, until either finger
// lifts. Every finished transform stores the scene; a pinch stores it once at
// its end, with what the first finger did before it, as one step.
// Touch points are taken in the canvas's own coordinates.
//
// The trash bar and the sticker being held live in the held layer, which the
// game scene draws above its interface layer: the palette would otherwise
// cover both, and the user would neither see the bar nor what they drag over
// it. The held layer is placed over the canvas whenever a sticker is lifted
// into it, so positions mean the same in both; the sticker goes back into
// the canvas on release, on top of the drawing order.
//
// No sticker stays where it cannot be picked: one whose touch rectangle lies
// wholly under the raised board (y <= 704) is moved straight up until its
// rectangle clears the tab strip, on release, after a transform and when the
// board is raised.
class ViewSpace : public engine::Node {
public:
    static constexpr float kBoardHeight = layout::kBoardHeight;
    static constexpr float kTabStripHeight = layout::kTabStripHeight;
    // A tap travels at most this far (path length) to open text entry.
    static constexpr float kTapTravel = 6;
    // New stickers fan out by this much from the screen centre.
    static constexpr float kPlacementStep = 10;
    static constexpr int kStickerZOrder = 2;
    static constexpr int kReorderedZOrder = 1;
    static constexpr int kTrashCanZOrder = 0;
    static constexpr int kHeldStickerZOrder = 1;
    // A lifted sticker's touch rectangle starts this far above the tab strip, so that it is off the trash.
    static constexpr float kBoardClearance = 1;
    static constexpr int kSelectionFrameZOrder = 3;

    // Null if init() fails.
    static engine::RefPtr<ViewSpace> create();
    // Rebuilds the stored scene, adds the (hidden) trash bar and the touch listener.
    virtual bool init();

    // A sticker of the kind of (type, num), placed at the screen centre plus
    // 10 units per sticker added since the last pick or reset, drawn on top;
    // `isSave` also appends and stores its record. Null (logged) when (type,
    // num) names no sticker.
    StickerBase* addSticker(int type, int num, bool isSave);
    // Deletes the sticker and its record, without sound.
    void deleteSticker(StickerBase* sticker);
    // Removes every sticker and plays the delete sound once; the store is left to
    // ViewDataManager::allReset().
    void allReset();
    // Brings selectSticker to the top of the drawing order and of the records.
    void zOrderReorder();
    // Makes `stickers` (bottom first; null entries skipped) the canvas's stickers in that drawing order:
    // the others leave the canvas (whoever holds them keeps them), missing ones come back. The records
    // are the caller's (ViewDataManager::restoreScene). A picked sticker that leaves is picked no more.
    void restoreStickers(const std::vector<engine::RefPtr<StickerBase>>& stickers);

    // The hit test: selectSticker = the last sticker whose touch rectangle holds `point` (canvas
    // coordinates); false, and selectSticker untouched, when none does.
    bool checkTouch(engine::Vec2 point);
    // Whether `rect` intersects the trash rectangle (the tab strip).
    bool checkOnTrash(const engine::Rect& rect) const;
    void selectStickerMove(engine::Vec2 offset);
    // Every sticker whose touch rectangle lies wholly under the raised board moves straight up until the
    // rectangle clears the tab strip; the scene is stored when one moved. True when one moved.
    bool liftStickersAboveBoard();

    // Where the trash bar and the held sticker are drawn: the game scene puts it above its interface
    // layer. Until it has a parent, the canvas keeps it as its own top child.
    engine::Node* getHeldLayer() const { return heldLayer.get(); }
    // Puts `sticker` first in the drawing order and in the records, behind every other sticker.
    void sendToBack(StickerBase* sticker);
    // Gives `sticker` `transform` about the centre of its touch rectangle and stores the scene.
    void transformSticker(StickerBase* sticker, const StickerTransform& transform);
    // The top-most sticker whose turned touch rectangle holds `point`, or null.
    StickerBase* stickerAt(engine::Vec2 point) const;
    SelectionFrame* getSelectionFrame() const { return selectionFrame; }

    // The trash bar is hidden by opacity alone; the pressed picture shows while a held sticker is over it.
    void showTrashCan();
    void hideTrashCan();
    void onTrashCan();
    void offTrashCan();

    const std::vector<StickerBase*>& getStickerVec() const { return stickerVec; }
    StickerBase* getSelectSticker() const { return selectSticker; }
    engine::Sprite* getTrashCanSpr() const { return trashCanSpr; }
    bool getIsShowTrashCan() const { return isShowTrashCan; }
    bool getIsTouchSticker() const { return isTouchSticker; }
    // A touch is on the selection frame's controls.
    bool getIsTouchFrame() const { return isTouchFrame; }
    // Two fingers pinch a sticker.
    bool getIsPinch() const { return pinchSticker != nullptr; }
    int getAddStickerCnt() const { return addStickerCnt; }
    static engine::Rect getTrashRect();

    ViewSpace();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void generateSaveData();
    void generateTrashCanSpr();
    void generateTouch();
    void generateSelectionFrame();
    // The wheel over a sticker scales it, or turns it with Shift held.
    void generateWheelListener();
    // A touch on the frame's controls ended with `outcome`.
    void finishFrameTouch(SelectionFrame::Outcome outcome);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    // A touch taken away (the window lost it): the sticker is put down where it is, nothing deleted or
    // opened.
    void onTouchCancelled(const engine::Touch& touch);
    // The sticker under the first finger takes the pinch; its transform follows the fingers.
    bool onPinchBegan(const engine::Pinch& pinch);
    void onPinchMoved(const engine::Pinch& pinch);
    void onPinchEnded(const engine::Pinch& pinch);
    // Taken away, a pinch keeps and stores what it reached.
    void onPinchCancelled(const engine::Pinch& pinch);
    void followPinch(const engine::Pinch& pinch);
    void finishPinch();
    // The held sticker into the held layer, over the canvas, and back into the canvas on top.
    void liftSelectSticker();
    void dropSelectSticker();
    // Moves `sticker` up when its touch rectangle lies wholly under the raised board; true when it moved.
    bool liftAboveBoard(StickerBase& sticker) const;
    // After a transform: with the board raised, a sticker shrunk or turned wholly under it moves up.
    void keepPickable(StickerBase& sticker) const;
    // The touch in canvas coordinates.
    engine::Vec2 canvasPoint(const engine::Touch& touch) const;
    void removeFromStickerVec(StickerBase* sticker);
    // The view screen's tab strip goes and comes while a sticker is held.
    static void setStickerBoardShown(bool shown);

    float visibleWidth = 0;
    float visibleHeight = 0;
    std::vector<StickerBase*> stickerVec;
    StickerBase* selectSticker = nullptr;
    engine::Vec2 beforeTouchPos;
    engine::Sprite* trashCanSpr = nullptr;
    engine::RefPtr<engine::Node> heldLayer;
    SelectionFrame* selectionFrame = nullptr;
    engine::RefPtr<StickerBase> pinchSticker;
    StickerTransform pinchStart;
    bool isTouchFrame = false;
    bool isTouchSticker = false;
    bool isOnTrash = false;
    bool isShowTrashCan = false;
    float moveDistance = 0;
    int addStickerCnt = 0;
};

// The canvas's transforms: the selection frame, sending a sticker to the back, the wheel, two fingers.
#include <algorithm>

#include "app/GameData.h"
#include "data/ViewDataManager.h"
#include "engine/input/Pinch.h"
#include "engine/input/WheelListener.h"
#include "view/StickerBase.h"
#include "view/StickerPivot.h"
#include "view/ViewSpace.h"

void ViewSpace::generateSelectionFrame() {
    selectionFrame = addChild(SelectionFrame::create(), kSelectionFrameZOrder);
}

void ViewSpace::generateWheelListener() {
    // A child of the canvas: the handler never outlives it.
    addChild(engine::WheelListener::create([this](const engine::WheelEvent& wheel) {
        const GameData& game = *GameData::getInstance();
        if (game.isEditView || game.isCaptureView || isTouchSticker || isTouchFrame || getIsPinch())
            return false;
        // Over the raised board the wheel scrolls the palette.
        if (!game.isHideBar && wheel.point.y <= kBoardHeight + kTabStripHeight) return false;
        StickerBase* sticker = stickerAt(wheel.point - getPosition());
        const bool turn = (wheel.modifiers & engine::kModifierShift) != 0;
        // Some systems turn Shift and the wheel into a sideways scroll.
        const float notches = wheel.amount.y != 0 ? wheel.amount.y : turn ? -wheel.amount.x : 0;
        if (sticker == nullptr || notches == 0) return false;
        transformSticker(sticker, StickerPivot::wheeled(sticker->getTransform(), notches, turn));
        return true;
    }));
}

StickerBase* ViewSpace::stickerAt(engine::Vec2 point) const {
    // The last match is the one drawn on top.
    const auto found =
        std::find_if(stickerVec.rbegin(), stickerVec.rend(),
                     [point](const StickerBase* sticker) { return sticker->containsTouchPoint(point); });
    return found == stickerVec.rend() ? nullptr : *found;
}

void ViewSpace::sendToBack(StickerBase* sticker) {
    const auto found = std::find(stickerVec.begin(), stickerVec.end(), sticker);
    if (found == stickerVec.end()) return;
    const std::size_t idx = static_cast<std::size_t>(found - stickerVec.begin());
    stickerVec.erase(found);
    stickerVec.insert(stickerVec.begin(), sticker);
    // The records are parallel to the stickers: record idx moves with its sticker.
    auto& records = ViewDataManager::getInstance()->getSaveInfoVec();
    if (idx < records.size()) {
        std::unique_ptr<StickerSaveInfo> record = std::move(records[idx]);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(idx));
        records.insert(records.begin(), std::move(record));
    }
    for (StickerBase* each : stickerVec) reorderChild(each, kReorderedZOrder);
    ViewDataManager::getInstance()->save();
}

void ViewSpace::transformSticker(StickerBase* sticker, const StickerTransform& transform) {
    if (sticker == nullptr || std::find(stickerVec.begin(), stickerVec.end(), sticker) == stickerVec.end())
        return;
    if (transform.normalized() == sticker->getTransform()) return;
    StickerPivot::setTransformAboutCentre(*sticker, transform);
    keepPickable(*sticker);
    ViewDataManager::getInstance()->save();
}

void ViewSpace::finishFrameTouch(SelectionFrame::Outcome outcome) {
    StickerBase* sticker = selectionFrame->getTarget();
    switch (outcome) {
        case SelectionFrame::Outcome::Transformed:
            if (sticker != nullptr) keepPickable(*sticker);
            ViewDataManager::getInstance()->save();
            break;
        case SelectionFrame::Outcome::SendToBack:
            sendToBack(sticker);
            break;
        case SelectionFrame::Outcome::Nothing:
            break;
    }
}

bool ViewSpace::onPinchBegan(const engine::Pinch&) {
    // Only a touch this canvas claimed is asked: the first finger is on the canvas.
    StickerBase* sticker = isTouchSticker ? selectSticker
                           : isTouchFrame ? selectionFrame->getTarget()
                                          : nullptr;
    if (sticker == nullptr || std::find(stickerVec.begin(), stickerVec.end(), sticker) == stickerVec.end())
        return false;
    pinchSticker = sticker;
    pinchStart = sticker->getTransform();
    if (!GameData::getInstance()->isHideBar) selectionFrame->showFor(sticker);
    return true;
}

void ViewSpace::onPinchMoved(const engine::Pinch& pinch) { followPinch(pinch); }

void ViewSpace::onPinchEnded(const engine::Pinch& pinch) {
    followPinch(pinch);
    finishPinch();
}

void ViewSpace::onPinchCancelled(const engine::Pinch&) { finishPinch(); }

void ViewSpace::followPinch(const engine::Pinch& pinch) {
    if (!pinchSticker ||
        std::find(stickerVec.begin(), stickerVec.end(), pinchSticker.get()) == stickerVec.end())
        return;
    StickerTransform next = pinchStart;
    next.scale = pinchStart.scale * pinch.getScale();
    next.rotation = pinchStart.rotation + pinch.getRotation();
    StickerPivot::setTransformAboutCentre(*pinchSticker, next.normalized());
}

void ViewSpace::finishPinch() {
    if (!pinchSticker) return;
    keepPickable(*pinchSticker);
    pinchSticker = nullptr;
    // One write for the whole two-finger gesture: the canvas's history makes it one step.
    ViewDataManager::getInstance()->saveChangedRecords();
}

void ViewSpace::keepPickable(StickerBase& sticker) const {
    if (!GameData::getInstance()->isHideBar) liftAboveBoard(sticker);
}

// The sticker canvas: rebuilding the stored scene, the touch handling, the trash bar and the drawing order.
#include "view/ViewSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/UiManager.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "data/ViewDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "ui/SoundManager.h"
#include "view/BrimlarkNameStickers.h"
#include "view/CharacterSticker.h"
#include "view/ObjectSticker.h"
#include "view/SpeechBubbleSticker.h"
#include "view/StickerBoardControl.h"

namespace {

// Keeps the scene's stickers on one node and turns touches into picking, dragging, deleting and
// text entry. stickerVec holds the stickers in drawing order, and zOrderReorder() moves a picked
// sticker's record along with it so that the stored order follows. A touch runs through
// onTouchBegan(), onTouchMoved() and then onTouchEnded() or onTouchCancelled(), which share
// selectSticker, isTouchSticker, isOnTrash and moveDistance. Meanwhile the sticker may hang in
// heldLayer, which can sit above the palette; liftSelectSticker() and dropSelectSticker() carry it
// there and back. GameData's isHideBar turns off the trash bar and the palette handling.
constexpr const char* kTag = "VIEWSPACE";
constexpr const char* kTrashCan = "texture/ui/view/btn_deletebar.png";
constexpr const char* kTrashCanPressed = "texture/ui/view/btn_deletebar_prs.png";
constexpr const char* kDeleteSound = "sound/delete_item.wav";

// The class depends on type and item number together, as one type can hold items of several kinds.
// A kind without its own case becomes an ObjectSticker.
engine::RefPtr<StickerBase> createSticker(int type, int num) {
    switch (ItemStatics::getStickerStateByType(type, num)) {
        case STICKER_CHARACTER:
            return CharacterSticker::create(type, num);
        case STICKER_SPEECHBUBBLE:
            return SpeechBubbleSticker::create(type, num);
        case STICKER_BRIMLARK_NAME:
            return BrimlarkNameSticker::create(type, num);
        case STICKER_BRIMLARK_NAME_MIDDLE:
            return BrimlarkNameMiddleSticker::create(type, num);
        case STICKER_BRIMLARK_NAME_BIG:
            return BrimlarkNameBigSticker::create(type, num);
        case STICKER_BRIMLARK_NAME_BIGBIG:
            return BrimlarkNameBigBigSticker::create(type, num);
        default:
            return ObjectSticker::create(type, num);
    }
}

}  // namespace

engine::RefPtr<ViewSpace> ViewSpace::create() {
    engine::RefPtr<ViewSpace> canvas = engine::makeRef<ViewSpace>();
    if (!canvas->init()) return nullptr;
    return canvas;
}

// heldLayer is made here because init() already hangs the trash bar in it; the member reference
// keeps it alive while it has no parent.
ViewSpace::ViewSpace() : heldLayer(engine::Node::create()) {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void ViewSpace::onEnter() {
    engine::Node::onEnter();
    // The layer is adopted only if nothing has placed it elsewhere, such as above the palette. The
    // highest z-order then draws it over the stickers on the canvas.
    if (heldLayer->getParent() == nullptr) addChild(heldLayer.get(), std::numeric_limits<int>::max());
}

void ViewSpace::onExit() {
    // The held layer shows this canvas's bar and stickers only: it goes with the canvas.
    if (heldLayer->getParent() != this) heldLayer->removeFromParent();
    engine::Node::onExit();
}

// The band of the palette's tab strip, directly above the board and as wide as the screen;
// generateTrashCanSpr() centres the bar's picture on the same band.
engine::Rect ViewSpace::getTrashRect() {
    return {0, kBoardHeight, engine::visibleSize().width, kTabStripHeight};
}

bool ViewSpace::init() {
    addStickerCnt = 0;
    // Starts as true so that hideTrashCan() at the end of init() does its work; with false it
    // would return early and leave the bar visible.
    isShowTrashCan = true;
    stickerVec.clear();
    generateSaveData();
    generateTrashCanSpr();
    generateTouch();
    generateSelectionFrame();
    generateWheelListener();
    hideTrashCan();
    // generateSaveData() raised the counter once per restored sticker; zero again puts the first
    // new sticker at the centre of the screen.
    addStickerCnt = 0;
    return true;
}

void ViewSpace::generateSaveData() {
    ViewDataManager& data = *ViewDataManager::getInstance();
    // Snapshot of the records: binding does not change the list.
    std::vector<StickerSaveInfo*> records;
    for (const auto& record : data.getSaveInfoVec()) records.push_back(record.get());
    for (StickerSaveInfo* record : records) {
        // The record already exists, so false keeps addSticker() from storing a second one. A
        // record with an unknown type or item yields null and is passed over.
        StickerBase* sticker = addSticker(record->type, record->num, false);
        if (sticker == nullptr) continue;
        sticker->setPosition(record->position);
        sticker->setTransform(record->transform);
        record->sticker = sticker;
        // A character also gets its stored body, a plain object needs no more than its place and
        // transform, and the other kinds call renew() once the record is bound to the sticker.
        switch (sticker->getStickerState()) {
            case STICKER_CHARACTER:
                if (auto* character = dynamic_cast<CharacterSticker*>(sticker);
                    character && character->getCharacterBody()) {
                    character->getCharacterBody()->changeBodyInfo(record->bodyInfo, false);
                }
                break;
            case STICKER_OBJECT:
                break;
            default:
                sticker->renew();
                break;
        }
    }
}

void ViewSpace::generateTrashCanSpr() {
    engine::RefPtr<engine::Sprite> trash = engine::Sprite::create(kTrashCan);
    trash->setOpacity(255);
    trash->setPosition(visibleWidth / 2, kBoardHeight + kTabStripHeight / 2);
    // Hung in heldLayer rather than on the canvas, so the bar can be drawn above the palette's tab
    // strip. trashCanSpr is a plain pointer to a child that heldLayer keeps.
    heldLayer->addChild(trash, kTrashCanZOrder);
    trashCanSpr = trash.get();
}

void ViewSpace::generateTouch() {
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    // The listener belongs to the canvas and dies with it.
    listener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const engine::Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const engine::Touch& touch) { onTouchCancelled(touch); };
    listener->onPinchBegan = [this](const engine::Pinch& pinch) { return onPinchBegan(pinch); };
    listener->onPinchMoved = [this](const engine::Pinch& pinch) { onPinchMoved(pinch); };
    listener->onPinchEnded = [this](const engine::Pinch& pinch) { onPinchEnded(pinch); };
    listener->onPinchCancelled = [this](const engine::Pinch& pinch) { onPinchCancelled(pinch); };
    addTouchListener(listener);
}

StickerBase* ViewSpace::addSticker(int type, int num, bool isSave) {
    // Stored records are checked on loading; this also keeps a bad caller from drawing a missing picture.
    if (!StickerSaveInfo::isKnownSticker(type, num)) {
        engine::logf(engine::LogLevel::Warning, kTag, "no sticker of type %d, item %d", type, num);
        return nullptr;
    }
    engine::RefPtr<StickerBase> created = createSticker(type, num);
    // Each further sticker is shifted right and up by one more kPlacementStep, so that new ones do
    // not cover each other exactly: the third in a row sits 2 steps from the centre. Picking up a
    // sticker or resetting the canvas starts the count again.
    const float step = kPlacementStep * static_cast<float>(addStickerCnt);
    created->setPosition(visibleWidth / 2 + step, visibleHeight / 2 + step);
    addChild(created, kStickerZOrder);
    StickerBase* sticker = created.get();
    stickerVec.push_back(sticker);
    // The sticker goes to the end of stickerVec just before its record is added; zOrderReorder()
    // uses one index for both lists.
    if (isSave) ViewDataManager::getInstance()->addStickerData(sticker);
    addStickerCnt += 1;
    return sticker;
}

// Only takes the sticker off the list; its record and its node are left to the caller. Clearing
// the selection keeps selectSticker from pointing at a sticker that is about to go.
void ViewSpace::removeFromStickerVec(StickerBase* sticker) {
    const auto found = std::find(stickerVec.begin(), stickerVec.end(), sticker);
    if (found != stickerVec.end()) stickerVec.erase(found);
    if (sticker == selectSticker) {
        selectSticker = nullptr;
        isTouchSticker = false;
    }
}

void ViewSpace::deleteSticker(StickerBase* sticker) {
    if (sticker == nullptr) return;
    ViewDataManager::getInstance()->deleteStickerData(sticker);
    removeFromStickerVec(sticker);
    // Last, because this may drop the final reference to the sticker, and the two calls above
    // still need the pointer.
    sticker->removeFromParent();
}

// Clears the canvas only: the stored records stay as they are and are reset separately by
// ViewLayer's reset callback.
void ViewSpace::allReset() {
    // Copied first: removing a sticker must not disturb the walk.
    const std::vector<StickerBase*> stickers = stickerVec;
    stickerVec.clear();
    selectSticker = nullptr;
    isTouchSticker = false;
    for (StickerBase* sticker : stickers) sticker->removeFromParent();
    addStickerCnt = 0;
    SoundManager::effectSound(kDeleteSound, false);
}

void ViewSpace::zOrderReorder() {
    const auto found = std::find(stickerVec.begin(), stickerVec.end(), selectSticker);
    const std::size_t idx =
        found == stickerVec.end() ? 0 : static_cast<std::size_t>(found - stickerVec.begin());
    // Moves the picked sticker and its record to the end of their lists: picking A in A, B, C
    // gives B, C, A in both, so loading the scene later stacks the stickers the same way.
    if (idx < stickerVec.size()) {
        StickerBase* picked = stickerVec[idx];
        stickerVec.erase(stickerVec.begin() + static_cast<std::ptrdiff_t>(idx));
        stickerVec.push_back(picked);
        auto& records = ViewDataManager::getInstance()->getSaveInfoVec();
        if (idx < records.size()) {
            // Taken out of the list before the erase, which would otherwise destroy the record.
            std::unique_ptr<StickerSaveInfo> record = std::move(records[idx]);
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(idx));
            records.push_back(std::move(record));
        }
    }
    // Equal z-orders draw in the order of their last reorder, so the list order becomes the drawing order.
    for (StickerBase* sticker : stickerVec) reorderChild(sticker, kReorderedZOrder);
}

// Makes the canvas show exactly the given stickers in the given order, skipping null entries. From
// A, B, C to C, A, D, it adds D, removes B and draws C, A, D from back to front. The records are
// not touched here.
void ViewSpace::restoreStickers(const std::vector<engine::RefPtr<StickerBase>>& stickers) {
    const std::vector<StickerBase*> before = stickerVec;
    stickerVec.clear();
    for (const engine::RefPtr<StickerBase>& sticker : stickers) {
        if (!sticker) continue;
        if (sticker->getParent() != this) addChild(sticker, kStickerZOrder);
        stickerVec.push_back(sticker.get());
    }
    for (StickerBase* sticker : before) {
        // Stickers that are also in the new list stay on the canvas; only the ones left out are
        // removed.
        if (std::find(stickerVec.begin(), stickerVec.end(), sticker) != stickerVec.end()) continue;
        if (sticker == selectSticker) {
            selectSticker = nullptr;
            isTouchSticker = false;
        }
        sticker->removeFromParent();
    }
    for (StickerBase* sticker : stickerVec) reorderChild(sticker, kReorderedZOrder);
}

// A miss leaves the earlier selectSticker in place, so it is isTouchSticker that tells whether the
// current touch holds a sticker.
bool ViewSpace::checkTouch(engine::Vec2 point) {
    StickerBase* hit = stickerAt(point);
    if (hit == nullptr) return false;
    selectSticker = hit;
    return true;
}

// Overlapping the band is enough; the sticker need not lie inside it.
bool ViewSpace::checkOnTrash(const engine::Rect& rect) const { return rect.intersectsRect(getTrashRect()); }

void ViewSpace::selectStickerMove(engine::Vec2 offset) {
    if (selectSticker == nullptr) return;
    selectSticker->setPosition(selectSticker->getPosition() + offset);
}

bool ViewSpace::liftAboveBoard(StickerBase& sticker) const {
    const float pickable = kBoardHeight + kTabStripHeight;
    const engine::Rect rect = sticker.getTouchRect();
    // A sticker that reaches above the tab strip can still be picked up there, so only one that is
    // hidden whole is moved.
    if (rect.maxY() > pickable) return false;
    // Shifts the sticker so that its lower edge lands kBoardClearance above the strip. If the
    // strip's top were at 600 and the touch rectangle ran from 100 to 300, the shift would be 500
    // plus the clearance.
    sticker.setPositionY(sticker.getPositionY() + pickable + kBoardClearance - rect.minY());
    return true;
}

bool ViewSpace::liftStickersAboveBoard() {
    bool moved = false;
    // The call stands left of the || on purpose: the other way round, the first lifted sticker
    // would short-circuit the test and the rest would stay hidden.
    for (StickerBase* sticker : stickerVec) moved = liftAboveBoard(*sticker) || moved;
    if (moved) ViewDataManager::getInstance()->save();
    return moved;
}

void ViewSpace::liftSelectSticker() {
    engine::Node* above = heldLayer->getParent();
    // When heldLayer is a child of the canvas itself there is nothing to rise above, so the
    // sticker stays where it is.
    if (selectSticker == nullptr || above == nullptr || above == this) return;
    // Lines the layer's origin up with the canvas's origin, so the sticker keeps its position
    // value and does not jump when it changes parent.
    heldLayer->setPosition(above->convertToNodeSpace(convertToWorldSpace({0, 0})));
    // Holds the sticker between the two parents; without it, removeFromParent() could release the
    // last reference.
    const engine::RefPtr<StickerBase> keep(selectSticker);
    selectSticker->removeFromParent();
    heldLayer->addChild(selectSticker, kHeldStickerZOrder);
}

void ViewSpace::dropSelectSticker() {
    // Does nothing for a sticker that was not lifted, so the end of a touch can call it without
    // checking.
    if (selectSticker == nullptr || selectSticker->getParent() != heldLayer.get()) return;
    const engine::RefPtr<StickerBase> keep(selectSticker);
    selectSticker->removeFromParent();
    // Arriving last among equal z-orders, it is drawn on top, where the pick put it.
    addChild(selectSticker, kReorderedZOrder);
}

void ViewSpace::showTrashCan() {
    // The flag guards the opacity change and also tells onTrashCan() and offTrashCan() whether the
    // bar may change its picture.
    if (isShowTrashCan) return;
    isShowTrashCan = true;
    trashCanSpr->setOpacity(255);
}

void ViewSpace::hideTrashCan() {
    if (!isShowTrashCan) return;
    isShowTrashCan = false;
    trashCanSpr->setOpacity(0);
}

void ViewSpace::onTrashCan() {
    if (isShowTrashCan) trashCanSpr->setTexture(kTrashCanPressed);
}

void ViewSpace::offTrashCan() {
    if (isShowTrashCan) trashCanSpr->setTexture(kTrashCan);
}

engine::Vec2 ViewSpace::canvasPoint(const engine::Touch& touch) const {
    return touch.getLocation() - getPosition();
}

// Finds the palette through an interface instead of the view layer's class. Without a UiManager,
// or with a view layer that does not offer the interface, the call has no effect.
void ViewSpace::setStickerBoardShown(bool shown) {
    UiManager* ui = GameDirector::getInstance()->getUiManager();
    auto* board = ui ? dynamic_cast<StickerBoardControl*>(ui->getViewLayer()) : nullptr;
    if (board == nullptr) return;
    if (shown) {
        board->onStickerBoard();
    } else {
        board->offStickerBoard();
    }
}

bool ViewSpace::onTouchBegan(const engine::Touch& touch) {
    const GameData& game = *GameData::getInstance();
    if (game.isEditView) return false;
    // With the palette raised, touches on the board or its tab strip are left to them; with it
    // lowered, the canvas takes the whole screen.
    if (!game.isHideBar && touch.getLocation().y <= kBoardHeight + kTabStripHeight) return false;
    const engine::Vec2 point = canvasPoint(touch);
    // The selection frame is asked first, so a touch it accepts does not pick up a sticker lying
    // under it. The rest of that touch then goes to the frame alone.
    isTouchFrame = selectionFrame->touchBegan(point);
    if (isTouchFrame) return true;
    isTouchSticker = checkTouch(point);
    // The frame gets a sticker only when one was hit and the palette is raised; otherwise it gets
    // null.
    selectionFrame->showFor(isTouchSticker && !game.isHideBar ? selectSticker : nullptr);
    isOnTrash = false;
    moveDistance = 0;
    beforeTouchPos = point;
    if (isTouchSticker) {
        // Reordering comes before lifting, because reorderChild() works on children of the canvas
        // and a lifted sticker may belong to heldLayer.
        zOrderReorder();
        liftSelectSticker();
        addStickerCnt = 0;
        if (!game.isHideBar) {
            setStickerBoardShown(false);
            showTrashCan();
        }
    }
    // The touch is claimed even when it hits no sticker; the later handlers then return early
    // because isTouchSticker is false.
    return true;
}

void ViewSpace::onTouchMoved(const engine::Touch& touch) {
    if (isTouchFrame) {
        selectionFrame->touchMoved(canvasPoint(touch));
        return;
    }
    if (!isTouchSticker || selectSticker == nullptr) return;
    const engine::Vec2 point = canvasPoint(touch);
    const engine::Vec2 offset = point - beforeTouchPos;
    // Sums the length of the path, not the distance from the start: a step of (3, 4) adds 5, and
    // so does the step back. A finger that wanders and returns therefore counts as a drag.
    moveDistance += std::hypot(offset.x, offset.y);
    beforeTouchPos = point;
    selectStickerMove(offset);
    // A tap leaves the frame in place; a drag carries the sticker without it.
    if (moveDistance > kTapTravel) selectionFrame->setCarried(true);
    // With the palette lowered there is no trash bar, so isOnTrash keeps the false it got when the
    // touch began.
    if (GameData::getInstance()->isHideBar) return;
    isOnTrash = checkOnTrash(selectSticker->getTouchRect());
    if (isOnTrash) {
        onTrashCan();
    } else {
        offTrashCan();
    }
}

void ViewSpace::onTouchEnded(const engine::Touch& touch) {
    if (isTouchFrame) {
        isTouchFrame = false;
        finishFrameTouch(selectionFrame->touchEnded(canvasPoint(touch)));
        return;
    }
    if (!isTouchSticker || selectSticker == nullptr) return;
    isTouchSticker = false;
    selectionFrame->setCarried(false);
    // A copy is needed because removeFromStickerVec() sets selectSticker to null before the node
    // is removed.
    StickerBase* sticker = selectSticker;
    // The sticker may stay where it was dropped, even in the board's area;
    // liftStickersAboveBoard() brings it up when the palette is raised.
    if (GameData::getInstance()->isHideBar) {
        dropSelectSticker();
        ViewDataManager::getInstance()->saveChangedRecords();
        return;
    }
    if (isOnTrash) {
        SoundManager::effectSound(kDeleteSound, false);
        // The record goes first and the node last, as in deleteSticker(). The sticker may hang in
        // heldLayer or on the canvas, and removeFromParent() serves both.
        ViewDataManager::getInstance()->deleteStickerData(sticker);
        removeFromStickerVec(sticker);
        sticker->removeFromParent();
        selectionFrame->hide();
    } else {
        dropSelectSticker();
        liftAboveBoard(*sticker);
        // Uses the same limit as the carried frame in onTouchMoved(), so a touch either opens text
        // entry or counts as a drag, not both.
        if (moveDistance <= kTapTravel && StickerBase::isTextKind(sticker->getStickerState())) {
            if (auto* text = dynamic_cast<TextSticker*>(sticker)) text->startEnterStr();
        }
    }
    setStickerBoardShown(true);
    // Must run before hideTrashCan(): offTrashCan() does nothing once the bar is hidden, and the
    // pressed picture would still be there the next time it is shown.
    offTrashCan();
    hideTrashCan();
    // The whole scene as it now is, writing only the records the touch changed.
    ViewDataManager::getInstance()->saveChangedRecords();
}

void ViewSpace::onTouchCancelled(const engine::Touch&) {
    if (isTouchFrame) {
        isTouchFrame = false;
        const SelectionFrame::Outcome outcome = selectionFrame->touchCancelled();
        // When a pinch caused the cancel, the frame's outcome is not finished here, since the
        // gesture goes on as a pinch.
        if (!getIsPinch()) finishFrameTouch(outcome);
        return;
    }
    if (!isTouchSticker || selectSticker == nullptr) return;
    isTouchSticker = false;
    selectionFrame->setCarried(false);
    StickerBase* sticker = selectSticker;
    // A cancelled touch keeps the sticker where the drag left it and does not delete it, even over
    // the trash bar, nor does it open text entry.
    dropSelectSticker();
    if (!GameData::getInstance()->isHideBar) {
        liftAboveBoard(*sticker);
        setStickerBoardShown(true);
        offTrashCan();
        hideTrashCan();
    }
    // A pinch that takes over the touch stores the scene when it ends, the touch's part with it.
    if (getIsPinch()) return;
    // The whole scene as it now is, writing only the records the touch changed.
    ViewDataManager::getInstance()->saveChangedRecords();
}

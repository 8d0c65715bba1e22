// Recording the canvas's steps from the scene's writes and showing another step on the canvas and in the
// store.
#include "view/CanvasHistory.h"

#include "app/GameBackGroundManager.h"
#include "app/GameDirector.h"
#include "character/CharacterBody.h"
#include "data/ViewDataManager.h"
#include "view/CharacterSticker.h"
#include "view/TextSticker.h"
#include "view/ViewSpace.h"

namespace {

// Keeps snapshots of the scene and puts them back. A write reported by ViewDataManager schedules
// one commit(), which records a step only if the scene differs from the current one. undo() and
// redo() pass through prepareStep(), then show() brings the chosen step to the stickers, the
// background and the store. Only the history constructed last listens for writes.
constexpr const char* kCommitKey = "CanvasHistory.commit";

// The history that hears the scene's writes: the newest canvas's.
const CanvasHistory*& listeningHistory() {
    static const CanvasHistory* history = nullptr;
    return history;
}

// Leaves out the sticker pointer, which is null in captured states; CanvasState compares its
// sticker list instead.
bool sameRecord(const StickerSaveInfo& a, const StickerSaveInfo& b) {
    return a.type == b.type && a.num == b.num && a.position == b.position && a.str == b.str &&
           a.transform == b.transform && a.bodyInfo == b.bodyInfo;
}

// Puts the sticker where its record says, with its transform, its text and its character.
void showRecord(StickerBase& sticker, const StickerSaveInfo& record) {
    sticker.setTransform(record.transform);
    sticker.setPosition(record.position);
    // setStr() is followed by renewLabel() so that the label shows the new text; an unchanged text
    // is left alone.
    if (auto* text = dynamic_cast<TextSticker*>(&sticker); text && text->getStr() != record.str) {
        text->setStr(record.str);
        text->renewLabel();
    }
    if (record.type != 0) return;
    auto* character = dynamic_cast<CharacterSticker*>(&sticker);
    CharacterBody* body = character ? character->getCharacterBody() : nullptr;
    if (body != nullptr && body->getBodyInfo() != record.bodyInfo)
        body->changeBodyInfo(record.bodyInfo, false);
}

}  // namespace

bool CanvasState::operator==(const CanvasState& other) const {
    // The sizes are compared before the loop, which indexes both lists. Equal records shown by
    // different sticker objects count as different states.
    if (bgType != other.bgType || records.size() != other.records.size() || stickers != other.stickers)
        return false;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!sameRecord(records[i], other.records[i])) return false;
    }
    return true;
}

engine::RefPtr<CanvasHistory> CanvasHistory::create(ViewSpace* canvas) {
    return engine::makeRef<CanvasHistory>(canvas);
}

// The scene at this moment becomes the first step, so the store must already hold this canvas's
// scene.
CanvasHistory::CanvasHistory(ViewSpace* composed) : canvas(composed), steps(captureScene()) {
    ViewDataManager::getInstance()->setSceneWrittenFunc([this] { onSceneWritten(); });
    listeningHistory() = this;
}

CanvasHistory::~CanvasHistory() {
    // A newer history may have taken over the callback before this one goes; clearing it then
    // would leave the newer one deaf to writes.
    if (listeningHistory() != this) return;
    listeningHistory() = nullptr;
    ViewDataManager::getInstance()->setSceneWrittenFunc(nullptr);
}

CanvasState CanvasHistory::captureScene() {
    ViewDataManager& scene = *ViewDataManager::getInstance();
    CanvasState state;
    state.bgType = scene.getBgType();
    state.records.reserve(scene.getSaveInfoVec().size());
    state.stickers.reserve(scene.getSaveInfoVec().size());
    for (const auto& record : scene.getSaveInfoVec()) {
        state.records.push_back(*record);
        // The copy drops its raw pointer, and the reference that keeps the sticker alive goes into
        // stickers at the same index, where show() finds it again.
        state.records.back().sticker = nullptr;
        state.stickers.emplace_back(record->sticker);
    }
    return state;
}

void CanvasHistory::onSceneWritten() {
    // Further writes before the callback runs share the commit already scheduled, so three writes
    // in one event make one step.
    if (isShowing || isScheduled(kCommitKey)) return;
    scheduleOnce([this] { commit(); }, 0, kCommitKey);
}

void CanvasHistory::commit() {
    // prepareStep() can call this ahead of the schedule; the pending callback would otherwise run
    // a second time.
    unschedule(kCommitKey);
    CanvasState now = captureScene();
    if (now != steps.current()) steps.record(std::move(now));
}

bool CanvasHistory::prepareStep() {
    if (canvas->getIsTouchSticker() || canvas->getIsTouchFrame() || canvas->getIsPinch()) return false;
    // Without this, undo would start from the last recorded step and miss the change still
    // waiting.
    if (isScheduled(kCommitKey)) commit();
    return true;
}

void CanvasHistory::undo() {
    if (prepareStep() && steps.undo()) show(steps.current());
}

void CanvasHistory::redo() {
    if (prepareStep() && steps.redo()) show(steps.current());
}

void CanvasHistory::show(const CanvasState& state) {
    // Stays set until restoreScene() has returned, so that writes made while showing a step are
    // not recorded as a new one.
    isShowing = true;
    // A copy, because the live sticker pointers filled in below must not enter the stored step.
    std::vector<StickerSaveInfo> records = state.records;
    for (size_t i = 0; i < records.size(); ++i) {
        StickerBase* sticker = state.stickers[i].get();
        records[i].sticker = sticker;
        if (sticker != nullptr) showRecord(*sticker, records[i]);
    }
    canvas->restoreStickers(state.stickers);
    if (GameBackGroundManager* background = GameDirector::getInstance()->getGameBackGroundMng())
        background->showBg(state.bgType);
    ViewDataManager::getInstance()->restoreScene(state.bgType, records);
    isShowing = false;
}

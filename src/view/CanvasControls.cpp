// The view screen's undo and redo buttons and what its keys do.
#include "view/CanvasControls.h"

#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/ViewSpaceManager.h"
#include "engine/input/KeyListener.h"
#include "engine/scene/Visible.h"
#include "ui/SettingLayer.h"
#include "ui/SoundManager.h"
#include "ui/UndoRedoButtons.h"
#include "view/CanvasHistory.h"
#include "view/ViewSpace.h"

namespace {

// Turns the view screen's two buttons and its keys into calls on the current canvas and its
// history. Both are looked up through GameDirector at each use and not stored, so the controls
// follow whichever canvas is current and do nothing without one. Buttons and keys share
// onUndoBtn() and onRedoBtn().
constexpr const char* kClick = "sound/click.wav";
constexpr const char* kDeleteSound = "sound/delete_item.wav";
// The settings button's row: below the top guide strip, at the screens' usual inset.
constexpr float kTopGuideHeight = 262;
constexpr float kButtonInset = 88;
constexpr float kButtonGap = 70;

ViewSpace* canvas() {
    ViewSpaceManager* manager = GameDirector::getInstance()->getViewSpaceManager();
    return manager ? manager->getViewSpace() : nullptr;
}

}  // namespace

engine::RefPtr<CanvasControls> CanvasControls::create() {
    engine::RefPtr<CanvasControls> controls = engine::makeRef<CanvasControls>();
    controls->init();
    return controls;
}

// Null without a manager, and otherwise whatever the manager holds, so each caller checks the
// result.
CanvasHistory* CanvasControls::history() {
    ViewSpaceManager* manager = GameDirector::getInstance()->getViewSpaceManager();
    return manager ? manager->getCanvasHistory() : nullptr;
}

void CanvasControls::init() {
    const engine::Size visible = engine::visibleSize();
    // The last two functions are asked again each frame by the buttons, so a missing history greys
    // both out.
    undoRedoButtons = addChild(UndoRedoButtons::create([this] { onUndoBtn(); }, [this] { onRedoBtn(); },
                                                       [] {
                                                           const CanvasHistory* steps = history();
                                                           return steps != nullptr && steps->canUndo();
                                                       },
                                                       [] {
                                                           const CanvasHistory* steps = history();
                                                           return steps != nullptr && steps->canRedo();
                                                       }));
    // The node's position is the middle of the pair: x is 88 + 75 = 163, which puts undo at 88 and
    // redo at 238. At a visible height of 1920, y is 1920 - 70 - 262 = 1588.
    undoRedoButtons->setPosition(kButtonInset + UndoRedoButtons::kPitch / 2,
                                 visible.height - kButtonGap - kTopGuideHeight);
    addChild(engine::KeyListener::create([this](const engine::KeyEvent& key) { return onKey(key); }));
}

void CanvasControls::setButtonsVisible(bool visible) { undoRedoButtons->setVisible(visible); }

void CanvasControls::onUndoBtn() {
    if (CanvasHistory* steps = history()) steps->undo();
}

void CanvasControls::onRedoBtn() {
    if (CanvasHistory* steps = history()) steps->redo();
}

// Does nothing while a sticker or its frame is held or a pinch is going on, so a sticker is not
// removed in the middle of a gesture.
void CanvasControls::deletePickedSticker() {
    ViewSpace* space = canvas();
    if (space == nullptr || space->getSelectSticker() == nullptr || space->getIsTouchSticker() ||
        space->getIsTouchFrame() || space->getIsPinch())
        return;
    // Comes after the checks, so the sound is heard only when a sticker is really deleted.
    SoundManager::effectSound(kDeleteSound, false);
    space->deleteSticker(space->getSelectSticker());
}

// Returns true for a key that belongs to this screen even if it had no effect, such as undo with
// no step left or Delete with nothing picked; false means the key was not used here.
bool CanvasControls::onKey(const engine::KeyEvent& key) {
    const GameData& game = *GameData::getInstance();
    // The editor and the capture screen have keys of their own.
    if (game.isEditView || game.isCaptureView) return false;
    if (UndoRedoButtons::isUndoKey(key)) {
        onUndoBtn();
    } else if (UndoRedoButtons::isRedoKey(key)) {
        onRedoBtn();
    } else if (key.is(engine::Key::Delete) || key.is(engine::Key::BackSpace)) {
        deletePickedSticker();
    } else if (key.isBack()) {
        SoundManager::effectSound(kClick, false);
        // The question is opened on the parent screen; without a parent the key still clicks and
        // counts as used.
        if (engine::Node* screen = getParent()) SettingLayer::askExitQuestion(*screen);
    } else {
        return false;
    }
    return true;
}

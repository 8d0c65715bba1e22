// The view screen's undo and redo buttons and its keys: undo, redo, delete the picked sticker, leave.
#pragma once

#include "engine/platform/KeyEvent.h"
#include "engine/scene/Node.h"

class CanvasHistory;
class UndoRedoButtons;

// A child of the view screen. The buttons sit left of the top row, level with
// the settings button, and hide with the other buttons (setButtonsVisible).
// The keys work while the view screen shows with nothing open above it
// (popups and overlays take the keys first): Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y,
// Delete or BackSpace for the sticker picked last (deleted with its sound, one
// step), Escape or the back key for the exit question of the settings panel.
class CanvasControls : public engine::Node {
public:
    static engine::RefPtr<CanvasControls> create();

    void setButtonsVisible(bool visible);
    void onUndoBtn();
    void onRedoBtn();
    // Deletes the picked sticker; nothing when none is picked.
    void deletePickedSticker();

    UndoRedoButtons* getUndoRedoButtons() const { return undoRedoButtons; }

protected:
    CanvasControls() = default;

private:
    friend struct engine::RefFactory;

    void init();
    bool onKey(const engine::KeyEvent& key);
    // The canvas's history, null without a canvas.
    static CanvasHistory* history();

    UndoRedoButtons* undoRedoButtons = nullptr;
};

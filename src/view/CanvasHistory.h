// The canvas's steps: every write of the composed scene, to take back and bring forward again.
#pragma once

#include <vector>

#include "data/StickerSaveInfo.h"
#include "engine/scene/Node.h"
#include "ui/StepHistory.h"

class StickerBase;
class ViewSpace;

// One state of the composed scene: the background and the records as stored,
// with the stickers that showed them. Holding a sticker keeps it alive, so a
// sticker deleted or reset away comes back as itself, its own character copy
// and its text included.
struct CanvasState {
    int bgType = 0;
    // Values only: `sticker` is null in each.
    std::vector<StickerSaveInfo> records;
    // Parallel to records; null where a record had no sticker.
    std::vector<engine::RefPtr<StickerBase>> stickers;

    bool operator==(const CanvasState& other) const;
    bool operator!=(const CanvasState& other) const { return !(*this == other); }
};

// An invisible child of the canvas, kept as long as the canvas (while the
// application runs). Every write of the scene made during one input event (a
// release that brings a sticker to the front and moves it, a delete, a text
// entered, a background, a reset with its background) becomes one step at the
// next frame. Undo and redo show the state before / after on the canvas and
// write the whole scene, one transaction each. Nothing happens while a sticker
// or its selection frame is held, or two fingers pinch a sticker.
class CanvasHistory : public engine::Node {
public:
    static engine::RefPtr<CanvasHistory> create(ViewSpace* canvas);

    void undo();
    void redo();
    bool canUndo() const { return steps.canUndo(); }
    bool canRedo() const { return steps.canRedo(); }

    // The scene as the store holds it now.
    static CanvasState captureScene();

protected:
    explicit CanvasHistory(ViewSpace* composed);
    ~CanvasHistory() override;

private:
    friend struct engine::RefFactory;

    void onSceneWritten();
    void commit();
    // True when a step may be taken now (no sticker held); a pending change is recorded first.
    bool prepareStep();
    void show(const CanvasState& state);

    ViewSpace* canvas = nullptr;
    StepHistory<CanvasState> steps;
    bool isShowing = false;
};

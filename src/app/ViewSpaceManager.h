// The manager of the sticker canvas on the world layer.
#pragma once

#include "app/BaseManager.h"

class CanvasHistory;
class ViewSpace;

// gameReady() creates the canvas (ScreenSeams::createViewSpace, ViewSpace by
// default) and adds it to the target, the world layer, at z 11, and the
// canvas's held layer (trash bar, held sticker) to the game scene above the
// interface layer. The canvas node is what slides with the view switch;
// getViewSpace() is that node as a ViewSpace, null when the creation point
// made something else. A ViewSpace gets its undo history (CanvasHistory) as a
// child.
class ViewSpaceManager : public BaseManager {
public:
    static constexpr int kViewSpaceZOrder = 11;
    // The canvas's held layer on the game scene: above the interface layer (0), below the notices (111)
    // and the overlays.
    static constexpr int kHeldLayerZOrder = 1;

    void initManager() override {}
    void endManager() override {}
    void gameReady() override;
    void gameOver() override {}
    void update(float) override {}

    // The canvas, null before gameReady().
    virtual ViewSpace* getViewSpace() { return viewSpace; }
    virtual void setViewSpace(ViewSpace* canvas);
    // The canvas node, whatever its class; null before gameReady().
    engine::Node* getViewSpaceNode() const { return viewSpaceNode; }
    // The canvas's undo history; null without a ViewSpace.
    CanvasHistory* getCanvasHistory() const { return canvasHistory; }

    // Creates the canvas and adds it to the target at z 11 (what gameReady() does).
    void generateViewSpace();
    // To the editor: the canvas slides to (visible width, 0) in 0.33 s, then
    // gets a 0.33 s touch block. Back: the block first, then the slide to (0, 0).
    void changeView(bool toEdit);

    // A character sticker of save slot `saveNum`, stored at once.
    void addCharSticker(int saveNum);
    // A sticker of palette type `type` (any but the character list), item `num`, stored at once.
    void addObjectSticker(int type, int num);
    // Every sticker off the canvas with one delete sound; the store is ViewDataManager::allReset()'s.
    void allReset();

private:
    engine::Node* viewSpaceNode = nullptr;
    ViewSpace* viewSpace = nullptr;
    CanvasHistory* canvasHistory = nullptr;
};

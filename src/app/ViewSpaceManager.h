// The manager of the sticker canvas on the world layer.
#pragma once

#include "app/BaseManager.h"

// gameReady() creates the canvas (FrameParts::createViewSpace) and adds it to
// the target, the world layer, at z 11.
class ViewSpaceManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
    void gameReady() override;

    // The canvas, null before gameReady().
    virtual engine::Node* getViewSpace() { return viewSpace; }
    virtual void setViewSpace(engine::Node* canvas) { viewSpace = canvas; }

    // Creates the canvas and adds it to the target at z 11 (what gameReady() does).
    void generateViewSpace();
    // To the editor: the canvas slides to (visible width, 0) in 0.33 s, then
    // gets a 0.33 s touch block. Back: the block first, then the slide to (0, 0).
    void changeView(bool toEdit);

private:
    engine::Node* viewSpace = nullptr;
};

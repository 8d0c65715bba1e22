// The world layer of the game scene: background and sticker canvas, the part that captures show.
#pragma once

#include "engine/scene/Node.h"

class CaptureAndShareManager;
class CharacterManager;
class GameBackGroundManager;
class ViewSpaceManager;

// Its creation makes it the target of the four world-side managers; the
// lifecycle hooks reach them in the order background, character, view space, capture.
class GameLayer : public engine::Node {
public:
    static engine::RefPtr<GameLayer> create();

    // Takes the world-side managers from GameDirector and becomes their target.
    void initManager();
    void gameReady();
    void gameStart();
    void gameOver();
    // The background slides, then the sticker canvas.
    void changeView(bool toEdit);

    GameLayer();

private:
    GameBackGroundManager* gameBackGroundMng = nullptr;
    CharacterManager* characterManager = nullptr;
    ViewSpaceManager* viewSpaceManager = nullptr;
    CaptureAndShareManager* captureAndShareManager = nullptr;
};

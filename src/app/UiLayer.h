// The interface layer of the game scene: view screen, editor screen, top guide strip, loading overlay.
#pragma once

#include "engine/scene/Node.h"

class UiManager;

// Its creation makes it the target of the interface manager, to which every hook forwards.
class UiLayer : public engine::Node {
public:
    static engine::RefPtr<UiLayer> create();

    // Takes the interface manager from GameDirector and becomes its target.
    void initManager();
    void gameReady();
    void gameStart();
    void gameOver();
    void changeView(bool toEdit);

    UiLayer();

private:
    UiManager* uiManager = nullptr;
};

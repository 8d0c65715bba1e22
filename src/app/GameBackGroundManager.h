// The manager of the background node on the world layer.
#pragma once

#include "app/BaseManager.h"

// gameReady() creates the background node (ScreenSeams::createGameBackGround)
// and adds it to the target, the world layer, at z 0.
class GameBackGroundManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
    void gameReady() override;

    // The background slides one screen width to the right for the editor and
    // back to (0, 0) for the view, in 0.33 s; it gets no touch block.
    void changeView(bool toEdit);
    // Shows background n and stores it (GameBackGround::changeBg); nothing before gameReady().
    void changeBg(int n);
    // Shows background n without storing it (GameBackGround::showBg).
    void showBg(int n);

    // The background node, null before gameReady().
    engine::Node* getGameBackGround() const { return gameBackGround; }

private:
    engine::Node* gameBackGround = nullptr;
};

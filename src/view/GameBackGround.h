// The background of the composed scene: one picture filling the screen, its number kept in the scene store.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// Backgrounds 0 to 46 exist (0 to 44 in the palette's background category,
// 45 and 46 in the corsaly category). A stored number outside that range
// shows background 0 and is logged once.
class GameBackGround : public engine::Node {
public:
    static constexpr int kBgCnt = 47;

    static engine::RefPtr<GameBackGround> create();

    // The stored background at the screen centre, scale 2.
    void generateBg();
    // Shows background n and stores it with the whole scene (one transaction).
    void changeBg(int n);
    // Shows background n and stores nothing (the scene is written by whoever restores it).
    void showBg(int n);

    engine::Sprite* getBgSpr() const { return bgSpr; }
    // The background number shown.
    int getBgNum() const { return bgNum; }

protected:
    friend struct engine::RefFactory;
    GameBackGround();

private:
    float visibleWidth = 0;
    float visibleHeight = 0;
    int bgNum = 0;
    engine::Sprite* bgSpr = nullptr;
};

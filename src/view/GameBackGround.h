// The background of the composed scene: one picture filling the screen, its number kept in the scene store.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// Backgrounds 0 to 46 exist (0 to 44 in the palette's background category,
// 45 and 46 in the corsaly category). A stored number outside that range
// shows background 0 and is logged once.
//
// A background's full picture is decoded off the main thread when it is not in
// the texture cache yet, and shows in a later frame; meanwhile the picture shown
// before stays (at creation, the background's palette thumbnail, stretched over
// the screen). The number changes, and is stored, at once.
class GameBackGround : public engine::Node {
public:
    static constexpr int kBgCnt = 47;

    static engine::RefPtr<GameBackGround> create();
    // The scene store's background number, or 0 when it names none.
    static int storedBgNum();

    // The stored background at the screen centre, scale 2.
    void generateBg();
    // Shows background n and stores it with the whole scene (one transaction).
    void changeBg(int n);
    // Shows background n and stores nothing (the scene is written by whoever restores it).
    void showBg(int n);

    engine::Sprite* getBgSpr() const { return bgSpr; }
    // The background number chosen (its full picture may still be on its way).
    int getBgNum() const { return bgNum; }

protected:
    friend struct engine::RefFactory;
    GameBackGround();

private:
    // The full picture of background n, once it is loaded and n is still the one chosen.
    void showPicture(int n);

    float visibleWidth = 0;
    float visibleHeight = 0;
    int bgNum = 0;
    engine::Sprite* bgSpr = nullptr;
};

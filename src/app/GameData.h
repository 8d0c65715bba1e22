// Run-time state that the screens share while the application runs; none of it is stored.
#pragma once

#include <cstdint>

#include "app/SingleTon.h"

class CharacterBody;
class GameScene;

namespace engine {
class Node;
}

// Every field starts at zero, false or null; launch then sets isShowSplash.
// The pointers do not own: the nodes belong to the scene graph.
class GameData : public SingleTon<GameData> {
public:
    // The save slot the editor works on: the slot just added for a new
    // character, or the one chosen for revising.
    int32_t editNum = 0;
    // The running game scene; cleared when that scene goes.
    GameScene* gameScene = nullptr;
    // The character body the editor shows.
    CharacterBody* editBody = nullptr;
    // The game scene's touch effect layer; cleared with the game scene.
    engine::Node* touchEffectLayer = nullptr;
    // The touch in progress began at or above y = 529, outside the editor's or the palette's board.
    bool isOutBoardTouch = false;
    // The view screen is in capture mode.
    bool isCaptureView = false;
    // The view screen's top and bottom bars are hidden.
    bool isHideBar = false;
    // The editor screen is showing (UiManager::changeView keeps it).
    bool isEditView = false;
    // The editor revises a saved character; false: it makes a new one.
    bool isRevise = false;
    // The next title scene shows the splash first.
    bool isShowSplash = false;
    // Where the editor was last left in this run, so that it opens there again: its category and the
    // scroll of its grid and of its tab strip. Unset until the editor is first left.
    bool hasEditPlace = false;
    int32_t editPlacePartType = 0;
    float editPlaceGridOffsetY = 0;
    float editPlaceTabOffsetX = 0;
};

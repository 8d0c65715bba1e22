// The scene in which the user works once the title is left: the world layer, the interface layer and the
// touch effects.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class GameDirector;
class GameLayer;
class UiLayer;

// An engine layer living inside a scene of its own. Its creation starts the
// music, publishes itself in GameData, creates a fresh set of managers and
// drives them through initManager, gameReady and gameStart.
class GameScene : public engine::Layer {
public:
    // A new engine scene whose only child is a new game scene.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<GameScene> create();

    void initDirector();
    void generateGameLayer();
    void generateUiLayer();
    void generateTouchEffectLayer();
    void gameReady();
    void gameStart();
    // true shows the editor screen, false returns to the view screen. Callers
    // set GameData's editNum and isRevise before they ask for the editor.
    void changeView(bool toEdit);
    void gameOver();

    GameLayer* getGameLayer() const { return gameLayer; }
    UiLayer* getUiLayer() const { return uiLayer; }

    GameScene();

protected:
    // The pointers GameData keeps to this scene and its touch effect layer go with it.
    ~GameScene() override;

private:
    void init();

    GameDirector* director = nullptr;
    GameLayer* gameLayer = nullptr;
    UiLayer* uiLayer = nullptr;
    engine::Node* touchEffectLayer = nullptr;
};

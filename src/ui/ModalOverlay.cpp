// Choosing the parent of a modal overlay.
#include "ui/ModalOverlay.h"

#include "app/GameData.h"
#include "app/GameScene.h"

engine::Node& ModalOverlay::parentFor(engine::Node& owner) {
    GameScene* scene = GameData::getInstance()->gameScene;
    return scene ? *scene : owner;
}

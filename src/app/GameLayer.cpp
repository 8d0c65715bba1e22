// The world layer: forwards the game scene's lifecycle to the background, character, canvas and capture
// managers.
#include "app/GameLayer.h"

#include "app/GameBackGroundManager.h"
#include "app/GameDirector.h"
#include "app/ViewSpaceManager.h"
#include "capture/CaptureAndShareManager.h"
#include "character/CharacterManager.h"

// Builds the world layer and makes it the target of four managers fetched from GameDirector, then
// passes each lifecycle call on to them. The managers must exist before create() runs, and they
// belong to the director, so this layer keeps plain pointers and deletes nothing. Targets are set
// during creation because the managers may add their nodes to this layer in gameReady().
engine::RefPtr<GameLayer> GameLayer::create() {
    engine::RefPtr<GameLayer> layer = engine::makeRef<GameLayer>();
    layer->initManager();
    return layer;
}

GameLayer::GameLayer() = default;

void GameLayer::initManager() {
    GameDirector* director = GameDirector::getInstance();
    // These pointers are copied once. If the director replaced a manager later, this layer would
    // go on using the old address until initManager() ran again.
    gameBackGroundMng = director->getGameBackGroundMng();
    characterManager = director->getCharacterManager();
    viewSpaceManager = director->getViewSpaceManager();
    captureAndShareManager = director->getCaptureAndShareManager();
    gameBackGroundMng->setTarget(this);
    characterManager->setTarget(this);
    viewSpaceManager->setTarget(this);
    captureAndShareManager->setTarget(this);
}

void GameLayer::gameReady() {
    gameBackGroundMng->gameReady();
    characterManager->gameReady();
    viewSpaceManager->gameReady();
    captureAndShareManager->gameReady();
}

void GameLayer::gameStart() {
    gameBackGroundMng->gameStart();
    characterManager->gameStart();
    viewSpaceManager->gameStart();
    captureAndShareManager->gameStart();
}

void GameLayer::gameOver() {
    gameBackGroundMng->gameOver();
    characterManager->gameOver();
    viewSpaceManager->gameOver();
    captureAndShareManager->gameOver();
}

void GameLayer::changeView(bool toEdit) {
    // Only these two managers take part in the switch here; the character and capture managers are
    // not told.
    gameBackGroundMng->changeView(toEdit);
    viewSpaceManager->changeView(toEdit);
}

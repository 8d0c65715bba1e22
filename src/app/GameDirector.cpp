// Creation, lifecycle and deletion of the game scene's five managers.
#include "app/GameDirector.h"

#include <cassert>

#include "app/GameBackGroundManager.h"
#include "app/UiManager.h"
#include "app/ViewSpaceManager.h"
#include "capture/CaptureAndShareManager.h"
#include "character/CharacterManager.h"

// Owns the five managers through unique pointers and takes them through creation, initManager,
// endManager and deletion. The flag isCreatedManagers records that a set has been made: it lets
// cleanManagers() delete and satisfies the asserts of initManagers() and endManagers(). Other
// classes get plain pointers from the getters, which stay valid only until the set is cleaned or
// replaced.
GameDirector::GameDirector() = default;

// Defined here because deleting through the unique pointers needs the complete manager types,
// which the header only forward-declares.
GameDirector::~GameDirector() = default;

void GameDirector::setGameBackGroundMng(std::unique_ptr<GameBackGroundManager> manager) {
    gameBackGroundMng = std::move(manager);
}

void GameDirector::setCharacterManager(std::unique_ptr<CharacterManager> manager) {
    characterManager = std::move(manager);
}

void GameDirector::setUiManager(std::unique_ptr<UiManager> manager) { uiManager = std::move(manager); }

void GameDirector::setViewSpaceManager(std::unique_ptr<ViewSpaceManager> manager) {
    viewSpaceManager = std::move(manager);
}

void GameDirector::setCaptureAndShareManager(std::unique_ptr<CaptureAndShareManager> manager) {
    captureAndShareManager = std::move(manager);
}

void GameDirector::createManagers() {
    cleanManagers();
    // A manager handed in through a setter before the first creation survives, since
    // cleanManagers() does nothing until the flag is set. On later calls the old set is deleted
    // first, including any manager set by hand.
    if (!gameBackGroundMng) gameBackGroundMng = std::make_unique<GameBackGroundManager>();
    if (!characterManager) characterManager = std::make_unique<CharacterManager>();
    if (!uiManager) uiManager = std::make_unique<UiManager>();
    if (!viewSpaceManager) viewSpaceManager = std::make_unique<ViewSpaceManager>();
    if (!captureAndShareManager) captureAndShareManager = std::make_unique<CaptureAndShareManager>();
    isCreatedManagers = true;
}

void GameDirector::cleanManagers() {
    if (!isCreatedManagers) return;
    gameBackGroundMng.reset();
    characterManager.reset();
    uiManager.reset();
    viewSpaceManager.reset();
    captureAndShareManager.reset();
}

void GameDirector::initManagers() {
    assert(isCreatedManagers && "GameDirector::initManagers: call createManagers() first");
    gameBackGroundMng->initManager();
    characterManager->initManager();
    uiManager->initManager();
    viewSpaceManager->initManager();
    captureAndShareManager->initManager();
}

void GameDirector::endManagers() {
    assert(isCreatedManagers && "GameDirector::endManagers: call createManagers() first");
    gameBackGroundMng->endManager();
    characterManager->endManager();
    uiManager->endManager();
    viewSpaceManager->endManager();
    captureAndShareManager->endManager();
    // Runs only after all five have ended, so no endManager meets a sibling already deleted by
    // this step.
    cleanManagers();
}

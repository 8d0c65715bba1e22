// The interface layer: forwards the game scene's lifecycle to the interface manager.
#include "app/UiLayer.h"

#include "app/GameDirector.h"
#include "app/UiManager.h"

// Hands the game scene's hooks to the interface manager taken from GameDirector. initManager()
// must run before any hook, because the hooks use the stored pointer directly; create() sees to
// that order.
engine::RefPtr<UiLayer> UiLayer::create() {
    engine::RefPtr<UiLayer> layer = engine::makeRef<UiLayer>();
    layer->initManager();
    return layer;
}

UiLayer::UiLayer() = default;

void UiLayer::initManager() {
    uiManager = GameDirector::getInstance()->getUiManager();
    uiManager->setTarget(this);
}

void UiLayer::gameReady() { uiManager->gameReady(); }

void UiLayer::gameStart() { uiManager->gameStart(); }

void UiLayer::gameOver() { uiManager->gameOver(); }

void UiLayer::changeView(bool toEdit) { uiManager->changeView(toEdit); }

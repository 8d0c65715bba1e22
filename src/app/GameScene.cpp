// Creating the game scene in its fixed order, and the view switch across its two layers.
#include "app/GameScene.h"

#include "app/Depths.h"
#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/GameLayer.h"
#include "app/ScreenSeams.h"
#include "app/UiLayer.h"
#include "data/StoreNotice.h"
#include "engine/scene/Scene.h"
#include "ui/NoticeLabel.h"
#include "ui/SoundManager.h"

namespace {

constexpr int kTouchEffectZOrder = depth::kTouchEffect;

}  // namespace

engine::RefPtr<engine::Scene> GameScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::RefPtr<GameScene> GameScene::create() {
    engine::RefPtr<GameScene> layer = engine::makeRef<GameScene>();
    // init() runs once a RefPtr holds the scene, not in the constructor, because it publishes the
    // scene and adds children to it.
    layer->init();
    return layer;
}

GameScene::GameScene() = default;

GameScene::~GameScene() {
    GameData* data = GameData::getInstance();
    // Cleared only if it still points here: a newer scene may have published itself before this
    // one is destroyed, and its entry must survive. The touch effect layer below follows the same
    // rule.
    if (data->gameScene == this) data->gameScene = nullptr;
    if (touchEffectLayer && data->touchEffectLayer == touchEffectLayer) data->touchEffectLayer = nullptr;
}

// The order matters. The managers must exist before the layers, since the world layer takes its
// managers from GameDirector when created, and both layers must exist before gameReady() and
// gameStart(), which call straight into them.
void GameScene::init() {
    SoundManager::playBgm("sound/bgm.mp3", true);
    GameData::getInstance()->gameScene = this;
    initDirector();
    generateGameLayer();
    generateUiLayer();
    generateTouchEffectLayer();
    gameReady();
    gameStart();
    // The lambda captures nothing, so it holds no pointer to this scene and can outlive it.
    StoreNotice::setShow([](NoticeTextId id) { NoticeLabel::show(NoticeText::get(id)); });
    StoreNotice::showStoreState();
}

void GameScene::initDirector() {
    director = GameDirector::getInstance();
    // Replaces the previous scene's managers, so manager pointers taken before this call must not
    // be used after it.
    director->createManagers();
    director->initManagers();
}

void GameScene::generateGameLayer() {
    engine::RefPtr<GameLayer> layer = GameLayer::create();
    gameLayer = addChild(layer);
}

void GameScene::generateUiLayer() {
    engine::RefPtr<UiLayer> layer = UiLayer::create();
    uiLayer = addChild(layer);
}

void GameScene::generateTouchEffectLayer() {
    engine::RefPtr<engine::Node> layer = ScreenSeams::shared().createTouchEffectLayer();
    touchEffectLayer = addChild(layer, kTouchEffectZOrder);
    // Published so that code outside the scene can reach the layer; the destructor takes the entry
    // back.
    GameData::getInstance()->touchEffectLayer = touchEffectLayer;
}

void GameScene::gameReady() {
    gameLayer->gameReady();
    uiLayer->gameReady();
}

void GameScene::gameStart() {
    gameLayer->gameStart();
    uiLayer->gameStart();
}

void GameScene::changeView(bool toEdit) {
    gameLayer->changeView(toEdit);
    uiLayer->changeView(toEdit);
}

void GameScene::gameOver() {
    gameLayer->gameOver();
    uiLayer->gameOver();
}

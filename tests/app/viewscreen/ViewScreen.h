// Test fixture: the application launched on the generated resources straight into its game scene, with the
// real view screen, background and canvas, the item sheets loaded, and a restart that keeps the data
// directory.
#pragma once

#include <string>

#include "app/GameBackGroundManager.h"
#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/LayoutBands.h"
#include "app/UiManager.h"
#include "app/ViewSpaceManager.h"
#include "app/app/LaunchedApp.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "view/CharacterStickerArray.h"
#include "view/GameBackGround.h"
#include "view/StickerBoard.h"
#include "view/ViewItemArray.h"
#include "view/ViewLayer.h"
#include "view/ViewSpace.h"

class ViewScreenTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        engine::AudioEngine::end();
        ScreenSeams::shared().createTitleScene = [] {
            // The title preloads the sheets; going straight to the game scene does it here.
            LoadImage::loadImages();
            return GameScene::createScene();
        };
        start();
    }

    void TearDown() override {
        LaunchedAppTest::TearDown();
        engine::AudioEngine::end();
    }

    // Launches on the current data directory, in a window of `windowWidth` x `windowHeight` pixels (0 x 0:
    // the design size); touches stay in design units whatever the window.
    void start(int windowWidth = 0, int windowHeight = 0) {
        application = std::make_unique<LunadexApplication>(settings);
        engine::HarnessOptions options;
        options.application = application.get();
        options.writablePath = data.path();
        options.searchPaths = {LUNADEX_RESOURCE_DIR};
        options.windowWidth = windowWidth;
        options.windowHeight = windowHeight;
        harness = std::make_unique<engine::Harness>(std::move(options));
        ASSERT_TRUE(harness->isReady());
        ASSERT_NE(GameData::getInstance()->gameScene, nullptr);
        harness->step();
    }

    // Ends the application and launches it again on the same data directory, as a person does.
    void restart(int windowWidth = 0, int windowHeight = 0) {
        harness.reset();
        application.reset();
        engine::SettingsStore::closeShared();
        *GameData::getInstance() = GameData();
        start(windowWidth, windowHeight);
    }

    // Slots 1 to `count` hold default characters, and the list shows them.
    void makeCharacters(int count) {
        CharacterSaveDataManager& saves = *CharacterSaveDataManager::getInstance();
        for (int i = 0; i < count; ++i) ASSERT_TRUE(saves.addData());
        viewLayer()->renewCharacterStickerArray();
        harness->step();
    }

    // A tap, then enough time for the sound burst guard (0.1 s) to let the next click through.
    void tapAndSettle(engine::Vec2 point) {
        harness->tap(point);
        harness->wait(0.2f);
    }

    // Selects a palette tab by tapping it on the strip.
    void tapTab(int type) {
        float x = 92.5f;
        for (const int shown : StickerBoard::tapListTypes()) {
            if (shown == type) break;
            x += StickerBoard::kTapPitch;
        }
        tapAndSettle({x, layout::kBoardHeight + 87.5f});
    }

    // Where a node's anchor is on the screen.
    static engine::Vec2 onScreen(const engine::Node& node) { return node.convertToWorldSpaceAR({0, 0}); }

    static ViewLayer* viewLayer() {
        return dynamic_cast<ViewLayer*>(GameDirector::getInstance()->getUiManager()->getViewLayer());
    }
    static StickerBoard* board() { return viewLayer()->getStickerBoard(); }
    static CharacterStickerArray* characterList() { return board()->getCharacterStickerArray(); }
    static ViewItemArray* itemGrid() { return board()->getViewItemArray(); }
    static ViewSpace* canvas() { return GameDirector::getInstance()->getViewSpaceManager()->getViewSpace(); }
    static GameBackGround* background() {
        return dynamic_cast<GameBackGround*>(
            GameDirector::getInstance()->getGameBackGroundMng()->getGameBackGround());
    }
    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }
    static uint64_t effects() { return engine::AudioEngine::shared().effectsStarted(); }

    // The first node under `root` of class T for which `match` holds, depth first; null when none.
    template <typename T, typename Match>
    static T* findNode(engine::Node& root, Match match) {
        if (auto* node = dynamic_cast<T*>(&root); node && match(*node)) return node;
        for (const engine::RefPtr<engine::Node>& child : root.getChildren()) {
            if (T* found = findNode<T>(*child, match)) return found;
        }
        return nullptr;
    }
    template <typename T>
    static T* findNode(engine::Node& root) {
        return findNode<T>(root, [](const T&) { return true; });
    }
    static engine::Node& runningScene() { return *engine::Director::instance().getRunningScene(); }
};

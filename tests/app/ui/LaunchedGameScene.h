// Test fixture: the application launched on the generated resources straight into its game scene (past the
// title), with a view screen stand-in that counts the touches it gets; every other creation point at its
// default.
#pragma once

#include "UiScene.h"
#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/UiLayer.h"
#include "app/UiManager.h"
#include "app/app/LaunchedApp.h"

class LaunchedGameSceneTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        ScreenSeams::shared().createTitleScene = &GameScene::createScene;
        ScreenSeams::shared().createViewLayer = [this] { return touchCounter(viewTouches); };
        launch({LUNADEX_RESOURCE_DIR});
        scene = GameData::getInstance()->gameScene;
        ASSERT_NE(scene, nullptr);
        harness->step();
    }

    engine::Node* uiLayer() const { return scene->getUiLayer(); }
    static UiManager* uiManager() { return GameDirector::getInstance()->getUiManager(); }

    // Whether a tap in the middle of the screen reaches the view screen.
    bool tapReachesView() {
        const int before = viewTouches;
        harness->tap({600, 1100});
        return viewTouches > before;
    }

    GameScene* scene = nullptr;
    int viewTouches = 0;
};

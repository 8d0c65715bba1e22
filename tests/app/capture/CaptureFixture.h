// Test fixture: the application launched straight into its game scene on the generated resources, with a
// patterned background and the sticker canvas; the capture screen opens through the view screen's camera
// button.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/Depths.h"
#include "app/GameDirector.h"
#include "app/GameLayer.h"
#include "app/GameScene.h"
#include "app/UiLayer.h"
#include "app/UiManager.h"
#include "app/ViewSpaceManager.h"
#include "app/app/LaunchedApp.h"
#include "capture/CaptureAndShareManager.h"
#include "capture/CaptureViewLayer.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "engine/scene/BandedCapture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/YesNoConfirmPopUpUi.h"

class CaptureTest : public LaunchedAppTest {
protected:
    static constexpr int kCaptureLayerZOrder = depth::kCaptureScreen;
    // The view screen's camera button, and the capture screen's buttons (design units, origin bottom left).
    static constexpr engine::Vec2 kCameraBtn{88, 774};
    static constexpr engine::Vec2 kFrameBtn{621, 340};
    static constexpr engine::Vec2 kScreenshotBtn{556, 190};
    static constexpr engine::Vec2 kShareBtn{686, 190};
    static constexpr engine::Vec2 kCloseBtn{1154, 250};
    static constexpr engine::Vec2 kInstaBtn{1154, 65};
    static constexpr engine::Vec2 kTwitterBtn{1049, 65};

    void SetUp() override {
        LaunchedAppTest::SetUp();
        ScreenSeams& parts = ScreenSeams::shared();
        // The item sheets loaded first, as the title would have, so that stickers show.
        parts.createTitleScene = [] {
            LoadImage::loadImages();
            return GameScene::createScene();
        };
        parts.createGameBackGround = &patternedBackground;
        start();
    }

    // A fresh launch on the same writable directory and settings file, as after closing the application.
    void restart() {
        layer = nullptr;
        harness.reset();
        application.reset();
        engine::SettingsStore::closeShared();
        *GameData::getInstance() = GameData();
        start();
    }

    void start() {
        launch({LUNADEX_RESOURCE_DIR});
        scene = GameData::getInstance()->gameScene;
        ASSERT_NE(scene, nullptr);
        canvas = GameDirector::getInstance()->getViewSpaceManager()->getViewSpaceNode();
        ASSERT_NE(canvas, nullptr);
        harness->step();
    }

    // Stripes and bands of different colours: any shift of the captured region shows.
    static engine::RefPtr<engine::Node> patternedBackground() {
        engine::RefPtr<engine::Node> background = engine::Node::create();
        background->addChild(engine::ColorLayer::create({30, 60, 90, 255}));
        for (int i = 0; i < 12; ++i) {
            engine::RefPtr<engine::ColorLayer> band = engine::ColorLayer::create(
                {static_cast<uint8_t>(20 * i), 200, static_cast<uint8_t>(250 - 20 * i), 255}, 1242, 97);
            band->setPosition(0, 40.0f + 181 * i);
            background->addChild(band);
            engine::RefPtr<engine::ColorLayer> stripe =
                engine::ColorLayer::create({240, static_cast<uint8_t>(15 * i), 40, 255}, 31, 2208);
            stripe->setPosition(17.0f + 103 * i, 0);
            background->addChild(stripe);
        }
        return background;
    }

    // An object sticker on the canvas, as the palette adds it.
    static void addSticker() {
        GameDirector::getInstance()->getViewSpaceManager()->addObjectSticker(VIEW_OBJSTICKER, 1);
    }

    // Through the view screen's camera button, as the user opens it.
    CaptureViewLayer* openCaptureLayer() {
        tapAndSettle(kCameraBtn);
        layer = findCaptureLayer();
        EXPECT_NE(layer, nullptr) << "the camera button opens the capture screen";
        return layer;
    }

    static engine::Node* viewLayer() { return GameDirector::getInstance()->getUiManager()->getViewLayer(); }

    static CaptureViewLayer* findCaptureLayer() {
        for (const engine::RefPtr<engine::Node>& child : viewLayer()->getChildren()) {
            if (auto* found = dynamic_cast<CaptureViewLayer*>(child.get())) return found;
        }
        return nullptr;
    }

    // Taps, then lets the burst guard of the click sound settle so the next tap sounds too.
    void tapAndSettle(engine::Vec2 point) {
        harness->tap(point);
        harness->wait(0.2f);
    }

    // The frame drawn after the press, the next one whose start reads the pixels, the background write,
    // and the frame whose start runs the results.
    void finishSaves() {
        // The picture is drawn and read back a band a frame, then written in the background.
        for (int frame = 0; frame < 100 && engine::BandedCapture::pendingCount() > 0; ++frame)
            harness->step();
        harness->step();
        engine::RenderTexture::waitForSaves();
        harness->step();
    }

    // The screenshot button, and its picture written: only a written picture counts and may bring the rate
    // question.
    void takeScreenshot() {
        harness->tap(kScreenshotBtn);
        finishSaves();
        harness->wait(0.2f);
    }

    std::string capturePath() const { return data.path() + "lastcapture.png"; }

    std::vector<std::string> callsSince(size_t start) const {
        return {bridgeCalls.begin() + static_cast<long>(std::min(start, bridgeCalls.size())),
                bridgeCalls.end()};
    }

    YesNoConfirmPopUpUi* ratePopup() const {
        if (!layer) return nullptr;
        for (const engine::RefPtr<engine::Node>& child : layer->getChildren()) {
            if (auto* popup = dynamic_cast<YesNoConfirmPopUpUi*>(child.get())) return popup;
        }
        return nullptr;
    }

    // The white flashes on the game scene.
    int flashCount() const {
        int count = 0;
        for (const engine::RefPtr<engine::Node>& child : scene->getChildren()) {
            if (child->getLocalZOrder() == CaptureAndShareManager::kFlashZOrder &&
                dynamic_cast<engine::Sprite*>(child.get()))
                ++count;
        }
        return count;
    }

    static CaptureAndShareManager* manager() {
        return GameDirector::getInstance()->getCaptureAndShareManager();
    }

    GameScene* scene = nullptr;
    engine::Node* canvas = nullptr;
    CaptureViewLayer* layer = nullptr;
};

// Test fixture: the application launched on the generated resources straight into its game scene with the
// real sticker canvas, a view screen stand-in that records the tab-strip calls, and restarts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/ViewSpaceManager.h"
#include "app/app/LaunchedApp.h"
#include "catalogue/LoadImage.h"
#include "data/ViewDataManager.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "locale/CountryText.h"
#include "view/StickerBase.h"
#include "view/StickerBoardControl.h"
#include "view/ViewSpace.h"

// Counts what the canvas asks of the view screen.
class BoardStandIn : public engine::Node, public StickerBoardControl {
public:
    void offStickerBoard() override { ++offCount; }
    void onStickerBoard() override { ++onCount; }
    int offCount = 0;
    int onCount = 0;
};

class ComposerTest : public LaunchedAppTest {
protected:
    static constexpr float kW = 1242;
    static constexpr float kH = 2208;
    // Where a new sticker lands: the screen centre.
    static constexpr engine::Vec2 kCentre{kW / 2, kH / 2};

    void SetUp() override {
        LaunchedAppTest::SetUp();
        start();
    }

    // Launches into the game scene, the item sheets loaded first as the title would have.
    void start() {
        ScreenSeams& parts = ScreenSeams::shared();
        parts.createTitleScene = [] {
            LoadImage::loadImages();
            return GameScene::createScene();
        };
        parts.createViewLayer = [this] {
            engine::RefPtr<BoardStandIn> view = engine::makeRef<BoardStandIn>();
            board = view.get();
            return engine::RefPtr<engine::Node>(view);
        };
        launch({LUNADEX_RESOURCE_DIR});
        ASSERT_NE(canvas(), nullptr);
        harness->step();
    }

    // Ends the process's run and launches again on the same data directory.
    void restart() {
        harness.reset();
        application.reset();
        engine::SettingsStore::closeShared();
        *GameData::getInstance() = GameData();
        board = nullptr;
        start();
    }

    static ViewSpaceManager& manager() { return *GameDirector::getInstance()->getViewSpaceManager(); }
    static ViewSpace* canvas() { return manager().getViewSpace(); }
    static ViewDataManager& data() { return *ViewDataManager::getInstance(); }
    static const std::vector<StickerBase*>& stickers() { return canvas()->getStickerVec(); }
    static StickerBase* sticker(std::size_t i) { return stickers().at(i); }
    static uint64_t effects() { return engine::AudioEngine::shared().effectsStarted(); }

    // Where a finger must go to touch the middle of a sticker's touch rectangle.
    static engine::Vec2 touchPoint(StickerBase* s) {
        const engine::Rect r = s->getTouchRect();
        return engine::Vec2(r.midX(), r.midY()) + canvas()->getPosition();
    }

public:
    // The stickers as (type, num, position) in drawing order.
    struct Placed {
        int type;
        int num;
        engine::Vec2 position;
        std::string str;
        bool operator==(const Placed& o) const {
            return type == o.type && num == o.num && position == o.position && str == o.str;
        }
    };
    static std::vector<Placed> placed() {
        std::vector<Placed> out;
        for (StickerBase* s : stickers())
            out.push_back({s->getStickerType(), s->getNum(), s->getPosition(), s->getStr()});
        return out;
    }

protected:
    BoardStandIn* board = nullptr;
};

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Vec2& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

inline std::ostream& operator<<(std::ostream& os, const ComposerTest::Placed& p) {
    return os << "{type " << p.type << ", item " << p.num << ", at " << p.position << ", \"" << p.str
              << "\"}";
}

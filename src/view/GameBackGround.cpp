// The background picture and its number in the scene store.
#include "view/GameBackGround.h"

#include "catalogue/ResourceChannelUtil.h"
#include "data/ViewDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"

namespace {

constexpr float kBgScale = 2;

bool isBgNum(int n) { return n >= 0 && n < GameBackGround::kBgCnt; }

}  // namespace

engine::RefPtr<GameBackGround> GameBackGround::create() {
    engine::RefPtr<GameBackGround> background = engine::makeRef<GameBackGround>();
    background->generateBg();
    return background;
}

GameBackGround::GameBackGround() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void GameBackGround::generateBg() {
    const int stored = ViewDataManager::getInstance()->getBgType();
    bgNum = stored;
    if (!isBgNum(stored)) {
        engine::logf(engine::LogLevel::Warning, "VIEW",
                     "stored background %d does not exist; showing background 0", stored);
        bgNum = 0;
    }
    bgSpr = addChild(engine::Sprite::create(ResourceChannelUtil::getBgChannel(bgNum)));
    bgSpr->setPosition(visibleWidth / 2, visibleHeight / 2);
    bgSpr->setScale(kBgScale);
}

void GameBackGround::changeBg(int n) {
    if (!isBgNum(n)) {
        engine::logf(engine::LogLevel::Warning, "VIEW", "background %d does not exist; left unchanged", n);
        return;
    }
    showBg(n);
    // The whole scene as it now is, in one transaction; only what changed is written.
    ViewDataManager& scene = *ViewDataManager::getInstance();
    scene.setBgType(n);
    scene.saveChangedRecords();
}

void GameBackGround::showBg(int n) {
    if (!isBgNum(n) || n == bgNum) return;
    bgNum = n;
    bgSpr->setTexture(ResourceChannelUtil::getBgChannel(n));
}

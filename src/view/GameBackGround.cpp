// The background picture and its number in the scene store.
#include "view/GameBackGround.h"

#include "catalogue/ResourceChannelUtil.h"
#include "data/ViewDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureLoader.h"
#include "engine/scene/Visible.h"

namespace {

constexpr float kBgScale = 2;
// What a full picture covers at that scale: 621 x 1104 pixels, twice.
constexpr engine::Size kBgCover{1242, 2208};

bool isBgNum(int n) { return n >= 0 && n < GameBackGround::kBgCnt; }

}  // namespace

engine::RefPtr<GameBackGround> GameBackGround::create() {
    engine::RefPtr<GameBackGround> background = engine::makeRef<GameBackGround>();
    background->generateBg();
    return background;
}

GameBackGround::GameBackGround() {
    // Read in the constructor because create calls generateBg next, which centres the picture with
    // these sizes.
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

int GameBackGround::storedBgNum() {
    const int stored = ViewDataManager::getInstance()->getBgType();
    return isBgNum(stored) ? stored : 0;
}

void GameBackGround::generateBg() {
    const int stored = ViewDataManager::getInstance()->getBgType();
    if (!isBgNum(stored)) {
        engine::logf(engine::LogLevel::Warning, "VIEW",
                     "stored background %d does not exist; showing background 0", stored);
    }
    bgNum = storedBgNum();
    bgSpr = addChild(engine::Sprite::create());
    bgSpr->setPosition(visibleWidth / 2, visibleHeight / 2);
    const std::string thumbnail = ResourceChannelUtil::getBgThumbnailFrame(bgNum);
    if (engine::RefPtr<engine::SpriteFrame> frame =
            engine::SpriteFrameCache::instance().getSpriteFrameByName(thumbnail)) {
        bgSpr->setSpriteFrame(frame);
        const engine::Size size = bgSpr->getContentSize();
        if (size.width > 0 && size.height > 0)
            bgSpr->setScale(kBgCover.width / size.width, kBgCover.height / size.height);
    }
    showPicture(bgNum);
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
    showPicture(n);
}

void GameBackGround::showPicture(int n) {
    const std::string file = ResourceChannelUtil::getBgChannel(n);
    // Held by the load, so that a node gone from the scene meanwhile is still there to ignore the picture.
    engine::RefPtr<GameBackGround> self(this);
    engine::TextureLoader::shared().load(file,
                                         [self, n, file](const engine::RefPtr<engine::Texture>& texture) {
                                             // A later choice wins; a picture that cannot be loaded leaves
                                             // the one shown (the loader logged it).
                                             if (!texture || self->bgNum != n) return;
                                             self->bgSpr->setTexture(file);
                                             self->bgSpr->setScale(kBgScale);
                                         });
}

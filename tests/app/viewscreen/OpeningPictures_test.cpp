// The game scene's opening pictures: once they are loaded, opening the game scene on a stored scene with
// every kind of sticker loads no picture file of its own, and the stored background shows at once.
#include <string>

#include "ViewScreen.h"
#include "app/GameScenePictures.h"
#include "catalogue/ItemTypes.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

class OpeningPicturesTest : public ViewScreenTest {};

TEST_F(OpeningPicturesTest, loadedBeforehandTheyLeaveTheGameSceneNothingToLoad) {
    makeCharacters(3);
    ViewSpaceManager& space = *GameDirector::getInstance()->getViewSpaceManager();
    space.addCharSticker(1);
    space.addCharSticker(3);
    for (int type = VIEW_OBJSTICKER; type < VIEW_TYPE_CNT; ++type) space.addObjectSticker(type, 1);
    GameDirector::getInstance()->getGameBackGroundMng()->changeBg(12);
    harness->step();

    size_t listed = 0, opened = 0;
    ScreenSeams::shared().createTitleScene = [&] {
        LoadImage::loadImages();
        engine::TextureCache& cache = engine::TextureCache::instance();
        for (const std::string& picture : GameScenePictures::atOpen())
            EXPECT_NE(cache.addImage(picture), nullptr);
        listed = cache.count();
        engine::RefPtr<engine::Scene> scene = GameScene::createScene();
        opened = cache.count();
        return scene;
    };
    restart();
    EXPECT_EQ(opened, listed) << "pictures the game scene loads by name are missing from its list";
    harness->step(3);
    EXPECT_EQ(engine::TextureCache::instance().count(), listed) << "and none in its first frames";
    ASSERT_EQ(canvas()->getStickerVec().size(), 2u + VIEW_TYPE_CNT - VIEW_OBJSTICKER);
    engine::Node::Properties properties;
    background()->getBgSpr()->describe(properties);
    EXPECT_EQ(properties.front(), (std::pair<std::string, std::string>{"image", "texture/bg/bg_12.png"}));
}

}  // namespace

// The generated item sheets in the engine's frame cache: loaded once, and holding every picture a
// character body or the sticker palette asks for by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"

namespace {

// Checks the item sheets against a running engine. Each test gets its own harness, and SetUp lets
// the body run only when the engine is ready and the generated textures exist. The tests then fill
// the shared frame cache through LoadImage and compare it with the names the catalogue gives, or
// with the sprites of a body built from saved data.
class ItemSheets : public testing::Test {
protected:
    static engine::HarnessOptions options() {
        engine::HarnessOptions o;
        o.searchPaths = {LUNADEX_RESOURCE_DIR};
        return o;
    }

    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        // A skip or a failed assertion in SetUp keeps the test body from running, so a checkout
        // without generated resources reports skipped tests, not missing pictures.
        if (!std::filesystem::exists(std::string(LUNADEX_RESOURCE_DIR) + "/texture/character")) {
            GTEST_SKIP() << "no generated resources in " << LUNADEX_RESOURCE_DIR;
        }
    }

    static engine::SpriteFrameCache& frames() { return engine::SpriteFrameCache::instance(); }

    // Built with the fixture, so the search path is set before SetUp asks whether the engine is
    // ready.
    engine::Harness harness{options()};
};

TEST_F(ItemSheets, theFiftyFrameListsLoadOnceAndASecondLoadAddsNothing) {
    std::vector<std::string> lists;
    LoadImage::loadImages([&lists](const std::string& file) { lists.push_back(file); });
    LoadImage::loadImages();
    for (const std::string& list : lists) EXPECT_TRUE(frames().isLoaded(list)) << list;
    const size_t loaded = frames().frameCount();
    // Without this, two empty caches would pass the equality check below.
    EXPECT_GT(loaded, 0u);
    LoadImage::loadImages();
    EXPECT_EQ(frames().frameCount(), loaded);
}

TEST_F(ItemSheets, everyItemPictureThatTheAppNamesIsInTheCache) {
    LoadImage::loadImages();
    std::vector<std::string> missing;
    // Names are collected instead of failing one by one, so a single run reports how many are
    // missing.
    const auto need = [&missing](const std::string& name) {
        if (!frames().getSpriteFrameByName(name)) missing.push_back(name);
    };
    for (int type = 0; type < PART_TYPE_CNT; ++type) {
        for (int item = 0; item < ItemStatics::getItemMaxCnt(type); ++item) {
            need(ResourceChannelUtil::getItemChannel(type, item));
            // Only some items have an attached skin picture, whereas thumbnails are decided for a
            // whole type.
            if (ItemStatics::isHaveAttachedSkinSpr(type, item)) {
                need(ResourceChannelUtil::getItemAttachedSkinChannel(type, item));
            }
            if (ItemStatics::isExistThumnailPart(type))
                need(ResourceChannelUtil::getItemThumnailChannel(type, item));
        }
    }
    for (int type = VIEW_OBJSTICKER; type < VIEW_TYPE_CNT; ++type) {
        for (int item = 0; item < ItemStatics::getViewItemMaxCnt(type); ++item) {
            need(ResourceChannelUtil::getViewItemChannel(type, item));
        }
    }
    // The message is built only on failure, when the list has an entry, so front() is never called
    // on an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST_F(ItemSheets, aDefaultBodyFindsAPictureForEveryPart) {
    engine::SettingsStore::closeShared();
    CharacterSaveDataManager::getInstance()->init();
    LoadImage::loadImages();
    engine::RefPtr<CharacterBody> body = CharacterBody::create(0);
    for (int type = 1; type < PART_TYPE_CNT; ++type) {
        const engine::Sprite* part = body->getPartData(type)->partSpr;
        // Stops at the first part without a frame, before its size is read.
        ASSERT_NE(part->getSpriteFrame(), nullptr) << type;
        EXPECT_GT(part->getContentSize().width, 0) << type;
    }
    engine::SettingsStore::closeShared();
}

}  // namespace

// The item sheets load in the background from launch; the title is built on time with every sheet registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/title/SplashFixture.h"
#include "catalogue/LoadImage.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr int kFramesPerSecond = 60;

class TitlePreloadTest : public SplashTest {};

std::vector<std::string> itemSheets() {
    std::vector<std::string> lists;
    LoadImage::loadImages([&lists](const std::string& file) { lists.push_back(file); });
    return lists;
}

TEST_F(TitlePreloadTest, theTitleComesWhenTheTimersSayWithEverySheetRegistered) {
    launchWithSplash("US");
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    harness->step(kFramesPerSecond / 2);
    ASSERT_TRUE(deliverAnswer());
    // The hand-over 1.0 s after the consent flow, whatever the decoding took in real time.
    EXPECT_NEAR(framesUntilTheScreen(2 * kFramesPerSecond), kFramesPerSecond, 1);
    EXPECT_TRUE(LoadImage::isPreloadDone());
    const std::vector<std::string> lists = itemSheets();
    ASSERT_EQ(lists.size(), 51u);
    for (const std::string& list : lists) EXPECT_TRUE(cache.isLoaded(list)) << list;
    EXPECT_TRUE(cache.getSpriteFrameByName("hair_1.png"));
    EXPECT_TRUE(cache.getSpriteFrameByName("corsaly_0.png"));
    EXPECT_TRUE(cache.getSpriteFrameByName("bgthumb_46.png"));
}

}  // namespace

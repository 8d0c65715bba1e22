// The harness boots headless, dumps the tree and takes screenshots at design resolution.
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FileUtilsStandIn.h"

namespace engine {
namespace {

TEST(Harness, bootsHeadlessOnADesignSizedWindowWithAFreshWritableDirectory) {
    std::string writable;
    {
        Harness harness;
        ASSERT_TRUE(harness.isReady());
        writable = harness.getWritablePath();
        EXPECT_TRUE(std::filesystem::is_directory(writable));
        EXPECT_TRUE(std::filesystem::is_empty(writable));
        EXPECT_EQ(FileUtils::writablePath(), writable + "/");
        Window* window = harness.director().getWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->videoDriver(), "offscreen");
        EXPECT_EQ(window->pixelSize(), Size(1242, 2208));
        std::printf("headless render driver: %s\n", window->graphics().driverName().c_str());
    }
    EXPECT_FALSE(std::filesystem::exists(writable));
}

}  // namespace
}  // namespace engine

// The count of texture bytes alive follows every kind of texture from its making to its end.
#include <gtest/gtest.h>

#include "engine/platform/Texture.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(TextureBytes, everyTextureCountsFromItsMakingToItsEnd) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    const size_t before = Texture::bytesAlive();
    RefPtr<Texture> picture = Texture::createFromImage(Image(30, 20, {1, 2, 3, 255}));
    RefPtr<Texture> target = Texture::createRenderTarget(64, 16);
    ASSERT_TRUE(picture && target);
    EXPECT_EQ(Texture::bytesAlive() - before, size_t{30 * 20 * 4 + 64 * 16 * 4});
    // A failed make counts nothing.
    EXPECT_FALSE(Texture::createFromImage(Image(0, 5)));
    EXPECT_FALSE(Texture::createRenderTarget(0, 16));
    picture.reset();
    EXPECT_EQ(Texture::bytesAlive() - before, size_t{64 * 16 * 4});
    target.reset();
    EXPECT_EQ(Texture::bytesAlive(), before);
}

}  // namespace
}  // namespace engine

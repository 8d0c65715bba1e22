// Baked pictures at the window's density: their size on a window smaller than the design, a window that
// changes size, a node scaled up, and captures at design resolution, which stay as sharp as the layers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "support/ImageDifference.h"

namespace engine {
namespace {

// A soft disc of `size` pixels: its edge pixels are semi-transparent, so resampling shows in them.
RefPtr<Texture> softDisc(int size, Color3B colour) {
    Image image(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy) / r, 0.0f, 1.0f);
            image.set(x, y, {colour.r, colour.g, colour.b, static_cast<uint8_t>(std::lround(255 * t))});
        }
    }
    return Texture::createFromImage(std::move(image));
}

// Half the design size: 0.5 pixels per unit.
HarnessOptions halfWindow() {
    HarnessOptions options;
    options.windowWidth = 621;
    options.windowHeight = 1104;
    return options;
}

struct Canvas {
    RefPtr<Scene> scene;
    BakedNode* baked = nullptr;
};

// A 200 x 100 block with two soft discs over it, baked, on a teal background.
Canvas canvas() {
    Canvas c;
    c.scene = Scene::create();
    c.scene->addChild(ColorLayer::create({30, 140, 150, 255}));
    c.baked = c.scene->addChild(BakedNode::create());
    c.baked->setPosition(400, 600);
    c.baked->addChild(ColorLayer::create({200, 40, 40, 255}, 200, 100));
    Sprite* disc = c.baked->addChild(Sprite::createWithTexture(softDisc(120, {250, 220, 40})));
    disc->setPosition(60, 50);
    Sprite* glass = c.baked->addChild(Sprite::createWithTexture(softDisc(90, {40, 60, 250})));
    glass->setPosition(150, 60);
    glass->setOpacity(170);
    return c;
}

// The largest channel difference over the canvas' area, in pixels of either picture.
int largestDifference(const Image& a, const Image& b) {
    return testing_support::largestColourDifference(a, b);
}

TEST(BakedNodeDensity, onAWindowAtHalfTheDesignThePictureHoldsAQuarterOfThePixels) {
    Harness harness(halfWindow());
    ASSERT_TRUE(harness.isReady());
    Canvas c = canvas();
    harness.director().runWithScene(c.scene);
    harness.step();
    EXPECT_FLOAT_EQ(c.baked->getBakedPixelsPerUnit(), 0.5f);
    // The first disc reaches 10 units below and above the block: 200 x 120 units of bounds, at half a
    // pixel each, and a pixel around.
    const size_t bytes = c.baked->getBakedBytes();
    EXPECT_EQ(bytes, (100u + 2) * (60 + 2) * 4);
    // Scaled by two, it is drawn with twice the pixels each way and baked at that size.
    c.baked->setScale(2);
    harness.step();
    EXPECT_FLOAT_EQ(c.baked->getBakedPixelsPerUnit(), 1.0f);
    EXPECT_NEAR(static_cast<double>(c.baked->getBakedBytes()) / static_cast<double>(bytes), 4, 0.3);
}

TEST(BakedNodeDensity, onASmallWindowTheBakedPictureLooksLikeItsLayersThere) {
    Harness harness(halfWindow());
    ASSERT_TRUE(harness.isReady());
    Canvas c = canvas();
    harness.director().runWithScene(c.scene);
    for (const Vec2 at : {Vec2(400, 600), Vec2(401, 603), Vec2(250.5f, 900.25f)}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        // Between whole pixels the picture stands on the nearest one: the layers are compared there.
        const Vec2 pixelAt{std::round(at.x * 0.5f) / 0.5f, std::round(at.y * 0.5f) / 0.5f};
        c.baked->setBakingEnabled(false);
        c.baked->setPosition(pixelAt);
        harness.step();
        const Image layers = harness.windowPixels();
        c.baked->setBakingEnabled(true);
        c.baked->setPosition(at);
        harness.step();
        const Image baked = harness.windowPixels();
        ASSERT_NE(c.baked->getBakedTexture(), nullptr);
        EXPECT_LE(largestDifference(baked, layers), 3);
    }
}

TEST(BakedNodeDensity, aCaptureAtDesignResolutionFromASmallWindowIsAsSharpAsTheLayers) {
    Harness harness(halfWindow());
    ASSERT_TRUE(harness.isReady());
    Canvas c = canvas();
    harness.director().runWithScene(c.scene);
    c.baked->setBakingEnabled(false);
    harness.step();
    const Image layers = harness.screenshot();
    c.baked->setBakingEnabled(true);
    harness.step();
    ASSERT_EQ(c.baked->getBakeCount(), 1);
    const Image captured = harness.screenshot();
    EXPECT_EQ(largestDifference(captured, layers), 0) << "the layers themselves, not the half-size picture";
    EXPECT_EQ(c.baked->getBakeCount(), 1) << "a capture bakes nothing";
    // The window still shows the half-size picture.
    EXPECT_FLOAT_EQ(c.baked->getBakedPixelsPerUnit(), 0.5f);
}

TEST(BakedNodeDensity, aWindowThatChangesSizeGetsPicturesOfItsNewDensity) {
    Harness harness(halfWindow());
    ASSERT_TRUE(harness.isReady());
    Canvas c = canvas();
    harness.director().runWithScene(c.scene);
    harness.step();
    ASSERT_FLOAT_EQ(c.baked->getBakedPixelsPerUnit(), 0.5f);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1242, 2208);
    harness.step(2);
    ASSERT_EQ(harness.director().getGraphics()->outputPixels().width, 1242);
    EXPECT_FLOAT_EQ(c.baked->getBakedPixelsPerUnit(), 1.0f);
    EXPECT_EQ(c.baked->getBakeCount(), 2);
    c.baked->setBakingEnabled(false);
    harness.step();
    const Image layers = harness.windowPixels();
    c.baked->setBakingEnabled(true);
    harness.step();
    EXPECT_LE(largestDifference(harness.windowPixels(), layers), 3);
}

}  // namespace
}  // namespace engine

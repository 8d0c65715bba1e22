// Drawing through the graphics device: batching per texture, colour, clipping, render targets, letterbox.
#include "engine/platform/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/app/Director.h"
#include "engine/platform/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Draws small scenes of solid-colour sprites and colour layers for one frame and judges the result
// in two ways. The batching test reads the frame's counters from the director, and the other tests
// compare pixels read back from the screen, a render target or the whole window. Each test owns a
// Harness and must step it after setting the scene, because counters and pixels describe the last
// frame drawn. Points given to pixelAt are in design units, while Image::at takes raw pixels with
// row 0 at the top.
RefPtr<Texture> solidTexture(Color4B color, int size = 8) {
    return Texture::createFromImage(Image(size, size, color));
}

// The default scale turns an 8-pixel texture into 8 x 10 = 80 units, the width that the spacings
// in the batching cases are chosen against.
RefPtr<Sprite> spriteAt(const RefPtr<Texture>& texture, Vec2 position, float scale = 10) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

// Alpha is not compared. The default tolerance leaves room for rounding in blending; callers that
// draw opaque colours pass 0 to demand an exact match.
void expectColor(Color4B got, Color4B want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST(GraphicsDevice, drawCallsAreTextureBatchesThatMustStayInOrder) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Texture> a = solidTexture({255, 0, 0, 255});
    RefPtr<Texture> b = solidTexture({0, 255, 0, 255});
    struct Case {
        const char* order;
        float spacing;  // sprites are 80 units wide: 100 apart they are separate, 40 apart each overlaps its
                        // neighbours
        int drawCalls;
        int culled;
    };
    // 'c' is an untextured colour quad, 'x' a sprite of texture a off the screen, 't' a wholly transparent
    // sprite of texture b (it changes no pixel, so it is dropped and splits nothing).
    const Case cases[] = {{"aaaa", 100, 1, 0},  {"aabb", 100, 2, 0},   {"abab", 100, 2, 0},
                          {"aacaa", 100, 2, 0}, {"abcabc", 100, 3, 0}, {"", 100, 0, 0},
                          {"abab", 40, 4, 0},   {"aabb", 40, 2, 0},    {"abba", 40, 3, 0},
                          {"axbxa", 100, 2, 2}, {"atata", 40, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order << " " << c.spacing << " apart");
        RefPtr<Scene> scene = Scene::create();
        float x = 100;
        for (const char* p = c.order; *p; ++p, x += c.spacing) {
            if (*p == 'c') {
                RefPtr<ColorLayer> layer = ColorLayer::create({0, 0, 255, 255}, 50, 50);
                layer->setPosition(x, 100);
                scene->addChild(layer);
            } else if (*p == 'x') {
                scene->addChild(spriteAt(a, {x, -500}));
            } else if (*p == 't') {
                scene->addChild(spriteAt(b, {x, 100}))->setOpacity(0);
            } else {
                scene->addChild(spriteAt(*p == 'a' ? a : b, {x, 100}));
            }
        }
        harness.director().replaceScene(scene);
        harness.step();
        const RenderStats& stats = harness.director().getLastFrameStats();
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
        EXPECT_EQ(stats.culledQuads, c.culled);
        EXPECT_EQ(stats.quads, static_cast<int>(std::strlen(c.order)) - c.culled);
    }
}

TEST(GraphicsDevice, vertexColourIsTintTimesOpacityOverWhatIsBehind) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 255, 255}));
    RefPtr<Sprite> sprite = spriteAt(solidTexture({255, 255, 255, 255}), {200, 200}, 20);
    // The texture is white, so the tint alone decides the sprite's colour: 255 x 255 / 255 leaves
    // pure red.
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    scene->addChild(sprite);
    harness.director().runWithScene(scene);
    harness.step();
    const Image shot = harness.screenshot();
    // Opacity 128 is a weight of about 0.502: red gives 255 x 0.502 = 128, and the blue behind
    // keeps 255 x 0.498 = 127.
    expectColor(Harness::pixelAt(shot, {200, 200}), {128, 0, 127, 255});
    expectColor(Harness::pixelAt(shot, {20, 20}), {0, 0, 255, 255});
}

TEST(GraphicsDevice, nestedClipRectanglesIntersect) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Node> outer = Node::create();
    outer->setContentSize({400, 400});
    outer->setPosition(100, 100);
    outer->setClippingToBounds(true);
    RefPtr<Node> inner = Node::create();
    inner->setContentSize({400, 400});
    inner->setPosition(200, 200);  // world (300, 300)-(700, 700): overlaps outer in (300, 300)-(500, 500)
    inner->setClippingToBounds(true);
    // In world units the fill spans (-700, -700) to (1300, 1300), so it lies under every probe
    // below. A black probe can therefore only come from clipping, not from a fill that was too
    // small.
    RefPtr<ColorLayer> fill = ColorLayer::create({255, 255, 0, 255}, 2000, 2000);
    fill->setPosition(-1000, -1000);
    inner->addChild(fill);
    outer->addChild(inner);
    scene->addChild(outer);
    // Drawn after the clipped subtree: the clip must be gone again.
    RefPtr<ColorLayer> after = ColorLayer::create({0, 255, 255, 255}, 50, 50);
    after->setPosition(1000, 1000);
    scene->addChild(after);
    harness.director().runWithScene(scene);
    harness.step();
    const Image shot = harness.screenshot();
    struct Probe {
        Vec2 point;
        Color4B color;
    };
    // In order: two points inside both rectangles, the second 2 units from the corner of the
    // shared area; one inside outer only; two inside inner only, of which (450, 550) fails just in
    // y; and one on the layer drawn after the clips.
    const Probe probes[] = {{{400, 400}, {255, 255, 0, 255}}, {{302, 498}, {255, 255, 0, 255}},
                            {{250, 250}, {0, 0, 0, 255}},     {{600, 600}, {0, 0, 0, 255}},
                            {{450, 550}, {0, 0, 0, 255}},     {{1020, 1020}, {0, 255, 255, 255}}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.point.x << "," << p.point.y);
        expectColor(Harness::pixelAt(shot, p.point), p.color, 0);
    }
}

TEST(GraphicsDevice, renderTargetShowsTheRegionFromItsOrigin) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    // Horizontal bands 100 units tall, each its own colour: the band's index in red.
    RefPtr<Scene> scene = Scene::create();
    // 22 bands reach y 2200, well past the captured region's top at 1725. The highest red value is
    // 21 x 10 = 210, which still fits in a byte.
    for (int band = 0; band < 22; ++band) {
        RefPtr<ColorLayer> layer =
            ColorLayer::create({static_cast<uint8_t>(band * 10), 0, 0, 255}, 1242, 100);
        layer->setPosition(0, band * 100.0f);
        scene->addChild(layer);
    }
    harness.director().runWithScene(scene);
    harness.step();
    // The square capture frame of a 1242 x 2208 screen: y 483 to 1725.
    std::optional<Image> square = harness.director().renderToImage(*scene, {0, 483, 1242, 1242});
    ASSERT_TRUE(square);
    ASSERT_EQ(square->width(), 1242);
    ASSERT_EQ(square->height(), 1242);
    // Row r of the picture shows design y 483 + 1241 - r. Row 1224 is y 500, the first line of
    // band 5, so a shift of one pixel downwards would read 40 there instead of 50.
    EXPECT_EQ(square->at(10, square->height() - 1).r, 40);   // design y 483: band 4
    EXPECT_EQ(square->at(10, square->height() - 18).r, 50);  // design y 500: band 5
    EXPECT_EQ(square->at(10, 0).r, 170);                     // design y 1724: band 17
}

TEST(GraphicsDevice, letterboxBandsStayEmptyInWiderAndTallerWindows) {
    struct Case {
        int width, height;
        Vec2 insidePixel, bandPixel;
    };
    // 2208 x 2208: scale 1, 483-pixel bands left and right. 621 x 2208: scale 0.5, 552-pixel bands above and
    // below.
    const Case cases[] = {{2208, 2208, {1104, 1104}, {200, 1104}}, {621, 2208, {310, 1104}, {310, 300}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        HarnessOptions options;
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        // The window size is fixed when the harness is built, so each case needs its own.
        Harness harness(options);
        ASSERT_TRUE(harness.isReady());
        RefPtr<Scene> scene = Scene::create();
        // Larger than the design area: what lies outside it must not reach the bands.
        RefPtr<ColorLayer> fill = ColorLayer::create({255, 0, 255, 255}, 4000, 6000);
        // The fill also covers the design points that the band pixels would map to. At 2208 x
        // 2208, window x 200 is design x 200 - 483 = -283, inside the fill's -1000 to 3000, so
        // only clipping to the design area keeps that pixel black.
        fill->setPosition(-1000, -1000);
        scene->addChild(fill);
        harness.director().runWithScene(scene);
        harness.step();
        const Image window = harness.windowPixels();
        ASSERT_EQ(window.width(), c.width);
        ASSERT_EQ(window.height(), c.height);
        expectColor(window.at(static_cast<int>(c.insidePixel.x), static_cast<int>(c.insidePixel.y)),
                    {255, 0, 255, 255}, 0);
        expectColor(window.at(static_cast<int>(c.bandPixel.x), static_cast<int>(c.bandPixel.y)),
                    {0, 0, 0, 255}, 0);
    }
}

}  // namespace
}  // namespace engine

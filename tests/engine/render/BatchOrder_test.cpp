// Batching across textures and culling change the draw calls, never the picture.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// A 16 x 16 picture with a gradient and a transparent corner, so that sampling and blending both show.
RefPtr<Texture> patternTexture(uint8_t hue) {
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The 21 pixels with x + y below 6 are fully transparent. The others run from alpha
            // 120 at x = 0 to 240 at x = 15, so none is opaque and a wrong drawing order shows
            // wherever two different pictures overlap.
            const uint8_t alpha = x + y < 6 ? 0 : static_cast<uint8_t>(120 + x * 8);
            // The largest gradient value is 15 * 16 = 240, which still fits in a byte.
            image.set(x, y, {hue, static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), alpha});
        }
    }
    return Texture::createFromImage(image);
}

struct Picture {
    Image window;
    Image screenshot;
    int drawCalls = 0;
};

// The scene drawn on the window and into a render target, with reordering on or off.
Picture draw(Harness& harness, const RefPtr<Scene>& scene, bool reorder) {
    GraphicsDevice& device = *harness.director().getGraphics();
    // The mode has to be set before the step that draws the frame.
    device.setBatchReordering(reorder);
    harness.director().replaceScene(scene);
    harness.step();
    Picture picture;
    // Read straight after the step, so that the count belongs to the window's frame and not to the
    // drawing for the screenshot.
    picture.drawCalls = harness.director().getLastFrameStats().drawCalls;
    picture.window = harness.windowPixels();
    picture.screenshot = harness.screenshot();
    // Reordering is switched on again whichever mode was asked for, so an in-order draw does not
    // affect what the harness draws next.
    device.setBatchReordering(true);
    return picture;
}

// Empty images count as different; otherwise two captures that both came back empty would pass as
// equal. The size checks come first, so the comparison reads the same number of bytes from both.
bool sameBytes(const Image& a, const Image& b) {
    return a.width() == b.width() && a.height() == b.height() && !a.empty() &&
           std::memcmp(a.data(), b.data(), a.byteSize()) == 0;
}

using Layout = std::function<void(Scene&, const std::vector<RefPtr<Texture>>&)>;

// Sprites are drawn in the order they are placed, so the order of calls in a layout decides what
// covers what. Scale 5 turns the 16-pixel picture into 80 units.
void place(Scene& scene, const RefPtr<Texture>& texture, Vec2 at, float scale) {
    Sprite* sprite = scene.addChild(Sprite::createWithTexture(texture));
    sprite->setPosition(at);
    sprite->setScale(scale);
}

TEST(BatchOrder, reorderedBatchesDrawTheInOrderPictureByteForByte) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    const std::vector<RefPtr<Texture>> textures = {patternTexture(250), patternTexture(120),
                                                   patternTexture(10), patternTexture(190)};
    struct Case {
        const char* name;
        Layout layout;
        bool fewerCalls;  // whether reordering must save draw calls here
    };
    const Case cases[] = {
        {"heavy overlap: 400 tinted, rotated, translucent sprites on four textures",
         [](Scene& scene, const std::vector<RefPtr<Texture>>& t) {
             // Each layout runs twice, once for each scene. The generator is created here with a
             // fixed seed, so both scenes get the same 400 sprites.
             std::mt19937 random(7);
             // Positions reach past the screen's edges, so culling takes part in the comparison
             // too.
             std::uniform_real_distribution<float> x(-100, 1342), y(-100, 2308), turn(0, 360), size(1, 12);
             std::uniform_int_distribution<int> which(0, 3), channel(40, 255);
             for (int i = 0; i < 400; ++i) {
                 Sprite* sprite = scene.addChild(Sprite::createWithTexture(t[which(random)]));
                 sprite->setPosition(x(random), y(random));
                 sprite->setScale(size(random));
                 sprite->setRotation(turn(random));
                 sprite->setOpacity(static_cast<uint8_t>(channel(random)));
                 sprite->setColor(
                     {static_cast<uint8_t>(channel(random)), 255, static_cast<uint8_t>(channel(random))});
             }
         },
         true},
        {"grid of touching cells, textures interleaved, with overlapping badges",
         [](Scene& scene, const std::vector<RefPtr<Texture>>& t) {
             // 16-pixel pictures at scale 5: 80-unit cells sharing their edges.
             for (int row = 0; row < 12; ++row) {
                 for (int col = 0; col < 12; ++col) {
                     const Vec2 centre(100 + col * 80.0f, 300 + row * 80.0f);
                     // Textures alternate like a chessboard, so drawn in order nearly every cell
                     // needs a new batch. Calls are saved only if cells that merely share an edge
                     // do not count as overlapping.
                     place(scene, t[(row + col) % 2], centre, 5);
                     // Every fifth cell gets a 32-unit badge centred on a corner of its cell. The
                     // neighbours that meet at this corner come later and cover part of the badge,
                     // so it must not move behind or ahead of them.
                     if ((row * 12 + col) % 5 == 0) place(scene, t[2 + col % 2], centre + Vec2(40, 40), 2);
                 }
             }
         },
         true},
        {"clipped panel over its background, textures alternating inside and outside the clip",
         [](Scene& scene, const std::vector<RefPtr<Texture>>& t) {
             // The background is 960 units wide and shares its texture with some of the panel's
             // sprites. Those must not join its batch, because they are clipped and it is not.
             place(scene, t[0], {621, 1104}, 60);
             Node* panel = scene.addChild(Node::create());
             panel->setContentSize({600, 600});
             panel->setPosition(300, 700);
             panel->setClippingToBounds(true);
             for (int i = 0; i < 30; ++i) {
                 RefPtr<Sprite> sprite = Sprite::createWithTexture(t[i % 3]);
                 // x runs from -100 to 1205 in a panel 600 wide, so there are sprites inside the
                 // clip, across its edge and wholly outside it.
                 sprite->setPosition(i * 45.0f - 100, (i % 7) * 90.0f);
                 sprite->setScale(4);
                 panel->addChild(sprite);
             }
             // These two come after the clipped run and lie clear of the background, which ends at
             // y = 1584.
             place(scene, t[0], {900, 1800}, 5);
             place(scene, t[1], {700, 1800}, 5);
         },
         false},
        {"rows of two textures around a clipped list of them, a cell across the list's edge",
         [](Scene& scene, const std::vector<RefPtr<Texture>>& t) {
             // Cells are 80 units wide and 150 apart, so none overlap and each row can be grouped
             // by texture.
             for (int i = 0; i < 6; ++i) place(scene, t[i % 2], {100 + i * 150.0f, 1800}, 5);
             Node* list = scene.addChild(Node::create());
             list->setContentSize({900, 400});
             list->setPosition(100, 800);
             list->setClippingToBounds(true);
             for (int i = 0; i < 6; ++i) {
                 RefPtr<Sprite> cell = Sprite::createWithTexture(t[i % 2]);
                 // The last cell spans y from 350 to 430 in a list 400 high, so the clip cuts it;
                 // the others, from 160 to 240, lie wholly inside. Drawing it with the unclipped
                 // rows would show the part that is cut off.
                 cell->setPosition(80 + i * 150.0f, i == 5 ? 390 : 200);
                 cell->setScale(5);
                 list->addChild(cell);
             }
             for (int i = 0; i < 6; ++i) place(scene, t[i % 2], {100 + i * 150.0f, 300}, 5);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Scene> inOrderScene = Scene::create();
        c.layout(*inOrderScene, textures);
        // The in-order picture is the reference. Each mode gets a freshly built scene, so nothing
        // left from the first drawing can affect the second.
        const Picture inOrder = draw(harness, inOrderScene, false);
        RefPtr<Scene> batchedScene = Scene::create();
        c.layout(*batchedScene, textures);
        const Picture batched = draw(harness, batchedScene, true);
        EXPECT_TRUE(sameBytes(inOrder.window, batched.window));
        EXPECT_TRUE(sameBytes(inOrder.screenshot, batched.screenshot));
        if (c.fewerCalls) {
            EXPECT_LT(batched.drawCalls, inOrder.drawCalls);
        } else {
            // No saving is required of this layout, but reordering must not cost extra calls.
            EXPECT_LE(batched.drawCalls, inOrder.drawCalls);
        }
    }
}

TEST(BatchOrder, quadsOutsideTheClipOrTheScreenAreDroppedBeforeDrawing) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Texture> texture = patternTexture(200);
    RefPtr<Scene> scene = Scene::create();
    // A scrolled list: 40 rows of 100 units, of which the 300-unit window shows rows 0 to 2.
    Node* list = scene->addChild(Node::create());
    list->setContentSize({400, 300});
    list->setPosition(100, 500);
    list->setClippingToBounds(true);
    for (int row = 0; row < 40; ++row) {
        RefPtr<Sprite> cell = Sprite::createWithTexture(texture);
        // With the anchor in the corner, a row's position is its lower edge, which makes the
        // visible rows easy to work out.
        cell->setAnchorPoint({0, 0});
        cell->setScale(6);  // 96 x 96
        // Row r spans 100r to 100r + 96. Row 2 ends at 296 and is drawn; row 3 starts at 300,
        // where the clip ends, so it only touches the edge and is dropped.
        cell->setPosition(10, row * 100.0f);
        list->addChild(cell);
    }
    // Wholly off the screen, partly on it.
    place(*scene, texture, {-200, 1000}, 5);
    // The sprite is 80 units wide and spans 1220 to 1300, across the right edge, so it has to be
    // kept whole as a quad.
    place(*scene, texture, {1260, 1000}, 5);
    harness.director().runWithScene(scene);
    harness.step();
    const RenderStats& stats = harness.director().getLastFrameStats();
    EXPECT_EQ(stats.quads, 4);  // rows 0, 1, 2 and the sprite across the right edge
    // Rows 3 to 39 are 37 quads, and the sprite off the left side makes 38. With the 4 drawn, that
    // accounts for all 42.
    EXPECT_EQ(stats.culledQuads, 38);
    // Both runs use the same texture, so it is the change of clip alone that needs the second
    // call.
    EXPECT_EQ(stats.drawCalls, 2);  // one per clip run
}

}  // namespace
}  // namespace engine

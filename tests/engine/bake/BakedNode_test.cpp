// Baked nodes: the baked picture against the children drawn directly, when it is drawn again, and what is
// never baked.
#include "engine/scene/BakedNode.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "support/ImageDifference.h"

namespace engine {
namespace {

// A disc whose alpha falls from 255 at the centre to 0 at the rim: every edge pixel is semi-transparent.
RefPtr<Texture> softDisc(int size, Color3B colour) {
    Image image(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        // Sampling at pixel centres keeps the disc symmetric: at size 64, columns 31 and 32 lie
        // 0.5 to either side of r = 32. The four middle pixels are 0.71 from the centre, so t is
        // 0.978 and alpha 249. A corner is 44.5 away, where t would be -0.39 without the clamp and
        // would not fit the unsigned byte.
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy) / r, 0.0f, 1.0f);
            image.set(x, y, {colour.r, colour.g, colour.b, static_cast<uint8_t>(std::lround(255 * t))});
        }
    }
    return Texture::createFromImage(std::move(image));
}

// The scene handle keeps the whole tree alive. The two raw pointers own nothing and are valid only
// while their nodes stay in that tree.
struct Picture {
    RefPtr<Scene> scene;
    BakedNode* baked;
    Sprite* front;
};

// Three overlapping soft discs of two textures, one of them translucent, scaled and turned, in a baked node
// over a teal background.
Picture layeredPicture() {
    Picture p;
    p.scene = Scene::create();
    // Added first so that it is drawn behind the baked node and gives the soft edges a colour to
    // mix with.
    p.scene->addChild(ColorLayer::create({30, 140, 150, 255}));
    p.baked = p.scene->addChild(BakedNode::create());
    p.baked->setPosition(300, 400);
    const RefPtr<Texture> red = softDisc(64, {230, 40, 60});
    const RefPtr<Texture> yellow = softDisc(48, {250, 220, 40});
    Sprite* back = p.baked->addChild(Sprite::createWithTexture(red));
    back->setScale(2);
    Sprite* middle = p.baked->addChild(Sprite::createWithTexture(yellow));
    middle->setPosition(40, 30);
    middle->setOpacity(150);
    middle->setRotation(20);
    // Uses the red texture again with the yellow sprite between the two red ones, so neighbours in
    // drawing order never share a texture. The draw call test counts on this for its three
    // separate calls.
    p.front = p.baked->addChild(Sprite::createWithTexture(red));
    p.front->setPosition(-30, 50);
    p.front->setScale(1.5f);
    p.front->setColor({120, 255, 255});
    return p;
}

struct Difference {
    int largest = 0;
    int softPixels = 0;  // pixels where the background shows through the picture
};

// The largest channel difference between two screenshots over the area around (300, 400), and how many of
// its pixels in `a` mix the picture with the background.
Difference compare(const Image& a, const Image& b, const Image& background) {
    Difference d;
    // The 400 by 400 window is centred on the node's position, so a picture moved far from (300,
    // 400) would fall outside what is compared.
    for (int y = 200; y < 600; ++y) {
        for (int x = 100; x < 500; ++x) {
            const Vec2 at(static_cast<float>(x), static_cast<float>(y));
            const Color4B p = Harness::pixelAt(a, at), q = Harness::pixelAt(b, at),
                          bg = Harness::pixelAt(background, at);
            d.largest = std::max(d.largest, testing_support::colourDifference(p, q));
            const int off = std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b);
            // A sum of 6 or less counts as plain background, 200 or more as mostly covered by the
            // picture. Opaque red (230, 40, 60) over the teal (30, 140, 150) gives 200 + 100 + 90
            // = 390 and is left out, while the same red at half alpha gives about 195 and is
            // counted.
            if (off > 6 && off < 200) ++d.softPixels;
        }
    }
    return d;
}

// Steps before reading, so changes made to the scene since the last frame are in the picture. It
// also means that a call advances the engine by one frame, in which a bake can take place.
Image shot(Harness& harness) {
    harness.step();
    return harness.screenshot();
}

class BakedNodePictureTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The software renderer cannot blend premultiplied: the node shows a straight-alpha copy there.
        if (*GetParam() != '\0') SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        // Comes after the hint because SDL reads the driver hint when it creates a renderer;
        // setting it later would not affect this harness.
        harness = std::make_unique<Harness>();
    }
    // The harness goes first, while its hint still stands, and then the hint is cleared so that
    // the choice of driver does not carry over into later tests in the same process.
    void TearDown() override {
        harness.reset();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    }
    // Held by pointer because a plain member would be constructed with the fixture, before SetUp
    // has set the hint.
    std::unique_ptr<Harness> harness;
};

TEST_P(BakedNodePictureTest, theBakedPictureIsTheChildrenDrawnDirectlyOverAColouredBackground) {
    ASSERT_TRUE(harness->isReady());
    Picture p = layeredPicture();
    harness->director().runWithScene(p.scene);
    // Hiding the node leaves the colour layer alone in the frame, which is the reference for
    // counting soft pixels.
    p.baked->setVisible(false);
    const Image background = shot(*harness);
    p.baked->setVisible(true);
    struct Case {
        Vec2 position;
        Vec2 directAt;  // where the children, drawn directly, give the same picture
    };
    // A baked picture at a fractional position is expected to match the children drawn at a whole
    // one: 300.25 pairs with 300, 400.5 with 401 and 299.6 with 300.
    const Case cases[] = {
        {{300, 400}, {300, 400}},
        {{300.25f, 400.5f}, {300, 401}},
        {{299.6f, 399.7f}, {300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.position.x << ", " << c.position.y);
        // The same node supplies both pictures, so the baking switch and the position are all that
        // differ between them.
        p.baked->setBakingEnabled(false);
        p.baked->setPosition(c.directAt);
        const Image direct = shot(*harness);
        p.baked->setBakingEnabled(true);
        p.baked->setPosition(c.position);
        const Image baked = shot(*harness);
        // Without a texture the node would have drawn its children directly, and the comparison
        // below would pass without testing a bake.
        ASSERT_NE(p.baked->getBakedTexture(), nullptr);
        const Difference d = compare(baked, direct, background);
        // A few levels are allowed because blending into a texture and then onto the screen rounds
        // more often than blending once.
        EXPECT_LE(d.largest, 3);
        // Guards against a match that proves nothing, such as two empty pictures or one with hard
        // edges only.
        EXPECT_GT(d.softPixels, 2000) << "the picture has soft edges over the background";
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, BakedNodePictureTest, ::testing::Values("", "software"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? info.param : "accelerated");
                         });

TEST(BakedNodeDrawing, aBakedSubtreeIsOneDrawCallWhereItsLayersWereSeveral) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Picture p = layeredPicture();
    harness.director().runWithScene(p.scene);
    // Steps one frame and returns the count for that frame, so calling it twice measures two
    // different frames.
    auto drawCalls = [&] {
        harness.step();
        return harness.director().getLastFrameStats().drawCalls;
    };
    p.baked->setVisible(false);
    const int background = drawCalls();
    p.baked->setVisible(true);
    p.baked->setBakingEnabled(false);
    // Taking off the background's calls leaves those of the children: red, yellow and red again,
    // one for each change of texture.
    EXPECT_EQ(drawCalls() - background, 3);
    p.baked->setBakingEnabled(true);
    // The first frame with baking on also draws the texture, so its count is thrown away and the
    // next call measures a frame that only shows the result.
    drawCalls();
    EXPECT_EQ(drawCalls() - background, 1);
    EXPECT_EQ(p.baked->getBakeCount(), 1);
}

// What happens between two frames, and whether the texture is drawn again for it.
struct Change {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so a change reaches the nodes
    // through the Picture it is given.
    void (*apply)(Picture&);
    // True means exactly one more bake, two in total; false means the count stays at 1.
    bool rebakes;
};

const Change kChanges[] = {
    {"nothing", [](Picture&) {}, false},
    {"the node moves", [](Picture& p) { p.baked->setPosition(520, 130); }, false},
    {"the node scales within a quarter step", [](Picture& p) { p.baked->setScale(0.9f); }, false},
    {"the node scales to half its size", [](Picture& p) { p.baked->setScale(0.5f); }, true},
    {"the node goes to the back", [](Picture& p) { p.scene->reorderChild(p.baked, -5); }, false},
    {"a child moves", [](Picture& p) { p.front->setPosition(-31, 50); }, true},
    {"a child is tinted",
     [](Picture& p) {
         // The sprite starts with the tint (120, 255, 255), so white is a real change of colour.
         p.front->setColor({255, 255, 255});
     },
     true},
    {"a child fades", [](Picture& p) { p.front->setOpacity(200); }, true},
    {"a child hides", [](Picture& p) { p.front->setVisible(false); }, true},
    {"a child changes its picture",
     [](Picture& p) {
         // The new texture has the same size and pixels as the old one, yet a bake is expected: a
         // different texture object is enough, whatever it contains.
         p.front->setTexture(softDisc(64, {230, 40, 60}));
     },
     true},
    {"a child is added",
     [](Picture& p) {
         p.baked->addChild(Sprite::createWithTexture(softDisc(8, {0, 0, 0})));
     },
     true},
    {"the density scale changes", [](Picture& p) { p.baked->setDensityScale(0.5f); }, true},
    {"render targets lost their contents",
     [](Picture&) {
         // Only the notice is simulated. SDL copies the event into its queue, so the local
         // variable may end with the lambda.
         SDL_Event reset{};
         reset.type = SDL_RENDER_TARGETS_RESET;
         SDL_PushEvent(&reset);
     },
     true},
};

TEST(BakedNodeDrawing, itIsBakedAgainExactlyWhenWhatItsChildrenDrawChanges) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        // A fresh picture for every row keeps one change from affecting the bake count of the
        // next.
        Picture p = layeredPicture();
        harness.director().runWithScene(p.scene);
        harness.step(2);
        ASSERT_EQ(p.baked->getBakeCount(), 1);
        change.apply(p);
        // Two frames rather than one, so a node that kept baking after a single change would
        // exceed the expected count.
        harness.step(2);
        EXPECT_EQ(p.baked->getBakeCount(), change.rebakes ? 2 : 1);
    }
}

TEST(BakedNodeDrawing, aNewGraphicsDeviceGetsTheTextureDrawnAgain) {
    // Solid colours: the only pictures that outlive the device they were drawn with.
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 140, 150, 255}));
    BakedNode* baked = scene->addChild(BakedNode::create());
    baked->setPosition(200, 300);
    baked->addChild(ColorLayer::create({200, 30, 30, 255}, 150, 100));
    // Translucent and only partly over the red layer, so the picture has glass over red, glass
    // over background and red alone.
    ColorLayer* glass = baked->addChild(ColorLayer::create({255, 255, 255, 90}, 80, 160));
    glass->setPosition(100, 50);
    {
        Harness first;
        ASSERT_TRUE(first.isReady());
        first.director().runWithScene(scene);
        first.step();
        ASSERT_EQ(baked->getBakeCount(), 1);
        // An empty scene takes over for a frame before the harness is destroyed, so the tree has
        // left the first director by then. The local handle keeps it alive for the second.
        first.director().runWithScene(Scene::create());
        first.step();
    }
    Harness second;
    ASSERT_TRUE(second.isReady());
    second.director().runWithScene(scene);
    const Image shown = shot(second);
    // The count belongs to the node and carries over from the first device, so one more bake makes
    // it 2.
    EXPECT_EQ(baked->getBakeCount(), 2);
    baked->setBakingEnabled(false);
    const Image direct = shot(second);
    int largest = 0;
    // With the node at (200, 300), these points fall on red alone, glass over red, glass over the
    // background and the bare background.
    for (const Vec2 at : {Vec2(250, 350), Vec2(320, 370), Vec2(320, 480), Vec2(150, 250)}) {
        largest = std::max(largest, testing_support::colourDifference(Harness::pixelAt(shown, at),
                                                                      Harness::pixelAt(direct, at)));
    }
    EXPECT_LE(largest, 2);
    EXPECT_NE(Harness::pixelAt(shown, {320, 370}), Harness::pixelAt(shown, {320, 480})) << "the glass shows";
}

TEST(BakedNodeDrawing, manyNodesBakeAFewPerFrameAndShowTheSamePictureMeanwhile) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 140, 150, 255}));
    const RefPtr<Texture> disc = softDisc(64, {230, 40, 60});
    // Two full frames of bakes and five left over. A limit of 8, for instance, would give 21
    // nodes, with 8, 16 and 21 of them baked after frames one, two and three.
    constexpr int kNodes = 2 * BakedNode::kBakesPerFrame + 5;
    std::vector<BakedNode*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        BakedNode* node = scene->addChild(BakedNode::create());
        // Rows of five, 40 apart: node 7 goes to (140, 140). The spacing is less than the 64
        // pixels of a disc, so neighbours overlap and a node drawn out of order would show.
        node->setPosition(60.0f + 40 * (i % 5), 100.0f + 40 * (i / 5));
        node->addChild(ColorLayer::create({250, 220, 40, 200}, 30, 50));
        node->addChild(Sprite::createWithTexture(disc));
        nodes.push_back(node);
    }
    harness.director().runWithScene(scene);
    // The reference is drawn with baking off everywhere, so the bake counts still stand at 0 when
    // the frames below begin.
    for (BakedNode* node : nodes) node->setBakingEnabled(false);
    const Image layers = shot(harness);
    for (BakedNode* node : nodes) node->setBakingEnabled(true);
    auto baked = [&] {
        return std::count_if(nodes.begin(), nodes.end(), [](BakedNode* n) { return n->getBakeCount() > 0; });
    };
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const Image shown = shot(harness);
        EXPECT_EQ(baked(), std::min(kNodes, frame * BakedNode::kBakesPerFrame));
        int largest = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 300; ++x) {
                const Vec2 at{float(x), float(y)};
                largest = std::max(largest, testing_support::colourDifference(Harness::pixelAt(shown, at),
                                                                              Harness::pixelAt(layers, at)));
            }
        }
        // Holds in the frames where baked and unbaked nodes stand side by side, so a node waiting
        // for its turn must look the same as a finished one.
        EXPECT_LE(largest, 3);
    }
}

TEST(BakedNodeDrawing, itWalksItsChildrenAgainOnlyWhenSomethingBeneathItChanged) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Picture p = layeredPicture();
    harness.director().runWithScene(p.scene);
    harness.step(2);
    // The count so far is only a baseline; the rule tested is how much it grows.
    const int walks = p.baked->getRecordCount();
    // Moving the node itself, and frames in which nothing changes, walk nothing beneath it.
    p.baked->setPosition(350, 420);
    harness.step(3);
    EXPECT_EQ(p.baked->getRecordCount(), walks);
    p.front->setPosition(-20, 40);
    harness.step(3);
    // Three frames follow the child's move, but only the first has something new to walk.
    EXPECT_EQ(p.baked->getRecordCount(), walks + 1);
    // The first bake and the one for the child's move; moving the node itself added none.
    EXPECT_EQ(p.baked->getBakeCount(), 2);
}

TEST(BakedNodeDrawing, bakesHeldBackByTheLimitGetTheirFramesWithoutAnyOtherChange) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    // The three frames stepped below are enough for all nodes only while the limit is at least 5:
    // with 4 there would be 13 nodes and room for 12 bakes.
    constexpr int kNodes = 2 * BakedNode::kBakesPerFrame + 5;
    std::vector<BakedNode*> nodes;
    for (int i = 0; i < kNodes; ++i) {
        BakedNode* node = scene->addChild(BakedNode::create());
        node->setPosition(60.0f + 40 * (i % 5), 100.0f + 40 * (i / 5));
        node->addChild(ColorLayer::create({250, 220, 40, 200}, 30, 50));
        nodes.push_back(node);
    }
    harness.director().runWithScene(scene);
    harness.step(3);
    // The scene is left alone after it starts, so nodes past the limit can reach a count of 1 only
    // if waiting bakes bring about the next frames themselves.
    for (const BakedNode* node : nodes) EXPECT_EQ(node->getBakeCount(), 1);
    // All baked: the frames after walk nothing.
    const uint64_t visited = harness.director().getVisitedFrames();
    harness.step(3);
    // Three frames are stepped but at most one may visit the tree, so finished nodes must stop
    // asking for more.
    EXPECT_LE(harness.director().getVisitedFrames(), visited + 1);
}

TEST(BakedNodeDrawing, aClippingSubtreeIsDrawnUnbaked) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Picture p = layeredPicture();
    p.front->setClippingToBounds(true);
    // At 200 pixels the blue disc is far larger than the 64 pixel sprite it hangs from, so the
    // clipping really cuts something off.
    p.front->addChild(Sprite::createWithTexture(softDisc(200, {0, 0, 255})));
    harness.director().runWithScene(p.scene);
    p.baked->setVisible(false);
    const Image background = shot(harness);
    p.baked->setVisible(true);
    const Image drawn = shot(harness);
    EXPECT_EQ(p.baked->getBakeCount(), 0);
    EXPECT_EQ(p.baked->getBakedTexture(), nullptr);
    p.baked->setBakingEnabled(false);
    // No tolerance here: the children are drawn directly both times, so the pictures must be
    // identical.
    EXPECT_EQ(compare(drawn, shot(harness), background).largest, 0);
}

TEST(BakedNodeDrawing, aNodeClippedAwayBakesNothingUntilItComesIntoView) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    // A list 300 units high; the cell sits below it, as one scrolled away does.
    Node* list = scene->addChild(Node::create());
    list->setContentSize({400, 300});
    list->setPosition(100, 500);
    list->setClippingToBounds(true);
    BakedNode* cell = list->addChild(BakedNode::create());
    cell->addChild(ColorLayer::create({200, 30, 30, 255}, 100, 80));
    // The cell's layer spans -200 to -120 in the list's own units, wholly below the clipped range
    // of 0 to 300.
    cell->setPosition(50, -200);
    harness.director().runWithScene(scene);
    harness.step(2);
    EXPECT_EQ(cell->getBakeCount(), 0);
    // The scene has no background layer, so a single quad here could only come from the hidden
    // cell.
    EXPECT_EQ(harness.director().getLastFrameStats().quads, 0);
    // Now the layer spans 100 to 180 in height and 50 to 150 across, fully inside the list, and
    // one frame must be enough to bake it.
    cell->setPosition(50, 100);
    harness.step();
    EXPECT_EQ(cell->getBakeCount(), 1);
    // A small move within view gives a new frame without a new bake, so the quad counted is the
    // finished picture and not part of drawing the texture.
    cell->setPosition(60, 100);
    harness.step();
    EXPECT_EQ(harness.director().getLastFrameStats().quads, 1) << "its picture";
}

}  // namespace
}  // namespace engine

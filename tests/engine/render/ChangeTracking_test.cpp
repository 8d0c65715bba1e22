// Frames in which nothing changed walk no tree; a change anywhere beneath the scene is walked and drawn at
// the next frame.
#include <gtest/gtest.h>

#include "engine/action/DelayTime.h"
#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

// A sprite that counts how often it is drawn.
class CountedSprite : public Sprite {
public:
    void draw(Renderer& renderer, const AffineTransform& world) override {
        ++draws;
        Sprite::draw(renderer, world);
    }
    int draws = 0;
};

RefPtr<Texture> square(Color4B colour) { return Texture::createFromImage(Image(8, 8, colour)); }

// scene > group > holder > {leaf, label}: the changes happen two levels below the scene.
// Public: the table of changes below reaches the nodes through the fixture.
class ChangeTracking : public testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        build();
    }

    void build() {
        scene = Scene::create();
        group = scene->addChild(Node::create());
        group->setPosition(100, 100);
        holder = group->addChild(Node::create());
        leaf = holder->addChild(makeRef<CountedSprite>());
        leaf->setTexture(square({255, 255, 255, 255}));
        leaf->setPosition(200, 200);
        leaf->setScale(20);
        label = holder->addChild(Label::createWithTTF("one", kLatinFont, 40));
        label->setPosition(600, 1000);
        if (harness.director().getRunningScene()) {
            harness.director().replaceScene(scene);
        } else {
            harness.director().runWithScene(scene);
        }
        harness.step(2);
    }

    struct Frames {
        uint64_t visited;
        uint64_t presented;
        int leafDraws;
    };
    // What `frames` more frames walked, presented and drew of the leaf.
    Frames over(int frames) {
        Director& director = harness.director();
        const Frames before{director.getVisitedFrames(), director.getGraphics()->presentedFrames(),
                            leaf->draws};
        harness.step(frames);
        return {director.getVisitedFrames() - before.visited,
                director.getGraphics()->presentedFrames() - before.presented, leaf->draws - before.leafDraws};
    }

    Harness harness;
    RefPtr<Scene> scene;
    Node* group = nullptr;
    Node* holder = nullptr;
    CountedSprite* leaf = nullptr;
    Label* label = nullptr;
};

TEST_F(ChangeTracking, idleFramesWalkNothingWhileUpdatesAndActionsThatChangeNothingRun) {
    int updates = 0;
    leaf->schedule([&updates](float) { ++updates; }, 0, "count");
    leaf->runAction(DelayTime::create(1));
    const uint64_t drawn = harness.director().getDrawnFrames();
    const Frames idle = over(10);
    EXPECT_EQ(idle.visited, 0u);
    EXPECT_EQ(idle.presented, 0u);
    EXPECT_EQ(idle.leafDraws, 0);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(harness.director().getDrawnFrames(), drawn + 10);
    EXPECT_TRUE(harness.director().getLastFrameStats().unchanged);
}

TEST_F(ChangeTracking, aChangeDeepInTheTreeIsWalkedAndDrawnAtTheNextFrameOnly) {
    struct Case {
        const char* what;
        void (*apply)(ChangeTracking&);
        bool leafDrawn;  // false: the change hides the leaf
    };
    const Case cases[] = {
        {"the leaf moves", [](ChangeTracking& t) { t.leaf->setPosition(230, 210); }, true},
        {"the leaf is tinted",
         [](ChangeTracking& t) {
             t.leaf->setColor({255, 0, 0});
         },
         true},
        {"the leaf gets another picture",
         [](ChangeTracking& t) {
             t.leaf->setTexture(square({0, 0, 255, 255}));
         },
         true},
        {"a cascading ancestor fades",
         [](ChangeTracking& t) {
             t.holder->setCascadeOpacityEnabled(true);
             t.holder->setOpacity(128);
         },
         true},
        {"an ancestor scales", [](ChangeTracking& t) { t.group->setScale(0.5f); }, true},
        {"an ancestor hides", [](ChangeTracking& t) { t.holder->setVisible(false); }, false},
        {"the leaf goes behind the label", [](ChangeTracking& t) { t.holder->reorderChild(t.leaf, 5); },
         true},
        {"a sibling leaves", [](ChangeTracking& t) { t.label->removeFromParent(); }, true},
        {"a node arrives",
         [](ChangeTracking& t) {
             Sprite* added = t.holder->addChild(Sprite::createWithTexture(square({0, 255, 0, 255})));
             added->setPosition(500, 500);
             added->setScale(10);
         },
         true},
        {"the label's text changes", [](ChangeTracking& t) { t.label->setString("two"); }, true},
        {"the label's colour changes",
         [](ChangeTracking& t) {
             t.label->setTextColor({0, 200, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        ASSERT_EQ(over(2).visited, 0u);
        c.apply(*this);
        const Frames changed = over(1);
        EXPECT_EQ(changed.visited, 1u);
        EXPECT_EQ(changed.presented, 1u) << "the window got a different picture";
        EXPECT_EQ(changed.leafDraws, c.leafDrawn ? 1 : 0);
        const Frames after = over(3);
        EXPECT_EQ(after.visited, 0u);
        EXPECT_EQ(after.presented, 0u);
    }
}

TEST_F(ChangeTracking, theWindowLosingItsPictureOrAWaitingCallbackWalksTheTreeAgain) {
    harness.director().getGraphics()->invalidate();
    EXPECT_EQ(over(1).visited, 1u);
    bool ran = false;
    harness.director().runAfterNextDraw([&ran] { ran = true; });
    EXPECT_EQ(over(1).visited, 1u);
    EXPECT_TRUE(ran);
    EXPECT_EQ(over(2).visited, 0u);
}

TEST_F(ChangeTracking, aSceneMadeBeforeTheLastFrameIsDrawnWhenItComesIn) {
    RefPtr<Scene> next = Scene::create();
    harness.step();
    harness.director().replaceScene(next);
    EXPECT_EQ(over(1).visited, 1u);
    EXPECT_EQ(over(1).visited, 0u);
}

TEST_F(ChangeTracking, withSkippingOffEveryFrameIsWalked) {
    harness.director().getGraphics()->setSkipUnchangedFrames(false);
    EXPECT_EQ(over(3).visited, 3u);
    EXPECT_EQ(over(3).leafDraws, 3);
}

}  // namespace
}  // namespace engine

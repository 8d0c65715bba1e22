// A frame whose draw list did not change is not drawn again; any change draws at once.
#include <gtest/gtest.h>

#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

class IdleFrame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        scene = Scene::create();
        sprite = scene->addChild(
            Sprite::createWithTexture(Texture::createFromImage(Image(8, 8, {255, 255, 255, 255}))));
        sprite->setPosition(300, 300);
        sprite->setScale(20);
        harness.director().runWithScene(scene);
        harness.step();
    }

    // Window frames presented over `frames` more frames.
    uint64_t framesDrawnOver(int frames) {
        const uint64_t before = harness.director().getGraphics()->presentedFrames();
        harness.step(frames);
        return harness.director().getGraphics()->presentedFrames() - before;
    }

    Harness harness;
    RefPtr<Scene> scene;
    Sprite* sprite = nullptr;
};

TEST_F(IdleFrame, anUnchangedScreenStopsDrawingWhileItsUpdatesKeepRunning) {
    int updates = 0;
    sprite->schedule([&updates](float) { ++updates; }, 0, "count");
    EXPECT_EQ(framesDrawnOver(10), 0u);
    EXPECT_EQ(updates, 10);
    EXPECT_TRUE(harness.director().getLastFrameStats().unchanged);
    // Nothing of the skipped frame went to SDL after it either: the device's counts since the frame began
    // are the frame's own, not doubled by a send at present.
    const RenderStats& sent = harness.director().getGraphics()->stats();
    EXPECT_EQ(sent.drawCalls, harness.director().getLastFrameStats().drawCalls);
    EXPECT_EQ(sent.quads, harness.director().getLastFrameStats().quads);
    // What the window shows is still the picture.
    const Image window = harness.windowPixels();
    EXPECT_EQ(window.at(300, 2208 - 300).r, 255);
}

TEST_F(IdleFrame, aRunningActionDrawsEveryFrameAndStopsWhenItEnds) {
    sprite->runAction(MoveBy::create(10 / 60.0f, {100, 0}));
    EXPECT_EQ(framesDrawnOver(10), 10u);
    EXPECT_EQ(framesDrawnOver(5), 0u);
}

TEST_F(IdleFrame, aLabelChangeDrawsOnceAtTheNextFrame) {
    Label* label = scene->addChild(Label::createWithTTF("one", kLatinFont, 40));
    label->setPosition(600, 1000);
    EXPECT_EQ(framesDrawnOver(3), 1u);
    label->setString("two");
    EXPECT_EQ(framesDrawnOver(1), 1u);
    EXPECT_EQ(framesDrawnOver(3), 0u);
    // The same text again makes the same picture: nothing to draw.
    label->setString("two");
    EXPECT_EQ(framesDrawnOver(3), 0u);
}

TEST_F(IdleFrame, aTouchThatChangesTheScreenDrawsAtOnce) {
    RefPtr<TouchListener> listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch&) {
        sprite->setColor({255, 0, 0});
        return true;
    };
    listener->onTouchEnded = [this](const Touch&) { sprite->setColor({255, 255, 255}); };
    sprite->addTouchListener(listener);
    EXPECT_EQ(framesDrawnOver(2), 0u);
    harness.touchDown({300, 300});
    EXPECT_EQ(framesDrawnOver(1), 1u);
    EXPECT_EQ(framesDrawnOver(2), 0u);
    harness.touchUp({300, 300});
    EXPECT_EQ(framesDrawnOver(1), 1u);
}

TEST_F(IdleFrame, aClipThatAloneChangesDrawsAtOnce) {
    Node* frame = scene->addChild(Node::create());
    frame->setPosition(500, 500);
    frame->setContentSize({200, 200});
    frame->setClippingToBounds(true);
    Sprite* inside =
        frame->addChild(Sprite::createWithTexture(Texture::createFromImage(Image(8, 8, {255, 0, 0, 255}))));
    inside->setPosition(100, 100);
    inside->setScale(25);  // 200 x 200, the whole frame
    EXPECT_EQ(framesDrawnOver(2), 1u);
    // The clip narrows; every vertex stays where it was.
    frame->setContentSize({100, 200});
    EXPECT_EQ(framesDrawnOver(1), 1u);
    EXPECT_EQ(framesDrawnOver(2), 0u);
    const Image window = harness.windowPixels();
    EXPECT_EQ(window.at(550, 2208 - 600).r, 255) << "inside the narrowed clip";
    EXPECT_EQ(window.at(650, 2208 - 600).r, 0) << "cut off by the narrowed clip";
}

TEST_F(IdleFrame, drawingIntoARenderTargetDrawsTheWindowAgain) {
    RefPtr<Texture> target = Texture::createRenderTarget(64, 64);
    ASSERT_TRUE(target);
    sprite->setTexture(target);
    EXPECT_EQ(framesDrawnOver(2), 1u);
    ASSERT_TRUE(harness.director().renderNode(*scene, *target, {0, 0}, Color4B{0, 0, 255, 255}));
    EXPECT_EQ(framesDrawnOver(1), 1u);
    EXPECT_EQ(framesDrawnOver(1), 0u);
}

TEST_F(IdleFrame, everyFrameIsDrawnWhenSkippingIsOff) {
    harness.director().getGraphics()->setSkipUnchangedFrames(false);
    EXPECT_EQ(framesDrawnOver(4), 4u);
}

}  // namespace
}  // namespace engine

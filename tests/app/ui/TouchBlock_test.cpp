// Touch blocks: what they keep from the nodes under them, what still gets through, and the timed block.
#include "UiScene.h"
#include "ui/StaticUtils.h"
#include "ui/TouchBlockLayer.h"

namespace {

using engine::Node;
using engine::RefPtr;

// Puts touch counters around a block and taps, so the counts tell which nodes the block shields.
// The first two tests look at blocks without a time limit, in a mixed stack of nodes and at the
// screen's corners; the last follows a timed block until it removes itself.
class TouchBlockTest : public UiSceneTest {
protected:
    // One tap away from every edge, on nothing in particular.
    void tapAnywhere() { harness->tap({321, 654}); }
};

TEST_F(TouchBlockTest, aBlockSwallowsWhatIsUnderItAndNotWhatIsAddedAfterItOrAboveIt) {
    int parentOwn = 0, before = 0, higherZ = 0, after = 0;
    RefPtr<Node> parent = touchCounter(parentOwn);
    scene->addChild(parent);
    parent->addChild(touchCounter(before), 0);
    parent->addChild(touchCounter(higherZ), 1);
    // Among children with the same z order, the later one is on top. The block therefore covers
    // before but not after, while higherZ stays above it through its z order despite being added
    // earlier.
    TouchBlockLayer* block = StaticUtils::addTouchBlock(parent.get(), 0);
    parent->addChild(touchCounter(after), 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getParent(), parent.get());
    EXPECT_EQ(block->getLocalZOrder(), 0);

    tapAnywhere();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(higherZ, 1);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(parentOwn, 0) << "the node that holds the block is under it too";

    harness->wait(10);
    tapAnywhere();
    EXPECT_EQ(block->getParent(), parent.get()) << "a block added to a node stays as long as the node";
    EXPECT_EQ(before, 0);
}

TEST_F(TouchBlockTest, aBlockOnItsOwnTakesTouchesAtTheCornersOfTheScreenToo) {
    int under = 0;
    scene->addChild(touchCounter(under));
    scene->addChild(TouchBlockLayer::create());
    for (engine::Vec2 point : {engine::Vec2(0, 0), engine::Vec2(1242, 2208), engine::Vec2(0, 2208)}) {
        harness->touchDown(point);
        // The small move checks that a touch is kept for its whole course; from (0, 0) it even
        // runs past the screen's lower edge.
        harness->touchMove(point + engine::Vec2(5, -5));
        harness->touchUp(point);
    }
    EXPECT_EQ(under, 0);
}

TEST_F(TouchBlockTest, aTimedBlockKeepsTouchesAwayForItsTimeAndThenGoes) {
    int under = 0;
    RefPtr<Node> screen = touchCounter(under);
    scene->addChild(screen);
    StaticUtils::layerTocuhBlock(screen.get(), 0.33f);
    ASSERT_EQ(screen->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TouchBlockLayer*>(screen->getChildren()[0].get()), nullptr);
    EXPECT_EQ(screen->getChildren()[0]->getLocalZOrder(), 0);

    harness->wait(0.3f);
    tapAnywhere();
    EXPECT_EQ(under, 0);
    // 0.3 s is still inside the 0.33 s block; another 0.05 s makes 0.35 s, just past it.
    harness->wait(0.05f);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    tapAnywhere();
    EXPECT_EQ(under, 1);
}

}  // namespace

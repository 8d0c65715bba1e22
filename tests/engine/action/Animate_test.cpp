// Frame animation: which frame shows on which frame of virtual time, and removal at its end.
#include "engine/action/Animate.h"

#include <gtest/gtest.h>

#include "../scene/RunningTree.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"

namespace {

using namespace engine;
using testing_support::RunningTree;

TEST(Animate, eachFrameShowsForItsDelayAndTheLastOneHoldsUntilTheEnd) {
    RunningTree tree;
    RefPtr<Node> sprite = Node::create();
    tree.scene->addChild(sprite);
    std::vector<std::pair<int, int>> shown;  // (tick, frame)
    int tick = 0;
    // The hook notes the tick at which it is called, so the list shows when a frame changes and
    // also that a frame is not reported again while it holds.
    RefPtr<Animate> animate = Animate::create(5, 0.05f, [&](Node* target, int frame) {
        EXPECT_EQ(target, sprite.get());
        shown.emplace_back(tick, frame);
    });
    ASSERT_TRUE(animate);
    EXPECT_NEAR(animate->getDuration(), 0.25, 1e-6);
    sprite->runAction(Sequence::create(animate, RemoveSelf::create()));

    // Frame 0 appears on the first step. After that, frame n is due at tick 3n, so frame 4 comes
    // at tick 12 and holds through tick 14, at 0.233 s.
    for (tick = 1; tick <= 14; ++tick) tree.step();
    // At 60 frames a second, 0.05 s is three frames.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}, {6, 2}, {9, 3}, {12, 4}}));
    EXPECT_EQ(sprite->getParent(), tree.scene.get());
    tree.step();  // tick 15: 0.25 s
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(shown.size(), 5u);
}

TEST(Animate, aLongFrameSkipsToTheFrameDueNow) {
    RunningTree tree;
    RefPtr<Node> sprite = Node::create();
    tree.scene->addChild(sprite);
    std::vector<int> shown;
    sprite->runAction(Animate::create(4, 0.1f, [&](Node*, int frame) { shown.push_back(frame); }));
    // 0.25 s at 0.1 s a frame is 2.5 frames, so frame 2 is due and frames 0 and 1 are skipped
    // without a call. At 0.5 s the 0.4 s animation is over, and it ends on its last frame, 3.
    tree.step(1, 0.25f);
    tree.step(1, 0.25f);
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
}

TEST(Animate, cannotBeMadeWithoutFramesTimeOrHook) {
    // A valid hook is used for the first two cases, so that each refusal comes from the one
    // argument that is wrong.
    const Animate::ShowFrame hook = [](Node*, int) {};
    EXPECT_FALSE(Animate::create(0, 0.1f, hook));
    EXPECT_FALSE(Animate::create(3, 0, hook));
    EXPECT_FALSE(Animate::create(3, 0.1f, nullptr));
}

}  // namespace

// Cascading opacity and colour: what children display under parents that cascade or not.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::RefPtr;

// Builds a chain of three nodes with opacities 128, 128 and 255 and reads the displayed values as
// cascading is switched on and off. A node's cascade flag governs what its children receive, not
// its own display, so a value travels down only through an unbroken run of cascading nodes.
class Cascade : public ::testing::Test {
protected:
    Cascade() {
        parent->addChild(child);
        child->addChild(grandchild);
        parent->setOpacity(128);
        child->setOpacity(128);
        grandchild->setOpacity(255);
    }
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    RefPtr<Node> grandchild = Node::create();
};

TEST_F(Cascade, opacityMultipliesDownOnlyBelowNodesThatCascade) {
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // off by default

    parent->setCascadeOpacityEnabled(true);
    // 128 x 128 / 255 = 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The child does not cascade, so its own children ignore both above.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);

    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    // The child's own opacity is untouched by the parent's 0, so it can return once cascading
    // stops.
    EXPECT_EQ(child->getOpacity(), 128);

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // The child still cascades, so the grandchild shows 255 x 128 / 255 = 128.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
}

TEST_F(Cascade, colourMultipliesPerChannel) {
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
    parent->setCascadeColorEnabled(true);
    // Per channel: 128 x 255 / 255 = 128, 255 x 128 / 255 = 128, and 255 x 0 = 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B::white());
    EXPECT_EQ(parent->getDisplayedColor(), Color3B(255, 128, 0));
}

TEST_F(Cascade, aChildTakesItsNewParentsValueWhenMovedAndLosesItWhenRemoved) {
    parent->setCascadeOpacityEnabled(true);
    RefPtr<Node> newcomer = Node::create();
    newcomer->setOpacity(200);
    parent->addChild(newcomer);
    // 200 x 128 / 255 = 100, applied as soon as the node is added.
    EXPECT_EQ(newcomer->getDisplayedOpacity(), 100);
    newcomer->removeFromParent();
    EXPECT_EQ(newcomer->getDisplayedOpacity(), 200);
}

}  // namespace

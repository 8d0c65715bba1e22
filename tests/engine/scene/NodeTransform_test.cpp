// Node and world space through nested scaled, rotated and flipped parents; bounding boxes; hit tests.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << "width";
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << "height";
}

// root (moved) > parent: anchor at its centre, turned 90 degrees clockwise and
// flipped horizontally > child: scaled by 2.
class NestedTransforms : public ::testing::Test {
protected:
    NestedTransforms() {
        root->setPosition(0, 0);
        parent->setContentSize({200, 100});
        parent->setAnchorPoint({0.5f, 0.5f});
        parent->setPosition(500, 400);
        parent->setRotation(90);
        parent->setScaleX(-1);
        child->setContentSize({10, 10});
        child->setPosition(20, 30);
        child->setScale(2);
        root->addChild(parent);
        parent->addChild(child);
    }
    RefPtr<Node> root = Node::create();
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
};

// Worked by hand: child (5, 5) -> x2 + (20, 30) = (30, 40) in the parent;
// minus the anchor (100, 50) = (-70, -10); flipped = (70, -10); a clockwise
// quarter turn maps (x, y) to (y, -x) = (-10, -70); plus (500, 400).
TEST_F(NestedTransforms, pointsMapBothWaysThroughARotatedFlippedParent) {
    expectNear(child->convertToWorldSpace({5, 5}), {490, 330});
    expectNear(child->convertToNodeSpace({490, 330}), {5, 5});
    expectNear(parent->convertToNodeSpace({500, 400}), {100, 50});
    expectNear(parent->convertToNodeSpaceAR({500, 400}), {0, 0});
    expectNear(parent->convertToWorldSpaceAR({0, 0}), {500, 400});
}

TEST_F(NestedTransforms, hitTestsFollowTheChildThroughItsParents) {
    EXPECT_TRUE(child->hitTest({490, 330}));
    EXPECT_TRUE(child->hitTest(child->convertToWorldSpace({0, 0})));  // corners count as inside
    EXPECT_TRUE(child->hitTest(child->convertToWorldSpace({10, 10})));
    EXPECT_FALSE(child->hitTest(child->convertToWorldSpace({11, 5})));
    EXPECT_FALSE(child->hitTest(child->convertToWorldSpace({5, -1})));
    // Where the child would be without the flip.
    EXPECT_FALSE(child->hitTest({510, 330}));
}

TEST_F(NestedTransforms, movingAnAncestorOrChangingParentsMovesTheCachedWorldTransform) {
    expectNear(child->convertToWorldSpace({5, 5}), {490, 330});
    root->setPosition(100, -50);
    expectNear(child->convertToWorldSpace({5, 5}), {590, 280});
    expectNear(child->convertToNodeSpace({590, 280}), {5, 5});
    parent->setRotation(0);
    parent->setScaleX(1);
    expectNear(child->convertToWorldSpace({5, 5}), {100 + 500 - 100 + 30, -50 + 400 - 50 + 40});

    RefPtr<Node> keep = child;
    child->removeFromParent();
    expectNear(child->convertToWorldSpace({5, 5}), {30, 40});
    root->addChild(child);
    expectNear(child->convertToWorldSpace({5, 5}), {130, -10});
}

TEST_F(NestedTransforms, boundingBoxesAreAxisAlignedInParentAndWorldSpace) {
    // The parent's 200 x 100 box turned a quarter: 100 wide, 200 high, centred on its position.
    expectNear(parent->getBoundingBox(), Rect(450, 300, 100, 200));
    // The child's 20 x 20 square lies around world (490, 330): corners from the hand-worked map.
    expectNear(child->getWorldBoundingBox(), Rect(480, 320, 20, 20));
}

TEST(NodeTransform, theAnchorIsThePivotAndCanBeIgnoredForPositioning) {
    struct Case {
        const char* name = "";
        bool ignoreAnchor = false;
        float rotation = 0;
        Rect box;
    };
    const Case cases[] = {
        {"anchored", false, 0, Rect(-40, -40, 100, 100)},
        {"anchor ignored: position is the bottom-left", true, 0, Rect(10, 10, 100, 100)},
        {"anchor ignored, still turning about the anchor", true, 90, Rect(10, 10, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        node->setContentSize({100, 100});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(10, 10);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setRotation(c.rotation);
        expectNear(node->getBoundingBox(), c.box);
    }
}

TEST(NodeHitTest, aNodeScaledToNothingIsHitNowhere) {
    RefPtr<Node> node = Node::create();
    node->setContentSize({100, 100});
    node->setScale(0);
    EXPECT_FALSE(node->hitTest({0, 0}));
    node->setScale(1);
    EXPECT_TRUE(node->hitTest({0, 0}));
}

TEST(NodeHitTest, aClippingAncestorHidesWhatLiesOutsideIt) {
    RefPtr<Node> view = Node::create();
    view->setContentSize({100, 100});
    view->setClippingToBounds(true);
    RefPtr<Node> inner = Node::create();
    inner->setContentSize({50, 50});
    inner->setPosition(80, 0);  // half outside the view
    view->addChild(inner);

    EXPECT_TRUE(inner->hitTest({90, 10}));
    EXPECT_FALSE(inner->hitTest({120, 10}));
    view->setClippingToBounds(false);
    EXPECT_TRUE(inner->hitTest({120, 10}));
}

}  // namespace

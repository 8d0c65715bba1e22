// Children: drawing order with z-order ties and reorders, lookup, removal, invisibility and clipping.
#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

using engine::makeRef;
using engine::Node;
using engine::RefPtr;
using testing_support::drawOrder;
using testing_support::NamedBox;
using Names = std::vector<std::string>;

// Counts destructions in an int owned by the test, which must outlive every instance. In the
// initialiser the outer name is the member and the inner one the parameter.
struct Counted : Node {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

// Builds a root with five children. They are added out of z-order on purpose, with the one at -1
// third and another 0 last, so that the order of arrival alone would give a wrong drawing order.
class NodeTree : public ::testing::Test {
protected:
    NodeTree() {
        root->addChild(a, 0);
        root->addChild(b, 0);
        root->addChild(behind, -1);
        root->addChild(front, 1);
        root->addChild(c, 0);
    }
    RefPtr<NamedBox> root = NamedBox::create("root");
    RefPtr<NamedBox> a = NamedBox::create("a");
    RefPtr<NamedBox> b = NamedBox::create("b");
    RefPtr<NamedBox> c = NamedBox::create("c");
    RefPtr<NamedBox> behind = NamedBox::create("behind");
    RefPtr<NamedBox> front = NamedBox::create("front");
};

TEST_F(NodeTree, equalZOrdersDrawInArrivalOrderAroundTheParent) {
    EXPECT_EQ(drawOrder(*root), (Names{"behind", "root", "a", "b", "c", "front"}));
}

TEST_F(NodeTree, reorderingMovesAChildToTheEndOfItsZOrderEvenWhenTheZOrderStays) {
    // Among the children at 0, a goes from first to last: a, b, c becomes b, c, a. Setting b to
    // the 0 it already has then gives c, a, b.
    root->reorderChild(a.get(), 0);
    EXPECT_EQ(drawOrder(*root), (Names{"behind", "root", "b", "c", "a", "front"}));
    b->setLocalZOrder(0);
    EXPECT_EQ(drawOrder(*root), (Names{"behind", "root", "c", "a", "b", "front"}));
    // Arriving at -1, c goes behind the child that was already there, but both are drawn before
    // the root.
    c->setLocalZOrder(-1);
    EXPECT_EQ(drawOrder(*root), (Names{"behind", "c", "root", "a", "b", "front"}));
    // 5 is above the 1 of front, so this child moves from the very first place to the very last.
    behind->setLocalZOrder(5);
    EXPECT_EQ(drawOrder(*root), (Names{"c", "root", "a", "b", "front", "behind"}));
    // The list of children itself is in drawing order, not just the sequence of draw calls.
    EXPECT_EQ(root->getChildren().front().get(), c.get());
}

TEST_F(NodeTree, invisibleNodesAreSkippedWithTheirSubtree) {
    RefPtr<NamedBox> inner = NamedBox::create("inner");
    b->addChild(inner);
    b->setVisible(false);
    front->setVisible(false);
    EXPECT_EQ(drawOrder(*root), (Names{"behind", "root", "a", "c"}));
    // The inner node's own flag was never changed. It is hidden only because its parent is.
    EXPECT_FALSE(inner->isVisibleInTree());
    EXPECT_TRUE(a->isVisibleInTree());
}

TEST_F(NodeTree, lookupByTagAndNameFindsTheFirstInDrawingOrder) {
    a->setTag(7);
    c->setTag(7);
    behind->setTag(7);
    // Three children carry tag 7. The one at -1 wins although a was added first. Nothing has been
    // drawn yet in this test, so the lookup cannot rely on a drawing to have sorted the children.
    EXPECT_EQ(root->getChildByTag(7), behind.get());
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(root->getChildByName("c"), c.get());
    EXPECT_EQ(root->getChildByName("nobody"), nullptr);

    RefPtr<Node> tagged = Node::create();
    // The third argument is a tag when it is an integer and a name when it is a string.
    root->addChild(tagged, 3, 42);
    root->addChild(Node::create(), 3, std::string("named"));
    EXPECT_EQ(root->getChildByTag(42), tagged.get());
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_NE(root->getChildByName("named"), nullptr);
}

TEST(NodeChildren, removingAChildReleasesItUnlessSomethingElseHoldsIt) {
    int deaths = 0;
    RefPtr<Node> parent = Node::create();
    // The parent is the only holder of this child, so removing it destroys it at once.
    parent->addChild(makeRef<Counted>(&deaths), 0, 1);
    RefPtr<Counted> kept = makeRef<Counted>(&deaths);
    parent->addChild(kept, 0, 2);

    parent->removeChildByTag(1);
    EXPECT_EQ(deaths, 1);
    kept->removeFromParent();
    // The count stays at 1 because the test's own reference keeps the second child alive after it
    // has left its parent.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // A removed node can be added again, elsewhere.
    RefPtr<Node> other = Node::create();
    other->addChild(kept);
    EXPECT_EQ(kept->getParent(), other.get());

    for (int i = 0; i < 3; ++i) parent->addChild(makeRef<Counted>(&deaths));
    parent->removeAllChildren();
    // One from before plus these three makes 4. The kept child now belongs to the other parent and
    // is not touched.
    EXPECT_EQ(deaths, 4);
}

TEST(NodeChildren, aNullChildIsLoggedAndIgnored) {
    std::string logged;
    // The sink writes to a local string by reference, so the previous sink is put back before that
    // string goes out of scope.
    auto previous = engine::setLogSink([&](engine::LogLevel, const std::string& subsystem,
                                           const std::string& text) { logged = subsystem + ": " + text; });
    RefPtr<Node> parent = Node::create();
    parent->addChild(nullptr, 4);
    engine::setLogSink(previous);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_NE(logged.find("SCENE: addChild"), std::string::npos);
}

TEST(NodeClipping, aClippingNodeClipsItsChildrenToItsWorldBox) {
    RefPtr<NamedBox> root = NamedBox::create("root");
    RefPtr<NamedBox> clip = NamedBox::create("clip");
    RefPtr<NamedBox> child = NamedBox::create("child");
    RefPtr<NamedBox> under = NamedBox::create("under");
    root->setScale(2);
    clip->setPosition(10, 20);
    clip->setContentSize({100, 50});
    clip->setClippingToBounds(true);
    clip->addChild(child);
    clip->addChild(under, -1);
    root->addChild(clip);

    testing_support::RecordingRenderer renderer;
    root->visit(renderer, engine::AffineTransform::identity());
    // The clip is set before the child at -1, which is drawn before the clipping node itself, and
    // is lifted only after the last child. Thus the whole subtree is clipped and the root is not.
    EXPECT_EQ(renderer.events, (Names{"root", "push", "under", "clip", "child", "pop"}));
    ASSERT_EQ(renderer.clips.size(), 1u);
    // The root's scale of 2 applies to position and size: (10, 20) becomes (20, 40) and 100 x 50
    // becomes 200 x 100.
    EXPECT_EQ(renderer.clips[0], engine::Rect(20, 40, 200, 100));
}

}  // namespace

// Change serials: what a drawer compares to know that nothing beneath a node changed since it last looked.
TEST(NodeChanges, aChangeIsCarriedUpToEveryAncestorAndNoFurther) {
    RefPtr<Node> root = Node::create(), middle = Node::create(), leaf = Node::create(),
                 other = Node::create();
    root->addChild(middle.get());
    middle->addChild(leaf.get());
    root->addChild(other.get());
    // The serials come from one counter shared by all nodes, so any change made after this point
    // gets a higher number than this one.
    const uint64_t seen = Node::latestChangeSerial();
    const uint64_t otherBefore = other->getSubtreeChangeSerial();

    leaf->setOpacity(10);
    EXPECT_GT(leaf->getSubtreeChangeSerial(), seen);
    // The ancestors take over the very serial of the leaf's change instead of drawing new ones,
    // which is why equality can be tested.
    EXPECT_EQ(middle->getDescendantChangeSerial(), leaf->getSubtreeChangeSerial());
    EXPECT_EQ(root->getSubtreeChangeSerial(), leaf->getSubtreeChangeSerial());
    EXPECT_EQ(other->getSubtreeChangeSerial(), otherBefore) << "a sibling's subtree did not change";

    // A node's own move is a change of its subtree, not of what lies below it.
    const uint64_t below = middle->getDescendantChangeSerial();
    // Say the leaf's change was 20 and this move is 21: the middle node keeps 20 for its
    // descendants and has 21 for its subtree, while the root, for which the middle node is a
    // descendant, has 21 for both.
    middle->setPosition(5, 5);
    EXPECT_EQ(middle->getDescendantChangeSerial(), below);
    EXPECT_GT(middle->getSubtreeChangeSerial(), below);
    EXPECT_EQ(root->getDescendantChangeSerial(), middle->getSubtreeChangeSerial());
}

TEST(NodeChanges, settingWhatIsAlreadyThereIsNoChange) {
    RefPtr<Node> root = Node::create(), leaf = Node::create();
    root->addChild(leaf.get());
    leaf->setPosition(3, 4);
    leaf->setOpacity(100);
    leaf->setVisible(false);
    const uint64_t seen = root->getSubtreeChangeSerial();
    leaf->setPosition(3, 4);
    leaf->setOpacity(100);
    leaf->setVisible(false);
    // The leaf's colour was never set, so this counts as no change because a new node is already
    // white.
    leaf->setColor(engine::Color3B::white());
    EXPECT_EQ(root->getSubtreeChangeSerial(), seen);
}

TEST(NodeChanges, removingReorderingAndCascadingAreChangesOfTheParentsSubtree) {
    // Lambdas without captures convert to plain function pointers, so each case gets the nodes it
    // works on as arguments.
    struct Case {
        const char* what;
        void (*apply)(Node& root, Node& parent, Node& child);
    };
    const Case cases[] = {
        {"a child leaves", [](Node&, Node& parent, Node& child) { parent.removeChild(&child); }},
        {"a child is reordered", [](Node&, Node& parent, Node& child) { parent.reorderChild(&child, 3); }},
        {"a cascading parent fades",
         [](Node&, Node& parent, Node&) {
             parent.setCascadeOpacityEnabled(true);
             parent.setOpacity(20);
         }},
        {"the parent clips", [](Node&, Node& parent, Node&) { parent.setClippingToBounds(true); }},
        {"a child arrives", [](Node&, Node& parent, Node&) { parent.addChild(Node::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh tree, so a change made by one cannot raise the serials
        // seen by the next.
        RefPtr<Node> root = Node::create(), parent = Node::create(), child = Node::create();
        root->addChild(parent.get());
        parent->addChild(child.get());
        // Taken after the tree is built, so that adding the nodes does not count as the change
        // under test.
        const uint64_t seen = Node::latestChangeSerial();
        c.apply(*root, *parent, *child);
        EXPECT_GT(root->getSubtreeChangeSerial(), seen);
    }
}

TEST(NodeChanges, aDetachedNodesChangesNoLongerReachItsOldParent) {
    RefPtr<Node> root = Node::create(), leaf = Node::create();
    root->addChild(leaf.get());
    root->removeChild(leaf.get());
    // Read after the removal, because the removal is itself a change of the root's subtree.
    const uint64_t seen = root->getSubtreeChangeSerial();
    leaf->setPosition(9, 9);
    EXPECT_EQ(root->getSubtreeChangeSerial(), seen);
    // Taken in again, it brings its changes along.
    RefPtr<Node> other = Node::create();
    other->addChild(leaf.get());
    // Both the leaf's move and its arrival here are later than the serial noted above, so the new
    // parent's must be higher.
    EXPECT_GT(other->getSubtreeChangeSerial(), seen);
}

// Entering and leaving the running tree: hook order, running state, nodes added or removed while running.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visible.h"

namespace {

using engine::makeRef;
using engine::Node;
using engine::RefPtr;
using Log = std::vector<std::string>;

// Records every enter and exit of a named node in a log shared by the whole tree, so that a test
// can compare the exact order of hooks. Each hook then runs an optional function, which lets a
// test change the tree in the middle of an entry or exit. The expected logs contain plain names
// only, which also proves that nodes count as running inside both hooks. The log must outlive the
// probes that point to it.
class Probe : public Node {
public:
    static RefPtr<Probe> create(const std::string& name, Log* log) {
        RefPtr<Probe> probe = makeRef<Probe>();
        probe->setName(name);
        probe->log_ = log;
        return probe;
    }
    std::function<void()> whenEntered;
    std::function<void()> whenExiting;

protected:
    void onEnter() override {
        log_->push_back("enter " + getName() + (isRunning() ? "" : " (not running)"));
        if (whenEntered) whenEntered();
    }
    void onExit() override {
        log_->push_back("exit " + getName() + (isRunning() ? "" : " (not running)"));
        if (whenExiting) whenExiting();
    }

private:
    Log* log_ = nullptr;
};

TEST(NodeLifecycle, childrenEnterBeforeTheirParentAndExitAfterIt) {
    Log log;
    RefPtr<Probe> root = Probe::create("root", &log);
    RefPtr<Probe> a = Probe::create("a", &log);
    a->addChild(Probe::create("a1", &log));
    root->addChild(a);
    root->addChild(Probe::create("b", &log));

    root->enterAsRoot({});
    // Entry finishes a whole subtree before the next sibling starts: a1, then a, then b, and the
    // root last.
    EXPECT_EQ(log, (Log{"enter a1", "enter a", "enter b", "enter root"}));
    EXPECT_TRUE(a->getChildren()[0]->isRunning());

    log.clear();
    root->exitAsRoot();
    EXPECT_EQ(log, (Log{"exit root", "exit a", "exit a1", "exit b"}));
    EXPECT_FALSE(a->isRunning());
}

TEST(NodeLifecycle, nodesAddedToARunningTreeEnterAtOnceAndLeaveWhenRemoved) {
    Log log;
    RefPtr<Probe> root = Probe::create("root", &log);
    root->enterAsRoot({});
    // Drops the root's own entry, so the log below holds only what adding the subtree causes.
    log.clear();

    RefPtr<Probe> late = Probe::create("late", &log);
    late->addChild(Probe::create("late1", &log));
    root->addChild(late);
    EXPECT_EQ(log, (Log{"enter late1", "enter late"}));

    log.clear();
    late->removeFromParent();
    EXPECT_EQ(log, (Log{"exit late", "exit late1"}));
    EXPECT_FALSE(late->getChildren()[0]->isRunning());
    root->exitAsRoot();
}

TEST(NodeLifecycle, anOnEnterThatAddsOrRemovesNodesLeavesAConsistentTree) {
    Log log;
    RefPtr<Probe> root = Probe::create("root", &log);
    RefPtr<Probe> first = Probe::create("first", &log);
    RefPtr<Probe> second = Probe::create("second", &log);
    root->addChild(first);
    root->addChild(second);
    // Runs while the root is still going through its children: second is taken out before its
    // turn, and a new node is put in.
    first->whenEntered = [&] {
        second->removeFromParent();
        root->addChild(Probe::create("added", &log));
    };

    root->enterAsRoot({});
    // Second never enters, and the added node enters exactly once although it joined during the
    // pass.
    EXPECT_EQ(log, (Log{"enter first", "enter added", "enter root"}));
    EXPECT_FALSE(second->isRunning());
    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_TRUE(root->getChildren()[1]->isRunning());
    root->exitAsRoot();
}

TEST(NodeLifecycle, aNodeThatRemovesItselfWhileItsParentLeavesExitsOnce) {
    Log log;
    RefPtr<Probe> root = Probe::create("root", &log);
    RefPtr<Probe> layer = Probe::create("layer", &log);
    RefPtr<Probe> overlay = Probe::create("overlay", &log);
    root->addChild(layer);
    layer->addChild(overlay);
    // The node leaves its parent from within its own exit hook, while that parent is already
    // exiting.
    overlay->whenExiting = [&] { overlay->removeFromParent(); };
    root->enterAsRoot({});
    log.clear();

    layer->removeFromParent();
    // A single exit for the overlay: its removal must not start a second one.
    EXPECT_EQ(log, (Log{"exit layer", "exit overlay"}));
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_FALSE(overlay->isRunning());
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    root->exitAsRoot();
}

TEST(NodeLifecycle, aRootReleasedWhileRunningLetsItsHeldChildrenExit) {
    Log log;
    RefPtr<Probe> child = Probe::create("child", &log);
    {
        RefPtr<Probe> root = Probe::create("root", &log);
        root->addChild(child);
        root->enterAsRoot({});
        log.clear();
    }
    // The root logs nothing itself: an override in Probe can no longer be reached once destruction
    // has come down to the Node part. The child survives through the handle held here, so it must
    // be told to exit and lose its parent pointer.
    EXPECT_EQ(log, (Log{"exit child"}));
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST(SceneAndLayer, takeTheVisibleSizeWithTheAnchorAtTheOrigin) {
    engine::Director& director = engine::Director::instance();
    // The director is shared by the whole process, so its resolution is remembered and put back
    // for later tests.
    const engine::Size before = director.getDesignResolution();
    director.setDesignResolution({800, 600});
    EXPECT_EQ(engine::Scene::create()->getContentSize(), engine::Size(800, 600));
    RefPtr<engine::Layer> layer = engine::Layer::create();
    // Restored before the layer is checked, so the layer must keep the size it took when it was
    // created. A resolution without positive sides is not put back.
    if (before.width > 0 && before.height > 0) director.setDesignResolution(before);
    EXPECT_EQ(layer->getContentSize(), engine::Size(800, 600));
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
}

}  // namespace

// Test fixture: the engine headless on the generated resources, running an empty scene, with touch counters.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "engine/app/Director.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

// A node whose listener counts the touches it is offered; it claims them, swallowing or not.
inline engine::RefPtr<engine::Node> touchCounter(int& touches, bool swallow = false) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [&touches](const engine::Touch&) {
        ++touches;
        return true;
    };
    node->addTouchListener(listener);
    return node;
}

class UiSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // CTest sets both; a bare run of the binary may not
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::HarnessOptions options;
        options.searchPaths = {LUNADEX_RESOURCE_DIR};
        harness = std::make_unique<engine::Harness>(std::move(options));
        ASSERT_TRUE(harness->isReady());
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        harness->step();
    }

    void TearDown() override {
        scene.reset();
        harness.reset();
    }

    std::unique_ptr<engine::Harness> harness;
    engine::RefPtr<engine::Scene> scene;
};

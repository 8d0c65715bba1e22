// A scene running on its own scheduler and touch dispatcher, stepped in frames of virtual time.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

struct RunningTree {
    RunningTree() { scene->enterAsRoot({&scheduler, &touches}); }
    ~RunningTree() {
        if (scene) scene->exitAsRoot();
    }

    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scheduler.tick(dt);
    }

    // What a director does when it replaces the running scene.
    void replaceScene(engine::RefPtr<engine::Scene> next) {
        scene->exitAsRoot();
        scene = std::move(next);
        scene->enterAsRoot({&scheduler, &touches});
    }

    engine::Scheduler scheduler;
    engine::TouchDispatcher touches;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
};

}  // namespace testing_support

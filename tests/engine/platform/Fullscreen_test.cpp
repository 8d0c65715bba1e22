// F11 switches the window to full screen and back; the mouse keeps landing on the design point it points
// at, and the window size to return to is kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

void pressF11(Harness& harness) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
    harness.step();
}

// A scene whose listener notes where each touch began.
RefPtr<Scene> sceneNotingTouches(Vec2& landed) {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<TouchListener> listener = TouchListener::create();
    listener->onTouchBegan = [&landed](const Touch& t) {
        landed = t.getLocation();
        return true;
    };
    scene->addTouchListener(listener);
    return scene;
}

TEST(WindowFullscreen, f11GoesFullScreenAndBackToTheSameWindowWithTheMouseStillOnTarget) {
    HarnessOptions options;
    options.windowWidth = 388;
    options.windowHeight = 691;
    Harness harness(options);
    ASSERT_TRUE(harness.isReady());
    Window& window = *harness.director().getWindow();
    ASSERT_FALSE(window.isFullscreen());
    Vec2 landed;
    harness.director().runWithScene(sceneNotingTouches(landed));

    pressF11(harness);
    EXPECT_TRUE(window.isFullscreen());
    const WindowPlacement full = window.placement();
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.width, 388) << "the size to return to, not the screen's";
    EXPECT_EQ(full.height, 691);
    for (const Vec2 point : {Vec2{10, 10}, Vec2{621, 1104}, Vec2{1230, 2200}}) {
        harness.tap(point);
        EXPECT_NEAR(landed.x, point.x, 4.0f);
        EXPECT_NEAR(landed.y, point.y, 4.0f);
    }

    pressF11(harness);
    EXPECT_FALSE(window.isFullscreen());
    const WindowPlacement back = window.placement();
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.width, 388);
    EXPECT_EQ(back.height, 691);
}

}  // namespace
}  // namespace engine

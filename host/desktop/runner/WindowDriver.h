// Runs the application in a window, in real time: synthetic input takes the same event path as the mouse.
#pragma once

#include <chrono>

#include "desktop/runner/RunDriver.h"

namespace engine {
class Application;
}

struct WindowDriverOptions {
    // Window size = design size x scale; 0 fits the screen.
    float scale = 0;
    const char* title = "lunadex";
};

class WindowDriver : public RunDriver {
public:
    // Opens the window and launches `application`, which gets the background / foreground calls.
    WindowDriver(engine::Application& application, const WindowDriverOptions& options);
    // Closes the window and shuts the engine down.
    ~WindowDriver() override;
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // The window opened and the application launched.
    bool isReady() const { return ready_; }

    // One frame at the engine's animation interval: sleeps out the rest of it.
    double frame() override;
    bool isEnding() const override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 point) override;
    void touchUp(engine::Vec2 point) override;
    void type(const std::string& utf8) override;
    void key(engine::TextKey key) override;
    void background() override;
    void foreground() override;
    bool saveScreenshot(const std::string& path) override;
    bool saveTree(const std::string& path) override;

private:
    using Clock = std::chrono::steady_clock;

    bool ready_ = false;
    Clock::time_point lastFrame_;
};

// Runs the application on the engine's runtime, in a window in real time or headless in virtual time.
#pragma once

#include <memory>
#include <optional>

#include "desktop/runner/RunDriver.h"
#include "engine/app/Runtime.h"

namespace engine {
class Application;
}

class RuntimeDriver : public RunDriver {
public:
    // Starts the engine in `options`' run mode and launches `application`; check isReady().
    RuntimeDriver(engine::Application& application, const engine::RuntimeOptions& options);
    // Stops the engine.
    ~RuntimeDriver() override;
    RuntimeDriver(const RuntimeDriver&) = delete;
    RuntimeDriver& operator=(const RuntimeDriver&) = delete;

    // The window opened and the application launched.
    bool isReady() const { return runtime_ != nullptr; }

    double frame() override;
    bool isEnding() const override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 point) override;
    void touchUp(engine::Vec2 point) override;
    void fingerDown(int finger, engine::Vec2 point) override;
    void fingerMove(int finger, engine::Vec2 point) override;
    void fingerUp(int finger, engine::Vec2 point) override;
    void type(const std::string& utf8) override;
    void key(const engine::KeyEvent& key) override;
    void wheel(engine::Vec2 point, engine::Vec2 amount, unsigned modifiers) override;
    void background() override;
    void foreground() override;
    bool saveScreenshot(const std::string& path) override;
    bool saveTree(const std::string& path) override;
    bool hasNode(const std::string& name) const override;
    std::optional<engine::Vec2> visibleNodeCentre(const std::string& name) const override;

    // The window's size, place and full-screen state now; nothing without a window.
    std::optional<engine::WindowPlacement> windowPlacement() const;

private:
    template <typename Push>
    void pushInput(Push push);

    std::unique_ptr<engine::Runtime> runtime_;
};

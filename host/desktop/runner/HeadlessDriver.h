// Runs the application headless through the engine's harness: frames of virtual time, as fast as they draw.
#pragma once

#include <memory>

#include "desktop/runner/RunDriver.h"
#include "engine/testing/Harness.h"

class HeadlessDriver : public RunDriver {
public:
    // Boots the engine headless and launches the application given in `options`.
    explicit HeadlessDriver(engine::HarnessOptions options);

    // The window opened and the application launched.
    bool isReady() const { return harness_.isReady(); }

    double frame() override;
    bool isEnding() const override;
    void touchDown(engine::Vec2 point) override { harness_.touchDown(point); }
    void touchMove(engine::Vec2 point) override { harness_.touchMove(point); }
    void touchUp(engine::Vec2 point) override { harness_.touchUp(point); }
    void type(const std::string& utf8) override { harness_.type(utf8); }
    void key(engine::TextKey key) override { harness_.key(key); }
    void background() override { harness_.background(); }
    void foreground() override { harness_.foreground(); }
    bool saveScreenshot(const std::string& path) override { return harness_.saveScreenshot(path); }
    bool saveTree(const std::string& path) override { return harness_.saveTree(path); }

private:
    engine::Harness harness_;
};

// What a run of the application is driven through: frames, input on the platform's event path, pictures of
// it.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/platform/KeyEvent.h"

// Points are in design units, origin bottom left, y up. Input takes the path
// of real events (the platform's event queue), without a frame passing.
class RunDriver {
public:
    virtual ~RunDriver() = default;

    // Runs one frame and returns the application time it took, in seconds.
    virtual double frame() = 0;
    // The application asked to end (it quit, or its window was closed).
    virtual bool isEnding() const = 0;

    virtual void touchDown(engine::Vec2 point) = 0;
    virtual void touchMove(engine::Vec2 point) = 0;
    virtual void touchUp(engine::Vec2 point) = 0;
    // A finger of a touch screen under `finger`, an id of the caller's.
    virtual void fingerDown(int finger, engine::Vec2 point) = 0;
    virtual void fingerMove(int finger, engine::Vec2 point) = 0;
    virtual void fingerUp(int finger, engine::Vec2 point) = 0;
    virtual void type(const std::string& utf8) = 0;
    virtual void key(const engine::KeyEvent& key) = 0;
    // The mouse wheel turned by `amount` notches at `point` with `modifiers` held.
    virtual void wheel(engine::Vec2 point, engine::Vec2 amount, unsigned modifiers) = 0;
    // The application loses the screen / regains it.
    virtual void background() = 0;
    virtual void foreground() = 0;

    // The running scene at design resolution, as a PNG / its node tree as JSON; false (logged) on failure.
    [[nodiscard]] virtual bool saveScreenshot(const std::string& path) = 0;
    [[nodiscard]] virtual bool saveTree(const std::string& path) = 0;
    // A node whose class or name is `name` is in the running scene.
    virtual bool hasNode(const std::string& name) const = 0;
    // The centre of the running scene's shown node named `name`, or nothing.
    virtual std::optional<engine::Vec2> visibleNodeCentre(const std::string& name) const = 0;
};

// The application entry object: the engine's calls into the application.
#pragma once

#include "engine/app/ApplicationInfo.h"
#include "engine/app/Runtime.h"
#include "engine/platform/Window.h"

namespace engine {

// One per process: the latest one constructed is the instance. The engine
// (Runtime::start) reads getInfo() and initSurfaceAttributes() before the
// window exists, calls applicationDidFinishLaunching() once it does, and the
// background / foreground pair each time the window is minimised and restored
// (or the platform takes the screen and gives it back).
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Names, design size and frame interval: what the engine knows of the application.
    virtual ApplicationInfo getInfo() const = 0;
    virtual SurfaceAttributes initSurfaceAttributes() { return {}; }
    // False ends the process before the loop starts.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Starts the engine with this application (Runtime::start), runs frames until
    // Director::end() or the window is closed, then stops it. Returns the exit code.
    int run(const RuntimeOptions& options = {});
};

}  // namespace engine

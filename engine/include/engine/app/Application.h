// The application entry object: the engine's calls into the application, and the platform loop that makes them.
#pragma once

#include "engine/platform/Window.h"

namespace engine {

struct RunOptions {
    // Window size = design x scale; 0 fits the screen (headless: 1).
    float scale = 0;
    // An explicit window size in points, overriding scale.
    int width = 0;
    int height = 0;
    bool headless = false;
    const char* title = "lunadex";
};

// One per process: the latest one constructed is the instance. The engine calls
// initSurfaceAttributes() before the window exists, applicationDidFinishLaunching()
// once it does, and the background / foreground pair each time the window is
// minimised and restored (or the platform takes the screen and gives it back).
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual SurfaceAttributes initSurfaceAttributes() { return {}; }
    // False ends the process before the loop starts.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Opens the window, launches, runs the frame loop until Director::end() or the
    // window is closed, then shuts the engine down. Returns the process exit code.
    int run(const RunOptions& options = {});
};

}  // namespace engine

// The application entry: what the engine calls at launch and when the application leaves and regains the
// screen.
#pragma once

#include "engine/app/Application.h"
#include "engine/math/Size.h"

// Holds no state of its own. Launch fixes the frame rate and the design
// resolution, brings up the stored data and the localisation tables in a
// fixed order and runs the title scene. Destroying the entry shuts the audio
// engine down.
class LunadexApplication : public engine::Application {
public:
    // The name of the drawing view (the window) the application makes when the engine has none.
    static constexpr const char* kViewName = "lunadex";
    static constexpr engine::Size kDesignSize{1242, 2208};
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    LunadexApplication() = default;
    ~LunadexApplication() override;

    // 8 bits per colour and alpha, 24 depth, 8 stencil, no multisampling.
    engine::SurfaceAttributes initSurfaceAttributes() override;
    // Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop (no drawing, callbacks or actions), pauses music and effects. Writes nothing.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, resumes music and effects. Writes nothing.
    void applicationWillEnterForeground() override;
};

// The application entry: what the engine calls at launch and when the application leaves and regains the
// screen.
#pragma once

#include <utility>

#include "app/RunSettings.h"
#include "engine/app/Application.h"
#include "engine/math/Size.h"

// Holds only the run's settings. It gives the engine its names, frame rate and
// design resolution (getInfo); launch hands the settings on, brings up the
// stored data and the localisation tables in a fixed order and runs the title scene.
class LunadexApplication : public engine::Application {
public:
    // The title of the drawing view (the window).
    static constexpr const char* kViewName = "lunadex";
    static constexpr engine::Size kDesignSize{1242, 2208};
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Environment variable: "debug" shows the engine's debug lines.
    static constexpr const char* kLogVariable = "LUNADEX_LOG";

    explicit LunadexApplication(RunSettings settings = {}) : settings_(std::move(settings)) {}

    // "Lunadex"/"Lunadex" for the per-user data directory, the view's title, the log variable, the
    // design size and the frame interval above.
    static engine::ApplicationInfo info();
    engine::ApplicationInfo getInfo() const override { return info(); }

    // 8 bits per colour and alpha, 24 depth, 8 stencil, no multisampling.
    engine::SurfaceAttributes initSurfaceAttributes() override;
    // Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop (no drawing, callbacks or actions), pauses music and effects. Writes nothing.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, resumes music and effects. Writes nothing.
    void applicationWillEnterForeground() override;

private:
    RunSettings settings_;
};

// The one way the engine starts: its services in a stated order, a window in a run mode, the application
// launched; and the one frame loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ApplicationInfo.h"
#include "engine/platform/Image.h"
#include "engine/platform/Window.h"

namespace engine {

class Application;
class Director;
class FrameClock;

enum class RunMode {
    // A window on the screen; frames in real time at the application's frame interval.
    RealTime,
    // An offscreen window; frames of virtual time, as fast as they draw.
    Headless,
};

// How a run starts, for Runtime::start and Application::run.
struct RuntimeOptions {
    RunMode mode = RunMode::RealTime;
    // Window size = design x scale; 0 fits the screen (headless: 1). An explicit size in points wins.
    float scale = 0;
    int width = 0;
    int height = 0;
    // A real-time window's last placement (WindowOptions::placement); none: fitted and centred.
    std::optional<WindowPlacement> placement;
    // Headless: seconds of virtual time per frame.
    double frameSeconds = 1.0 / 60.0;
    // Headless: one frame in this many is drawn, the others only tick (Director::setDrawInterval).
    int drawInterval = 1;
    // Headless: while an HTTP request is in flight, virtual time is held to real time.
    bool paceNetworkToRealTime = false;
    // Empty: the per-user data directory of the application.
    std::string writablePath;
    // Resource directories, searched in order.
    std::vector<std::string> searchPaths;
    // SIGINT and SIGTERM end the run (also during launch and long loads); for processes, not tests.
    bool handleTerminationSignals = false;
    // A node name: the run ends after the first frame presented while a node of this name is visible in
    // the running scene, with one log line saying when (launch measures). Empty: no such end.
    std::string endOnceShown;
};

// At most one at a time. start() brings the engine up in this order, and the
// destructor takes it down in the reverse order:
//   1. termination signals (when asked), before any thread starts
//   2. log level, from the application's log variable
//   3. file utilities: writable directory, resource search paths
//   4. settings store, opened in the writable directory
//   5. HTTP client, its completions on the scheduler's main-thread queue
//   6. audio engine, the device opened
//   7. window and graphics device in the run mode, attached to the director
//      with the design size and frame interval; texture, frame and font caches
//   8. the application launched (without one, background and foreground stop
//      and start the animation)
// Stopping also waits for the picture writes in flight and drops what the run
// left on the main-thread queue: a second run in the process starts clean.
class Runtime {
public:
    // Null, logged, when the window cannot be opened or the application does not launch.
    // `application` may be null (engine tests); it must outlive the runtime.
    static std::unique_ptr<Runtime> start(Application* application, const ApplicationInfo& info,
                                          const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // One frame: the mode's clock, Director::step (input, scene change, tick, the frame drawn),
    // the mode's wait. Returns the application time it advanced.
    double frame();
    // Frames until the director ends (Director::end, the window closed, a termination signal).
    void run();
    // The director was asked to end, or a termination signal arrived.
    bool isEnding() const;

    Director& director();
    Window* window();
    FrameClock& clock() { return *clock_; }
    const std::string& getWritablePath() const { return writablePath_; }

    // Reads the window's pending input (pushed synthetic events included) without a frame.
    void processInput();
    // The running scene at design resolution (one pixel per unit), on black.
    Image screenshot();

private:
    Runtime() = default;
    void stop();
    // A termination signal that arrived ends the director (the process's singletons, not this object).
    static void endOnSignal();

    // After a frame: ends the run when it presented the node named in RuntimeOptions::endOnceShown.
    void endIfShown(uint64_t presentedBefore);

    std::unique_ptr<FrameClock> clock_;
    std::string writablePath_;
    std::string endOnceShown_;
    std::chrono::steady_clock::time_point startedAt_;
    bool started_ = false;
};

}  // namespace engine

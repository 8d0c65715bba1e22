// The real-time loop over a window, one frame per call, and pictures of what runs in it.
#include "desktop/runner/WindowDriver.h"

#include <algorithm>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace {

// A frame longer than this (a debugger stop, a suspended laptop) advances the application by this only.
constexpr double kLongestFrame = 0.25;

// Window, running scene and lifecycle handlers all live in this one shared Director, not in the
// driver. The constructor attaches a window to it and launches the application, frame() steps it,
// input is read through it, and the destructor shuts it down.
engine::Director& director() { return engine::Director::instance(); }

// Input goes into the platform's event queue and is read at once, as the mouse's is.
template <typename Push>
void pushInput(Push push) {
    // With no window attached the event is dropped, but processInput() still runs.
    if (engine::Window* window = director().getWindow()) push(*window);
    director().processInput();
}

}  // namespace

WindowDriver::WindowDriver(engine::Application& application, const WindowDriverOptions& options) {
    engine::WindowOptions window;
    window.title = options.title;
    window.design = director().getDesignResolution();
    window.scale = options.scale;
    window.surface = application.initSurfaceAttributes();
    std::unique_ptr<engine::Window> opened = engine::Window::open(window);
    // Leaving early keeps ready_ false, which is how the caller learns of the failure; the
    // destructor still shuts the Director down.
    if (!opened) return;
    director().attachWindow(std::move(opened));
    // The handlers hold the application by reference, so it has to outlive their use by the
    // Director. They are set before the launch, as is the window, so both are in place while the
    // application starts.
    director().setLifecycleHandlers([&application] { application.applicationDidEnterBackground(); },
                                    [&application] { application.applicationWillEnterForeground(); });
    if (!application.applicationDidFinishLaunching()) {
        engine::logf(engine::LogLevel::Error, "APP", "the application did not launch");
        return;
    }
    // Taken after the launch, so that loading time does not count towards the first frame.
    lastFrame_ = Clock::now();
    ready_ = true;
}

WindowDriver::~WindowDriver() { director().shutdown(); }

double WindowDriver::frame() {
    const Clock::time_point start = Clock::now();
    // The capped time is also what is returned, so a caller adding up frames stays in step with
    // the application: after a 3 s pause both advance by 0.25 s.
    const double dt = std::min(std::chrono::duration<double>(start - lastFrame_).count(), kLongestFrame);
    lastFrame_ = start;
    director().step(static_cast<float>(dt));
    const auto interval = std::chrono::duration<double>(director().getAnimationInterval());
    // Sleeping until a moment counted from the frame's start takes the work out of the wait: with
    // a 16 ms interval and 5 ms of work it sleeps about 11 ms. A frame that overran does not wait.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(interval));
    return dt;
}

bool WindowDriver::isEnding() const { return director().isEnding(); }

void WindowDriver::touchDown(engine::Vec2 point) {
    pushInput([point](engine::Window& w) { w.pushMouseDown(point); });
}

void WindowDriver::touchMove(engine::Vec2 point) {
    pushInput([point](engine::Window& w) { w.pushMouseMove(point); });
}

void WindowDriver::touchUp(engine::Vec2 point) {
    pushInput([point](engine::Window& w) { w.pushMouseUp(point); });
}

void WindowDriver::type(const std::string& utf8) {
    pushInput([&utf8](engine::Window& w) { w.pushText(utf8); });
}

void WindowDriver::key(engine::TextKey key) {
    pushInput([key](engine::Window& w) { w.pushKey(key); });
}

void WindowDriver::background() {
    pushInput([](engine::Window& w) { w.pushMinimize(); });
}

void WindowDriver::foreground() {
    pushInput([](engine::Window& w) { w.pushRestore(); });
}

bool WindowDriver::saveScreenshot(const std::string& path) {
    const engine::Size design = director().getDesignResolution();
    engine::Scene* scene = director().getRunningScene();
    // With no scene running, a plain image of the design size stands in, so a picture can still be
    // saved. If rendering yields no image, the result is false and no file is written.
    std::optional<engine::Image> shot =
        scene
            ? director().renderToImage(*scene, {0, 0, design.width, design.height})
            : engine::Image(static_cast<int>(design.width), static_cast<int>(design.height), {0, 0, 0, 255});
    return shot && shot->savePng(path, false);
}

bool WindowDriver::saveTree(const std::string& path) {
    const engine::Scene* scene = director().getRunningScene();
    return engine::FileUtils::writeFile(path, scene ? engine::dumpNodeTree(*scene) : "null");
}

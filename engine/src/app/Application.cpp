// The platform loop around the application entry object.
#include "engine/app/Application.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

Application*& current() {
    static Application* application = nullptr;
    return application;
}

}  // namespace

Application::Application() { current() = this; }

Application::~Application() {
    if (current() == this) current() = nullptr;
}

Application* Application::getInstance() { return current(); }

int Application::run(const RunOptions& options) {
    Director& director = Director::instance();
    WindowOptions window;
    window.title = options.title;
    window.design = director.getDesignResolution();
    window.scale = options.scale;
    window.width = options.width;
    window.height = options.height;
    window.headless = options.headless;
    window.surface = initSurfaceAttributes();
    std::unique_ptr<Window> opened = Window::open(window);
    if (!opened) return 1;
    director.attachWindow(std::move(opened));
    director.setLifecycleHandlers([this] { applicationDidEnterBackground(); },
                                  [this] { applicationWillEnterForeground(); });
    if (!applicationDidFinishLaunching()) {
        logf(LogLevel::Error, "APP", "launch failed: ending");
        director.shutdown();
        return 1;
    }
    director.mainLoop();
    director.shutdown();
    return 0;
}

}  // namespace engine

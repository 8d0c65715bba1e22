// The current application entry object, and the simplest run of it.
#include "engine/app/Application.h"

#include "engine/app/Runtime.h"

namespace engine {
namespace {

// Keeps the application built last as the current one and runs it through a Runtime. run() returns
// 1 when the runtime cannot start, and 0 once its loop has ended.
Application*& current() {
    static Application* application = nullptr;
    return application;
}

}  // namespace

Application::Application() { current() = this; }

Application::~Application() {
    // A newer application may have taken the slot, which must then stay.
    if (current() == this) current() = nullptr;
}

Application* Application::getInstance() { return current(); }

int Application::run(const RuntimeOptions& options) {
    std::unique_ptr<Runtime> engine = Runtime::start(this, getInfo(), options);
    if (!engine) return 1;
    engine->run();
    return 0;
}

}  // namespace engine

// Frames, synthetic input on the platform's event path, and pictures of a run on the engine's runtime.
#include "desktop/runner/RuntimeDriver.h"

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

// Drives one run of the application by holding the engine's runtime and turning each call into a
// frame, an input event or a look at the scene. Input calls share one helper, which queues an
// event on the window and has the runtime read it before returning. Pictures and window state come
// from the runtime, while node lookups and tree dumps ask the Director for its running scene. A
// failed start leaves the runtime null, which the methods using it check for.
RuntimeDriver::RuntimeDriver(engine::Application& application, const engine::RuntimeOptions& options)
    : runtime_(engine::Runtime::start(&application, application.getInfo(), options)) {}

RuntimeDriver::~RuntimeDriver() = default;

double RuntimeDriver::frame() { return runtime_ ? runtime_->frame() : 0; }

// Without a runtime the run counts as ended, so a loop that waits for this stops instead of
// repeating frames that take 0 seconds.
bool RuntimeDriver::isEnding() const { return !runtime_ || runtime_->isEnding(); }

// Input goes into the platform's event queue and is read at once, as the mouse's is.
template <typename Push>
void RuntimeDriver::pushInput(Push push) {
    if (!runtime_) return;
    // With no window nothing is queued, but the runtime still processes whatever input is pending.
    if (engine::Window* window = runtime_->window()) push(*window);
    runtime_->processInput();
}

void RuntimeDriver::touchDown(engine::Vec2 point) {
    pushInput([point](engine::Window& w) { w.pushMouseDown(point); });
}

void RuntimeDriver::touchMove(engine::Vec2 point) {
    pushInput([point](engine::Window& w) { w.pushMouseMove(point); });
}

void RuntimeDriver::touchUp(engine::Vec2 point) {
    pushInput([point](engine::Window& w) { w.pushMouseUp(point); });
}

void RuntimeDriver::fingerDown(int finger, engine::Vec2 point) {
    pushInput([finger, point](engine::Window& w) { w.pushFingerDown(finger, point); });
}

void RuntimeDriver::fingerMove(int finger, engine::Vec2 point) {
    pushInput([finger, point](engine::Window& w) { w.pushFingerMove(finger, point); });
}

void RuntimeDriver::fingerUp(int finger, engine::Vec2 point) {
    pushInput([finger, point](engine::Window& w) { w.pushFingerUp(finger, point); });
}

void RuntimeDriver::type(const std::string& utf8) {
    // Capturing the text by reference is enough, because pushInput calls the lambda before it
    // returns.
    pushInput([&utf8](engine::Window& w) { w.pushText(utf8); });
}

void RuntimeDriver::key(const engine::KeyEvent& key) {
    pushInput([key](engine::Window& w) { w.pushKey(key); });
}

void RuntimeDriver::wheel(engine::Vec2 point, engine::Vec2 amount, unsigned modifiers) {
    pushInput([=](engine::Window& w) { w.pushWheel(point, amount, modifiers); });
}

void RuntimeDriver::background() {
    pushInput([](engine::Window& w) { w.pushMinimize(); });
}

void RuntimeDriver::foreground() {
    pushInput([](engine::Window& w) { w.pushRestore(); });
}

bool RuntimeDriver::saveScreenshot(const std::string& path) {
    return runtime_ && runtime_->screenshot().savePng(path, false);
}

bool RuntimeDriver::saveTree(const std::string& path) {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // With no running scene the file holds the JSON value null, and the result still tells only
    // whether the write succeeded.
    return engine::FileUtils::writeFile(path, scene ? engine::dumpNodeTree(*scene) : "null");
}

bool RuntimeDriver::hasNode(const std::string& name) const {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Matches a node whether or not it is shown, unlike visibleNodeCentre.
    return scene && engine::findNodeByClassOrName(*scene, name) != nullptr;
}

std::optional<engine::Vec2> RuntimeDriver::visibleNodeCentre(const std::string& name) const {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The visible area starting at the origin, against which the search judges whether a node is
    // shown.
    const engine::Rect screen{{0, 0}, engine::Director::instance().getVisibleSize()};
    const engine::Node* node = scene ? engine::findVisibleNodeByName(*scene, name, screen) : nullptr;
    if (node == nullptr) return std::nullopt;
    const engine::Rect box = node->getWorldBoundingBox();
    // A box spanning x 100 to 300 and y 40 to 80 gives (200, 60).
    return engine::Vec2(box.midX(), box.midY());
}

std::optional<engine::WindowPlacement> RuntimeDriver::windowPlacement() const {
    engine::Window* window = runtime_ ? runtime_->window() : nullptr;
    if (!window) return std::nullopt;
    return window->placement();
}

// The headless harness: the engine started in virtual time, driven frame by frame.
#include "engine/testing/Harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Starts the engine headless in virtual time, plays input into it and reads back pictures and node
// trees. Input goes through pushInput(), which hands an event to the director's window and has the
// director process it at once, without running a frame. Time advances through step(); wait(),
// drag() and pinch() are built on it. The writable directory is the caller's or a temporary one
// that lives as long as the harness. If that directory cannot be made, no runtime starts, and
// step() then does nothing.
std::string makeTemporaryDirectory() {
    std::error_code error;
    // mkdtemp replaces the X's in place, so the same string then holds the path of the new
    // directory. An empty result tells the constructor that it failed.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "engine-harness-XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) return {};
    return pattern;
}

ApplicationInfo infoFor(const HarnessOptions& options) {
    // An application brings its own info, so the design size in the options counts only without
    // one.
    if (options.application) return options.application->getInfo();
    ApplicationInfo info;
    info.name = "harness";
    info.title = "harness";
    info.designSize = options.designSize;
    info.frameSeconds = options.frameSeconds;
    return info;
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    writablePath_ = options_.writablePath;
    if (writablePath_.empty()) {
        writablePath_ = makeTemporaryDirectory();
        // Set only for a directory made here, so the destructor does not delete one the caller
        // passed in.
        ownsWritablePath_ = !writablePath_.empty();
    }
    if (writablePath_.empty()) {
        logf(LogLevel::Error, "HARNESS", "cannot make a temporary writable directory");
        return;
    }
    RuntimeOptions run;
    run.mode = RunMode::Headless;
    run.width = options_.windowWidth;
    run.height = options_.windowHeight;
    run.frameSeconds = options_.frameSeconds;
    run.paceNetworkToRealTime = options_.paceNetworkToRealTime;
    run.writablePath = writablePath_;
    run.searchPaths = options_.searchPaths;
    runtime_ = Runtime::start(options_.application, infoFor(options_), run);
}

Harness::~Harness() {
    // The runtime goes first, while the directory it was given as its writable path still exists.
    runtime_.reset();
    if (ownsWritablePath_) {
        // With an error code, a file system error is dropped instead of thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(writablePath_, ignored);
    }
}

Director& Harness::director() { return Director::instance(); }

void Harness::step(int frames) {
    if (!runtime_) return;
    for (int i = 0; i < frames; ++i) runtime_->frame();
}

// Rounds up to whole frames. The small subtraction keeps a rounding error in the division from
// costing an extra frame: with frames of 0.25 s, 1 s gives ceil(3.999999) = 4 frames and 1.1 s
// gives ceil(4.399999) = 5.
void Harness::wait(float seconds) {
    if (seconds <= 0) return;
    // Whole frames: the last one may pass the mark by less than a frame.
    const double frames = std::ceil(seconds / options_.frameSeconds - 1e-6);
    step(static_cast<int>(frames));
}

// Without a window the event is dropped, but the director still processes input.
template <typename Push>
void Harness::pushInput(Push push) {
    if (Window* w = director().getWindow()) push(*w);
    director().processInput();
}

void Harness::touchDown(Vec2 point) {
    pushInput([point](Window& w) { w.pushMouseDown(point); });
}

void Harness::touchMove(Vec2 point) {
    pushInput([point](Window& w) { w.pushMouseMove(point); });
}

void Harness::touchUp(Vec2 point) {
    pushInput([point](Window& w) { w.pushMouseUp(point); });
}

void Harness::wheel(Vec2 point, Vec2 amount, unsigned modifiers) {
    pushInput([point, amount, modifiers](Window& w) { w.pushWheel(point, amount, modifiers); });
}

// Both events are processed before another frame runs, so a tap takes no virtual time.
void Harness::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

// Taps the centre of the first visible node of that name whose centre is on the screen. False
// means that nothing was sent; true means only that the tap was sent, not that this node took it.
bool Harness::tapNode(const std::string& name) {
    const Scene* scene = director().getRunningScene();
    const Rect screen{{0, 0}, director().getVisibleSize()};
    const Node* node = scene ? findVisibleNodeByName(*scene, name, screen) : nullptr;
    if (node == nullptr) return false;
    const Rect box = node->getWorldBoundingBox();
    tap({box.midX(), box.midY()});
    return true;
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    touchDown(from);
    // Rounds to the nearest frame, but to at least one, so a drag of 0 seconds still sends a move
    // to its end. With frames of 0.25 s, 1 s gives four moves, at t = 0.25, 0.5, 0.75 and 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / options_.frameSeconds)));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        touchMove(from + (to - from) * t);
        step();
    }
    touchUp(to);
}

void Harness::fingerDown(int finger, Vec2 point) {
    pushInput([finger, point](Window& w) { w.pushFingerDown(finger, point); });
}

void Harness::fingerMove(int finger, Vec2 point) {
    pushInput([finger, point](Window& w) { w.pushFingerMove(finger, point); });
}

void Harness::fingerUp(int finger, Vec2 point) {
    pushInput([finger, point](Window& w) { w.pushFingerUp(finger, point); });
}

void Harness::pinch(const PinchPath& path, float seconds) {
    const auto [firstStart, secondStart] = path.fingersAt(0);
    // Both fingers are down before the first frame of the pinch runs.
    fingerDown(1, firstStart);
    fingerDown(2, secondStart);
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / options_.frameSeconds)));
    for (int i = 1; i <= frames; ++i) {
        const auto [first, second] = path.fingersAt(static_cast<float>(i) / static_cast<float>(frames));
        fingerMove(1, first);
        fingerMove(2, second);
        // The frame runs after both moves, so it does not see one finger moved and the other left
        // behind.
        step();
    }
    const auto [firstEnd, secondEnd] = path.fingersAt(1);
    fingerUp(1, firstEnd);
    fingerUp(2, secondEnd);
}

void Harness::type(const std::string& utf8) {
    // Capturing the text by reference works because pushInput() calls the lambda before it
    // returns.
    pushInput([&utf8](Window& w) { w.pushText(utf8); });
}

void Harness::compose(const std::string& utf8, int cursor) {
    pushInput([&utf8, cursor](Window& w) { w.pushComposition(utf8, cursor); });
}

void Harness::key(TextKey key) {
    pushInput([key](Window& w) { w.pushKey(key); });
}

void Harness::key(const KeyEvent& key) {
    pushInput([key](Window& w) { w.pushKey(key); });
}

void Harness::background() {
    pushInput([](Window& w) { w.pushMinimize(); });
}

void Harness::foreground() {
    pushInput([](Window& w) { w.pushRestore(); });
}

Image Harness::screenshot() {
    if (runtime_) return runtime_->screenshot();
    // Without a runtime the caller still gets an image: opaque black, in the design size.
    const Size design = director().getDesignResolution();
    return Image(static_cast<int>(design.width), static_cast<int>(design.height), {0, 0, 0, 255});
}

bool Harness::saveScreenshot(const std::string& path) { return screenshot().savePng(path, false); }

Color4B Harness::pixelAt(const Image& screenshot, Vec2 point) {
    // Points count y upwards and image rows count downwards: in a picture 100 pixels high, y = 0
    // reads row 99 and y = 99.5 reads row 0.
    return screenshot.at(static_cast<int>(std::floor(point.x)),
                         screenshot.height() - 1 - static_cast<int>(std::floor(point.y)));
}

Image Harness::windowPixels() { return director().readWindowPixels(); }

std::string Harness::dumpTree() const {
    const Scene* scene = Director::instance().getRunningScene();
    // Without a running scene the dump is the JSON literal null, so the result still parses.
    return scene ? dumpNodeTree(*scene) : "null";
}

bool Harness::saveTree(const std::string& path) const { return FileUtils::writeFile(path, dumpTree()); }

}  // namespace engine

// The headless harness: boots the director on an offscreen window and drives it frame by frame.
#include "engine/testing/Harness.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::string makeTemporaryDirectory() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "lunadex-harness-XXXXXX").string();
    if (error || !mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    writablePath_ = options_.writablePath;
    if (writablePath_.empty()) {
        writablePath_ = makeTemporaryDirectory();
        ownsWritablePath_ = !writablePath_.empty();
    }
    if (writablePath_.empty()) {
        logf(LogLevel::Error, "HARNESS", "cannot make a temporary writable directory");
        return;
    }
    FileUtils::setWritablePath(writablePath_);
    FileUtils::setSearchPaths(options_.searchPaths);

    Director& d = Director::instance();
    WindowOptions window;
    window.headless = true;
    window.design = d.getDesignResolution();
    window.width = options_.windowWidth;
    window.height = options_.windowHeight;
    if (options_.application) window.surface = options_.application->initSurfaceAttributes();
    std::unique_ptr<Window> opened = Window::open(window);
    if (!opened) return;
    d.attachWindow(std::move(opened));

    if (Application* app = options_.application) {
        d.setLifecycleHandlers([app] { app->applicationDidEnterBackground(); },
                               [app] { app->applicationWillEnterForeground(); });
        if (!app->applicationDidFinishLaunching()) {
            logf(LogLevel::Error, "HARNESS", "the application did not launch");
            return;
        }
    } else {
        d.setLifecycleHandlers([&d] { d.stopAnimation(); }, [&d] { d.startAnimation(); });
    }
    ready_ = true;
}

Harness::~Harness() {
    Director::instance().shutdown();
    if (ownsWritablePath_) {
        std::error_code ignored;
        std::filesystem::remove_all(writablePath_, ignored);
    }
}

Director& Harness::director() { return Director::instance(); }

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) director().step(options_.frameSeconds);
}

void Harness::wait(float seconds) {
    if (seconds <= 0) return;
    // Whole frames: the last one may pass the mark by less than a frame.
    const double frames = std::ceil(seconds / options_.frameSeconds - 1e-6);
    step(static_cast<int>(frames));
}

void Harness::touchDown(Vec2 point) {
    if (Window* w = director().getWindow()) w->pushMouseDown(point);
    director().processInput();
}

void Harness::touchMove(Vec2 point) {
    if (Window* w = director().getWindow()) w->pushMouseMove(point);
    director().processInput();
}

void Harness::touchUp(Vec2 point) {
    if (Window* w = director().getWindow()) w->pushMouseUp(point);
    director().processInput();
}

void Harness::wheel(Vec2 point, Vec2 amount) {
    if (Window* w = director().getWindow()) w->pushWheel(point, amount);
    director().processInput();
}

void Harness::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    touchDown(from);
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / options_.frameSeconds)));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / frames;
        touchMove(from + (to - from) * t);
        step();
    }
    touchUp(to);
}

void Harness::type(const std::string& utf8) {
    if (Window* w = director().getWindow()) w->pushText(utf8);
    director().processInput();
}

void Harness::compose(const std::string& utf8, int cursor) {
    if (Window* w = director().getWindow()) w->pushComposition(utf8, cursor);
    director().processInput();
}

void Harness::key(TextKey key) {
    if (Window* w = director().getWindow()) w->pushKey(key);
    director().processInput();
}

void Harness::background() {
    if (Window* w = director().getWindow()) w->pushMinimize();
    director().processInput();
}

void Harness::foreground() {
    if (Window* w = director().getWindow()) w->pushRestore();
    director().processInput();
}

Image Harness::screenshot() {
    Scene* scene = director().getRunningScene();
    const Size design = director().getDesignResolution();
    if (!scene) return Image(static_cast<int>(design.width), static_cast<int>(design.height), {0, 0, 0, 255});
    std::optional<Image> shot = director().renderToImage(*scene, {0, 0, design.width, design.height});
    return shot ? std::move(*shot) : Image();
}

bool Harness::saveScreenshot(const std::string& path) { return screenshot().savePng(path, false); }

Color4B Harness::pixelAt(const Image& screenshot, Vec2 point) {
    return screenshot.at(static_cast<int>(std::floor(point.x)),
                         screenshot.height() - 1 - static_cast<int>(std::floor(point.y)));
}

Image Harness::windowPixels() { return director().readWindowPixels(); }

std::string Harness::dumpTree() const {
    const Scene* scene = Director::instance().getRunningScene();
    return scene ? dumpNodeTree(*scene) : "null";
}

bool Harness::saveTree(const std::string& path) const { return FileUtils::writeFile(path, dumpTree()); }

}  // namespace engine

// Starting and stopping the engine's services in one order, the run modes' clocks, and the frame loop.
#include "engine/app/Runtime.h"

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/FrameClock.h"
#include "engine/app/TerminationSignals.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FontCache.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureLoader.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

constexpr const char* kTag = "APP";
constexpr const char* kStoreFile = "settings.sqlite";
// What the bakes of one real-time frame may take: with the rest of a busy frame, within two frame times.
constexpr double kFrameBakeMilliseconds = 14;

// Set by start() once its checks pass and cleared at the end of stop(); this is what refuses a
// second engine while one is up.
bool& runtimeRunning() {
    static bool running = false;
    return running;
}

std::unique_ptr<FrameClock> clockFor(const RuntimeOptions& options) {
    if (options.mode == RunMode::RealTime) {
        // The interval is read again at the end of each frame, so a change made during a frame
        // already applies to that frame's wait.
        return std::make_unique<RealTimeClock>([] { return Director::instance().getAnimationInterval(); });
    }
    // Left empty, this makes the virtual clock run without sleeping. With pacing on, virtual time
    // is held back to real time only while HTTP requests are pending, so timeouts counted in
    // frames do not race ahead of the network.
    std::function<bool()> keepPace;
    if (options.paceNetworkToRealTime) keepPace = [] { return HttpClient::sharedPendingCount() > 0; };
    return std::make_unique<VirtualClock>(options.frameSeconds, std::move(keepPace));
}

WindowOptions windowFor(const ApplicationInfo& info, const RuntimeOptions& options) {
    WindowOptions window;
    window.title = info.title;
    window.iconFile = info.icon;
    window.design = info.designSize;
    window.scale = options.scale;
    window.width = options.width;
    window.height = options.height;
    window.headless = options.mode == RunMode::Headless;
    window.placement = options.placement;
    return window;
}

// A node of that name drawn with the tree: itself and every ancestor visible.
bool visibleNodeNamed(const Node& node, const std::string& name) {
    if (!node.isVisible()) return false;
    if (node.getName() == name) return true;
    for (const RefPtr<Node>& child : node.getChildren()) {
        if (visibleNodeNamed(*child, name)) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Runtime> Runtime::start(Application* application, const ApplicationInfo& info,
                                        const RuntimeOptions& options) {
    if (runtimeRunning()) {
        logf(LogLevel::Error, kTag, "the engine is already running: one run at a time");
        return nullptr;
    }
    if (info.designSize.width <= 0 || info.designSize.height <= 0) {
        logf(LogLevel::Error, kTag, "cannot start without a design size (got %gx%g)", info.designSize.width,
             info.designSize.height);
        return nullptr;
    }
    std::unique_ptr<Runtime> runtime(new Runtime());
    runtimeRunning() = true;
    runtime->started_ = true;
    runtime->startedAt_ = std::chrono::steady_clock::now();
    runtime->endOnceShown_ = options.endOnceShown;

    // 1. Signals first: the threads started below inherit the blocked set.
    if (options.handleTerminationSignals) TerminationSignals::install();
    // 2. Log.
    if (!info.logVariable.empty()) setLogLevelFromVariable(info.logVariable.c_str());
    // 3. Files.
    FileUtils::setApplicationName(info.organisation, info.name);
    if (!options.writablePath.empty()) FileUtils::setWritablePath(options.writablePath);
    FileUtils::setSearchPaths(options.searchPaths);
    runtime->writablePath_ = FileUtils::writablePath();
    // 4. Settings store.
    SettingsStore::openShared(runtime->writablePath_ + kStoreFile);
    // 5. HTTP: completions run on the frame loop's thread, drained with the scheduler's tick.
    Director& director = Director::instance();
    HttpClient::startShared(&director.getScheduler().mainThreadQueue());
    // 6. Audio.
    AudioEngine::shared();
    // 7. Window, director, caches.
    WindowOptions windowOptions = windowFor(info, options);
    if (application) windowOptions.surface = application->initSurfaceAttributes();
    std::unique_ptr<Window> window = Window::open(windowOptions);
    if (!window) return nullptr;
    director.attachWindow(std::move(window));
    director.setDesignResolution(info.designSize);
    director.setAnimationInterval(info.frameSeconds);
    runtime->clock_ = clockFor(options);
    if (options.mode == RunMode::Headless) director.setDrawInterval(options.drawInterval);
    BakedNode::setFrameBakeMilliseconds(options.mode == RunMode::RealTime ? kFrameBakeMilliseconds : 0);
    // 8. The application.
    if (application) {
        director.setLifecycleHandlers([application] { application->applicationDidEnterBackground(); },
                                      [application] { application->applicationWillEnterForeground(); });
        if (!application->applicationDidFinishLaunching()) {
            logf(LogLevel::Error, kTag, "the application did not launch");
            return nullptr;
        }
    } else {
        director.setLifecycleHandlers([&director] { director.stopAnimation(); },
                                      [&director] { director.startAnimation(); });
    }
    return runtime;
}

Runtime::~Runtime() { stop(); }

void Runtime::stop() {
    if (!started_) return;
    started_ = false;
    // 7. Scene, texture and frame caches, window; fonts nothing else holds.
    Director::instance().shutdown();
    FontCache::instance().removeUnusedFonts();
    // 6. Audio.
    AudioEngine::end();
    // 5. HTTP: transfers in flight are aborted, their completions dropped.
    HttpClient::endShared();
    // What the run left for the main thread (the completions of its picture writes and requests) ends
    // with it, so the next run's first tick runs none of it.
    RenderTexture::waitForSaves();
    Director::instance().getScheduler().mainThreadQueue().discard();
    // 4. Settings store: everything committed is in its file.
    SettingsStore::closeShared();
    runtimeRunning() = false;
}

double Runtime::frame() {
    const double dt = clock_->beginFrame();
    endOnSignal();
    const bool virtualTime = dynamic_cast<VirtualClock*>(clock_.get()) != nullptr;
    // Headless runs decode the files asked for before a frame, and write the pictures saved during a frame
    // before the next one, so that what a run does never depends on the speed of the workers or the disk.
    if (virtualTime) TextureLoader::shared().waitUntilDecoded();
    Director& director = Director::instance();
    const uint64_t presentedBefore = director.getGraphics() ? director.getGraphics()->presentedFrames() : 0;
    director.step(static_cast<float>(dt));
    endIfShown(presentedBefore);
    if (virtualTime) RenderTexture::waitForSaves();
    clock_->endFrame();
    return dt;
}

void Runtime::run() {
    while (!isEnding()) frame();
}

bool Runtime::isEnding() const {
    endOnSignal();
    return Director::instance().isEnding();
}

void Runtime::endIfShown(uint64_t presentedBefore) {
    if (endOnceShown_.empty()) return;
    Director& director = Director::instance();
    const GraphicsDevice* graphics = director.getGraphics();
    if (!graphics || graphics->presentedFrames() == presentedBefore || !director.getRunningScene()) return;
    if (!visibleNodeNamed(*director.getRunningScene(), endOnceShown_)) return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt_).count();
    logf(LogLevel::Info, kTag, "'%s' presented %.1f ms after the engine started: ending the run",
         endOnceShown_.c_str(), ms);
    endOnceShown_.clear();
    director.end();
}

void Runtime::endOnSignal() {
    const int signal = TerminationSignals::received();
    Director& director = Director::instance();
    // The received number is not reset after use, so the isEnding() test is what keeps later calls
    // from logging and ending the run again.
    if (signal == 0 || director.isEnding()) return;
    logf(LogLevel::Info, kTag, "signal %d: ending the run", signal);
    // Stops the watcher's countdown, which would otherwise end the process during a slow shutdown.
    TerminationSignals::acknowledge();
    director.end();
}

Director& Runtime::director() { return Director::instance(); }

Window* Runtime::window() { return Director::instance().getWindow(); }

void Runtime::processInput() { Director::instance().processInput(); }

Image Runtime::screenshot() {
    Director& director = Director::instance();
    const Size design = director.getDesignResolution();
    Scene* scene = director.getRunningScene();
    // Without a scene the result is opaque black at the design size, fractions cut off; a failed
    // render gives a default-constructed Image instead.
    if (!scene) return Image(static_cast<int>(design.width), static_cast<int>(design.height), {0, 0, 0, 255});
    std::optional<Image> shot = director.renderToImage(*scene, {0, 0, design.width, design.height});
    return shot ? std::move(*shot) : Image();
}

}  // namespace engine

// The view screen as it is after play, in a window at 0.42 of the design size as on a desktop: 100 saved
// characters in the list and a canvas of 100 character stickers and 50 object stickers. Its frames against
// the same quads drawn raw in the same order, and the peak resident memory against 400 MiB and against the
// decoded bytes of the textures one frame draws plus a bare SDL process with the same window (the goal:
// within 1.2 times those textures plus that floor).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/ViewSpaceManager.h"
#include "capture/CaptureAndShareManager.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/RenderStats.h"
#include "engine/platform/Texture.h"
#include "engine/platform/TextureAtlas.h"
#include "engine/platform/Window.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "locale/CountryText.h"
#include "support/ComposedCanvas.h"
#include "support/FrameTimes.h"
#include "support/ProcessMemory.h"
#include "support/RawQuadBaseline.h"
#include "support/StoredCharacters.h"
#include "support/UserWindow.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace {

constexpr int kWidth = 1242;
constexpr int kHeight = 2208;
constexpr int kCharacters = CharacterSaveDataManager::kMaxCharacterCnt;
constexpr int kCharacterStickers = 100;
constexpr int kObjectStickers = 50;
constexpr double kMiB = 1024.0 * 1024.0;
// Texture bytes may cost this much resident memory on top of the bare process.
constexpr double kTextureAllowance = 1.2;
// The whole process' peak resident memory on this screen.
constexpr double kResidentGoalMiB = 400;
// Real time between the frames of the sheet preload, as the app's splash shows them.
constexpr auto kLoadFrameInterval = std::chrono::milliseconds(16);

engine::Harness* harness = nullptr;
// Mean milliseconds of one raw frame, for the ratio the screen's frames report.
double rawFrameMs = 0;
// The memory floor: a process of SDL alone with the same window.
bench_support::BareProcess bare;
// Resident memory once the item sheets are loaded, before the screen opens.
double loadPeakMiB = 0;
double loadRssMiB = 0;

// The item sheets as the app loads them under its splash: decoded on workers from the first frame, uploaded
// at frame starts, then the pass that registers whatever is left.
void loadSheetsAsTheAppDoes() {
    LoadImage::preloadImages();
    while (!LoadImage::isPreloadDone()) {
        harness->step();
        std::this_thread::sleep_for(kLoadFrameInterval);
    }
    LoadImage::loadImages();
}

// The game scene on the view screen, its canvas filled through the view-space manager (each sticker
// stored as it is added) and spread over the canvas as a person would place them.
void openFilledViewScreen() {
    engine::Director::instance().runWithScene(GameScene::createScene());
    harness->step(2);
    bench_support::fillViewScreen(kCharacterStickers, kCharacters, kObjectStickers);
    // Every picture baked (a few a frame), as the screen is once it has settled.
    const int bakes = kCharacterStickers + kObjectStickers + kCharacters;
    harness->step((bakes + engine::BakedNode::kBakesPerFrame - 1) / engine::BakedNode::kBakesPerFrame + 2);
}

// One frame of the screen as the window draws it.
bench_support::QuadRecorder recordScreen() {
    engine::Director& director = engine::Director::instance();
    return bench_support::recordFrame(*director.getRunningScene(), kWidth, kHeight,
                                      director.getWindow()->screenMapping(),
                                      director.getGraphics()->outputPixels());
}

// Peak and current resident memory after the screen has been drawn in full and finished on the device each
// iteration, against 400 MiB, and against the decoded bytes of the textures one frame draws from (what
// the screen needs) and the bare process; the bytes of every texture alive and of those cached are shown
// beside them (what the process holds besides goes to `undrawn_texture_MiB`). A software GL driver keeps the
// work of each frame it was sent (its binned draw state, about 50 KB a draw call) and holds more of it when
// its rasterising threads fall behind, so on a loaded machine the heap beyond the textures grows with the
// load.
void BM_MemoryAgainstTextures(benchmark::State& state) {
    if (!bare.error.empty()) {
        state.SkipWithError(bare.error.c_str());
        return;
    }
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    device.setSkipUnchangedFrames(false);
    for (auto _ : state) {
        harness->step();
        device.finish();
    }
    device.setSkipUnchangedFrames(true);
    const bench_support::QuadRecorder frame = recordScreen();
    const double peak = bench_support::statusMiB("VmHWM");
    const double textures = static_cast<double>(engine::Texture::bytesAlive()) / kMiB;
    const double frameTextures = static_cast<double>(frame.textureBytes()) / kMiB;
    const double goal = kTextureAllowance * frameTextures + bare.peakMiB;
    state.counters["peak_rss_MiB"] = peak;
    state.counters["rss_MiB"] = bench_support::statusMiB("VmRSS");
    state.counters["heap_MiB"] = bench_support::heapInUseMiB();
    // What the heap holds besides the textures' storage: the app's objects and the graphics driver's own.
    state.counters["heap_beyond_textures_MiB"] = bench_support::heapInUseMiB() - textures;
    state.counters["load_peak_rss_MiB"] = loadPeakMiB;
    state.counters["load_rss_MiB"] = loadRssMiB;
    state.counters["texture_MiB"] = textures;
    state.counters["cached_texture_MiB"] =
        static_cast<double>(engine::TextureCache::instance().decodedBytes()) / kMiB;
    state.counters["cached_textures"] = static_cast<double>(engine::TextureCache::instance().count());
    state.counters["frame_texture_MiB"] = frameTextures;
    state.counters["frame_textures"] = static_cast<double>(frame.textures().size());
    state.counters["undrawn_texture_MiB"] = textures - frameTextures;
    state.counters["atlas_page_MiB"] = static_cast<double>(engine::texture_atlas::pageBytes()) / kMiB;
    state.counters["bare_peak_rss_MiB"] = bare.peakMiB;
    state.counters["resident_goal_MiB"] = kResidentGoalMiB;
    state.counters["peak_over_resident_goal"] = peak / kResidentGoalMiB;
    state.counters["goal_MiB"] = goal;
    state.counters["peak_over_goal"] = peak / goal;
    // The factor the drawn textures cost once the bare process is taken away: the goal asks for at most 1.2.
    state.counters["peak_less_bare_over_frame_textures"] =
        frameTextures > 0 ? (peak - bare.peakMiB) / frameTextures : 0;
    state.SetLabel(bare.renderer == device.driverName()
                       ? device.driverName()
                       : device.driverName() + ", bare process on " + bare.renderer);
}

// The floor: the quads of one frame of the screen, drawn raw in their order.
void BM_RawQuadsOfTheScreen(benchmark::State& state) {
    const bench_support::QuadRecorder frame = recordScreen();
    rawFrameMs = bench_support::timeRawFrames(state, frame);
}

// Frames of the whole screen (scene graph, batching, the device), each drawn in full and finished.
void BM_ViewScreenFrame(benchmark::State& state) {
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    device.setSkipUnchangedFrames(false);
    double totalMs = 0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        harness->step();
        device.finish();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    }
    device.setSkipUnchangedFrames(true);
    const double frameMs = totalMs / static_cast<double>(state.iterations());
    const engine::RenderStats& stats = engine::Director::instance().getLastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["culled_quads"] = stats.culledQuads;
    state.counters["stickers"] = static_cast<double>(
        GameDirector::getInstance()->getViewSpaceManager()->getViewSpace()->getStickerVec().size());
    state.counters["over_raw"] = rawFrameMs > 0 ? frameMs / rawFrameMs : 0;
    state.SetLabel(device.driverName());
}

// The frames of a full-frame capture's drawing from this window: the world layer (background and canvas)
// into a target at design resolution. The pictures are baked at the window's density, so the characters
// are drawn there layer by layer to stay as sharp as their layers, which the render texture spreads over
// a few frames. Each iteration: the press frame (the drawing begun, then a window frame drawn in full),
// then window frames until the drawing is all out, each finished on the device. The read-back and the
// encoding are measured by the capture's own benchmark.
void BM_CaptureDrawOfTheScreen(benchmark::State& state) {
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    engine::Node& world = *GameDirector::getInstance()->getCaptureAndShareManager()->getTarget();
    device.setSkipUnchangedFrames(false);
    std::vector<double> frames;
    int spread = 0;
    int quads = 0;
    for (auto _ : state) {
        engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(kWidth, kHeight);
        device.finish();
        device.resetStats();
        auto before = std::chrono::steady_clock::now();
        if (target->begin()) {
            target->drawNode(world);
            target->end();
        }
        for (spread = 1;; ++spread) {
            harness->step();
            device.finish();
            const auto after = std::chrono::steady_clock::now();
            frames.push_back(std::chrono::duration<double, std::milli>(after - before).count());
            before = after;
            if (target->isComplete()) break;
        }
        quads = device.stats().quads;
    }
    device.setSkipUnchangedFrames(true);
    state.counters["frames_per_capture"] = spread;
    state.counters["quads"] = quads;
    bench_support::reportFrames(state, "frame_", frames);
    state.SetLabel(device.driverName());
}

// CPU seconds of the whole process (every thread) so far.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The screen left alone: frames at the display's pace (1/60 s of real time each) for 3 s, and the share of
// a core the whole process takes meanwhile; the goal is under 1 %. Also how many of those frames walked the
// scene and how many reached the window.
void BM_IdleViewScreen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Director& director = engine::Director::instance();
    engine::GraphicsDevice& device = *director.getGraphics();
    constexpr auto kFrame = std::chrono::microseconds(16667);
    for (auto _ : state) {
        // Settled first: every bake done and the window showing the last of them.
        for (int quiet = 0, frames = 0; quiet < 10 && frames < 600; ++frames) {
            const uint64_t presented = device.presentedFrames();
            harness->step();
            quiet = device.presentedFrames() == presented ? quiet + 1 : 0;
        }
        const uint64_t visitedBefore = director.getVisitedFrames();
        const uint64_t presentedBefore = device.presentedFrames();
        const double cpuBefore = processCpuSeconds();
        const Clock::time_point start = Clock::now();
        Clock::time_point next = start;
        int frames = 0;
        while (Clock::now() - start < std::chrono::seconds(3)) {
            harness->step();
            ++frames;
            next += kFrame;
            std::this_thread::sleep_until(next);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["cpu_percent_of_a_core"] = (processCpuSeconds() - cpuBefore) / seconds * 100.0;
        state.counters["frames"] = frames;
        state.counters["visited_frames"] = static_cast<double>(director.getVisitedFrames() - visitedBefore);
        state.counters["presented_frames"] = static_cast<double>(device.presentedFrames() - presentedBefore);
    }
    state.SetLabel(device.driverName());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    bench_support::useUserWindow(options);
    {
        engine::Harness running(options);
        harness = &running;
        // The floor has a window of the same size in pixels as the one the harness opened.
        const engine::Size window = engine::Director::instance().getGraphics()->outputPixels();
        bare = bench_support::measureBareSdlProcess(static_cast<int>(window.width),
                                                    static_cast<int>(window.height));
        engine::SettingsStore::closeShared();
        CharacterSaveDataManager::getInstance()->init();
        ViewDataManager::getInstance()->init();
        UserData::getInstance()->init();
        CountryText::getInstance()->init();
        loadSheetsAsTheAppDoes();
        loadPeakMiB = bench_support::statusMiB("VmHWM");
        loadRssMiB = bench_support::statusMiB("VmRSS");
        bench_support::storeVariedCharacters(kCharacters);
        openFilledViewScreen();
        // Registered in this order: memory first (before the raw baseline's own textures exist), then the
        // raw floor, then the screen with its ratio to it.
        benchmark::RegisterBenchmark("BM_MemoryAgainstTextures", BM_MemoryAgainstTextures)->Iterations(10);
        benchmark::RegisterBenchmark("BM_RawQuadsOfTheScreen", BM_RawQuadsOfTheScreen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ViewScreenFrame", BM_ViewScreenFrame)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_CaptureDrawOfTheScreen", BM_CaptureDrawOfTheScreen)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_IdleViewScreen", BM_IdleViewScreen)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        engine::Director::instance().replaceScene(engine::Scene::create());
        harness->step();
        GameDirector::getInstance()->endManagers();
        harness = nullptr;
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

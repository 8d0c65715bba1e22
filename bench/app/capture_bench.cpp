// Capture of the full frame of a composed scene (100 character stickers, 50 object stickers and a
// background, as the view screen holds them, in a window at 0.42 of the design size): read-back plus PNG
// encoding, the engine's encoder against libpng called directly with the same settings (the floor), the
// chosen settings against other zlib levels, filters and SDL_image's own PNG writer, and the longest frame
// while a capture is taken through the app's capture manager against a normal frame.
// Run: make bench, or build/release/bench_capture_bench (SDL_VIDEODRIVER=offscreen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameBackGroundManager.h"
#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/GameLayer.h"
#include "app/GameScene.h"
#include "app/UiLayer.h"
#include "app/ViewSpaceManager.h"
#include "capture/CaptureAndShareManager.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/PngFile.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "support/AppStores.h"
#include "support/BarePngEncoder.h"
#include "support/ComposedCanvas.h"
#include "support/StoredCharacters.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace {

constexpr int kW = 1242;
constexpr int kH = 2208;
// The window a desktop user has: 0.42 of the design size.
constexpr float kWindowScale = 0.42f;
constexpr int kCharacters = CharacterSaveDataManager::kMaxCharacterCnt;
constexpr int kCharacterStickers = 100;
constexpr int kObjectStickers = 50;

engine::Harness* harness = nullptr;
// The world layer: the background and the canvas, what a capture draws.
engine::Node* world = nullptr;
// A mark on the interface nudged every frame, so that each frame draws the whole screen as an animated one
// would, while the world layer stays as the capture screen leaves it: still.
engine::Node* ticker = nullptr;

// The game scene on the view screen with its canvas filled and spread as a person would, background 12,
// stepped until every character is baked and frames stop changing.
void buildWorld() {
    bench_support::storeVariedCharacters(kCharacters);
    engine::Director::instance().runWithScene(GameScene::createScene());
    harness->step(2);
    bench_support::fillViewScreen(kCharacterStickers, kCharacters, kObjectStickers);
    GameDirector::getInstance()->getGameBackGroundMng()->changeBg(12);
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    uint64_t presented = device.presentedFrames();
    for (int still = 0, frame = 0; still < 10 && frame < 600; ++frame) {
        harness->step();
        still = device.presentedFrames() == presented ? still + 1 : 0;
        presented = device.presentedFrames();
    }
    GameScene& game = *GameData::getInstance()->gameScene;
    world = game.getGameLayer();
    ticker = game.getUiLayer()->addChild(engine::Sprite::create("texture/share/pixel.png"));
    ticker->setPosition(600, 1500);
}

engine::Image readBackFullFrame() {
    engine::RefPtr<engine::RenderTexture> texture = engine::RenderTexture::create(kW, kH);
    if (texture->begin()) {
        texture->drawNode(*world);
        texture->end();
    }
    return texture->readImage();
}

const engine::Image& fullFramePixels() {
    static const engine::Image pixels = readBackFullFrame();
    return pixels;
}

// The main thread's part of a capture: the world drawn into a full-frame texture and read back.
void BM_ReadBackFullFrame(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readBackFullFrame());
}
BENCHMARK(BM_ReadBackFullFrame)->Unit(benchmark::kMillisecond);

// Read-back plus the chosen encoding, as one thread would do it.
void BM_CaptureFullFrame(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::vector<uint8_t>> png = engine::encodePng(readBackFullFrame());
        bytes = png ? png->size() : 0;
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_CaptureFullFrame)->Unit(benchmark::kMillisecond);

const char* filterName(engine::PngFilter filter) {
    switch (filter) {
        case engine::PngFilter::None:
            return "none";
        case engine::PngFilter::Sub:
            return "sub";
        case engine::PngFilter::Up:
            return "up";
        case engine::PngFilter::Paeth:
            return "paeth";
        case engine::PngFilter::Adaptive:
            return "adaptive";
    }
    return "";
}

// The engine's encoder with its default settings against libpng called directly with the same settings,
// alternated in one run: the ratio is what the engine's encoder costs over the bare library.
void BM_EncodeAgainstBareLibpng(benchmark::State& state) {
    const engine::Image& pixels = fullFramePixels();
    const engine::PngOptions options;
    using Clock = std::chrono::steady_clock;
    std::vector<double> engineMs, bareMs;
    size_t engineBytes = 0, bareBytes = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::optional<std::vector<uint8_t>> png = engine::encodePng(pixels, options);
        const Clock::time_point middle = Clock::now();
        const std::vector<uint8_t> bare =
            bench_support::encodeWithLibpng(pixels.data(), pixels.width(), pixels.height(), options);
        const Clock::time_point end = Clock::now();
        engineMs.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        bareMs.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
        engineBytes = png ? png->size() : 0;
        bareBytes = bare.size();
    }
    std::sort(engineMs.begin(), engineMs.end());
    std::sort(bareMs.begin(), bareMs.end());
    const double engineMedian = engineMs[engineMs.size() / 2], bareMedian = bareMs[bareMs.size() / 2];
    state.counters["engine_ms"] = engineMedian;
    state.counters["bare_libpng_ms"] = bareMedian;
    state.counters["over_bare"] = bareMedian > 0 ? engineMedian / bareMedian : 0;
    state.counters["engine_KiB"] = static_cast<double>(engineBytes) / 1024;
    state.counters["bare_KiB"] = static_cast<double>(bareBytes) / 1024;
}
BENCHMARK(BM_EncodeAgainstBareLibpng)->Unit(benchmark::kMillisecond)->Iterations(15);

// The bare encoding of the same pixels: zlib level x row filter. Level 3 with the sub filter is the default.
void BM_EncodeFullFrame(benchmark::State& state) {
    engine::PngOptions options;
    options.zlibLevel = static_cast<int>(state.range(0));
    options.filter = static_cast<engine::PngFilter>(state.range(1));
    const engine::Image& pixels = fullFramePixels();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::vector<uint8_t>> png = engine::encodePng(pixels, options);
        bytes = png ? png->size() : 0;
    }
    state.SetLabel(std::string("zlib ") + std::to_string(options.zlibLevel) + ", " +
                   filterName(options.filter));
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_EncodeFullFrame)
    ->ArgsProduct({{1, 3, 6, 9},
                   {static_cast<int>(engine::PngFilter::None), static_cast<int>(engine::PngFilter::Sub),
                    static_cast<int>(engine::PngFilter::Paeth),
                    static_cast<int>(engine::PngFilter::Adaptive)}})
    ->Unit(benchmark::kMillisecond);

// The alternative: SDL_image's PNG writer (libpng at its default level, adaptive filters), file included.
void BM_SdlImageSaveFullFrame(benchmark::State& state) {
    const std::string path = engine::FileUtils::writablePath() + "sdl_image.png";
    const engine::Image& pixels = fullFramePixels();
    for (auto _ : state) benchmark::DoNotOptimize(pixels.savePng(path, false));
    std::error_code error;
    state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(path, error)) / 1024;
}
BENCHMARK(BM_SdlImageSaveFullFrame)->Unit(benchmark::kMillisecond);

// The worker's whole job with the default settings: encoding, the temporary file flushed to disk, the rename.
void BM_WritePngFileFullFrame(benchmark::State& state) {
    const std::string path = engine::FileUtils::writablePath() + "lastcapture.png";
    const engine::Image& pixels = fullFramePixels();
    for (auto _ : state) benchmark::DoNotOptimize(engine::writePngFile(pixels, path));
}
BENCHMARK(BM_WritePngFileFullFrame)->Unit(benchmark::kMillisecond);

// One frame of the real-time loop: Director::step and the device finishing what it was sent, then the rest
// of the 1/60 s interval slept out, so the writer shares the machine as it does in the window. Returns the
// frame's working time. Without the finish a software renderer would draw the queued frames later, all at
// once at the capture's read-back, and the capture frame would carry the drawing of every frame before it.
double stepMilliseconds() {
    using Clock = std::chrono::steady_clock;
    static int frame = 0;
    ticker->setPosition(ticker->getPosition().x + (++frame % 2 ? 1.0f : -1.0f), ticker->getPosition().y);
    const Clock::time_point start = Clock::now();
    engine::Director::instance().step(1.0f / 60);
    engine::Director::instance().getGraphics()->finish();
    const Clock::time_point end = Clock::now();
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Frames of the real-time loop around a capture through the app's capture manager (range 0: the square
// frame, 1: the full screen): the longest frame from the press until the written file's result has run
// (the press, which makes the texture, draws into it and asks for the capture, counts in its frame),
// against the median of 30 normal frames before it. Counters: the median and the worst of those longest
// frames over the iterations, the ratio of the median to a normal frame, and whether the worst still fits
// in two refreshes at 60 Hz (at most one frame missed).
void BM_LongestFrameDuringCapture(benchmark::State& state) {
    constexpr int kMaxFrames = 600;
    constexpr double kRefreshMs = 1000.0 / 60;
    const int type = static_cast<int>(state.range(0));
    CaptureAndShareManager& manager = *GameDirector::getInstance()->getCaptureAndShareManager();
    engine::Node& scene = *world->getParent();
    std::vector<double> normals, longest, pressMs;
    double frames = 0;
    for (auto _ : state) {
        std::vector<double> normalFrames;
        for (int i = 0; i < 30; ++i) normalFrames.push_back(stepMilliseconds());
        normals.push_back(median(normalFrames));
        const size_t before = scene.getChildrenCount();
        const auto start = std::chrono::steady_clock::now();
        manager.captureRectRatio(world, type, false, false);
        const double press =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        double during = press + stepMilliseconds();
        pressMs.push_back(during);
        frames = 1;
        // The result adds the flash to the scene.
        while (scene.getChildrenCount() == before && frames < kMaxFrames) {
            during = std::max(during, stepMilliseconds());
            ++frames;
        }
        if (frames >= kMaxFrames) {
            state.SkipWithError("the capture's result did not arrive");
            break;
        }
        longest.push_back(during);
        for (int i = 0; i < 15; ++i) stepMilliseconds();  // the flash goes
    }
    const double normal = median(normals);
    const double worst = longest.empty() ? 0 : *std::max_element(longest.begin(), longest.end());
    state.SetLabel(type == 1 ? "full screen" : "square");
    state.counters["normal_ms"] = normal;
    state.counters["press_frame_ms"] = median(pressMs);
    state.counters["capture_ms"] = median(longest);
    state.counters["worst_capture_ms"] = worst;
    state.counters["over_normal"] = normal > 0 ? median(longest) / normal : 0;
    state.counters["worst_within_2_refreshes"] = worst <= 2 * kRefreshMs ? 1 : 0;
    state.counters["frames_to_result"] = frames;
}
BENCHMARK(BM_LongestFrameDuringCapture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    options.windowWidth = static_cast<int>(kW * kWindowScale);
    options.windowHeight = static_cast<int>(kH * kWindowScale);
    {
        engine::Harness running(options);
        harness = &running;
        bench_support::openAppStores();
        buildWorld();
        benchmark::RunSpecifiedBenchmarks();
        engine::RenderTexture::waitForSaves();
        harness = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

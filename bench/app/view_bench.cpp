// The view screen with 100 saved characters: opening it against building the same bodies bare, returning
// from the editor against building the character list once, and frames while the list scrolls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollView.h"
#include "locale/CountryText.h"
#include "support/FrameTimes.h"
#include "support/StoredCharacters.h"
#include "view/CharacterStickerArray.h"
#include "view/StickerBoard.h"
#include "view/ViewLayer.h"

namespace {

using bench_support::reportFrames;
using bench_support::threadCpuMs;

constexpr int kCharacters = CharacterSaveDataManager::kMaxCharacterCnt;

engine::Harness* harness = nullptr;

// What the list builds: one body per character (and nothing else of a cell).
void BM_Build100BodiesBare(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<engine::RefPtr<CharacterBody>> bodies;
        for (int slot = 1; slot <= kCharacters; ++slot) bodies.push_back(CharacterBody::create(slot));
        benchmark::DoNotOptimize(bodies.data());
    }
}
BENCHMARK(BM_Build100BodiesBare)->Unit(benchmark::kMillisecond);

// The whole view screen: palette, item grid of backgrounds, and the list with its 100 cells.
void BM_OpenViewScreen(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ViewLayer::create());
}
BENCHMARK(BM_OpenViewScreen)->Unit(benchmark::kMillisecond);

void BM_BuildCharacterListOnce(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CharacterStickerArray::create());
}
BENCHMARK(BM_BuildCharacterListOnce)->Unit(benchmark::kMillisecond);

// What the view screen does when the editor closes: every palette cell renewed, the tabs and the list
// rebuilt.
void BM_ReturnFromEditor(benchmark::State& state) {
    engine::RefPtr<ViewLayer> view = ViewLayer::create();
    for (auto _ : state) {
        view->getStickerBoard()->allRenewBox();
        view->renewCharacterStickerArray();
    }
}
BENCHMARK(BM_ReturnFromEditor)->Unit(benchmark::kMillisecond);

// Frames of the view screen while a finger drags the character list up and down: the median, 99th percentile
// and slowest frame (wall clock and this thread's processor time), and the quads drawn against those the
// clip drops.
void BM_ScrollCharacterList(benchmark::State& state) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    ViewLayer* view = scene->addChild(ViewLayer::create());
    engine::Director::instance().runWithScene(scene);
    harness->step(2);
    const engine::Vec2 start(621, 264.5f);
    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    double quads = 0, culled = 0;
    float y = start.y;
    float direction = 1;
    harness->touchDown(start);
    for (auto _ : state) {
        y += 40 * direction;
        if (y > 500 || y < 30) {
            // A new drag from the middle, the other way.
            harness->touchUp({start.x, y});
            direction = -direction;
            y = start.y;
            harness->touchDown(start);
        }
        harness->touchMove({start.x, y});
        const auto before = std::chrono::steady_clock::now();
        const double cpuBefore = threadCpuMs();
        harness->step();
        cpuMs.push_back(threadCpuMs() - cpuBefore);
        const auto after = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(after - before).count());
        const engine::RenderStats& stats = engine::Director::instance().getLastFrameStats();
        quads += stats.quads;
        culled += stats.culledQuads;
    }
    // Lifted away from where it went down, so the release is no tap on a cell.
    harness->touchMove({start.x, start.y + 100});
    harness->touchUp({start.x, start.y + 100});
    const double frames = static_cast<double>(frameMs.size());
    reportFrames(state, "wall_", frameMs);
    reportFrames(state, "cpu_", cpuMs);
    state.counters["quads_per_frame"] = quads / frames;
    state.counters["culled_per_frame"] = culled / frames;
    state.counters["list_offset"] =
        view->getStickerBoard()->getCharacterStickerArray()->getScrollView()->getContentOffset().y;
    engine::Director::instance().runWithScene(engine::Scene::create());
    harness->step();
}
BENCHMARK(BM_ScrollCharacterList)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    {
        engine::Harness running(options);
        harness = &running;
        engine::SettingsStore::closeShared();
        CharacterSaveDataManager::getInstance()->init();
        ViewDataManager::getInstance()->init();
        UserData::getInstance()->init();
        CountryText::getInstance()->init();
        LoadImage::loadImages();
        bench_support::storeVariedCharacters(kCharacters);
        benchmark::RunSpecifiedBenchmarks();
        harness = nullptr;
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

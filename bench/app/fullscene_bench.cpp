// The view screen as it is after play: 100 saved characters in the list and a canvas of 100 character
// stickers and 50 object stickers. Its frames against the same quads drawn raw in the same order, and the
// peak resident memory against the decoded texture bytes the process holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/ViewSpaceManager.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "locale/CountryText.h"
#include "support/RawQuadBaseline.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace {

constexpr int kWidth = 1242;
constexpr int kHeight = 2208;
constexpr int kCharacters = CharacterSaveDataManager::kMaxCharacterCnt;
constexpr int kCharacterStickers = 100;
constexpr int kObjectStickers = 50;
constexpr double kMiB = 1024.0 * 1024.0;

engine::Harness* harness = nullptr;
// Mean milliseconds of one raw frame, for the ratio the screen's frames report.
double rawFrameMs = 0;

// Slots 1 to 100, each dressed a little differently, stored through the save data manager.
void storeCharacters() {
    CharacterSaveDataManager& saves = *CharacterSaveDataManager::getInstance();
    while (saves.getHaveDataCnt() < kCharacters) saves.addData();
    for (int slot = 1; slot <= kCharacters; ++slot) {
        CharacterSaveData& data = *saves.getSaveData(slot);
        data.bodyInfo.changeCateType(PART_HAIR, 1 + slot % 60);
        data.bodyInfo.changeCateType(PART_EYE, 1 + slot % 40);
        data.bodyInfo.changeCateType(PART_TOPCLOTHES, 1 + slot % 30);
        data.bodyInfo.changeCateType(PART_BOTCLOTHES, 1 + slot % 30);
        data.bodyInfo.changeCateType(PART_SHOES, 1 + slot % 9);
        data.save();
    }
}

// The game scene on the view screen, its canvas filled through the view-space manager (each sticker
// stored as it is added) and spread over the canvas as a person would place them.
void openFilledViewScreen() {
    engine::Director::instance().runWithScene(GameScene::createScene());
    harness->step(2);
    ViewSpaceManager& space = *GameDirector::getInstance()->getViewSpaceManager();
    space.allReset();
    for (int i = 0; i < kCharacterStickers; ++i) space.addCharSticker(1 + i % kCharacters);
    for (int i = 0; i < kObjectStickers; ++i)
        space.addObjectSticker(i % 2 == 0 ? VIEW_OBJSTICKER : VIEW_PETSTICKER, 1 + (i / 2) % 10);
    int index = 0;
    for (StickerBase* sticker : space.getViewSpace()->getStickerVec()) {
        sticker->setPosition(static_cast<float>(100 + (index * 37) % 1040),
                             static_cast<float>(700 + (index * 53) % 1400));
        ++index;
    }
    harness->step(2);
}

// A line of /proc/self/status ("VmHWM", "VmRSS") in bytes; 0 when it cannot be read.
double procStatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
    }
    return 0;
}

bench_support::QuadRecorder recordScreen() {
    return bench_support::recordFrame(*engine::Director::instance().getRunningScene(), kWidth, kHeight);
}

// Peak and current resident memory after the screen is open and drawn, against the decoded bytes of the
// cached textures and of the textures one frame draws from.
void BM_MemoryAgainstTextures(benchmark::State& state) {
    for (auto _ : state) harness->step();
    const bench_support::QuadRecorder frame = recordScreen();
    const double peak = procStatusBytes("VmHWM");
    const double cached = static_cast<double>(engine::TextureCache::instance().decodedBytes());
    const double drawn = static_cast<double>(frame.textureBytes());
    state.counters["peak_rss_MiB"] = peak / kMiB;
    state.counters["rss_MiB"] = procStatusBytes("VmRSS") / kMiB;
    state.counters["cached_texture_MiB"] = cached / kMiB;
    state.counters["cached_textures"] = static_cast<double>(engine::TextureCache::instance().count());
    state.counters["frame_texture_MiB"] = drawn / kMiB;
    state.counters["frame_textures"] = static_cast<double>(frame.textures().size());
    state.counters["peak_rss_over_cached_textures"] = cached > 0 ? peak / cached : 0;
}

// The floor: the quads of one frame of the screen, drawn raw in their order.
void BM_RawQuadsOfTheScreen(benchmark::State& state) {
    const bench_support::QuadRecorder frame = recordScreen();
    rawFrameMs = bench_support::timeRawFrames(state, frame, kWidth, kHeight);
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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    {
        engine::Harness running(options);
        harness = &running;
        engine::SettingsStore::resetShared();
        CharacterSaveDataManager::getInstance()->init();
        ViewDataManager::getInstance()->init();
        UserData::getInstance()->init();
        CountryText::getInstance()->init();
        LoadImage::loadImages();
        storeCharacters();
        openFilledViewScreen();
        // Registered in this order: memory first (before the raw baseline's own textures exist), then the
        // raw floor, then the screen with its ratio to it.
        benchmark::RegisterBenchmark("BM_MemoryAgainstTextures", BM_MemoryAgainstTextures)->Iterations(10);
        benchmark::RegisterBenchmark("BM_RawQuadsOfTheScreen", BM_RawQuadsOfTheScreen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ViewScreenFrame", BM_ViewScreenFrame)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        engine::Director::instance().replaceScene(engine::Scene::create());
        harness->step();
        GameDirector::getInstance()->endManagers();
        harness = nullptr;
        engine::SettingsStore::resetShared();
    }
    benchmark::Shutdown();
    return 0;
}

// The scene composer: a whole-scene write of 100 character stickers against the bare store writes of the
// same rows, alternated, the canvas's touch handling over 1,000 stickers, and drawing a canvas of 100
// characters against the same quads drawn raw in the same order: each character baked into one picture, and
// layer by layer as before baking (the floor of both is the layered quads drawn raw, the honest comparison
// for what is shown).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/RenderStats.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "support/AppStores.h"
#include "support/BareUpsertBaseline.h"
#include "support/ComposedCanvas.h"
#include "support/RawQuadBaseline.h"
#include "support/StoredCharacters.h"
#include "view/CharacterSticker.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace {

constexpr int kCharacterCnt = 100;
// The harness window: the design size at one pixel per unit.
constexpr int kScreenWidth = 1242;
constexpr int kScreenHeight = 2208;

// A canvas in a running scene with `count` stickers of (type, num), stepped once; `isSave` also stores their
// records.
engine::RefPtr<ViewSpace> canvasWith(engine::Harness& harness, int count, int type, int num, bool isSave) {
    engine::RefPtr<ViewSpace> canvas = bench_support::canvasWith(harness, count, type, num, isSave);
    harness.step();
    return canvas;
}

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The whole-scene write of 100 character records, and turn by turn in the same run the bare upserts of
// exactly the rows it wrote (same keys, same value types, same values) on a copy of the store, so that both
// search trees of the same depth; the counters give both medians and their ratio.
void BM_SceneWriteAgainstBare100Characters(benchmark::State& state, engine::Harness& harness) {
    bench_support::storeDressedCharacter(true);
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, kCharacterCnt, VIEW_CHARSTICKER, 1, true);
    ViewDataManager& data = *ViewDataManager::getInstance();
    data.save();
    const std::string directory = engine::FileUtils::writablePath();
    const std::unique_ptr<bench_support::BareUpsertBaseline> bare = bench_support::BareUpsertBaseline::copyOf(
        directory + "settings.sqlite", directory + "bare-scene.sqlite");
    const size_t rows = bare->loadRows("viewdata_");
    using Clock = std::chrono::steady_clock;
    std::vector<double> sceneMs, bareMs;
    for (auto _ : state) {
        const Clock::time_point sceneStart = Clock::now();
        data.save();
        sceneMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sceneStart).count());
        state.SetIterationTime(sceneMs.back() / 1e3);
        const Clock::time_point bareStart = Clock::now();
        bare->upsertRows();
        bareMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - bareStart).count());
    }
    if (!bare->ok() || rows == 0) state.SkipWithError("bare upsert failed");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["scene_median_ms"] = medianOf(sceneMs);
    state.counters["bare_median_ms"] = medianOf(bareMs);
    state.counters["scene_over_bare"] = medianOf(sceneMs) / std::max(medianOf(bareMs), 1e-9);
    data.allReset();
}

// One touch on the top sticker of 1,000 (hit test over all, bring to front, trash bar) and one move
// (drag, trash check), as the harness delivers them; the release and its scene write are left out.
void BM_TouchDownAndMoveOver1000Stickers(benchmark::State& state, engine::Harness& harness) {
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, 1000, VIEW_OBJSTICKER, 3, false);
    StickerBase* top = canvas->getStickerVec().back();
    const engine::Rect rect = top->getTouchRect();
    const engine::Vec2 at(rect.midX(), rect.midY());
    bool away = false;
    for (auto _ : state) {
        harness.touchDown(at);
        harness.touchMove(at + engine::Vec2(away ? -2.0f : 2.0f, 0));
        state.PauseTiming();
        harness.touchUp(at);
        top->setPosition(top->getPosition() + engine::Vec2(away ? 2.0f : -2.0f, 0));
        away = !away;
        state.ResumeTiming();
    }
    state.counters["stickers"] = static_cast<double>(canvas->getStickerVec().size());
}

// The store work of a release after the front sticker of 1,000 moved (its record only, in one
// transaction), and side by side in the same run the whole-scene write of the same canvas, turn by turn;
// the goal is 1 ms for the release.
void BM_ReleaseWriteOver1000Stickers(benchmark::State& state, engine::Harness& harness) {
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, 1000, VIEW_OBJSTICKER, 3, true);
    ViewDataManager& data = *ViewDataManager::getInstance();
    // The first write of a run writes everything it has not written itself yet.
    data.save();
    StickerBase* top = canvas->getStickerVec().back();
    using Clock = std::chrono::steady_clock;
    std::vector<double> changedMs, wholeMs;
    bool away = false;
    for (auto _ : state) {
        top->setPosition(top->getPosition() + engine::Vec2(away ? -2.0f : 2.0f, 0));
        away = !away;
        const Clock::time_point start = Clock::now();
        data.saveChangedRecords();
        changedMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        state.PauseTiming();
        const Clock::time_point wholeStart = Clock::now();
        data.save();
        wholeMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - wholeStart).count());
        state.ResumeTiming();
    }
    state.counters["changed_median_ms"] = medianOf(changedMs);
    state.counters["whole_median_ms"] = medianOf(wholeMs);
    state.counters["whole_over_changed"] = medianOf(wholeMs) / std::max(medianOf(changedMs), 1e-9);
    state.counters["stickers"] = static_cast<double>(canvas->getStickerVec().size());
    data.allReset();
}

// The canvas's characters baked (each one picture) or drawn layer by layer.
void setBaking(ViewSpace& canvas, bool on) {
    for (StickerBase* sticker : canvas.getStickerVec()) {
        if (auto* character = dynamic_cast<CharacterSticker*>(sticker))
            character->getBodyBake()->setBakingEnabled(on);
    }
}

size_t bakedBytes(ViewSpace& canvas) {
    size_t bytes = 0;
    for (StickerBase* sticker : canvas.getStickerVec()) {
        if (auto* character = dynamic_cast<CharacterSticker*>(sticker))
            bytes += character->getBodyBake()->getBakedBytes();
    }
    return bytes;
}

// Enough frames for every character to be baked, a few per frame.
constexpr int kBakeFrames =
    (kCharacterCnt + engine::BakedNode::kBakesPerFrame - 1) / engine::BakedNode::kBakesPerFrame;

// Mean milliseconds of one raw frame of the 100-character canvas, layered and baked, for the ratios the
// drawn frames report.
double rawLayeredFrameMs = 0;
double rawBakedFrameMs = 0;

// The floor: the quads of one frame of the 100-character canvas, drawn raw in their order. Layered, these
// are the quads of every layer; baked, one quad per character (the raw side then draws textures of the
// baked pictures' size).
void BM_RawQuadsCanvas100Characters(benchmark::State& state, engine::Harness& harness, bool baked) {
    bench_support::storeDressedCharacter(true);
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, kCharacterCnt, VIEW_CHARSTICKER, 1, false);
    setBaking(*canvas, baked);
    harness.step(kBakeFrames);
    const bench_support::QuadRecorder frame =
        bench_support::recordFrame(*harness.director().getRunningScene(), kScreenWidth, kScreenHeight);
    (baked ? rawBakedFrameMs : rawLayeredFrameMs) = bench_support::timeRawFrames(state, frame);
}

// Frames of a canvas with 100 dressed characters, drawn in full every time and finished on the device.
// `over_raw` compares with the layered quads drawn raw; baked, `over_own_raw` with its own quads drawn raw.
void BM_DrawCanvas100Characters(benchmark::State& state, engine::Harness& harness, bool baked) {
    bench_support::storeDressedCharacter(true);
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, kCharacterCnt, VIEW_CHARSTICKER, 1, false);
    setBaking(*canvas, baked);
    engine::GraphicsDevice& device = *harness.director().getGraphics();
    device.setSkipUnchangedFrames(false);
    harness.step(kBakeFrames);
    double totalMs = 0;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        harness.step();
        device.finish();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    }
    const double frameMs = totalMs / static_cast<double>(state.iterations());
    state.counters["over_raw"] = rawLayeredFrameMs > 0 ? frameMs / rawLayeredFrameMs : 0;
    if (baked) state.counters["over_own_raw"] = rawBakedFrameMs > 0 ? frameMs / rawBakedFrameMs : 0;
    const engine::RenderStats& stats = harness.director().getLastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["draw_calls_per_character"] = static_cast<double>(stats.drawCalls) / kCharacterCnt;
    state.counters["baked_MB"] = static_cast<double>(bakedBytes(*canvas)) / (1024.0 * 1024.0);
    device.setSkipUnchangedFrames(true);
}

// Baking all 100 characters again, as a canvas rebuilt from the store does: the frames until every one is
// baked (a few per frame, the others drawn layer by layer meanwhile), timed together.
void BM_BakeCanvas100Characters(benchmark::State& state, engine::Harness& harness) {
    bench_support::storeDressedCharacter(true);
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, kCharacterCnt, VIEW_CHARSTICKER, 1, false);
    engine::GraphicsDevice& device = *harness.director().getGraphics();
    device.setSkipUnchangedFrames(false);
    for (auto _ : state) {
        state.PauseTiming();
        setBaking(*canvas, false);
        setBaking(*canvas, true);
        state.ResumeTiming();
        for (int frame = 0; frame < kBakeFrames; ++frame) {
            harness.step();
            device.finish();
        }
    }
    state.counters["frames"] = kBakeFrames;
    state.counters["last_frame_draw_calls"] = harness.director().getLastFrameStats().drawCalls;
    device.setSkipUnchangedFrames(true);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    {
        engine::Harness harness(options);
        bench_support::openAppStores();
        benchmark::RegisterBenchmark(
            "BM_SceneWriteAgainstBare100Characters",
            [&](benchmark::State& s) { BM_SceneWriteAgainstBare100Characters(s, harness); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            "BM_ReleaseWriteOver1000Stickers",
            [&](benchmark::State& s) { BM_ReleaseWriteOver1000Stickers(s, harness); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(200);
        benchmark::RegisterBenchmark("BM_TouchDownAndMoveOver1000Stickers", [&](benchmark::State& s) {
            BM_TouchDownAndMoveOver1000Stickers(s, harness);
        })->Unit(benchmark::kMicrosecond);
        for (const bool baked : {false, true}) {
            const std::string kind = baked ? "Baked" : "Layered";
            benchmark::RegisterBenchmark(
                ("BM_RawQuadsCanvas100Characters" + kind).c_str(),
                [&harness, baked](benchmark::State& s) { BM_RawQuadsCanvas100Characters(s, harness, baked); })
                ->Unit(benchmark::kMillisecond);
        }
        for (const bool baked : {false, true}) {
            const std::string kind = baked ? "Baked" : "Layered";
            benchmark::RegisterBenchmark(
                ("BM_DrawCanvas100Characters" + kind).c_str(),
                [&harness, baked](benchmark::State& s) { BM_DrawCanvas100Characters(s, harness, baked); })
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("BM_BakeCanvas100Characters", [&](benchmark::State& s) {
            BM_BakeCanvas100Characters(s, harness);
        })->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        engine::Director::instance().replaceScene(engine::Scene::create());
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

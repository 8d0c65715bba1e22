// Undo and redo of a canvas step with 100 character stickers against the whole-scene write that each of them
// performs, measured side by side in the same iterations: a move (the sticker goes back, the scene is
// written) and a delete (the sticker comes back as itself at its place in the order).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "support/AppStores.h"
#include "view/CanvasHistory.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace {

constexpr int kCharacterCnt = 100;

void storeDressedCharacter() {
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    if (slots.getHaveDataCnt() == 0 && !slots.addData()) return;
    CharacterSaveData& slot = *slots.getSaveData(1);
    const int items[][2] = {{PART_HAIR, 80},      {PART_EYE, 69},  {PART_TOPCLOTHES, 57}, {PART_COAT, 107},
                            {PART_BOTCLOTHES, 4}, {PART_SHOES, 9}, {PART_ACCESSORY, 13}};
    for (const auto& item : items) slot.bodyInfo.changeCateType(item[0], item[1]);
    slot.bodyInfo.cleanAccessory(PART_ACCESSORY);
    slot.bodyInfo.addAccessory(PART_ACCESSORY, 54);
    slot.save();
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

enum class Step { Move, Delete };

// Each iteration: an undo, a whole-scene write, a redo, a whole-scene write; the iteration's time is the
// undo's and the redo's. Counters: the medians of undo-or-redo and of the write, and their ratio.
void BM_UndoCanvasStep100Characters(benchmark::State& state, engine::Harness& harness, Step kind) {
    storeDressedCharacter();
    ViewDataManager& data = *ViewDataManager::getInstance();
    data.allReset();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<ViewSpace> canvas = ViewSpace::create();
    scene->addChild(canvas);
    for (int i = 0; i < kCharacterCnt; ++i) {
        StickerBase* sticker = canvas->addSticker(VIEW_CHARSTICKER, 1, true);
        sticker->setPosition(static_cast<float>(100 + (i * 37) % 1000),
                             static_cast<float>(800 + (i * 53) % 1200));
    }
    data.save();
    CanvasHistory* history = canvas->addChild(CanvasHistory::create(canvas.get()));
    harness.director().runWithScene(scene);
    harness.step();

    // The step: the middle sticker moved, or deleted, then recorded at the next frame.
    StickerBase* middle = canvas->getStickerVec()[kCharacterCnt / 2];
    if (kind == Step::Move) {
        middle->setPosition(middle->getPosition() + engine::Vec2(50, 30));
        data.save();
    } else {
        canvas->deleteSticker(middle);
    }
    harness.step();
    if (!history->canUndo()) state.SkipWithError("the step was not recorded");

    std::vector<double> steps, writes;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        history->undo();
        steps.push_back(msSince(start));
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        data.save();
        writes.push_back(msSince(start));
        state.ResumeTiming();

        start = std::chrono::steady_clock::now();
        history->redo();
        steps.push_back(msSince(start));
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        data.save();
        writes.push_back(msSince(start));
        harness.step();
        state.ResumeTiming();
    }
    const double step = median(steps), write = median(writes);
    state.counters["undo_redo_ms"] = step;
    state.counters["scene_write_ms"] = write;
    state.counters["over_scene_write"] = write > 0 ? step / write : 0;
    state.counters["stickers"] = static_cast<double>(canvas->getStickerVec().size());
    harness.director().replaceScene(engine::Scene::create());
    harness.step();
    data.allReset();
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
        for (const auto& [name, kind] : {std::pair{"Move", Step::Move}, std::pair{"Delete", Step::Delete}}) {
            benchmark::RegisterBenchmark((std::string("BM_UndoCanvasStep100Characters/") + name).c_str(),
                                         [&harness, kind = kind](benchmark::State& s) {
                                             BM_UndoCanvasStep100Characters(s, harness, kind);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(60);
        }
        benchmark::RunSpecifiedBenchmarks();
        engine::Director::instance().replaceScene(engine::Scene::create());
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

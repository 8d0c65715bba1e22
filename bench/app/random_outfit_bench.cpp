// The random outfit button: a real tap until the slot holds the new outfit, against the bare writes of
// the same keys, against the application's own write of the slot and against a tap on one item cell, side
// by side in the same iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "editor/EditBoard.h"
#include "editor/EditItemArray.h"
#include "editor/EditItemBox.h"
#include "editor/EditLayer.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "support/BareUpsertBaseline.h"
#include "support/FrameTimes.h"
#include "support/StoredCharacters.h"

namespace {

using bench_support::threadCpuMs;

constexpr int kSlot = 1;
engine::Harness* harness = nullptr;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A tap on the random button (down and up through the window's events, the touch dispatcher and the
// menu) until the slot is written: the draw of the outfit, every part switched to it, the marks of the
// grid and the write. Each side follows a drawn frame, as the editor's tap benchmark does; the counters
// give the medians and the ratios to the bare write and to a tap on one eye cell (one part changed, the
// same write), which tells the outfit's own cost apart from the tap's and the store's. The slot's own write
// (the store's transaction, its checks and the same keys) is the reference the tap is held to; the bare
// upserts show what the store itself adds.
void BM_RandomOutfitToSlotWritten(benchmark::State& state) {
    GameData::getInstance()->editNum = kSlot;
    GameData::getInstance()->isRevise = true;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    EditLayer* editor = scene->addChild(EditLayer::create());
    engine::Director::instance().replaceScene(scene);
    harness->step(2);
    engine::Random::seed(1);
    const engine::MenuItemImage* button = editor->getRandomBtn();
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    editor->getEditBoard()->onTapListBtn(PART_EYE);
    harness->step();
    const std::vector<EditItemBox*>& cells = editor->getEditBoard()->getEditItemArray()->getEditItemBoxVec();
    const engine::Vec2 eyeCells[] = {cells[1]->convertToWorldSpace({0, 0}),
                                     cells[2]->convertToWorldSpace({0, 0})};
    const std::vector<std::string> keys = bench_support::slotKeys(kSlot);
    // The bare upserts run on a copy of the application's store: the same rows, so the same search depth.
    const std::unique_ptr<bench_support::BareUpsertBaseline> bareCopy =
        bench_support::BareUpsertBaseline::copyOf(engine::FileUtils::writablePath() + "settings.sqlite",
                                                  engine::FileUtils::writablePath() + "bare-random.sqlite");
    bench_support::BareUpsertBaseline& bare = *bareCopy;
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    device.setSkipUnchangedFrames(false);
    const uint64_t writesBefore = engine::SettingsStore::shared().writeCount();
    std::vector<double> tapMs;
    std::vector<double> bareMs;
    std::vector<double> cellMs;
    std::vector<double> slotWriteMs;
    CharacterSaveData& slot = *CharacterSaveDataManager::getInstance()->getSaveData(kSlot);
    // The slot's own write puts back the outfit before the latest one, so that it changes as many values
    // as the tap's write did.
    CharacterBodyInfo earlierOutfit = slot.bodyInfo;
    CharacterBodyInfo latestOutfit = slot.bodyInfo;
    int value = 0;
    size_t eyeCell = 0;
    for (auto _ : state) {
        harness->step();
        const double tapStart = threadCpuMs();
        harness->touchDown(at);
        harness->touchUp(at);
        const double tapEnd = threadCpuMs();
        earlierOutfit = latestOutfit;
        latestOutfit = slot.bodyInfo;
        harness->step();
        const double bareStart = threadCpuMs();
        bare.upsertIntegers(keys, ++value);
        const double bareEnd = threadCpuMs();
        harness->step();
        // The two cells in turn, so that each tap changes the eye.
        const engine::Vec2 cell = eyeCells[eyeCell++ % 2];
        const double cellStart = threadCpuMs();
        harness->touchDown(cell);
        harness->touchUp(cell);
        const double cellEnd = threadCpuMs();
        harness->step();
        slot.bodyInfo = earlierOutfit;
        const double slotStart = threadCpuMs();
        const bool slotWritten = slot.save();
        const double slotEnd = threadCpuMs();
        if (!slotWritten) state.SkipWithError("the slot write failed");
        tapMs.push_back(tapEnd - tapStart);
        bareMs.push_back(bareEnd - bareStart);
        cellMs.push_back(cellEnd - cellStart);
        slotWriteMs.push_back(slotEnd - slotStart);
        state.SetIterationTime((tapEnd - tapStart) / 1e3);
    }
    if (!bare.ok()) state.SkipWithError("bare upsert failed");
    const auto iterations = static_cast<double>(state.iterations());
    const double writesPerTap =
        static_cast<double>(engine::SettingsStore::shared().writeCount() - writesBefore) / iterations;
    // Each iteration writes the slot three times: the outfit, the eye cell and the slot's own write.
    if (writesPerTap != 3.0 * static_cast<double>(keys.size()))
        state.SkipWithError("a tap did not write the slot once");
    state.counters["writes_per_tap"] = writesPerTap / 3;
    const double tapMedian = median(tapMs);
    const double bareMedian = median(bareMs);
    const double cellMedian = median(cellMs);
    state.counters["cell_tap_median_us"] = cellMedian * 1e3;
    state.counters["tap_to_cell_tap"] = cellMedian > 0 ? tapMedian / cellMedian : 0;
    state.counters["tap_median_us"] = tapMedian * 1e3;
    state.counters["bare_write_median_us"] = bareMedian * 1e3;
    state.counters["tap_to_bare"] = bareMedian > 0 ? tapMedian / bareMedian : 0;
    const double slotWriteMedian = median(slotWriteMs);
    state.counters["slot_write_median_us"] = slotWriteMedian * 1e3;
    state.counters["tap_to_slot_write"] = slotWriteMedian > 0 ? tapMedian / slotWriteMedian : 0;
    device.setSkipUnchangedFrames(true);
    engine::Director::instance().replaceScene(engine::Scene::create());
    harness->step();
}
// A fixed count: enough for stable medians, where the timed tap alone would ask for thousands of frames.
BENCHMARK(BM_RandomOutfitToSlotWritten)->UseManualTime()->Iterations(800)->Unit(benchmark::kMicrosecond);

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
        CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
        slots.init();
        if (slots.getHaveDataCnt() == 0 && !slots.addData()) return 1;
        UserData::getInstance()->init();
        CountryText::getInstance()->init();
        LoadImage::loadImages();
        benchmark::RunSpecifiedBenchmarks();
        harness = nullptr;
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

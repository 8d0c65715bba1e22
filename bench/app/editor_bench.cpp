// The editor: a tap on a cell until the slot is written, against the bare writes of the same keys; a switch
// to the hair grid, against the same number of bare sprites and menus; frames of a scrolled hair grid,
// against the same grid holding only the cells in view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "catalogue/ItemStatics.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "catalogue/ResourceChannelUtil.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "editor/EditBoard.h"
#include "editor/EditItemArray.h"
#include "editor/EditItemBox.h"
#include "editor/EditLayer.h"
#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/RenderStats.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "locale/CountryText.h"
#include "support/BareUpsertBaseline.h"
#include "support/FrameTimes.h"
#include "support/StoredCharacters.h"
#include "ui/ScrollMenu.h"

namespace {

using bench_support::reportFrames;
using bench_support::threadCpuMs;

constexpr int kSlot = 1;
engine::Harness* harness = nullptr;

// The editor screen on slot 1, running as the whole scene.
EditLayer* runEditor() {
    GameData::getInstance()->editNum = kSlot;
    GameData::getInstance()->isRevise = true;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    EditLayer* editor = scene->addChild(EditLayer::create());
    engine::Director::instance().replaceScene(scene);
    harness->step(2);
    return editor;
}

void leaveEditor() {
    engine::Director::instance().getGraphics()->setSkipUnchangedFrames(true);
    engine::Director::instance().replaceScene(engine::Scene::create());
    harness->step();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A real tap (down and up through the window's events and the touch dispatcher) on an eye cell, until its
// slot is written; and, in the same iterations, the bare writes of the same keys. Each side follows a
// drawn frame, as a tap does in the app: drawing leaves the caches cold (the main thread waits for the
// device meanwhile), where a skipped frame would leave them as the last write left them. Timed as the
// tap's processor time; the counters give both medians and their ratio, measured side by side so that a
// change in the machine's load moves both.
void BM_TapCellToSlotWritten(benchmark::State& state) {
    EditLayer* editor = runEditor();
    EditBoard* board = editor->getEditBoard();
    board->onTapListBtn(PART_EYE);
    harness->step();
    const std::vector<EditItemBox*>& cells = board->getEditItemArray()->getEditItemBoxVec();
    const engine::Vec2 first = cells[1]->convertToWorldSpace({0, 0});
    const engine::Vec2 second = cells[2]->convertToWorldSpace({0, 0});
    const std::vector<std::string> keys = bench_support::slotKeys(kSlot);
    bench_support::BareUpsertBaseline bare(engine::FileUtils::writablePath() + "bare.sqlite");
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    device.setSkipUnchangedFrames(false);
    const uint64_t framesBefore = device.presentedFrames();
    const uint64_t writesBefore = engine::SettingsStore::shared().writeCount();
    std::vector<double> tapMs;
    std::vector<double> bareMs;
    int value = 0;
    bool useFirst = true;
    for (auto _ : state) {
        const engine::Vec2 at = useFirst ? first : second;
        useFirst = !useFirst;
        harness->step();  // a cell takes one tap a frame
        const double tapStart = threadCpuMs();
        harness->touchDown(at);
        harness->touchUp(at);
        const double tapEnd = threadCpuMs();
        harness->step();
        const double bareStart = threadCpuMs();
        bare.upsertIntegers(keys, ++value);
        const double bareEnd = threadCpuMs();
        tapMs.push_back(tapEnd - tapStart);
        bareMs.push_back(bareEnd - bareStart);
        state.SetIterationTime((tapEnd - tapStart) / 1e3);
    }
    if (!bare.ok()) state.SkipWithError("bare upsert failed");
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["writes_per_tap"] =
        static_cast<double>(engine::SettingsStore::shared().writeCount() - writesBefore) / iterations;
    state.counters["frames_drawn_per_iteration"] =
        static_cast<double>(device.presentedFrames() - framesBefore) / iterations;
    const double tapMedian = median(tapMs);
    const double bareMedian = median(bareMs);
    state.counters["tap_median_us"] = tapMedian * 1e3;
    state.counters["bare_write_median_us"] = bareMedian * 1e3;
    state.counters["tap_to_bare"] = bareMedian > 0 ? tapMedian / bareMedian : 0;
    leaveEditor();
}
BENCHMARK(BM_TapCellToSlotWritten)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The bare writes alone, back to back on warm caches: what the store costs at best.
void BM_BareSlotWrite(benchmark::State& state) {
    const std::vector<std::string> keys = bench_support::slotKeys(kSlot);
    bench_support::BareUpsertBaseline bare(engine::FileUtils::writablePath() + "bare.sqlite");
    int value = 0;
    for (auto _ : state) bare.upsertIntegers(keys, ++value);
    if (!bare.ok()) state.SkipWithError("bare upsert failed");
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_BareSlotWrite)->Unit(benchmark::kMicrosecond);

// The grid rebuilt for hair (182 cells), from the small skin colour grid; and the frame that carries a tab
// tap to hair: its wall time against the 16.7 ms of a frame.
void BM_SwitchToHair(benchmark::State& state) {
    EditLayer* editor = runEditor();
    EditItemArray* grid = editor->getEditBoard()->getEditItemArray();
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        grid->renewPartType(PART_SKINCOLOR);
        state.ResumeTiming();
        grid->renewPartType(PART_HAIR);
    }
    // Whole frames with the switch: tab tap, rebuild, update and draw.
    EditBoard* board = editor->getEditBoard();
    const engine::Vec2 hairTab(92.5f + 185, 529 + 87.5f);
    const engine::Vec2 skinTab(92.5f, 529 + 87.5f);
    for (int i = 0; i < 20; ++i) {
        harness->tap(skinTab);
        harness->step();
        harness->tap(hairTab);
        const auto before = std::chrono::steady_clock::now();
        harness->step();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    if (board->getPartType() != PART_HAIR) state.SkipWithError("the tab tap did not reach the hair tab");
    reportFrames(state, "switch_frame_", frameMs);
    leaveEditor();
}
BENCHMARK(BM_SwitchToHair)->Unit(benchmark::kMillisecond);

// The floor: for each of the 182 hair cells, the same pictures as bare sprites and a menu with one image
// item, added to a layer in a running scene.
void BM_BareHairCells(benchmark::State& state) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::Director::instance().replaceScene(scene);
    harness->step();
    const std::vector<int> order = ItemStatics::getEditItemArraySort(PART_HAIR);
    for (auto _ : state) {
        state.PauseTiming();
        scene->removeAllChildren();
        state.ResumeTiming();
        engine::Node* layer = scene->addChild(engine::Node::create());
        for (int num : order) {
            engine::Node* cell = layer->addChild(engine::Node::create());
            cell->addChild(engine::Sprite::create("texture/ui/edit/bg_edititembox.png"));
            cell->addChild(engine::Sprite::createWithSpriteFrameName(
                               ResourceChannelUtil::getItemChannel(PART_HAIR, num)),
                           5);
            if (ItemStatics::isHaveAttachedSkinSpr(PART_HAIR, num)) {
                cell->addChild(engine::Sprite::createWithSpriteFrameName(
                    ResourceChannelUtil::getItemAttachedSkinChannel(PART_HAIR, num)));
            }
            engine::RefPtr<engine::MenuItemImage> button =
                engine::MenuItemImage::create("texture/share/pixel.png", "texture/share/pixel.png");
            cell->addChild(ScrollMenu::createWithItem(button.get()));
            cell->addChild(engine::Sprite::create("texture/ui/edit/bg_edititembox_prs.png"));
            cell->addChild(engine::Sprite::create("texture/ui/edit/img_new_icon.png"), 10);
        }
    }
    leaveEditor();
}
BENCHMARK(BM_BareHairCells)->Unit(benchmark::kMillisecond);

// Frames of the hair grid scrolled to its middle, nudged by one unit a frame so that every frame is drawn.
// With Arg(1) the cells outside the view are hidden first: the cost of drawing only the visible cells.
void BM_ScrolledHairGrid(benchmark::State& state) {
    EditLayer* editor = runEditor();
    EditItemArray* grid = editor->getEditBoard()->getEditItemArray();
    grid->renewPartType(PART_HAIR);
    engine::ScrollView* scroll = grid->getItemScroll();
    const float middle = (529 - grid->getInnerSize().height) * 0.5f;
    scroll->setContentOffset({0, middle});
    harness->step();
    if (state.range(0) == 1) {
        for (EditItemBox* box : grid->getEditItemBoxVec()) {
            const float y = box->convertToWorldSpace({0, 0}).y;
            if (y < -100 || y > 629) box->setVisible(false);
        }
    }
    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    double quads = 0, culled = 0;
    float nudge = 1;
    for (auto _ : state) {
        scroll->setContentOffset({0, middle + nudge});
        nudge = -nudge;
        const auto before = std::chrono::steady_clock::now();
        const double cpuBefore = threadCpuMs();
        harness->step();
        cpuMs.push_back(threadCpuMs() - cpuBefore);
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        const engine::RenderStats& stats = engine::Director::instance().getLastFrameStats();
        quads += stats.quads;
        culled += stats.culledQuads;
    }
    const double frames = static_cast<double>(frameMs.size());
    reportFrames(state, "wall_", frameMs);
    reportFrames(state, "cpu_", cpuMs);
    state.counters["quads_per_frame"] = quads / frames;
    state.counters["culled_per_frame"] = culled / frames;
    leaveEditor();
}
BENCHMARK(BM_ScrolledHairGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(240);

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
        if (!slots.addData()) return 1;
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

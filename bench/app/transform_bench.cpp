// Sticker transforms: frames while the selection frame's handle scales and turns a character among 100 (its
// picture baked again at each quarter step of scale), drawn in a window at 0.42 of the design size as a
// desktop window draws them, and the hit test over 1,000 scaled, turned and mirrored stickers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "support/AppStores.h"
#include "support/ComposedCanvas.h"
#include "support/FrameTimes.h"
#include "support/StoredCharacters.h"
#include "support/UserWindow.h"
#include "view/CharacterSticker.h"
#include "view/SelectionFrame.h"
#include "view/StickerPivot.h"
#include "view/ViewSpace.h"

namespace {

constexpr int kCharacterCnt = 100;
constexpr int kHitStickerCnt = 1000;
// One 60 Hz frame.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// The handle goes out to this many times its distance from the centre and back, turning as it goes.
constexpr float kFarthestReach = 2.2f;
constexpr float kTurnDegrees = 40;
constexpr int kGestureFrames = 120;

// A canvas with `count` stickers of (type, num), stepped until every one is baked.
engine::RefPtr<ViewSpace> canvasWith(engine::Harness& harness, int count, int type, int num) {
    engine::RefPtr<ViewSpace> canvas = bench_support::canvasWith(harness, count, type, num, true);
    harness.step((count + engine::BakedNode::kBakesPerFrame - 1) / engine::BakedNode::kBakesPerFrame + 1);
    return canvas;
}

engine::Vec2 rotatedClockwise(engine::Vec2 v, float degrees) {
    const float r = -degrees * 3.14159265f / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// Each iteration is one whole handle gesture on the top character: down on the handle, 120 frames of moves
// out and back, up. Every frame is drawn in full and finished on the device; the counters give its
// distribution, how many frames went past one 60 Hz frame, and the median against the same canvas drawn
// with nothing moving (this machine's software renderer is compared in ratios).
void BM_HandleScalesACharacterAmong100(benchmark::State& state, engine::Harness& harness) {
    bench_support::storeDressedCharacter(false);
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, kCharacterCnt, VIEW_CHARSTICKER, 1);
    auto* character = dynamic_cast<CharacterSticker*>(canvas->getStickerVec().back());
    character->setPosition(621, 1000);
    const engine::Rect rect = character->getTouchRect();
    harness.tap({rect.midX(), rect.midY()});
    engine::GraphicsDevice& device = *harness.director().getGraphics();
    device.setSkipUnchangedFrames(false);
    // The same canvas drawn in full with nothing moving: what every frame costs on this renderer anyway.
    std::vector<double> still;
    for (int i = 0; i < kGestureFrames; ++i) {
        const auto before = std::chrono::steady_clock::now();
        harness.step();
        device.finish();
        still.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    std::vector<double> frames;
    const int bakesBefore = character->getBodyBake()->getBakeCount();
    for (auto _ : state) {
        const SelectionFrame& frame = *canvas->getSelectionFrame();
        const engine::Vec2 centre = StickerPivot::touchCentre(*character);
        const engine::Vec2 arm = frame.controlPosition(SelectionFrame::Control::Handle) - centre;
        harness.touchDown(centre + arm);
        for (int i = 1; i <= kGestureFrames; ++i) {
            const float along = std::sin(3.14159265f * static_cast<float>(i) / kGestureFrames);
            const engine::Vec2 to =
                centre + rotatedClockwise(arm, kTurnDegrees * along) * (1 + (kFarthestReach - 1) * along);
            const auto before = std::chrono::steady_clock::now();
            harness.touchMove(to);
            harness.step();
            device.finish();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        }
        harness.touchUp(centre + arm);
        harness.step();
    }
    state.counters["rebakes_per_gesture"] =
        static_cast<double>(character->getBodyBake()->getBakeCount() - bakesBefore) /
        static_cast<double>(state.iterations());
    int over = 0;
    for (const double ms : frames) over += ms > kFrameBudgetMs ? 1 : 0;
    state.counters["frames_over_60hz"] = over;
    bench_support::reportFrames(state, "frame_", frames);
    bench_support::reportFrames(state, "still_", still);
    state.counters["median_over_still"] =
        state.counters["frame_median_ms"] / state.counters["still_median_ms"];
    device.setSkipUnchangedFrames(true);
}

// One hit test (the top-most sticker under a point) over 1,000 stickers, each scaled, turned and maybe
// mirrored: at points spread over the canvas, or (`miss`) at points no sticker covers, which walks them all.
void BM_HitTest1000TransformedStickers(benchmark::State& state, engine::Harness& harness, bool miss) {
    engine::RefPtr<ViewSpace> canvas = canvasWith(harness, kHitStickerCnt, VIEW_OBJSTICKER, 3);
    std::mt19937 random(29);
    std::uniform_real_distribution<float> scale(StickerTransform::kMinScale, StickerTransform::kMaxScale);
    std::uniform_real_distribution<float> angle(0, 360);
    for (StickerBase* sticker : canvas->getStickerVec())
        StickerPivot::setTransformAboutCentre(*sticker, {scale(random), angle(random), random() % 2 == 0});
    std::uniform_real_distribution<float> x(0, 1242), y(704, 2208);
    std::vector<engine::Vec2> points(256);
    for (engine::Vec2& point : points)
        point = miss ? engine::Vec2(x(random), -3000) : engine::Vec2(x(random), y(random));
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        StickerBase* hit = canvas->stickerAt(points[next]);
        benchmark::DoNotOptimize(hit);
        hits += hit != nullptr ? 1 : 0;
        next = (next + 1) % points.size();
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["stickers"] = kHitStickerCnt;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    bench_support::useUserWindow(options);
    {
        engine::Harness harness(options);
        bench_support::openAppStores();
        benchmark::RegisterBenchmark(
            "BM_HandleScalesACharacterAmong100",
            [&](benchmark::State& s) { BM_HandleScalesACharacterAmong100(s, harness); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_HitTest1000TransformedStickers", [&](benchmark::State& s) {
            BM_HitTest1000TransformedStickers(s, harness, false);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_HitTest1000TransformedStickersAllMissed", [&](benchmark::State& s) {
            BM_HitTest1000TransformedStickers(s, harness, true);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
        engine::Director::instance().replaceScene(engine::Scene::create());
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

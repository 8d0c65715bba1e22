// Character bodies: building one from a slot, a change with the save flag (the whole slot written)
// against the bare store writes of the same values, and the draw calls of one and of 100 characters
// with and without batching across textures (every frame drawn and finished on the device).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "catalogue/ResourceChannelUtil.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "support/BareUpsertBaseline.h"

namespace {

constexpr int kSlot = 1;

// A dressed character: hair with a colour layer, a coat with a skin layer, two extra accessories.
CharacterBodyInfo dressedRecord() {
    CharacterBodyInfo info;
    const int items[][2] = {{PART_HAIR, 80},       {PART_EYE, 69},   {PART_EYEBROW, 45},   {PART_MOUSE, 35},
                            {PART_TOPCLOTHES, 57}, {PART_COAT, 107}, {PART_BOTCLOTHES, 4}, {PART_SHOES, 9},
                            {PART_ACCESSORY, 13},  {PART_WING, 2}};
    for (const auto& item : items) info.changeCateType(item[0], item[1]);
    info.addAccessory(PART_ACCESSORY, 54);
    info.addAccessory(PART_ACCESSORY, 38);
    return info;
}

// Every key that writing the slot sets, in the order the slot writes them.
std::vector<std::string> slotKeys(const CharacterBodyInfo& info) {
    const std::string prefix = "charactersavedata_" + std::to_string(kSlot);
    std::vector<std::string> keys = {prefix + "_ishave", prefix + "_namestr"};
    for (int type = 0; type < PART_TYPE_CNT; ++type)
        keys.push_back(prefix + "_" + ResourceChannelUtil::transTypeToString(type));
    for (const char* key : {"_hairColor", "_customColor_R", "_customColor_G", "_customColor_B",
                            "_additionalaccessorycnt", "_additionalCORSALYaccessorycnt"}) {
        keys.push_back(prefix + key);
    }
    for (size_t i = 0; i < info.additionalAccessoryVec.size(); ++i) {
        keys.push_back(prefix + "_additionalAccesrroy_" + std::to_string(i));
    }
    return keys;
}

void storeDressedCharacter() {
    CharacterSaveData& slot = *CharacterSaveDataManager::getInstance()->getSaveData(kSlot);
    slot.isHave = true;
    slot.nameStr = "charater #1";
    slot.bodyInfo = dressedRecord();
    slot.save();
}

void BM_BuildCharacterBody(benchmark::State& state) {
    storeDressedCharacter();
    for (auto _ : state) benchmark::DoNotOptimize(CharacterBody::create(kSlot));
}
BENCHMARK(BM_BuildCharacterBody)->Unit(benchmark::kMicrosecond);

// One part change: the sprite switches its frame and the whole slot is written in one transaction.
void BM_ChangeWithSave(benchmark::State& state) {
    storeDressedCharacter();
    engine::RefPtr<CharacterBody> body = CharacterBody::create(kSlot);
    int shoes = 0;
    for (auto _ : state) body->changeBody(PART_SHOES, (++shoes % 2) + 1, true);
    state.counters["keys"] = static_cast<double>(slotKeys(body->getBodyInfo()).size());
}
BENCHMARK(BM_ChangeWithSave)->Unit(benchmark::kMicrosecond);

// The same change drawn only, to tell the drawing side from the store side.
void BM_ChangeWithoutSave(benchmark::State& state) {
    storeDressedCharacter();
    engine::RefPtr<CharacterBody> body = CharacterBody::create(kSlot);
    int shoes = 0;
    for (auto _ : state) body->changeBody(PART_SHOES, (++shoes % 2) + 1, false);
}
BENCHMARK(BM_ChangeWithoutSave)->Unit(benchmark::kMicrosecond);

// The floor: the slot's keys upserted in one transaction through one bare prepared statement.
void BM_BareSlotWrite(benchmark::State& state) {
    const std::vector<std::string> keys = slotKeys(dressedRecord());
    bench_support::BareUpsertBaseline bare(engine::FileUtils::writablePath() + "bare.sqlite");
    int value = 0;
    for (auto _ : state) bare.upsertIntegers(keys, ++value);
    if (!bare.ok()) state.SkipWithError("bare upsert failed");
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_BareSlotWrite)->Unit(benchmark::kMicrosecond);

// Arguments: characters (1, or 100 in a 10 x 10 grid of overlapping stickers as on the canvas) and
// batching across textures on (1) or off (0).
void BM_DrawCharacters(benchmark::State& state) {
    storeDressedCharacter();
    const int count = static_cast<int>(state.range(0));
    engine::Director& director = engine::Director::instance();
    engine::GraphicsDevice& device = *director.getGraphics();
    device.setSkipUnchangedFrames(false);
    device.setBatchReordering(state.range(1) != 0);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    for (int i = 0; i < count; ++i) {
        CharacterBody* body = scene->addChild(CharacterBody::create(kSlot));
        body->setScale(count == 1 ? 1.0f : 0.3f);
        body->setPosition(count == 1 ? engine::Vec2(621, 1104)
                                     : engine::Vec2(80 + (i % 10) * 120.0f, 300 + (i / 10) * 170.0f));
    }
    director.replaceScene(scene);
    for (auto _ : state) {
        director.step(1.0f / 60.0f);
        device.finish();
    }
    state.counters["draw_calls"] = director.getLastFrameStats().drawCalls;
    state.counters["quads"] = director.getLastFrameStats().quads;
    device.setSkipUnchangedFrames(true);
    device.setBatchReordering(true);
    director.replaceScene(engine::Scene::create());
    director.step(1.0f / 60.0f);
}
BENCHMARK(BM_DrawCharacters)->ArgsProduct({{1, 100}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    {
        engine::Harness harness(options);
        engine::SettingsStore::closeShared();
        CharacterSaveDataManager::getInstance()->init();
        LoadImage::loadImages();
        benchmark::RunSpecifiedBenchmarks();
        engine::SettingsStore::closeShared();
    }
    benchmark::Shutdown();
    return 0;
}

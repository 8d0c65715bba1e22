// The frames after Play as a user meets them, in real time on a window at 0.42 scale: a stored scene of
// 100 characters, 100 character stickers and 50 object stickers; Play is pressed on the title and every
// frame from then until the view has shown everything (two seconds) is timed start to start, the press's
// own handling in the first. The goal: no frame longer than two frame times (33 ms). Each run is a process
// of its own.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDirector.h"
#include "app/GameScene.h"
#include "app/LunadexApplication.h"
#include "app/RunSettings.h"
#include "app/TitleScene.h"
#include "app/ViewSpaceManager.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "data/ViewDataManager.h"
#include "engine/app/Director.h"
#include "engine/app/Runtime.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryText.h"
#include "support/StoredCharacters.h"
#include "view/StickerBase.h"
#include "view/ViewSpace.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCharacters = CharacterSaveDataManager::kMaxCharacterCnt;
constexpr double kFrameMs = 1000.0 / 60.0;

std::string freshDirectory() {
    char pattern[] = "/tmp/lunadex-play-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) + "/" : std::string("/tmp/");
}

// A first, headless run stores the characters and the scene as a person would have made them.
void storeScene(const std::string& writable) {
    engine::HarnessOptions options;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    options.writablePath = writable;
    engine::Harness harness(options);
    engine::SettingsStore::closeShared();
    CharacterSaveDataManager::getInstance()->init();
    ViewDataManager::getInstance()->init();
    UserData::getInstance()->init();
    CountryText::getInstance()->init();
    LoadImage::loadImages();
    bench_support::storeVariedCharacters(kCharacters);
    engine::Director::instance().runWithScene(GameScene::createScene());
    harness.step(2);
    ViewSpaceManager& space = *GameDirector::getInstance()->getViewSpaceManager();
    space.allReset();
    for (int i = 0; i < 100; ++i) space.addCharSticker(1 + i % kCharacters);
    for (int i = 0; i < 50; ++i)
        space.addObjectSticker(i % 2 == 0 ? VIEW_OBJSTICKER : VIEW_PETSTICKER, 1 + i / 2);
    int index = 0;
    for (StickerBase* sticker : space.getViewSpace()->getStickerVec()) {
        sticker->setPosition(static_cast<float>(100 + (index * 37) % 1040),
                             static_cast<float>(700 + (index * 53) % 1400));
        ++index;
    }
    ViewDataManager::getInstance()->save();
    engine::Director::instance().replaceScene(engine::Scene::create());
    harness.step();
    GameDirector::getInstance()->endManagers();
    engine::SettingsStore::closeShared();
}

TitleScene* runningTitle() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<TitleScene*>(scene->getChildren()[0].get());
}

}  // namespace

int main() {
    const std::string writable = freshDirectory();
    storeScene(writable);

    RunSettings settings;
    settings.policyUrl = "http://127.0.0.1:9/v3/privacyPolicy/";
    LunadexApplication application(std::move(settings));
    engine::RuntimeOptions options;
    options.mode = engine::RunMode::RealTime;
    options.scale = 0.42f;
    options.writablePath = writable;
    options.searchPaths = {LUNADEX_RESOURCE_DIR};
    std::unique_ptr<engine::Runtime> runtime =
        engine::Runtime::start(&application, application.getInfo(), options);
    if (!runtime) {
        std::fprintf(stderr, "play: the engine did not start\n");
        return 1;
    }
    const Clock::time_point launched = Clock::now();
    TitleScene* title = nullptr;
    while (!((title = runningTitle()) && title->getPlayBtn()) &&
           Clock::now() - launched < std::chrono::seconds(20))
        runtime->frame();
    if (!title || !title->getPlayBtn()) {
        std::fprintf(stderr, "play: no title within 20 s\n");
        return 1;
    }
    // The title settles, then Play. The press is handled inside the first timed frame, as a tap's release
    // is in the window's frame loop: what its handler does counts in that frame.
    for (int i = 0; i < 30; ++i) runtime->frame();

    std::vector<double> frameMs;
    engine::GraphicsDevice& device = *engine::Director::instance().getGraphics();
    // The view shows everything once frames stop changing: the last frame presented is its complete picture.
    uint64_t presented = device.presentedFrames();
    double completeMs = 0;
    Clock::time_point last = Clock::now();
    const Clock::time_point pressed = last;
    title->getPlayBtn()->activate();
    while (Clock::now() - pressed < std::chrono::seconds(2)) {
        runtime->frame();
        const Clock::time_point now = Clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (device.presentedFrames() != presented) {
            presented = device.presentedFrames();
            completeMs = std::chrono::duration<double, std::milli>(now - pressed).count();
        }
    }
    const auto longest = std::max_element(frameMs.begin(), frameMs.end());
    const long over =
        std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 2 * kFrameMs; });
    std::printf("frames after Play, real time on a %s window at 0.42 scale, start to start (ms)\n",
                engine::Director::instance().getGraphics()->driverName().c_str());
    std::printf("  first frame %.1f, longest %.1f (frame %ld of %zu), frames over 33.3 ms: %ld\n",
                frameMs.front(), *longest, static_cast<long>(longest - frameMs.begin()) + 1, frameMs.size(),
                over);
    std::printf("  the view complete %.0f ms after the press (the last frame that changed)\n", completeMs);
    std::printf("  first ten:");
    for (size_t i = 0; i < std::min<size_t>(10, frameMs.size()); ++i) std::printf(" %.0f", frameMs[i]);
    std::printf("\n");
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildrenCount() != 1 ||
        !dynamic_cast<GameScene*>(scene->getChildren()[0].get())) {
        std::fprintf(stderr, "play: the game scene did not open within 2 s\n");
        return 1;
    }
    runtime.reset();
    return 0;
}

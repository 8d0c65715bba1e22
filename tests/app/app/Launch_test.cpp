// Launch in its order, and the application leaving and regaining the screen.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "LaunchedApp.h"
#include "app/GameScene.h"
#include "app/bridge/RecordingBackend.h"
#include "app/sound/ToneFiles.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "locale/CountryImage.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"

namespace {

// Checks what has already happened when launch reaches each step, and what stops and resumes
// around the background. The first test replaces two ScreenSeams creation points with lambdas that
// note their turn and take a Progress snapshot, so the order inside launch shows from outside.
// Stores, singletons and seams must be prepared before launch() is called, since launch reads
// them. The second test starts straight in the game scene, starts music, an effect and a timed
// callback, and follows them through background and foreground.
class LaunchTest : public LaunchedAppTest {};

// What launch had done by the time a step ran.
struct Progress {
    // -1 is no possible count, so a snapshot that was never taken cannot pass for an empty store.
    int savedCharacters = -1;
    int playCnt = 0;
    int country = 0;
    bool isShowSplash = false;
    std::string saveQuestion;
    std::string startButton;
    int burstCount = -1;
};

// Only reads the singletons, so taking a snapshot in the middle of launch does not change the
// order under test.
Progress progressNow() {
    Progress now;
    now.savedCharacters = CharacterSaveDataManager::getInstance()->getHaveDataCnt();
    now.playCnt = UserData::getInstance()->playCnt;
    now.country = UserData::getInstance()->country;
    now.isShowSplash = GameData::getInstance()->isShowSplash;
    now.saveQuestion = CountryText::getInstance()->getTypeText(7);
    now.startButton = CountryImage::getInstance()->getImageChannel(0);
    now.burstCount = SoundManager::getBurstCount();
    return now;
}

TEST_F(LaunchTest, startsTheStoredDataAndTablesInOrderAndRunsTheTitleInItsPlace) {
    // Two saved characters on disk, none in memory, as in a new process.
    CharacterSaveDataManager* slots = CharacterSaveDataManager::getInstance();
    slots->init();
    ASSERT_TRUE(slots->addData());
    ASSERT_TRUE(slots->addData());
    {
        testing_support::TemporaryDirectory empty;
        engine::FileUtils::setWritablePath(empty.path());
        engine::SettingsStore::closeShared();
        // With the path on an empty directory and the shared store closed, init finds nothing and
        // memory drops to 0 characters. The 2 seen later can then only come from disk.
        slots->init();
        ASSERT_EQ(slots->getHaveDataCnt(), 0);
    }
    engine::FileUtils::setWritablePath(data.path());
    engine::SettingsStore::closeShared();
    // Disk holds 7 while memory is set to -1 below, so the value in a snapshot tells whether
    // UserData had loaded by then.
    engine::SettingsStore::shared().setInteger(UserData::kPlayCntKey, 7);
    installBackend("JP");
    UserData::getInstance()->playCnt = -1;
    UserData::getInstance()->country = -1;
    // Raises the burst counter above 0, otherwise the later check for 0 would pass without any
    // reset.
    for (int i = 0; i < 3; ++i) SoundManager::effectSound("sound/none.wav", false);
    ASSERT_GT(SoundManager::getBurstCount(), 0);
    // Launch sets these again; the window opens with whatever the director has.
    director().setAnimationInterval(0.5);
    director().setDisplayStats(true);

    // Read after the test's own setInteger, so that write is not charged to launch.
    const uint64_t writesBefore = engine::SettingsStore::shared().writeCount();
    std::vector<std::string> order;
    Progress atSceneStore, atTitle;
    // The lambda stands in for the real step and captures locals by reference, so it must not run
    // once the test body has ended; TearDown puts the defaults back.
    ScreenSeams::shared().initViewDataManager = [&] {
        order.push_back("scene store");
        atSceneStore = progressNow();
    };
    // Kept only to compare identity with the running scene; the returned RefPtr carries the
    // ownership.
    engine::Scene* titleScene = nullptr;
    ScreenSeams::shared().createTitleScene = [&] {
        order.push_back("title scene");
        atTitle = progressNow();
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        titleScene = scene.get();
        return scene;
    };
    launch();

    EXPECT_EQ(order, (std::vector<std::string>{"scene store", "title scene"}));
    EXPECT_EQ(atSceneStore.savedCharacters, 2) << "the save slots load before the scene store";
    EXPECT_FALSE(atSceneStore.isShowSplash) << "the splash flag is set after the scene store";
    EXPECT_EQ(atSceneStore.playCnt, -1) << "UserData loads after the splash flag";
    EXPECT_TRUE(atTitle.isShowSplash);
    EXPECT_EQ(atTitle.playCnt, 7);
    EXPECT_EQ(atTitle.country, 3);
    EXPECT_EQ(atTitle.saveQuestion, "保存しますか？");
    EXPECT_EQ(atTitle.startButton, "texture/title/btn_start_jp.png");
    EXPECT_EQ(atTitle.burstCount, 0) << "the burst counter is reset before the first scene";
    EXPECT_EQ(std::count(bridgeCalls.begin(), bridgeCalls.end(), "getCountryCode"), 1);

    EXPECT_EQ(director().getRunningScene(), titleScene);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_EQ(director().getDesignResolution().width, 1242);
    EXPECT_EQ(director().getDesignResolution().height, 2208);
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), writesBefore) << "launch writes nothing";
}

TEST_F(LaunchTest, theBackgroundStopsFramesCallbacksAndSoundUntilTheForeground) {
    testing_support::TemporaryDirectory resources;
    // The tone files must exist before launch, which receives their directory as its search path.
    writeToneFiles(resources.path());
    ScreenSeams::shared().createTitleScene = &GameScene::createScene;  // no splash, no consent request
    launch({resources.path()});
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    SoundManager::playBgm("sound/tone.wav", true);
    const int effect = audio.playEffect("sound/tone.wav", true);
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());
    ASSERT_TRUE(audio.isEffectPlaying(effect));
    bool fired = false;
    // Due after 0.1 s, and the application goes to the background before any of that time has been
    // waited.
    director().getRunningScene()->scheduleOnce([&fired] { fired = true; }, 0.1f, "probe");
    const uint64_t writes = engine::SettingsStore::shared().writeCount();

    harness->background();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.isEffectPlaying(effect));
    // Read after the switch to the background, so a single frame drawn during the wait would show.
    const uint64_t drawn = director().getDrawnFrames();
    // Ten times the callback's delay: it would surely fire here if scene time still advanced.
    harness->wait(1.0f);
    EXPECT_FALSE(fired) << "no callback advances in the background";
    EXPECT_EQ(director().getDrawnFrames(), drawn);

    harness->foreground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isEffectPlaying(effect));
    // Exactly the full delay, as none of it was used up before the background.
    harness->wait(0.1f);
    EXPECT_TRUE(fired) << "the callback continues where it stopped";
    EXPECT_EQ(engine::SettingsStore::shared().writeCount(), writes) << "nothing is stored on either side";
}

}  // namespace

// The sound manager: the effect burst guard in virtual time, the mute flags, music control.
#include "ui/SoundManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "app/sound/ToneFiles.h"
#include "data/UserData.h"
#include "engine/app/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::AudioEngine;

// Checks how SoundManager limits bursts of sound effects, obeys the two mute flags and controls
// music. The fixture writes real sound files, starts a headless harness with an empty scene and
// returns the shared sound state to a known start. Tests then fire effects through startedBy and
// move virtual time with the harness, so a tenth of a second passes without real waiting.
// AudioEngine and UserData are shared by the whole process, which is why both SetUp and TearDown
// put them back.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The files must exist before the harness starts, since its search path points at this
        // directory.
        writeToneFiles(resources.path());
        engine::HarnessOptions options;
        options.searchPaths = {resources.path()};
        harness = std::make_unique<engine::Harness>(options);
        ASSERT_TRUE(harness->isReady());
        harness->director().runWithScene(engine::Scene::create());
        AudioEngine::end();
        UserData::getInstance()->isMuteBgm = false;
        UserData::getInstance()->isMuteSfx = false;
        // The reset name clears the burst count left by an earlier test, so the count starts at 0.
        SoundManager::effectSound(SoundManager::kResetName, false);
    }

    void TearDown() override {
        UserData::getInstance()->isMuteBgm = false;
        UserData::getInstance()->isMuteSfx = false;
        harness.reset();
        AudioEngine::end();
    }

    // Effects started by `count` calls of effectSound in the same frame.
    static uint64_t startedBy(int count) {
        // The engine's total keeps growing, so the difference before and after gives the starts of
        // this call alone.
        const uint64_t before = AudioEngine::shared().effectsStarted();
        for (int i = 0; i < count; ++i) SoundManager::effectSound("sound/tone.wav", false);
        return AudioEngine::shared().effectsStarted() - before;
    }

    testing_support::TemporaryDirectory resources;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(SoundManagerTest, atMostFourEffectsStartWithinATenthOfASecond) {
    EXPECT_EQ(startedBy(5), 4u);
    EXPECT_EQ(SoundManager::getBurstCount(), 4);
    harness->wait(0.05f);
    // The refused call adds no count of its own: one counted at 0.05 s would last until 0.15 s,
    // yet the count is 0 at 0.1 s.
    EXPECT_EQ(startedBy(1), 0u) << "still within 0.1 s of the first four";
    harness->wait(0.05f);
    EXPECT_EQ(SoundManager::getBurstCount(), 0);
    EXPECT_EQ(startedBy(1), 1u) << "0.1 s later an effect plays again";
    EXPECT_EQ(AudioEngine::shared().lastEffect(), "sound/tone.wav");
}

TEST_F(SoundManagerTest, eachEffectHoldsItsCountForATenthOfASecond) {
    EXPECT_EQ(startedBy(2), 2u);
    harness->wait(0.05f);
    // Two are held from 0 s, so two more reach the limit of four and the third is refused.
    EXPECT_EQ(startedBy(3), 2u) << "two of the first burst still count";
    harness->wait(0.05f);
    EXPECT_EQ(SoundManager::getBurstCount(), 2) << "the first two have gone, the later two not yet";
    harness->wait(0.05f);
    EXPECT_EQ(SoundManager::getBurstCount(), 0);
}

TEST_F(SoundManagerTest, replacingTheSceneRightAfterEffectsLeavesTheCounterRight) {
    EXPECT_EQ(startedBy(4), 4u);
    // The pending decrements must outlive the scene they were started in. If they went with it,
    // the count would stay at 4 and the last four effects would be refused.
    harness->director().replaceScene(engine::Scene::create());
    harness->step();
    harness->wait(0.1f);
    EXPECT_EQ(SoundManager::getBurstCount(), 0);
    EXPECT_EQ(startedBy(4), 4u);
}

TEST_F(SoundManagerTest, theResetNamePlaysNothingAndDropsPendingCounts) {
    EXPECT_EQ(startedBy(4), 4u);
    const uint64_t started = AudioEngine::shared().effectsStarted();
    SoundManager::effectSound(SoundManager::kResetName, false);
    EXPECT_EQ(AudioEngine::shared().effectsStarted(), started);
    EXPECT_EQ(SoundManager::getBurstCount(), 0);
    // Four old decrements may still be due along with four new ones. Applied in full they would
    // take the count from 4 to -4, and the burst of five below would then start five effects
    // instead of four.
    EXPECT_EQ(startedBy(4), 4u);
    harness->wait(0.1f);
    EXPECT_EQ(SoundManager::getBurstCount(), 0)
        << "the decrements from before the reset do not go below zero";
    EXPECT_EQ(startedBy(5), 4u);
}

TEST_F(SoundManagerTest, mutedEffectsPlayNothingAndLeaveTheCounter) {
    UserData::getInstance()->isMuteSfx = true;
    EXPECT_EQ(startedBy(3), 0u);
    EXPECT_EQ(SoundManager::getBurstCount(), 0);
    UserData::getInstance()->isMuteSfx = false;
    EXPECT_EQ(startedBy(1), 1u);
}

TEST_F(SoundManagerTest, mutedMusicStartsNothing) {
    UserData::getInstance()->isMuteBgm = true;
    SoundManager::playBgm("sound/bgm.mp3", true);
    EXPECT_FALSE(SoundManager::isPlayBgm());
    // This is an absolute count, so it relies on no music start being carried over from an earlier
    // test.
    EXPECT_EQ(AudioEngine::shared().musicStarts(), 0u);
    SoundManager::resume();
    EXPECT_FALSE(SoundManager::isPlayBgm()) << "nothing to resume";
}

TEST_F(SoundManagerTest, musicPlaysPausesResumesAndStops) {
    SoundManager::playBgm("sound/bgm.mp3", true);
    EXPECT_TRUE(SoundManager::isPlayBgm());
    EXPECT_EQ(AudioEngine::shared().currentMusic(), "sound/bgm.mp3");
    SoundManager::pauseBgm();
    EXPECT_FALSE(SoundManager::isPlayBgm());
    SoundManager::resume();
    EXPECT_TRUE(SoundManager::isPlayBgm());
    SoundManager::stopBgm();
    EXPECT_FALSE(SoundManager::isPlayBgm());
    EXPECT_EQ(AudioEngine::shared().currentMusic(), "");
}

}  // namespace

// The audio engine with SDL's dummy driver: counts, pause and resume, missing files, no device at all.
#include "engine/platform/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"
#include "support/WavFile.h"

namespace {

using engine::AudioEngine;
using engine::FileUtils;
using testing_support::LogCapture;
using testing_support::TemporaryDirectory;
using testing_support::toneWav;

// Plays small generated sound files through the shared audio engine and checks the ids, counters,
// playing states and log lines that result. The engine is ended before and after each test, so the
// first call of shared() in a test creates a new one with counters at zero and opens the device
// with the driver named in the environment at that moment. Sounds are asked for by relative name
// and found through the search path, which points at the fixture's temporary directory.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // CTest sets it; a bare run of the binary may not
        std::filesystem::create_directories(dir.file("sound"));
        std::ofstream(dir.file("sound/click.wav"), std::ios::binary) << toneWav(2205);
        std::ofstream(dir.file("sound/bgm.wav"), std::ios::binary) << toneWav(22050);
        // Starts like a WAV file but holds no valid one, so it is found and then fails to load.
        // That is a different case from a missing file.
        std::ofstream(dir.file("sound/broken.wav"), std::ios::binary) << "RIFF....not really";
        FileUtils::setSearchPaths({dir.path()});
        AudioEngine::end();
    }
    // Runs before the members are destroyed, so the engine is gone before the directory with its
    // sound files is removed.
    void TearDown() override {
        AudioEngine::end();
        FileUtils::setSearchPaths({});
    }
    TemporaryDirectory dir;
};

TEST_F(AudioEngineTest, theDummyDriverOpensAndEveryStartedEffectIsCounted) {
    AudioEngine& audio = AudioEngine::shared();
    ASSERT_TRUE(audio.isDeviceOpen());
    const int first = audio.playEffect("sound/click.wav");
    const int second = audio.playEffect("sound/click.wav", false, 1.0f, -1.0f, 0.5f);
    EXPECT_NE(first, AudioEngine::kNoEffect);
    EXPECT_NE(second, AudioEngine::kNoEffect);
    // Ids belong to the single playback, not to the file: the same sound played twice gets two.
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.effectsStarted(), 2u);
    // The name is kept as the caller gave it, not as the full path it was found at.
    EXPECT_EQ(audio.lastEffect(), "sound/click.wav");
}

TEST_F(AudioEngineTest, missingAndBrokenFilesPlayNothingAndAreLoggedOncePerName) {
    AudioEngine& audio = AudioEngine::shared();
    LogCapture log;
    // Three rounds over three bad names make nine failed calls but only three log lines, one for
    // each name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.playEffect("sound/none.wav"), AudioEngine::kNoEffect);
        EXPECT_EQ(audio.playEffect("sound/broken.wav"), AudioEngine::kNoEffect);
        audio.playBackgroundMusic("sound/none.mp3", true);
    }
    // The counters cover successful starts, so failed calls leave them at zero.
    EXPECT_EQ(audio.effectsStarted(), 0u);
    EXPECT_EQ(audio.musicStarts(), 0u);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(log.count("AUDIO: cannot play 'sound/none.wav' (no such file)"), 1u);
    EXPECT_EQ(log.count("AUDIO: cannot play 'sound/broken.wav'"), 1u);
    EXPECT_EQ(log.count("AUDIO: cannot play 'sound/none.mp3' (no such file)"), 1u);
    EXPECT_EQ(log.lines().size(), 3u);
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, which the
// caller's size check then catches.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(AudioEngineTest, aSoundFileCutShortIsNamedInOneLineAndPlaysAsFarAsItGoes) {
    const std::string music = readAll(LUNADEX_RESOURCE_DIR "/sound/bgm.mp3");
    // With at least 60000 bytes, the cut at 50000 below is sure to remove something.
    if (music.size() < 60000) GTEST_SKIP() << "resources were not generated";
    const std::string tone = toneWav(2205);
    // The front half keeps the header, whose stated data length now reaches past the end of the
    // file.
    std::ofstream(dir.file("sound/cut.wav"), std::ios::binary) << tone.substr(0, tone.size() / 2);
    std::ofstream(dir.file("sound/whole.mp3"), std::ios::binary) << music;
    std::ofstream(dir.file("sound/cut.mp3"), std::ios::binary) << music.substr(0, 50000);
    AudioEngine& audio = AudioEngine::shared();
    LogCapture log;
    // The second round plays the same files again, to show that the damage is reported once per
    // file and not once per playback.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(audio.playEffect("sound/cut.wav"), AudioEngine::kNoEffect);
        EXPECT_NE(audio.playEffect("sound/click.wav"), AudioEngine::kNoEffect);
        audio.playBackgroundMusic("sound/whole.mp3", false);
        audio.playBackgroundMusic("sound/cut.mp3", false);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    }
    // The damage lines name the full path of the file, unlike the missing-file lines, which repeat
    // the name asked for.
    EXPECT_EQ(
        log.count("AUDIO: '" + dir.file("sound/cut.wav") + "' is damaged (the 'data' chunk ends at byte"),
        1u);
    EXPECT_EQ(
        log.count("AUDIO: '" + dir.file("sound/cut.mp3") + "' is damaged (the last audio frame ends at byte"),
        1u);
    // Two lines in total: the intact click and the whole music file add none.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(AudioEngineTest, effectsPauseResumeAndStop) {
    AudioEngine& audio = AudioEngine::shared();
    // Both effects loop, so that they cannot run out during the test and be mistaken for paused or
    // stopped ones.
    const int looping = audio.playEffect("sound/click.wav", true);
    const int other = audio.playEffect("sound/click.wav", true);
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    audio.pauseAllEffects();
    // A paused effect counts as not playing, but keeps its id and can be resumed, unlike a stopped
    // one.
    EXPECT_FALSE(audio.isEffectPlaying(looping));
    EXPECT_FALSE(audio.isEffectPlaying(other));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    audio.stopEffect(looping);
    EXPECT_FALSE(audio.isEffectPlaying(looping));
    EXPECT_TRUE(audio.isEffectPlaying(other));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(other));
    // Resuming is not a new start, so the count stays at the two calls of playEffect().
    EXPECT_EQ(audio.effectsStarted(), 2u);
}

TEST_F(AudioEngineTest, anUnloadedEffectStopsAndCanBePlayedAgain) {
    AudioEngine& audio = AudioEngine::shared();
    audio.preloadEffect("sound/click.wav");
    const int id = audio.playEffect("sound/click.wav", true);
    ASSERT_TRUE(audio.isEffectPlaying(id));
    // Unloading also stops the looping playback that uses the sound. Playing it again needs no new
    // preload.
    audio.unloadEffect("sound/click.wav");
    EXPECT_FALSE(audio.isEffectPlaying(id));
    const int again = audio.playEffect("sound/click.wav", true);
    EXPECT_TRUE(audio.isEffectPlaying(again));
}

TEST_F(AudioEngineTest, backgroundMusicPlaysPausesResumesAndStops) {
    AudioEngine& audio = AudioEngine::shared();
    audio.playBackgroundMusic("sound/bgm.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "sound/bgm.wav");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();  // nothing to resume after a stop
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A stop forgets the track, which is why the resume before it had nothing to continue; a pause
    // keeps it.
    EXPECT_EQ(audio.currentMusic(), "");
    audio.playBackgroundMusic("sound/bgm.wav", true);
    // Two calls started music; the resumes in between are not counted.
    EXPECT_EQ(audio.musicStarts(), 2u);
}

TEST_F(AudioEngineTest, withoutAnAudioDeviceTheEngineStaysSilentButKeepsCounting) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv() below may invalidate the pointer. The pointer itself is
    // still tested for null later, to tell an unset variable from one that was set.
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    // The device is opened by this call, so the wrong driver name has to be in place only until
    // here. It is put back before the first check, so a failing one cannot leave it set for other
    // tests.
    AudioEngine& audio = AudioEngine::shared();
    if (previous) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_FALSE(audio.isDeviceOpen());
    EXPECT_EQ(log.count("AUDIO: cannot open the audio device"), 1u);

    // Without a device a sound file that exists still gets an id and is counted, while a missing
    // one is still refused. Callers need no separate path for silent machines.
    EXPECT_NE(audio.playEffect("sound/click.wav"), AudioEngine::kNoEffect);
    EXPECT_EQ(audio.playEffect("sound/none.wav"), AudioEngine::kNoEffect);
    EXPECT_EQ(audio.effectsStarted(), 1u);
    audio.playBackgroundMusic("sound/bgm.wav", true);
    // The playing state follows the calls made, not any audible output.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // No result is checked here: the calls only have to return normally without a device.
    audio.pauseAllEffects();
    audio.stopAllEffects();
    EXPECT_EQ(audio.musicStarts(), 1u);
}

}  // namespace

// Music and effects through the audio engine, with the effect burst guard kept by the engine's scheduler.
#include "ui/SoundManager.h"

#include "data/UserData.h"
#include "engine/app/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kMaxBurst = 4;
constexpr float kBurstSeconds = 0.1f;

int burstCount = 0;
unsigned long long burstSerial = 0;

// The counter's decrements are once-callbacks on a node that runs for the
// whole process, not actions on the running scene: a scene replaced within
// 0.1 s of an effect would take its pending decrements with it and leave the
// counter stuck. Like the application's singletons, the node is never released.
engine::Node& burstClock() {
    static engine::Node* clock = [] {
        engine::Node* node = new engine::Node();
        node->retain();
        node->enterAsRoot({&engine::Director::instance().getScheduler(), nullptr});
        return node;
    }();
    return *clock;
}

}  // namespace

void SoundManager::playBgm(const std::string& name, bool loop) {
    if (UserData::getInstance()->isMuteBgm) return;
    engine::AudioEngine::shared().playBackgroundMusic(name, loop);
}

void SoundManager::stopBgm() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (audio.isBackgroundMusicPlaying()) audio.stopBackgroundMusic();
}

void SoundManager::pauseBgm() { engine::AudioEngine::shared().pauseBackgroundMusic(); }

void SoundManager::resume() { engine::AudioEngine::shared().resumeBackgroundMusic(); }

bool SoundManager::isPlayBgm() { return engine::AudioEngine::shared().isBackgroundMusicPlaying(); }

void SoundManager::effectSound(const std::string& name, bool loop) {
    if (name == kResetName) {
        // Decrements still pending from before the reset would push the counter below zero.
        burstClock().unscheduleAll();
        burstCount = 0;
        return;
    }
    if (burstCount >= kMaxBurst) return;
    if (UserData::getInstance()->isMuteSfx) return;
    engine::AudioEngine::shared().playEffect(name, loop, 1.0f, 0.0f, 1.0f);
    ++burstCount;
    burstClock().scheduleOnce([] { --burstCount; }, kBurstSeconds, "burst " + std::to_string(++burstSerial));
}

void SoundManager::effectLoad(const std::string& name) { engine::AudioEngine::shared().preloadEffect(name); }

void SoundManager::effectUnLoad(const std::string& name) { engine::AudioEngine::shared().unloadEffect(name); }

void SoundManager::stopAllEffectSound() { engine::AudioEngine::shared().stopAllEffects(); }

int SoundManager::getBurstCount() { return burstCount; }

// The audio engine: one background music track and any number of short effects, on SDL_mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Main thread only. Names are resource names looked up through FileUtils'
// search paths (or full paths). A missing or undecodable file plays nothing
// and is logged once per name. When the audio device cannot be opened the
// engine stays silent but keeps its state and counts as if it played, so the
// application behaves the same.
class AudioEngine {
public:
    static constexpr int kNoEffect = -1;

    // Opens the audio device on first use.
    static AudioEngine& shared();
    // Stops everything, frees the loaded sounds and closes the device; the
    // application entry calls it on shut-down. The next shared() starts anew.
    static void end();

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Replaces the current track. `loop` repeats it until stopped.
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a track plays and is not paused.
    bool isBackgroundMusicPlaying() const;

    // Starts an effect and returns its id, or kNoEffect when nothing started
    // (missing file, no free channel). `pan` runs from -1 (left) to 1 (right),
    // `gain` from 0 to 1. `pitch` is accepted but not applied: the mixer has
    // no pitch control, so every effect plays at its recorded pitch.
    int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int effectId);
    // True while the effect plays and is not paused.
    bool isEffectPlaying(int effectId) const;
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // Decodes an effect ahead of its first use / frees it (stopping it if it plays).
    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    // What was played, for tests and diagnostics.
    bool isDeviceOpen() const;
    uint64_t effectsStarted() const;
    uint64_t musicStarts() const;
    std::string lastEffect() const;
    std::string currentMusic() const;  // empty when none was started or after stop

private:
    AudioEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

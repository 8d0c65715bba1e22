// Audio engine on SDL_mixer: the music stream plus a pool of effect channels.
#include "engine/platform/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>
#include <vector>

#include "AlsaErrors.h"
#include "MediaFileCheck.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kTag = "AUDIO";
constexpr int kEffectChannels = 32;

std::unique_ptr<AudioEngine>& sharedSlot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

struct AudioEngine::Impl {
    enum class MusicState { Stopped, Playing, Paused };

    bool deviceOpen = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // by name
    std::set<std::string> checked;                       // full paths checked for damage
    Mix_Music* music = nullptr;
    std::string musicName;
    MusicState musicState = MusicState::Stopped;
    // The effect id each channel plays now; channels are reused, ids are not.
    std::vector<int> channelOwner = std::vector<int>(kEffectChannels, kNoEffect);
    // Whether a channel was last given a panning other than the centre.
    std::vector<bool> channelPanned = std::vector<bool>(kEffectChannels, false);
    int nextEffectId = 1;
    uint64_t effectsStarted = 0;
    uint64_t musicStarts = 0;
    std::string lastEffect;
    std::set<std::string> reported;  // names already logged as unplayable

    void open() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // termination signals are the engine's
        // Without a sound device ALSA prints its own lines; the warning below says it once. The dummy
        // driver of headless runs never reaches ALSA.
        const char* driver = SDL_getenv("SDL_AUDIODRIVER");
        if (driver == nullptr || std::strcmp(driver, "dummy") != 0) silenceAlsaErrors();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logf(LogLevel::Warning, kTag, "cannot open the audio device (%s); sound stays off",
                 SDL_GetError());
            return;
        }
        if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
            logf(LogLevel::Warning, kTag, "no MP3 decoder (%s); MP3 files stay silent", Mix_GetError());
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            logf(LogLevel::Warning, kTag, "cannot open the audio device (%s); sound stays off",
                 Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(kEffectChannels);
        deviceOpen = true;
    }

    void close() {
        if (!deviceOpen) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& entry : chunks) Mix_FreeChunk(entry.second);
        chunks.clear();
        if (music) Mix_FreeMusic(music);
        music = nullptr;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
    }

    // Full path of a sound, or empty (logged once per name) when there is none.
    // A damaged file is said once and still played as far as it can be decoded.
    std::string pathOf(const std::string& name) {
        std::string path = FileUtils::fullPathForFilename(name);
        if (path.empty()) {
            reportOnce(name, "no such file");
        } else if (checked.insert(path).second) {
            if (const auto damage = mediacheck::soundDamage(path)) {
                logf(LogLevel::Warning, kTag, "'%s' is damaged (%s); playing what can be read", path.c_str(),
                     damage->c_str());
            }
        }
        return path;
    }

    void reportOnce(const std::string& name, const std::string& reason) {
        if (!reported.insert(name).second) return;
        logf(LogLevel::Warning, kTag, "cannot play '%s' (%s)", name.c_str(), reason.c_str());
    }

    Mix_Chunk* chunkFor(const std::string& name) {
        const auto found = chunks.find(name);
        if (found != chunks.end()) return found->second;
        const std::string path = pathOf(name);
        if (path.empty()) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            reportOnce(name, Mix_GetError());
            return nullptr;
        }
        chunks.emplace(name, chunk);
        return chunk;
    }

    int channelOf(int effectId) const {
        if (!deviceOpen || effectId == kNoEffect) return -1;
        const auto found = std::find(channelOwner.begin(), channelOwner.end(), effectId);
        return found == channelOwner.end() ? -1 : static_cast<int>(found - channelOwner.begin());
    }

    int startEffect(const std::string& name, bool loop, float pan, float gain) {
        Mix_Chunk* chunk = chunkFor(name);
        if (!chunk) return kNoEffect;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            logf(LogLevel::Debug, kTag, "no free channel for '%s'", name.c_str());
            return kNoEffect;
        }
        // Volume and panning are set before the sound starts so that its
        // first samples already have them; a reused channel keeps the last ones otherwise.
        Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        const float clampedPan = std::clamp(pan, -1.0f, 1.0f);
        const auto left = static_cast<Uint8>(255 * std::min(1.0f, 1.0f - clampedPan));
        const auto right = static_cast<Uint8>(255 * std::min(1.0f, 1.0f + clampedPan));
        const bool centred = left == 255 && right == 255;
        const auto index = static_cast<size_t>(channel);
        // Centring a channel that was never panned away would only take the mixer's lock to remove an
        // effect it does not have (most effects play centred, as every tap's click does).
        if (!centred || channelPanned[index]) Mix_SetPanning(channel, left, right);
        channelPanned[index] = !centred;
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            reportOnce(name, Mix_GetError());
            return kNoEffect;
        }
        const int id = nextEffectId++;
        channelOwner[static_cast<size_t>(channel)] = id;
        return id;
    }
};

AudioEngine& AudioEngine::shared() {
    auto& engine = sharedSlot();
    if (!engine) engine.reset(new AudioEngine());
    return *engine;
}

void AudioEngine::end() { sharedSlot().reset(); }

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) { impl_->open(); }

AudioEngine::~AudioEngine() { impl_->close(); }

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    const std::string path = impl_->pathOf(name);
    if (path.empty()) return;
    if (impl_->deviceOpen) {
        if (impl_->music && impl_->musicName != name) {
            Mix_HaltMusic();
            Mix_FreeMusic(impl_->music);
            impl_->music = nullptr;
        }
        if (!impl_->music) impl_->music = Mix_LoadMUS(path.c_str());
        if (!impl_->music || Mix_PlayMusic(impl_->music, loop ? -1 : 1) != 0) {
            impl_->reportOnce(name, Mix_GetError());
            impl_->musicState = Impl::MusicState::Stopped;
            impl_->musicName.clear();
            return;
        }
    }
    impl_->musicName = name;
    impl_->musicState = Impl::MusicState::Playing;
    ++impl_->musicStarts;
}

void AudioEngine::stopBackgroundMusic() {
    if (impl_->deviceOpen) Mix_HaltMusic();
    impl_->musicState = Impl::MusicState::Stopped;
    impl_->musicName.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    if (impl_->musicState != Impl::MusicState::Playing) return;
    if (impl_->deviceOpen) Mix_PauseMusic();
    impl_->musicState = Impl::MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (impl_->musicState != Impl::MusicState::Paused) return;
    if (impl_->deviceOpen) Mix_ResumeMusic();
    impl_->musicState = Impl::MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    if (impl_->musicState != Impl::MusicState::Playing) return false;
    // A track played once ends by itself; the mixer knows when.
    return !impl_->deviceOpen || Mix_PlayingMusic() != 0;
}

int AudioEngine::playEffect(const std::string& name, bool loop, float /*pitch*/, float pan, float gain) {
    int id;
    if (impl_->deviceOpen) {
        id = impl_->startEffect(name, loop, pan, gain);
    } else {
        id = impl_->pathOf(name).empty() ? kNoEffect : impl_->nextEffectId++;
    }
    if (id == kNoEffect) return kNoEffect;
    ++impl_->effectsStarted;
    impl_->lastEffect = name;
    return id;
}

void AudioEngine::stopEffect(int effectId) {
    const int channel = impl_->channelOf(effectId);
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool AudioEngine::isEffectPlaying(int effectId) const {
    const int channel = impl_->channelOf(effectId);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void AudioEngine::pauseAllEffects() {
    if (!impl_->deviceOpen) return;
    // The mixer stamps a pause with SDL_GetTicks() and reads a stamp of 0 as
    // "not paused": a pause within the first millisecond of SDL would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    if (impl_->deviceOpen) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    if (impl_->deviceOpen) Mix_HaltChannel(-1);
}

void AudioEngine::preloadEffect(const std::string& name) {
    if (impl_->deviceOpen) impl_->chunkFor(name);
}

void AudioEngine::unloadEffect(const std::string& name) {
    const auto found = impl_->chunks.find(name);
    if (found == impl_->chunks.end()) return;
    // Freeing a chunk halts the channels that play it.
    Mix_FreeChunk(found->second);
    impl_->chunks.erase(found);
}

bool AudioEngine::isDeviceOpen() const { return impl_->deviceOpen; }
uint64_t AudioEngine::effectsStarted() const { return impl_->effectsStarted; }
uint64_t AudioEngine::musicStarts() const { return impl_->musicStarts; }
std::string AudioEngine::lastEffect() const { return impl_->lastEffect; }
std::string AudioEngine::currentMusic() const { return impl_->musicName; }

}  // namespace engine

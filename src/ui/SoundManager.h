// The one way the application plays sound: the looping music track and short effects, each behind its mute
// flag.
#pragma once

#include <string>

// Class-level operations on the engine's audio engine, main thread only. The
// mute flags are UserData's (isMuteBgm, isMuteSfx). Effects are guarded
// against bursts: at most four start within any 0.1 s; each started effect
// holds one count of the burst counter for 0.1 s of application time.
class SoundManager {
public:
    SoundManager() = delete;

    // The effect name that plays nothing and resets the burst counter to zero.
    static constexpr const char* kResetName = "idyxtoy";

    // Nothing while music is muted; else `name` becomes the music track.
    static void playBgm(const std::string& name, bool loop);
    static void stopBgm();
    static void pauseBgm();
    static void resume();
    // True while music plays (not paused, not stopped).
    static bool isPlayBgm();

    // Plays an effect at pitch 1, centred, full gain, unless effects are muted
    // or four effects started within the last 0.1 s. kResetName only resets the
    // burst counter (launch does this once).
    static void effectSound(const std::string& name, bool loop);
    static void effectLoad(const std::string& name);
    static void effectUnLoad(const std::string& name);
    static void stopAllEffectSound();

    // Effects started within the last 0.1 s (what the burst guard counts).
    static int getBurstCount();
};

// The sound family: three effects as 16-bit PCM WAV and the looping music as MP3.
#include "Jobs.h"
#include "sounds/Effects.h"
#include "sounds/Tune.h"

namespace assetgen {

std::vector<Job> soundJobs() {
    using std::filesystem::path;
    return {
        {"sound/click.wav",
         [](const path& root) { sound::writeWav(root / "sound/click.wav", sound::clickSound()); }},
        {"sound/delete_item.wav",
         [](const path& root) { sound::writeWav(root / "sound/delete_item.wav", sound::deleteItemSound()); }},
        {"sound/screenshot.wav",
         [](const path& root) { sound::writeWav(root / "sound/screenshot.wav", sound::screenshotSound()); }},
        {"sound/bgm.mp3",
         [](const path& root) { sound::writeMp3(root / "sound/bgm.mp3", sound::backgroundTune(), 128); }},
    };
}

}  // namespace assetgen

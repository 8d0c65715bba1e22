// The generator's units of work: each job writes some files under the output root.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Job {
    std::string name;                                            // for logs and timing
    std::function<void(const std::filesystem::path& root)> run;  // writes under root/
};

// Each family of resources lists its jobs; main runs them all, in parallel.
std::vector<Job> characterJobs();   // texture/character/**: part sheets, thumbnails, skin colours
std::vector<Job> stickerJobs();     // sticker sheets of the palette
std::vector<Job> backgroundJobs();  // texture/bg/bg_*.png
std::vector<Job> interfaceJobs();   // title, splash, share, shop, ui, edit, view, capture, consent...
std::vector<Job> soundJobs();       // sound/*.wav, sound/bgm.mp3
std::vector<Job> fontJobs();        // fonts/, UserPrivacy/ fonts, licences, policy text

}  // namespace assetgen

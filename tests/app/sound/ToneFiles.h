// Small sound files for tests: a WAV tone and a silent MP3, written under "sound/" of a resource directory.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/WavFile.h"

namespace tone_files {

// One second of a mono 16-bit tone at 22050 Hz.
inline std::string toneWav() { return testing_support::toneWav(22050); }

// About a second of MPEG-1 layer III frames (128 kbit/s, 44.1 kHz) whose
// side information is all zero: each decodes to silence.
inline std::string silentMp3() {
    constexpr int kFrameBytes = 417;
    std::string mp3;
    for (int frame = 0; frame < 40; ++frame) {
        std::string bytes(kFrameBytes, '\0');
        bytes[0] = char(0xFF);
        bytes[1] = char(0xFB);
        bytes[2] = char(0x90);
        bytes[3] = char(0x00);
        mp3 += bytes;
    }
    return mp3;
}

}  // namespace tone_files

// Writes "sound/tone.wav" and "sound/bgm.mp3" under `directory` (ending in '/').
inline void writeToneFiles(const std::string& directory) {
    std::filesystem::create_directories(directory + "sound");
    std::ofstream(directory + "sound/tone.wav", std::ios::binary) << tone_files::toneWav();
    std::ofstream(directory + "sound/bgm.mp3", std::ios::binary) << tone_files::silentMp3();
}

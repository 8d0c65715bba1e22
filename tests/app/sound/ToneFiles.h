// Small sound files for tests: a WAV tone and a silent MP3, written under "sound/" of a resource directory.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace tone_files {

inline void put16(std::string& out, uint16_t v) { out.append({char(v & 0xff), char(v >> 8)}); }
inline void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

// One second of a mono 16-bit tone at 22050 Hz.
inline std::string toneWav() {
    std::string samples;
    for (int i = 0; i < 22050; ++i) put16(samples, uint16_t(int16_t(6000 * std::sin(i * 0.1))));
    std::string wav = "RIFF";
    put32(wav, 36 + uint32_t(samples.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, 22050);
    put32(wav, 22050 * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, uint32_t(samples.size()));
    return wav + samples;
}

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

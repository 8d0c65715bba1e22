// A small WAV file for audio tests: a mono 16-bit PCM tone.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace testing_support {

// `samples` samples of a sine tone at 22050 Hz, as the bytes of a WAV file.
inline std::string toneWav(int samples) {
    const auto put16 = [](std::string& out, uint16_t v) { out.append({char(v & 0xff), char(v >> 8)}); };
    const auto put32 = [&put16](std::string& out, uint32_t v) {
        put16(out, uint16_t(v & 0xffff));
        put16(out, uint16_t(v >> 16));
    };
    std::string data;
    for (int i = 0; i < samples; ++i) put16(data, uint16_t(int16_t(8000 * std::sin(i * 0.1))));
    std::string wav = "RIFF";
    put32(wav, 36 + uint32_t(data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, 22050);
    put32(wav, 22050 * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, uint32_t(data.size()));
    return wav + data;
}

}  // namespace testing_support

// Small synthesis toolkit for the generated sounds: a sample buffer and a few voices written into it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen::sound {

constexpr int kSampleRate = 44100;

// A mono or stereo buffer of float samples in -1..1, interleaved when stereo.
struct Buffer {
    int channels = 1;
    std::vector<float> samples;

    Buffer(int channelCount, double seconds);
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    // Adds v to frame i, spread over the channels by pan (-1 left .. 1 right).
    void add(std::size_t frame, float v, float pan = 0.0f);
    // Scales the buffer so that its largest magnitude is peak.
    void normalise(float peak);
};

// Deterministic white noise, so the generated files are identical on every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float next();  // -1..1

private:
    uint32_t state_;
};

// Fields in order, so a brace list reads start, length, f0, f1, gain, attack, decay, harmonics, pan.
// A tone whose frequency glides exponentially from f0 to f1 over its length, with a fast attack
// and an exponential decay; harmonics adds odd overtones at 1/n amplitude for a rounder timbre.
struct Tone {
    double start = 0.0;   // seconds
    double length = 0.1;  // seconds
    double f0 = 440.0;
    double f1 = 440.0;
    double gain = 0.5;
    double attack = 0.004;  // seconds
    double decay = 0.05;    // time constant of the exponential decay, seconds
    int harmonics = 1;
    float pan = 0.0f;
};
void addTone(Buffer& out, const Tone& tone);

// Fields in order: start, length, centre, gain, decay, seed.
// A burst of noise through a one-pole band filter around centre Hz, with the same envelope shape.
struct NoiseBurst {
    double start = 0.0;
    double length = 0.02;
    double centre = 3000.0;
    double gain = 0.3;
    double decay = 0.01;
    uint32_t seed = 1;
};
void addNoise(Buffer& out, const NoiseBurst& burst);

// 16-bit little-endian PCM, clipped to the 16-bit range.
std::vector<int16_t> toPcm16(const Buffer& buffer);

// Both writers throw std::runtime_error when the file cannot be made.
void writeWav(const std::filesystem::path& path, const Buffer& buffer);
// Encodes the buffer with LAME at the given constant bit rate (kbit/s).
void writeMp3(const std::filesystem::path& path, const Buffer& buffer, int kbps);

}  // namespace assetgen::sound

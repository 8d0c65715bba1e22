// Voices of the synthesis toolkit.
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Attack ramp followed by an exponential decay, and a short fade at the very end so that no voice
// stops with a click.
double envelope(double t, double length, double attack, double decay) {
    if (t < 0.0 || t >= length) return 0.0;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = std::exp(-std::max(0.0, t - attack) / decay);
    const double tail = std::min(1.0, (length - t) / 0.004);
    return rise * fall * tail;
}
}  // namespace

Buffer::Buffer(int channelCount, double seconds)
    : channels(channelCount),
      samples(static_cast<std::size_t>(seconds * kSampleRate) * static_cast<std::size_t>(channelCount),
              0.0f) {}

void Buffer::add(std::size_t frame, float v, float pan) {
    if (frame >= frames()) return;
    if (channels == 1) {
        samples[frame] += v;
        return;
    }
    // Equal-power pan.
    const double angle = (static_cast<double>(pan) + 1.0) * 0.25 * 3.141592653589793;
    samples[frame * 2] += static_cast<float>(v * std::cos(angle) * 1.41421356);
    samples[frame * 2 + 1] += static_cast<float>(v * std::sin(angle) * 1.41421356);
}

void Buffer::normalise(float peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    if (largest <= 0.0f) return;
    const float k = peak / largest;
    for (float& s : samples) s *= k;
}

float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<double>(state_ >> 8) / 8388608.0 - 1.0);
}

void addTone(Buffer& out, const Tone& tone) {
    const auto first = static_cast<std::size_t>(tone.start * kSampleRate);
    const auto count = static_cast<std::size_t>(tone.length * kSampleRate);
    // The frequency glides by a constant factor per sample.
    const double step = std::exp(std::log(tone.f1 / tone.f0) / (tone.length * kSampleRate));
    // The decay is exponential, so it is a constant factor per sample once the attack is over.
    const double fallStep = std::exp(-1.0 / (tone.decay * kSampleRate));
    double fall = 1.0;
    double f = tone.f0;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rise = tone.attack > 0.0 ? std::min(1.0, t / tone.attack) : 1.0;
        if (t > tone.attack) fall *= fallStep;
        if (fall < 1e-5) break;
        const double level = rise * fall * std::min(1.0, (tone.length - t) / 0.004);
        phase += kTwoPi * f / kSampleRate;
        f *= step;
        double v = 0.0;
        for (int h = 1; h <= tone.harmonics; h += 2) v += std::sin(phase * h) / h;
        out.add(first + i, static_cast<float>(v * tone.gain * level), tone.pan);
    }
}

void addNoise(Buffer& out, const NoiseBurst& burst) {
    Noise noise(burst.seed);
    const auto first = static_cast<std::size_t>(burst.start * kSampleRate);
    const auto count = static_cast<std::size_t>(burst.length * kSampleRate);
    // Two one-pole filters: a low pass at twice the centre minus a low pass at half of it.
    const double aHigh = 1.0 - std::exp(-kTwoPi * burst.centre * 2.0 / kSampleRate);
    const double aLow = 1.0 - std::exp(-kTwoPi * burst.centre * 0.5 / kSampleRate);
    double high = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double n = noise.next();
        high += aHigh * (n - high);
        low += aLow * (n - low);
        out.add(first + i, static_cast<float>((high - low) * burst.gain *
                                              envelope(t, burst.length, 0.001, burst.decay)));
    }
}

std::vector<int16_t> toPcm16(const Buffer& buffer) {
    std::vector<int16_t> pcm(buffer.samples.size());
    std::transform(buffer.samples.begin(), buffer.samples.end(), pcm.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace assetgen::sound

// A light music-box tune over I-vi-IV-V, with a soft bass, an arpeggio and a brushed hi-hat.
// Every voice that rings past the last bar is folded back onto the first, so the track loops
// without a gap or a click.
#include "sounds/Tune.h"

#include <cmath>
#include <vector>

namespace assetgen::sound {

namespace {
constexpr double kBeat = 60.0 / 112.0;  // seconds per beat at 112 beats per minute
constexpr int kBars = 8;
constexpr double kLength = kBars * 4 * kBeat;

double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Note {
    double beat;
    int midi;
    double beats;
};

// The melody: beat position, MIDI note, length in beats.
const std::vector<Note> kMelody = {
    {0, 76, 1},    {1, 79, 1},      {2, 84, 1},  {3, 79, 1},                // C
    {4, 81, 1},    {5, 79, 1},      {6, 76, 1},  {7, 72, 1},                // Am
    {8, 77, 1},    {9, 81, 1},      {10, 84, 1}, {11, 81, 1},               // F
    {12, 83, 1},   {13, 81, 1},     {14, 79, 2},                            // G
    {16, 76, 1},   {17, 79, 1},     {18, 84, 1}, {19, 88, 1},               // C
    {20, 86, 0.5}, {20.5, 84, 0.5}, {21, 81, 1}, {22, 79, 1}, {23, 76, 1},  // Am
    {24, 77, 1},   {25, 81, 1},     {26, 79, 1}, {27, 83, 1},               // F G
    {28, 84, 2},   {30, 79, 1},     {31, 74, 1},                            // C, leading back
};

// One chord per half bar: root and triad (MIDI), for bass and arpeggio.
struct Chord {
    int root;
    int third;
    int fifth;
};
const std::vector<Chord> kHalfBars = {
    {48, 52, 55}, {48, 52, 55}, {45, 48, 52}, {45, 48, 52}, {41, 45, 48}, {41, 45, 48},
    {43, 47, 50}, {43, 47, 50}, {48, 52, 55}, {48, 52, 55}, {45, 48, 52}, {45, 48, 52},
    {41, 45, 48}, {43, 47, 50}, {48, 52, 55}, {48, 52, 55},
};

void foldTail(Buffer& b, std::size_t loopFrames) {
    const auto ch = static_cast<std::size_t>(b.channels);
    for (std::size_t i = loopFrames * ch; i < b.samples.size(); ++i)
        b.samples[i % (loopFrames * ch)] += b.samples[i];
    b.samples.resize(loopFrames * ch);
}
}  // namespace

Buffer backgroundTune() {
    Buffer b(2, kLength + 2.0);
    for (const Note& n : kMelody) {
        const double f = midiToHz(n.midi);
        addTone(b, {n.beat * kBeat, n.beats * kBeat + 0.6, f, f, 0.26, 0.004, 0.32, 3, 0.15f});
        // A quiet octave above gives the music-box shimmer.
        addTone(b, {n.beat * kBeat, 0.5, 2 * f, 2 * f, 0.05, 0.002, 0.12, 1, 0.3f});
    }
    for (std::size_t h = 0; h < kHalfBars.size(); ++h) {
        const Chord& c = kHalfBars[h];
        const double at = static_cast<double>(h) * 2 * kBeat;
        const double bass = midiToHz(c.root - 12);
        addTone(b, {at, 2 * kBeat, bass, bass, 0.32, 0.01, 0.5, 3});
        const int arp[4] = {c.root + 12, c.third + 12, c.fifth + 12, c.third + 12};
        for (int k = 0; k < 4; ++k) {
            const double f = midiToHz(arp[k]);
            addTone(b, {at + k * kBeat * 0.5, 0.45, f, f, 0.09, 0.003, 0.15, 1, -0.35f});
        }
    }
    for (int e = 0; e < kBars * 8; ++e) {
        const double at = e * kBeat * 0.5;
        addNoise(b, {at, 0.05, 7000, e % 2 ? 0.05 : 0.08, 0.015, static_cast<uint32_t>(100 + e)});
        if (e % 4 == 0) {
            addTone(b, {at, 0.16, 140, 48, 0.35, 0.002, 0.06});
        }
    }
    foldTail(b, static_cast<std::size_t>(kLength * kSampleRate));
    b.normalise(0.8f);
    return b;
}

}  // namespace assetgen::sound

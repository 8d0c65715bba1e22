// Laying out long texts as the policy popup does (Noto Sans 25, lines of 853 units): time against length from
// 10 KiB to 1 MiB for ordinary and hostile texts, and the memory a laid-out and drawn text takes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/platform/Texture.h"
#include "engine/ui/Label.h"
#include "support/ProcessMemory.h"

namespace {

const std::string kFont = LUNADEX_RESOURCE_DIR "/UserPrivacy/NotoSans-Regular.ttf";
const std::string kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr float kFontSize = 25;
constexpr float kLineWidth = 853;

// `bytes` of text made by repeating `unit`, cut at a unit boundary.
std::string repeated(const std::string& unit, size_t bytes) {
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() + unit.size() <= bytes) text += unit;
    return text;
}

struct Kind {
    const char* unit;
    bool cjk;
};

const Kind kWords{"You can agree or disagree on our privacy policy at any time. ", false};
const Kind kUnbreakable{"x", false};
const Kind kKoreanWords{"개인정보 처리방침에 동의하시면 더 나은 보상을 받을 수 있습니다. ", true};
const Kind kJapanese{"プライバシーポリシーに同意すると、より良い報酬を受け取れます。", true};
// Accents, a skin-toned emoji, a family joined by zero-width joiners and a flag, without spaces.
const Kind kMarksAndEmoji{
    "e\u0301a\u0308\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467"
    "\U0001F1F0\U0001F1F7",
    false};

void layout(benchmark::State& state, Kind kind) {
    const std::string text = repeated(kind.unit, static_cast<size_t>(state.range(0)));
    engine::RefPtr<engine::Label> label =
        engine::Label::createWithTTF("", kind.cjk ? kCjkFont : kFont, kFontSize);
    if (!label->getFont()) {
        state.SkipWithError("no font");
        return;
    }
    label->setMaxLineWidth(kLineWidth);
    int lines = 0;
    for (auto _ : state) {
        label->setString(text);
        lines = label->getLineCount();
        state.PauseTiming();
        label->setString("");
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    state.counters["lines"] = lines;
}

// The floor: measuring the whole text once as one line, the least any layout of it costs.
void measureOnce(benchmark::State& state, Kind kind) {
    const std::string text = repeated(kind.unit, static_cast<size_t>(state.range(0)));
    engine::RefPtr<engine::Label> label =
        engine::Label::createWithTTF("", kind.cjk ? kCjkFont : kFont, kFontSize);
    if (!label->getFont()) {
        state.SkipWithError("no font");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(label->getFont()->measure(text));
}

// Resets the peak resident size, so that VmHWM afterwards is the peak of what follows.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Peak memory of laying out 900 KiB of words and drawing its first block (wrapped, and as one line without
// wrapping), against the bytes of the block pictures the label holds and of its text.
void memory(benchmark::State& state, bool wrapped) {
    const std::string text = repeated(kWords.unit, 900 << 10);
    for (auto _ : state) {
        resetPeak();
        const double before = bench_support::statusMiB("VmRSS");
        engine::RefPtr<engine::Label> label = engine::Label::createWithTTF(text, kFont, kFontSize);
        if (wrapped) label->setMaxLineWidth(kLineWidth);
        engine::Texture* texture = label->getTexture();
        const double peak = bench_support::statusMiB("VmHWM") - before;
        const double textures =
            texture ? texture->pixelsWide() * texture->pixelsHigh() * 4.0 / (1024.0 * 1024.0) : 0.0;
        state.counters["peakMiB"] = peak;
        state.counters["textureMiB"] = textures;
        state.counters["textMiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
        // What the label must hold at least: the pictures of the lines near the screen and its text.
        state.counters["peakOverTexturesAndText"] = peak / (textures + state.counters["textMiB"]);
    }
}

void lengths(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(4)->Range(10 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
    b->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK_CAPTURE(measureOnce, words, kWords)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureOnce, koreanWords, kKoreanWords)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layout, words, kWords)->Apply(lengths);
BENCHMARK_CAPTURE(layout, unbreakable, kUnbreakable)->Apply(lengths);
BENCHMARK_CAPTURE(layout, koreanWords, kKoreanWords)->Apply(lengths);
BENCHMARK_CAPTURE(layout, japanese, kJapanese)->Apply(lengths);
BENCHMARK_CAPTURE(layout, marksAndEmoji, kMarksAndEmoji)->Apply(lengths);
BENCHMARK_CAPTURE(memory, wrapped, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(memory, oneLine, false)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

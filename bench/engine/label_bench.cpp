// Cost of redrawing a label's picture after its text changed: 30 Korean characters, plain, outlined and
// wrapped, against measuring and drawing the same line with SDL_ttf alone.
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/ui/Label.h"

namespace {

// The generated font when resources were built, else the system's Noto CJK (face 1 is its Korean cut).
struct FontFile {
    std::string path;
    int face;
    std::string name() const { return face ? path + "#" + std::to_string(face) : path; }
};

FontFile koreanFont() {
    const std::string generated = LUNADEX_RESOURCE_DIR "/fonts/BMJUA_otf.otf";
    if (std::filesystem::exists(generated)) return {generated, 0};
    return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1};
}

// Two different sentences of 30 characters each, spaces included.
const std::string kTexts[2] = {"오늘은 날씨가 좋아서 공원으로 산책을 가고 싶어요 정말",
                               "내일도 비가 안 오면 한강에서 자전거를 타러 가자 친구"};

struct Style {
    int outline;
    float maxWidth;
};

// Each iteration changes the text and asks for the picture: line layout, glyph drawing, composing.
void rerender(benchmark::State& state, Style style) {
    engine::RefPtr<engine::Label> label = engine::Label::createWithTTF(kTexts[0], koreanFont().name(), 60);
    if (!label->getFont()) {
        state.SkipWithError("no Korean font");
        return;
    }
    if (style.outline > 0) label->enableOutline({255, 255, 255, 255}, style.outline);
    label->setMaxLineWidth(style.maxWidth);
    size_t i = 0;
    for (auto _ : state) {
        label->setString(kTexts[++i % 2]);
        benchmark::DoNotOptimize(label->getTexture());
    }
    state.counters["lines"] = label->getLineCount();
    state.counters["pixels"] = label->getContentSize().width * label->getContentSize().height;
}

// Only the layout that keeps the content size right at once: what a text change costs before the next draw.
void layoutOnly(benchmark::State& state) {
    engine::RefPtr<engine::Label> label = engine::Label::createWithTTF(kTexts[0], koreanFont().name(), 60);
    if (!label->getFont()) {
        state.SkipWithError("no Korean font");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        label->setString(kTexts[++i % 2]);
        benchmark::DoNotOptimize(label->getContentSize());
    }
}

// The floor: SDL_ttf measuring the line and drawing it into a surface, as the label has it do.
void sdlTtfAlone(benchmark::State& state) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        state.SkipWithError(TTF_GetError());
        return;
    }
    const FontFile file = koreanFont();
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 60, file.face);
    if (!font) {
        state.SkipWithError("no Korean font");
        return;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    size_t i = 0;
    for (auto _ : state) {
        const char* text = kTexts[++i % 2].c_str();
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text, &w, &h);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
    }
    TTF_CloseFont(font);
}

}  // namespace

BENCHMARK(sdlTtfAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rerender, plain, Style{0, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rerender, outline2, Style{2, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rerender, wrappedAt500, Style{0, 500})->Unit(benchmark::kMicrosecond);
BENCHMARK(layoutOnly)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

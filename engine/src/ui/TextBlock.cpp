// Composing line pictures into one block, with the outline block above the fill block.
#include "TextBlock.h"

#include <algorithm>

namespace engine {
namespace {

int widestLine(const std::vector<TextLine>& lines) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

int lineOffset(int spare, TextHAlignment alignment) {
    switch (alignment) {
        case TextHAlignment::Left:
            return 0;
        case TextHAlignment::Center:
            return spare / 2;
        case TextHAlignment::Right:
            return spare;
    }
    return 0;
}

// Lays the alpha of `line` over `block` with its top-left pixel at (x, y): glyphs of
// neighbouring lines may overlap, so alphas combine as "over" does.
void blendAlpha(Image& block, const Image& line, int x, int y) {
    for (int row = 0; row < line.height(); ++row) {
        const int by = y + row;
        if (by < 0 || by >= block.height()) continue;
        const uint8_t* src = line.data() + static_cast<size_t>(row) * line.width() * 4;
        uint8_t* dst = block.data() + static_cast<size_t>(by) * block.width() * 4;
        for (int col = 0; col < line.width(); ++col) {
            const int bx = x + col;
            if (bx < 0 || bx >= block.width()) continue;
            const int a = src[col * 4 + 3];
            if (a == 0) continue;
            uint8_t& out = dst[bx * 4 + 3];
            out = static_cast<uint8_t>(a + out * (255 - a) / 255);
        }
    }
}

}  // namespace

TextBlockSize measureTextBlock(const std::vector<TextLine>& lines, const Font& fill, int outline) {
    if (lines.empty()) return {};
    const int n = static_cast<int>(lines.size());
    return {widestLine(lines) + 2 * outline, (n - 1) * fill.lineSkip() + fill.lineHeight() + 2 * outline};
}

Image renderTextBlock(const std::vector<TextLine>& lines, const Font& fill, const Font* stroke,
                      TextHAlignment alignment) {
    const int outline = stroke ? stroke->outline() : 0;
    const TextBlockSize size = measureTextBlock(lines, fill, outline);
    if (size.width <= 0 || size.height <= 0) return {};
    const int widest = widestLine(lines);
    const int fillTop = stroke ? size.height : 0;
    Image block(size.width, stroke ? size.height * 2 : size.height, {255, 255, 255, 0});
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        if (line.text.empty()) continue;
        const int x = lineOffset(widest - line.width, alignment);
        const int y = static_cast<int>(i) * fill.lineSkip();
        if (stroke) blendAlpha(block, stroke->render(line.text), x, y);
        blendAlpha(block, fill.render(line.text), x + outline, fillTop + y + outline);
    }
    return block;
}

}  // namespace engine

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
        if (stroke) stroke->drawLine(line.text, block, x, y);
        fill.drawLine(line.text, block, x + outline, fillTop + y + outline);
    }
    return block;
}

}  // namespace engine

// Composing line pictures into one block, with the outline block above the fill block.
#include "TextBlock.h"

#include <algorithm>

#include "TextLayout.h"

namespace engine {
namespace {

// Builds one picture from laid-out lines: it measures the block, allocates it, then draws each
// non-empty line at its own offset. Measuring and drawing share the same line skip and outline
// width, so the rows fit the measured height. With a stroke font each line is drawn twice, in the
// outline half and again in the fill half below.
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

int widestLine(const std::vector<TextLine>& lines) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

TextBlockSize measureLines(int count, int widest, const Font& fill, int outline) {
    if (count <= 0) return {};
    // The last line counts with its full height, the others with the skip: three lines with skip
    // 20, height 24 and outline 2 give 2 * 20 + 24 + 4 = 68.
    return {widest + 2 * outline, (count - 1) * fill.lineSkip() + fill.lineHeight() + 2 * outline};
}

TextBlockSize measureTextBlock(const std::vector<TextLine>& lines, const Font& fill, int outline) {
    return measureLines(static_cast<int>(lines.size()), widestLine(lines), fill, outline);
}

Image renderTextBlock(const std::vector<TextLine>& lines, size_t first, size_t count, int widest,
                      const Font& fill, const Font* stroke, TextHAlignment alignment, int maxWidth) {
    const int outline = stroke ? stroke->outline() : 0;
    // The inner min keeps the unsigned subtraction from wrapping when `first` is past the end;
    // `count` is then 0 and the result an empty picture.
    count = std::min(count, lines.size() - std::min(first, lines.size()));
    TextBlockSize size = measureLines(static_cast<int>(count), widest, fill, outline);
    size.width = std::min(size.width, maxWidth);
    if (size.width <= 0 || size.height <= 0) return {};
    const int fillTop = stroke ? size.height : 0;
    Image block(size.width, stroke ? size.height * 2 : size.height, {255, 255, 255, 0});
    for (size_t i = 0; i < count; ++i) {
        const TextLine& line = lines[first + i];
        if (line.text.empty()) continue;
        const int x = lineOffset(widest - line.width, alignment);
        const int y = static_cast<int>(i) * fill.lineSkip();
        // A line far wider than the picture (a long text without wrapping) draws
        // only what shows: drawing it whole would take its full width in memory.
        const bool cut = line.width + 2 * outline > size.width - x;
        const std::string shown =
            cut ? line.text.substr(0, coveringPrefix(line.text, fill, size.width - x)) : std::string();
        const std::string& text = cut ? shown : line.text;
        if (stroke) stroke->drawLine(text, block, x, y);
        // The fill sits inside the outline's margin: with block height 68, skip 20 and outline 2,
        // the second line's stroke goes to y = 20 and its fill to 68 + 20 + 2 = 90.
        fill.drawLine(text, block, x + outline, fillTop + y + outline);
    }
    return block;
}

}  // namespace engine

// The picture of laid-out lines: the fill, and the outline stacked above it, as white alpha masks.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/Font.h"
#include "engine/platform/Image.h"
#include "engine/ui/Label.h"

namespace engine {

struct TextBlockSize {
    int width = 0;
    int height = 0;
};

// The widest of the lines, in pixels.
int widestLine(const std::vector<TextLine>& lines);

// Pixels `count` lines take in `fill` with an outline of `outline` pixels around
// them, `widest` being the widest of them.
TextBlockSize measureLines(int count, int widest, const Font& fill, int outline);
// Pixels all the lines take.
TextBlockSize measureTextBlock(const std::vector<TextLine>& lines, const Font& fill, int outline);

// Lines `first` to `first + count - 1` drawn white on transparent, each placed by
// `alignment` against `widest` (the widest line of the whole text, so that blocks of
// one text line up). Without `stroke` the picture is one block; with it (the fill
// font stroked), the outline block comes first and the fill block below it, so the
// picture is twice as tall and the fill lies over the outline when both blocks are
// drawn at one place. At most `maxWidth` pixels wide: what lies further right is cut.
// Empty when the block has no pixels.
Image renderTextBlock(const std::vector<TextLine>& lines, size_t first, size_t count, int widest,
                      const Font& fill, const Font* stroke, TextHAlignment alignment, int maxWidth);

}  // namespace engine

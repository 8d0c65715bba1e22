// The picture of laid-out lines: the fill, and the outline stacked above it, as white alpha masks.
#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

namespace engine {

struct TextBlockSize {
    int width = 0;
    int height = 0;
};

// Pixels the lines take in `fill` with an outline of `outline` pixels around them.
TextBlockSize measureTextBlock(const std::vector<TextLine>& lines, const Font& fill, int outline);

// The lines drawn white on transparent, each placed by `alignment` against the widest.
// Without `stroke` the picture is one block; with it (the fill font stroked), the
// outline block comes first and the fill block below it, so the picture is twice as
// tall and the fill lies over the outline when both blocks are drawn at one place.
// Empty when the block has no pixels.
Image renderTextBlock(const std::vector<TextLine>& lines, const Font& fill, const Font* stroke,
                      TextHAlignment alignment);

}  // namespace engine

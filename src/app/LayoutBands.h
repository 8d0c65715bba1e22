// The horizontal bands every screen lays out against, in design units from the bottom of the screen.
#pragma once

#include "engine/math/Size.h"

namespace layout {

// The bottom band: the editor's board and the view screen's sticker board (screen y 0 to 529).
constexpr float kBoardHeight = 529;
// The view screen's tab strip, right above the board (screen y 529 to 704).
constexpr float kTabStripHeight = 175;
// The top of the tab strip: touches at or below it belong to the board and its tabs.
constexpr float kTabStripTop = kBoardHeight + kTabStripHeight;

// The canvas's y while the board is lowered or a capture runs, for a screen of size `visible`:
// the visible-width square that stands on the tab strip is then centred on the screen.
constexpr float loweredCanvasShift(engine::Size visible) {
    return visible.height / 2 - (kTabStripTop + visible.width / 2);
}

}  // namespace layout

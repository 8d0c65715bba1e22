// The horizontal bands every screen lays out against, in design units from the bottom of the screen.
#pragma once

namespace layout {

// The bottom band: the editor's board and the view screen's sticker board (screen y 0 to 529).
constexpr float kBoardHeight = 529;
// The view screen's tab strip, right above the board (screen y 529 to 704).
constexpr float kTabStripHeight = 175;
// The top of the tab strip: touches at or below it belong to the board and its tabs.
constexpr float kTabStripTop = kBoardHeight + kTabStripHeight;

}  // namespace layout

// What the canvas asks of the view screen while a sticker is held: hide and show the palette's tab strip.
#pragma once

// The view screen derives from this; the canvas finds it as the interface
// manager's view layer and does without it when the view layer is anything else.
class StickerBoardControl {
public:
    virtual ~StickerBoardControl() = default;
    // The palette's tab strip goes (a sticker is held over it) and comes back.
    virtual void offStickerBoard() = 0;
    virtual void onStickerBoard() = 0;
};

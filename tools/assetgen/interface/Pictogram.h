// Simple flat pictograms for buttons and tabs, drawn in one ink colour.
#pragma once

#include <cairo.h>

#include "Rgb.h"

namespace assetgen::ui {

enum class Icon {
    Gear,
    Reset,
    Camera,
    Check,
    Cross,
    Plus,
    Trash,
    TrashOpen,
    Pencil,
    Note,
    Speaker,
    Exit,
    ChevronDown,
    Hash,
    Bag,
    Book,
    FrameSquare,
    FrameFull,
    Share,
    Bird,
    PhotoCamera,
    Palette,
    Shield,
    Heart,
    Star,
    Paw,
    Shutter,
    Moon,
    Undo,
    Redo,
    Dice,
};

// Draws the pictogram centred on (cx, cy) inside a square of side `size` (pixels, y down).
void pictogram(cairo_t* cr, Icon icon, double cx, double cy, double size, const Rgb& ink);

// The pictogram with a soft drop shadow in `shadow` under it, as the buttons show it.
void raisedPictogram(cairo_t* cr, Icon icon, double cx, double cy, double size, const Rgb& ink,
                     const Rgb& shadow);

}  // namespace assetgen::ui

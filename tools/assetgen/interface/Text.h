// Real glyphs for the pictures that carry words: the Noto faces loaded through FreeType.
#pragma once

#include <cairo.h>

#include <string>

#include "Rgb.h"

namespace assetgen::text {

enum class Face {
    Korean,    // Noto Sans CJK KR Bold: Hangul, kana, kanji and Latin
    Japanese,  // Noto Sans CJK JP Bold
    Latin,     // Noto Sans Bold
};

// The cairo face for a font; created once per process, shared by every thread.
cairo_font_face_t* fontFace(Face face);

struct Style {
    Face face = Face::Latin;
    double size = 48;  // em size in user units
    Rgb fill = palette::kWhite;
    Rgb outline = palette::kPinkPressed;
    double outlineWidth = 0;  // 0: no outline; the outline is drawn under the fill
};

// Draws one line of UTF-8 text centred (by its ink box) on (cx, cy), pixel space y down.
void drawCentred(cairo_t* cr, const std::string& utf8, const Style& style, double cx, double cy);
// The ink width of the line at the style's size.
double inkWidth(cairo_t* cr, const std::string& utf8, const Style& style);
// The largest size not above style.size at which the line's ink fits maxWidth.
Style fitted(cairo_t* cr, const std::string& utf8, Style style, double maxWidth);

}  // namespace assetgen::text

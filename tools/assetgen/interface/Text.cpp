// Font faces and centred one-line labels.
#include "interface/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <stdexcept>

namespace assetgen::text {

namespace {
// Turns a string and a style into glyph outlines on a cairo context. A face value picks a font
// file, FreeType opens it, and the cairo face made from it is cached for the rest of the process.
// Measuring and drawing share one helper that sets face and size before asking for extents, so
// both see the same font state. Measuring leaves that font set on the caller's context, while
// drawing puts the old state back.
struct FaceFile {
    const char* path;
    const char* family;  // the face of a collection to take; null for a single-face file
};

FaceFile fileOf(Face face) {
    switch (face) {
        case Face::Korean:
            return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK KR"};
        case Face::Japanese:
            return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK JP"};
        case Face::Latin:
            return {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", nullptr};
    }
    return {"", nullptr};
}

// Opens the file's faces one by one until the family matches. The FreeType faces are kept for the
// life of the process, as the cairo faces made from them are.
FT_Face openFace(FT_Library library, const FaceFile& file) {
    for (FT_Long index = 0;; ++index) {
        FT_Face face = nullptr;
        // An index past the last face is an error to FreeType, and so is a file that cannot be
        // opened, so this throw is also what ends the loop when no family matches.
        if (FT_New_Face(library, file.path, index, &face) != 0) {
            throw std::runtime_error(std::string("TEXT: no face '") + (file.family ? file.family : "") +
                                     "' in '" + file.path + "'");
        }
        if (file.family == nullptr || std::string(face->family_name) == file.family) return face;
        FT_Done_Face(face);
    }
}
}  // namespace

cairo_font_face_t* fontFace(Face face) {
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static cairo_font_face_t* faces[3] = {};
    // The lock covers the lazy start of the library as well as the slot, because one FreeType
    // library must not open faces from two threads at once.
    std::lock_guard<std::mutex> lock(mutex);
    const int slot = static_cast<int>(face);
    // The enum value is the index, so the array needs one entry per enumerator. A slot stays null
    // when opening throws, and the next call tries again.
    if (faces[slot] != nullptr) return faces[slot];
    if (library == nullptr && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("TEXT: FreeType did not start");
    faces[slot] = cairo_ft_font_face_create_for_ft_face(openFace(library, fileOf(face)), 0);
    return faces[slot];
}

namespace {
cairo_text_extents_t extentsOf(cairo_t* cr, const std::string& utf8, const Style& style) {
    cairo_set_font_face(cr, fontFace(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    return e;
}
}  // namespace

double inkWidth(cairo_t* cr, const std::string& utf8, const Style& style) {
    return extentsOf(cr, utf8, style).width;
}

Style fitted(cairo_t* cr, const std::string& utf8, Style style, double maxWidth) {
    const double w = inkWidth(cr, utf8, style);
    // Ink width is taken to grow in proportion to size: 500 units at size 100 with a limit of 380
    // gives size 76. Text that already fits is not enlarged, and the outline is not counted.
    if (w > maxWidth && w > 0) style.size *= maxWidth / w;
    return style;
}

void drawCentred(cairo_t* cr, const std::string& utf8, const Style& style, double cx, double cy) {
    cairo_save(cr);
    const cairo_text_extents_t e = extentsOf(cr, utf8, style);
    // Cairo places text by its baseline origin, so the bearings are taken off to centre the ink.
    // With x_bearing 2, width 40 and cx 100 the origin is 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, utf8.c_str());
    if (style.outlineWidth > 0) {
        cairo_set_source_rgb(cr, style.outline.r, style.outline.g, style.outline.b);
        // Half of a stroke lies inside the glyph and is covered by the fill, so the doubled width
        // leaves outlineWidth visible outside. The stroke keeps the path because the fill below
        // still needs it.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, style.fill.r, style.fill.g, style.fill.b);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::text

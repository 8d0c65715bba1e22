// One face of a font file at one pixel size, optionally stroked: line metrics, measuring and drawing a line
// of text.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

namespace engine {

// One line of laid-out text and its width in pixels, as its font measures it.
struct TextLine {
    std::string text;
    int width = 0;
};

// Fonts come from FontCache, which opens each (file, face, size, outline) once.
// Sizes are pixels, which are design units for everything drawn at one pixel per unit.
//
// A stroked font (outline > 0) draws the glyphs grown by `outline` pixels on every
// side: its lines are 2 x outline wider and taller than those of the same font
// unstroked, and the unstroked line lies exactly over it at (outline, outline).
class Font : public Ref {
    friend struct RefFactory;

public:
    struct Impl;

    const std::string& path() const { return path_; }
    int faceIndex() const { return face_; }
    int size() const { return size_; }
    int outline() const { return outline_; }

    // Height of one drawn line, and the distance between the tops of consecutive lines
    // (both without the stroke).
    int lineHeight() const;
    int lineSkip() const;

    // Width in pixels of `utf8` drawn as one line (with the stroke when there is one).
    int measure(const std::string& utf8) const;

    // Horizontal advance in pixels of the code point's glyph alone (0 when the face
    // cannot say). Summing advances estimates a line's width without shaping it:
    // cheap, but kerning and joined glyphs make measure() differ by a few pixels.
    int advance(char32_t codePoint) const;

    // Draws the line in white over `target` with its top-left corner at pixel (x, y):
    // the glyphs' coverage goes into the alpha channel, combined with what is there as
    // "over" combines alphas (RGB is left alone). The drawn line is measure(utf8) wide and
    // lineHeight() (+ 2 x outline) tall; what falls outside `target` is cut. False when
    // drawing fails (logged); an empty text draws nothing.
    bool drawLine(const std::string& utf8, Image& target, int x, int y) const;

    // True when the face has a glyph of its own for the code point (no missing-glyph box).
    bool hasGlyph(char32_t codePoint) const;

protected:
    ~Font() override;

private:
    friend class FontCache;
    Font(std::unique_ptr<Impl> impl, std::string path, int face, int size, int outline);

    std::unique_ptr<Impl> impl_;
    std::string path_;
    int face_;
    int size_;
    int outline_;
};

}  // namespace engine

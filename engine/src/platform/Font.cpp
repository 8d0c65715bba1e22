// Fonts on SDL_ttf: metrics, measuring and drawing one line as a white alpha mask.
#include "engine/platform/Font.h"

#include <algorithm>

#include "FontImpl.h"
#include "engine/base/Log.h"

namespace engine {

Font::Font(std::unique_ptr<Impl> impl, std::string path, int face, int size, int outline)
    : impl_(std::move(impl)), path_(std::move(path)), face_(face), size_(size), outline_(outline) {}

Font::~Font() { TTF_CloseFont(impl_->font); }

int Font::lineHeight() const { return TTF_FontHeight(impl_->font); }

int Font::lineSkip() const { return TTF_FontLineSkip(impl_->font); }

int Font::measure(const std::string& utf8) const {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(impl_->font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int Font::advance(char32_t codePoint) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(impl_->font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

bool Font::drawLine(const std::string& utf8, Image& target, int x, int y) const {
    if (utf8.empty()) return true;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(impl_->font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        logf(LogLevel::Error, "FONT", "cannot draw %zu bytes of text in '%s' at size %d (%s)", utf8.size(),
             path_.c_str(), size_, TTF_GetError());
        return false;
    }
    // Blended text comes as ARGB8888 in the white asked for: the glyphs are all in the alpha.
    SDL_LockSurface(surface);
    const int col0 = std::max(0, -x), col1 = std::min(surface->w, target.width() - x);
    const int row0 = std::max(0, -y), row1 = std::min(surface->h, target.height() - y);
    for (int row = row0; row < row1; ++row) {
        const auto* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<size_t>(row) * static_cast<size_t>(surface->pitch));
        // The first target pixel the row covers (x + col0 is never negative), at its alpha byte.
        const size_t first = static_cast<size_t>(y + row) * static_cast<size_t>(target.width()) +
                             static_cast<size_t>(x + col0);
        uint8_t* dst = target.data() + first * 4 + 3;
        for (int col = col0; col < col1; ++col, dst += 4) {
            // Glyphs of neighbouring lines (and an outline under its fill) may overlap:
            // out = a + out x (255 - a) / 255, the division rounded, without branches.
            const unsigned a = src[col] >> 24;
            uint8_t& out = *dst;
            const unsigned t = out * (255 - a) + 128;
            out = static_cast<uint8_t>(a + ((t + (t >> 8)) >> 8));
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

bool Font::hasGlyph(char32_t codePoint) const { return TTF_GlyphIsProvided32(impl_->font, codePoint) != 0; }

}  // namespace engine

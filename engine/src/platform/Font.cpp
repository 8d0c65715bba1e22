// Fonts on SDL_ttf: metrics, measuring and drawing one line as a white alpha mask.
#include "engine/ui/Font.h"

#include <cstring>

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

Image Font::render(const std::string& utf8) const {
    if (utf8.empty()) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(impl_->font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        logf(LogLevel::Error, "FONT", "cannot draw %zu bytes of text in '%s' at size %d (%s)", utf8.size(),
             path_.c_str(), size_, TTF_GetError());
        return {};
    }
    // Blended text comes as ARGB8888: the colour is the white asked for, the glyphs are in the alpha.
    Image image(surface->w, surface->h, {255, 255, 255, 0});
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<size_t>(y) * surface->pitch);
        uint8_t* out = image.data() + static_cast<size_t>(y) * surface->w * 4;
        for (int x = 0; x < surface->w; ++x) out[x * 4 + 3] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

bool Font::hasGlyph(char32_t codePoint) const { return TTF_GlyphIsProvided32(impl_->font, codePoint) != 0; }

}  // namespace engine

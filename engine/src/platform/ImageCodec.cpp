// PNG decoding and encoding of Image through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {

std::optional<Image> Image::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logf(LogLevel::Error, "IMAGE", "cannot load '%s' (%s)", path.c_str(), IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logf(LogLevel::Error, "IMAGE", "cannot convert '%s' to RGBA (%s)", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.data() + static_cast<size_t>(row) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::savePng(const std::string& path, bool withAlpha) const {
    if (empty()) {
        logf(LogLevel::Error, "IMAGE", "cannot save '%s' (empty picture)", path.c_str());
        return false;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data()), width_, height_, 32,
                                                             width_ * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* encoded = source;
    if (source && !withAlpha) encoded = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
    const bool ok = encoded && IMG_SavePNG(encoded, path.c_str()) == 0;
    if (!ok) logf(LogLevel::Error, "IMAGE", "cannot save '%s' (%s)", path.c_str(), SDL_GetError());
    if (encoded && encoded != source) SDL_FreeSurface(encoded);
    if (source) SDL_FreeSurface(source);
    return ok;
}

}  // namespace engine

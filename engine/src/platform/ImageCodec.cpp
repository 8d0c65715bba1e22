// PNG decoding and encoding of Image through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/Image.h"

namespace engine {

// Turns picture files into RGBA images and images into PNG files, with SDL surfaces in between.
// Loading hands the decoded surface itself to the image as its owner, so pixels are converted only
// when their layout does not fit. Saving wraps the image's own pixels in a surface that borrows
// them for the length of the call. Both log a failure and return nothing or false.
std::optional<Image> Image::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logf(LogLevel::Error, "IMAGE", "cannot load '%s' (%s)", path.c_str(), IMG_GetError());
        return std::nullopt;
    }
    // PNGs with alpha decode straight to RGBA rows: those are kept as they are.
    SDL_Surface* rgba = loaded;
    // Rows must follow each other without padding, and the pixels must stay readable without a
    // lock, since the image keeps using them after this call.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32 || loaded->pitch != loaded->w * 4 ||
        SDL_MUSTLOCK(loaded)) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            logf(LogLevel::Error, "IMAGE", "cannot convert '%s' to RGBA (%s)", path.c_str(), SDL_GetError());
            return std::nullopt;
        }
    }
    if (rgba->pitch != rgba->w * 4) {
        logf(LogLevel::Error, "IMAGE", "cannot load '%s' (unexpected row length %d for width %d)",
             path.c_str(), rgba->pitch, rgba->w);
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    return Image(rgba->w, rgba->h, static_cast<uint8_t*>(rgba->pixels),
                 Owner(rgba, [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); }));
}

// Frees what SDL keeps for the calling thread, such as its error text; a thread that SDL did not
// start needs this before it ends.
void Image::releaseThreadState() { SDL_TLSCleanup(); }

bool Image::savePng(const std::string& path, bool withAlpha) const {
    if (empty()) {
        logf(LogLevel::Error, "IMAGE", "cannot save '%s' (empty picture)", path.c_str());
        return false;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data()), width_, height_,
                                                             32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* encoded = source;
    if (source && !withAlpha) encoded = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
    const bool ok = encoded && IMG_SavePNG(encoded, path.c_str()) == 0;
    if (!ok) logf(LogLevel::Error, "IMAGE", "cannot save '%s' (%s)", path.c_str(), SDL_GetError());
    // Without a conversion both pointers name one surface, which must be freed only once.
    if (encoded && encoded != source) SDL_FreeSurface(encoded);
    if (source) SDL_FreeSurface(source);
    return ok;
}

}  // namespace engine

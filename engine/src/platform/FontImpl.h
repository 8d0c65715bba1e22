// SDL_ttf state behind Font, shared by the font and the cache that opens it.
#pragma once

#include <SDL_ttf.h>

#include "engine/platform/Font.h"

namespace engine {

struct Font::Impl {
    TTF_Font* font = nullptr;
};

}  // namespace engine

// Device-side state of a Texture and the registry that lets the graphics device drop it on shutdown.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/platform/Image.h"

namespace engine {

class Texture;

struct TextureStorage {
    SDL_Texture* native = nullptr;
    uint64_t serial = 0;           // unique over the process: draw lists tell textures apart by it
    std::optional<Image> pending;  // pixels not uploaded yet
    bool renderTarget = false;
    bool lost = false;  // the device that held it is gone
};

namespace textures {

// The SDL renderer that uploads go to; null while no graphics device exists.
void setDevice(SDL_Renderer* renderer);
SDL_Renderer* device();

// The uploaded SDL texture of `texture`, uploading pending pixels on first use.
// Null when there is no device or the upload fails (logged once).
SDL_Texture* nativeFor(Texture& texture);

// The texture's serial number, never reused.
uint64_t serialOf(const Texture& texture);

// Destroys every SDL texture of the current device; their Textures become empty.
void releaseAll();

}  // namespace textures
}  // namespace engine

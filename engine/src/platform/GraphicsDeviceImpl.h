// SDL state behind GraphicsDevice, created by the window that owns the SDL renderer.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace engine {

struct GraphicsDevice::Impl {
    // One level of the target stack: the window (texture null) or a render target.
    struct Target {
        SDL_Texture* texture = nullptr;
        PixelMapping mapping;
        std::vector<SDL_Rect> clips;  // never empty: the first entry bounds the whole target
    };

    SDL_Renderer* renderer = nullptr;
    std::string driverName;
    std::vector<Target> targets;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    RenderStats stats;
    bool reportedDrawFailure = false;

    Target& current() { return targets.back(); }
    void flush();
    void applyClip();
};

}  // namespace engine

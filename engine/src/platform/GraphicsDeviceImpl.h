// SDL state behind GraphicsDevice, created by the window that owns the SDL renderer.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "GraphicsDeviceDrawList.h"
#include "engine/platform/GraphicsDevice.h"

namespace engine {

struct GraphicsDevice::Impl {
    // One level of the target stack: the window (texture null) or a render target.
    struct Target {
        SDL_Texture* texture = nullptr;
        PixelMapping mapping;
        std::vector<SDL_Rect> clips;  // never empty: the first entry bounds the whole target
        DrawList pending;             // recorded, not sent yet
    };

    SDL_Renderer* renderer = nullptr;
    std::string driverName;
    std::vector<Target> targets;
    std::vector<int> indices;  // shared by every batch: six per quad
    RenderStats stats;
    bool reportedDrawFailure = false;
    bool reorder = true;
    bool skipUnchanged = true;
    // Headless windows have no swap that waits for the device, so each presented frame waits itself:
    // otherwise a software driver queues frame after frame and holds the drawing memory of all of them.
    bool finishEachPresent = false;

    // The window's frame: recorded between beginFrame and endFrame, compared with
    // the last one sent, and sent only when it differs or the window lost its picture.
    DrawList shown;
    bool shownValid = false;  // `shown` is what the window holds
    bool frameOpen = false;
    bool frameSent = false;  // part of the open frame went out early (a read, a render target)
    bool presentPending = false;
    uint64_t presentedFrames = 0;

    Target& current() { return targets.back(); }
    bool onWindow() const { return targets.size() == 1; }
    // Sends the current target's recorded quads now and starts an empty list under the same clip.
    void sendPending();
    void useTarget(SDL_Texture* texture);
    void reportFailure();
};

}  // namespace engine

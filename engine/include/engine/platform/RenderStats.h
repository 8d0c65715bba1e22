// Counters of what the graphics device sent, read by tests and benchmarks.
#pragma once

namespace engine {

struct RenderStats {
    int drawCalls = 0;    // SDL_RenderGeometry calls a frame takes: one per batch of one texture
    int quads = 0;        // quads in those calls
    int culledQuads = 0;  // quads dropped: wholly outside the clip rectangle or the target, or transparent
    // The window frame equalled the one shown and was not drawn again (its calls
    // and quads are still counted: what drawing it would take).
    bool unchanged = false;
};

}  // namespace engine

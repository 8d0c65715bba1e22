// Counters of what the graphics device sent, read by tests and benchmarks.
#pragma once

namespace engine {

struct RenderStats {
    int drawCalls = 0;  // SDL_RenderGeometry calls: one per run of quads of one texture
    int quads = 0;
};

}  // namespace engine

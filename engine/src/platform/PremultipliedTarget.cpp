// Premultiplied render targets on the SDL renderer and the watch on SDL's render-reset events.
#include "engine/platform/PremultipliedTarget.h"

#include <SDL.h>

#include <atomic>

#include "TextureStorage.h"
#include "engine/base/Log.h"

namespace engine::premultiplied_target {
namespace {

// Makes render targets whose contents blend as premultiplied colour, and counts SDL's render
// resets. create() takes a plain target from Texture, swaps its blend mode and reports through a
// flag whether the renderer accepted it. It also installs the event watch that feeds the counter
// behind contentResets(), so counting begins with the first target made.
std::atomic<uint64_t>& resets() {
    static std::atomic<uint64_t> count{0};
    return count;
}

// SDL runs a watch on whichever thread adds the event, hence the atomic counter. The return value
// of a watch is ignored.
int countResets(void*, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) ++resets();
    return 0;
}

void watchResets() {
    // Removed first: SDL keeps one entry per call, and shutting its events down forgets every watch.
    SDL_DelEventWatch(countResets, nullptr);
    SDL_AddEventWatch(countResets, nullptr);
}

SDL_BlendMode premultipliedBlend() {
    // Gives source + destination * (1 - source alpha) for colour and alpha alike. Half-transparent
    // white, stored as 0.5, adds 0.5 over black; plain blending would apply alpha twice and add
    // 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

RefPtr<Texture> create(int width, int height, bool& premultiplied) {
    premultiplied = false;
    RefPtr<Texture> texture = Texture::createRenderTarget(width, height);
    if (!texture) return nullptr;
    watchResets();
    SDL_Texture* native = texture->storage().native;
    premultiplied = SDL_SetTextureBlendMode(native, premultipliedBlend()) == 0;
    if (!premultiplied) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            logf(LogLevel::Info, "RENDER", "no premultiplied blending on this renderer (%s)", SDL_GetError());
        }
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    }
    // The target is returned even without premultiplied blending, so callers must check the flag
    // as well as the pointer.
    return texture;
}

bool isLive(const Texture& texture) { return texture.storage().native != nullptr && !texture.storage().lost; }

uint64_t contentResets() { return resets().load(); }

}  // namespace engine::premultiplied_target

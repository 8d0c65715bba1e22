// Render targets that keep premultiplied pictures, and a count of the device's lost render-target contents.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine::premultiplied_target {

// Layers drawn with ordinary blending into a transparent target leave premultiplied colour there (colour
// times coverage). Shown again with ordinary blending, that colour would be multiplied by its alpha a
// second time and soft edges would darken; a target made here blends with (one, one minus source alpha)
// instead, so vertex colours that draw it must be premultiplied too.
//
// A width x height render target with that blending. Null before a graphics device exists or for an empty
// size (logged). `premultiplied` is false when the device cannot blend that way (the software renderer):
// the texture then blends like any other.
RefPtr<Texture> create(int width, int height, bool& premultiplied);

// False once the texture's device-side picture is gone (the device that held it was shut down).
bool isLive(const Texture& texture);

// Grows by one each time the device reports that render targets, or the whole device, lost their contents.
uint64_t contentResets();

}  // namespace engine::premultiplied_target

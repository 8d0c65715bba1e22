// Solid-colour pictures registered in the texture cache under file-like names, for buttons in tests.
#pragma once

#include <string>

#include "engine/platform/Image.h"
#include "engine/platform/Texture.h"
#include "engine/render/TextureCache.h"

namespace testing_support {

// Sprite::create(name) then finds the picture without any file.
inline void addSolidPicture(const std::string& name, int width, int height, engine::Color4B color) {
    engine::TextureCache::instance().addTexture(
        name, engine::Texture::createFromImage(engine::Image(width, height, color)));
}

}  // namespace testing_support

// A picture on the graphics device, uploaded when it is made; the CPU copy of its pixels is freed then.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/platform/Image.h"

namespace engine {

struct TextureStorage;  // device-side state, private to the platform code

class Texture : public Ref {
    friend struct RefFactory;

public:
    // Before a graphics device exists the pixels wait in memory and go up at the first draw.
    //
    // Decodes a file (full path). Null, with one log line, when it cannot be read.
    static RefPtr<Texture> createFromFile(const std::string& fullPath);
    // Straight-alpha RGBA pixels, for example a rendered text or a picture decoded
    // elsewhere (`sourcePath`: the file it came from). Null for an empty image.
    static RefPtr<Texture> createFromImage(Image image, std::string sourcePath = {});
    // A texture that can be drawn into (see GraphicsDevice::beginTarget). It needs the
    // graphics device, so it is null before a window exists.
    static RefPtr<Texture> createRenderTarget(int width, int height);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file it was loaded from; empty for generated textures.
    const std::string& path() const { return path_; }
    bool isRenderTarget() const;

    TextureStorage& storage() const { return *storage_; }

    // Width x height x 4 summed over every texture alive: cached, made for text, render targets.
    static size_t bytesAlive();

protected:
    ~Texture() override;

private:
    Texture(int width, int height, std::string path, std::unique_ptr<TextureStorage> storage);

    int width_;
    int height_;
    std::string path_;
    std::unique_ptr<TextureStorage> storage_;
};

}  // namespace engine

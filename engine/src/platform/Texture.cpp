// Textures on the SDL renderer: upload when made (or on first use before a device exists), render targets,
// teardown.
#include "engine/platform/Texture.h"

#include <atomic>
#include <unordered_set>

#include "TextureStorage.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Turns pictures and blank render targets into SDL textures and tracks them for teardown. A
// picture's pixels wait in its storage until nativeFor() uploads them, which happens at creation
// if setDevice() has supplied a renderer and otherwise on the first call after that. Render
// targets need the renderer at once. Storages stay registered from construction to destruction so
// that releaseAll() can reach them; it has to run while the renderer still exists, before
// setDevice(nullptr).
SDL_Renderer*& currentDevice() {
    static SDL_Renderer* renderer = nullptr;
    return renderer;
}

std::unordered_set<TextureStorage*>& liveStorages() {
    // Never destroyed: textures held by other statics may die after it at exit.
    static auto* storages = new std::unordered_set<TextureStorage*>();
    return *storages;
}

// Counts by picture size from construction to destruction, whether or not an SDL texture exists at
// the time.
std::atomic<size_t>& aliveBytes() {
    static std::atomic<size_t> bytes{0};
    return bytes;
}

size_t byteSize(int width, int height) {
    // Widened before multiplying, so large sizes do not overflow int. At 4 bytes a pixel,
    // 1024x1024 gives 4194304.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

uint64_t nextSerial() {
    static uint64_t serial = 0;
    // Incremented first, so the first texture gets 1 and 0 remains the value of a storage no
    // Texture has taken.
    return ++serial;
}

SDL_Texture* upload(const Image& image) {
    SDL_Texture* native = SDL_CreateTexture(currentDevice(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width(), image.height());
    if (!native) return nullptr;
    // The pitch is in bytes with no row padding: a picture 100 pixels wide has rows of 400.
    SDL_UpdateTexture(native, nullptr, image.data(), image.width() * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return native;
}

}  // namespace

namespace textures {

void setDevice(SDL_Renderer* renderer) { currentDevice() = renderer; }
SDL_Renderer* device() { return currentDevice(); }

uint64_t serialOf(const Texture& texture) { return texture.storage().serial; }

SDL_Texture* nativeFor(Texture& texture) {
    TextureStorage& storage = texture.storage();
    // Without a device the pending pixels are kept for a later call. With nothing pending, as
    // after a failed upload or releaseAll(), the result stays null.
    if (storage.native || !currentDevice() || !storage.pending) return storage.native;
    storage.native = upload(*storage.pending);
    if (!storage.native) {
        logf(LogLevel::Error, "TEXTURE", "cannot upload %dx%d texture '%s' (%s)", texture.pixelsWide(),
             texture.pixelsHigh(), texture.path().c_str(), SDL_GetError());
    }
    // Failed uploads are not retried every frame: the pixels go either way.
    storage.pending.reset();
    return storage.native;
}

void releaseAll() {
    for (TextureStorage* storage : liveStorages()) {
        if (storage->native) SDL_DestroyTexture(storage->native);
        // Tested before native is cleared below. Pictures still waiting for upload are not marked
        // lost, as their pixels can go to the next device; uploaded ones have already given theirs
        // up.
        if (storage->native || storage->renderTarget) storage->lost = true;
        // Cleared so that neither the destructor nor a second releaseAll() destroys the same SDL
        // texture again.
        storage->native = nullptr;
    }
}

}  // namespace textures

// The storage must not be null. The registry holds its raw address, which stays valid because the
// Texture owns the storage until its destructor has unregistered it.
Texture::Texture(int width, int height, std::string path, std::unique_ptr<TextureStorage> storage)
    : width_(width), height_(height), path_(std::move(path)), storage_(std::move(storage)) {
    storage_->serial = nextSerial();
    liveStorages().insert(storage_.get());
    aliveBytes() += byteSize(width_, height_);
}

Texture::~Texture() {
    aliveBytes() -= byteSize(width_, height_);
    liveStorages().erase(storage_.get());
    // Destroying a renderer frees its textures too, so with no device set there is nothing left to
    // destroy here.
    if (storage_->native && currentDevice()) SDL_DestroyTexture(storage_->native);
}

size_t Texture::bytesAlive() { return aliveBytes(); }

bool Texture::isRenderTarget() const { return storage_->renderTarget; }

RefPtr<Texture> Texture::createFromFile(const std::string& fullPath) {
    std::optional<Image> image = Image::load(fullPath);
    if (!image) return nullptr;
    return createFromImage(std::move(*image), fullPath);
}

RefPtr<Texture> Texture::createFromImage(Image image, std::string sourcePath) {
    if (image.empty()) {
        logf(LogLevel::Error, "TEXTURE", "cannot make a texture of an empty %dx%d picture", image.width(),
             image.height());
        return nullptr;
    }
    // Read before the image is moved into the storage below.
    const int w = image.width(), h = image.height();
    auto storage = std::make_unique<TextureStorage>();
    storage->pending = std::move(image);
    RefPtr<Texture> texture = makeRef<Texture>(w, h, std::move(sourcePath), std::move(storage));
    // Uploaded at once where a device exists: the CPU copy of the pixels is freed now, not at the first draw.
    textures::nativeFor(*texture);
    // Returned even if the upload failed or is still waiting: the size is known, but the SDL
    // texture may be null.
    return texture;
}

RefPtr<Texture> Texture::createRenderTarget(int width, int height) {
    // A target has no pixels to keep for later, so unlike a picture it cannot wait for a device.
    if (!currentDevice()) {
        logf(LogLevel::Error, "TEXTURE", "cannot make a %dx%d render target (no graphics device yet)", width,
             height);
        return nullptr;
    }
    if (width <= 0 || height <= 0) {
        logf(LogLevel::Error, "TEXTURE", "cannot make a %dx%d render target (empty size)", width, height);
        return nullptr;
    }
    SDL_Texture* native =
        SDL_CreateTexture(currentDevice(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!native) {
        logf(LogLevel::Error, "TEXTURE", "cannot make a %dx%d render target (%s)", width, height,
             SDL_GetError());
        return nullptr;
    }
    // The default for targets; premultiplied_target::create() replaces it where the renderer
    // allows.
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    auto storage = std::make_unique<TextureStorage>();
    // Nothing is left pending, so once releaseAll() drops this texture nativeFor() cannot bring it
    // back, and its owner has to make a new target.
    storage->native = native;
    storage->renderTarget = true;
    return makeRef<Texture>(width, height, std::string(), std::move(storage));
}

}  // namespace engine

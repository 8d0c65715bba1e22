// A decoded picture in memory: rows of straight-alpha RGBA bytes, top row first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Image {
public:
    Image() = default;
    // A width x height picture filled with `fill`.
    Image(int width, int height, Color4B fill = {0, 0, 0, 0});
    Image(const Image& other);
    Image& operator=(const Image& other);
    // A moved-from picture is empty.
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    // Decodes a PNG (or any format the image library reads) into RGBA. The
    // decoder's own buffer becomes the picture: nothing is copied, and nothing
    // converted when the file already decodes to RGBA. Safe on any thread.
    // Logs and returns nothing when the file is missing or undecodable.
    static std::optional<Image> load(const std::string& path);
    // Frees what the decoder keeps for the calling thread (its error text), which only
    // its own threads free at their end: for a worker thread that loaded pictures, before it ends.
    static void releaseThreadState();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // (x, y) counted from the top-left pixel. Out-of-range reads give transparent black.
    Color4B at(int x, int y) const;
    void set(int x, int y, Color4B color);
    // Fills the pixel rectangle [x, x + w) x [y, y + h), clipped to the picture.
    void fillRect(int x, int y, int w, int h, Color4B color);

    const uint8_t* data() const { return pixels_; }
    uint8_t* data() { return pixels_; }
    size_t byteSize() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

    // Writes a PNG, with or without its alpha channel; false (and one log line) on failure.
    [[nodiscard]] bool savePng(const std::string& path, bool withAlpha = true) const;

private:
    // Frees the buffer the pixels live in: an array of ours or a decoder's surface.
    using Owner = std::unique_ptr<void, void (*)(void*)>;
    Image(int width, int height, uint8_t* pixels, Owner owner);
    static Owner allocate(size_t bytes, uint8_t*& pixels);
    // Where pixel (x, y) starts in the buffer; both must lie inside the picture.
    size_t offsetOf(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }

    int width_ = 0;
    int height_ = 0;
    uint8_t* pixels_ = nullptr;
    Owner owner_{nullptr, nullptr};
};

}  // namespace engine

// An off-screen picture that nodes are drawn into, shown as a node and saved as a PNG file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Image.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class GraphicsDevice;
class RenderTextureSteps;

// A texture of width x height pixels, one per design unit, with a virtual viewport:
// its bottom-left pixel shows design point getViewportOrigin(), so drawing a node
// into it takes the screen region from the origin to origin + size, as if the
// screen started there.
//
// Drawing: begin() (or beginWithClear()), drawNode() any number of times, end().
// As a node it shows its picture over its content rectangle (width x height, anchor
// at the centre), except while it is being drawn into.
//
// A node whose drawing takes more than about kTextureChangesPerFrame draw calls (a
// capture of a canvas of many characters, drawn layer by layer at this texture's
// density) is recorded whole at drawNode() and sent to the device a part after each
// drawn frame from the next one on, so that no frame carries all of it; unless it
// draws from render targets (baked pictures), whose pixels may change meanwhile. Whatever reads the picture
// (readImage, saveToFile, drawing it as a node, another begin) sees it whole: a
// read or draw sends the rest first, a save waits for it.
//
// Made before a graphics device exists, it is empty: it draws nothing and begin()
// and saves fail.
class RenderTexture : public Node {
    friend struct RefFactory;

public:
    // (true, full path) once the file is written; (false, full path) when it could not be.
    using SaveCallback = std::function<void(bool ok, const std::string& fullPath)>;

    // The texture starts transparent. Never null.
    static RefPtr<RenderTexture> create(int width, int height);

    Texture* getTexture() const { return texture_.get(); }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

    // Default (0, 0).
    Vec2 getViewportOrigin() const { return origin_; }
    void setViewportOrigin(Vec2 origin) { origin_ = origin; }

    // Starts drawing into the texture, keeping what it holds / clearing it to `color`
    // first. False (logged) when it cannot draw: no texture or device, or already drawing.
    [[nodiscard]] bool begin();
    [[nodiscard]] bool beginWithClear(Color4B color);
    static constexpr int kTextureChangesPerFrame = 100;

    // Draws `node` with its subtree, placed by its world transform, as it is now (see above).
    void drawNode(Node& node);
    void end();
    bool isDrawing() const { return device_ != nullptr; }
    // False while part of what drawNode() recorded waits for a later frame.
    bool isComplete() const;

    // The pixels it holds, straight RGBA, top row first. Empty when they cannot be read.
    Image readImage();

    // Writes the picture as a PNG without alpha channel (semi-transparent pixels as
    // they would show on black). `file` is a full path, or a name in the writable
    // directory. The pixels are read on the main thread at the start of the frame
    // after the next drawn one; a background thread then encodes them and replaces the file whole
    // (never left half written; a failed write keeps the old file), and `callback`
    // runs on the main thread at the start of the first frame after that. Saves
    // complete in the order asked. The render texture stays alive until its pixels
    // are read, even when nothing else holds it.
    void saveToFile(const std::string& file, SaveCallback callback);
    // Blocks until every save whose pixels were read has been written; their callbacks
    // then run at the start of the next frame. For virtual-time runs, which must not
    // depend on how fast the disk is.
    static void waitForSaves();

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    ~RenderTexture() override;

private:
    RenderTexture(RefPtr<Texture> texture, int width, int height);
    bool start(std::optional<Color4B> clear);
    // Sends the next part of the recorded drawing after the next drawn frame, and so on until it is all out.
    void sendLaterParts();
    // Sends all of the recorded drawing that is left, now.
    void sendRest();
    void queueWrite(const std::string& path, SaveCallback callback);
    // Reads the pixels and hands them to the background writer.
    void writeToFile(const std::string& path, const SaveCallback& callback);

    RefPtr<Texture> texture_;
    int width_;
    int height_;
    Vec2 origin_;
    GraphicsDevice* device_ = nullptr;             // while drawing
    std::unique_ptr<RenderTextureSteps> pending_;  // recorded, not all sent yet
    bool partsQueued_ = false;                     // a later frame sends the next part
};

}  // namespace engine

// The capture member of the game scene's managers: pictures of the world layer, written as PNG files and
// handed to the gallery or the share sheet.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/BaseManager.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

// Its target is the world layer, which sets itself as target when it is
// created: captures show the background and the sticker canvas, never the
// interface. Between captures it keeps only the save and share flags, which
// say what the next written file is for.
class CaptureAndShareManager : public BaseManager {
public:
    static constexpr const char* kFileName = "lastcapture.png";
    static constexpr const char* kFlashImage = "texture/share/pixel.png";
    static constexpr const char* kFlashSound = "sound/screenshot.wav";
    static constexpr int kFlashZOrder = 10000;

    CaptureAndShareManager();
    ~CaptureAndShareManager() override;

    void initManager() override {}
    void endManager() override {}
    void gameReady() override {}
    void gameOver() override {}
    void update(float /*dt*/) override {}

    // The screen region a capture of `type` takes: 1 the whole W x H screen, 0 the
    // W x W square standing on the tab strip (screen y 704 to 704 + W), the part of
    // the scene the user composes above the palette. The scene never moves for a
    // capture, so the file shows the stickers where they stand on the background.
    static engine::Rect frameRect(int type, engine::Size visible);

    // Captures `node` (the target) in the frame of `type` (frameRect). Once kFileName is written in the
    // writable directory it goes to the gallery (save) or the share sheet (share),
    // the screen flashes and `onWritten` runs; a gallery save is confirmed by a
    // notice. A picture that could not be written flashes nothing, runs nothing
    // and says so in a notice.
    void captureRectRatio(engine::Node* node, int type, bool save, bool share,
                          std::function<void()> onWritten = {});
    // The next capture takes the screen from `origin` to origin + size, one pixel a unit.
    void generateRenderTexture(engine::Size size, engine::Vec2 origin);
    // Takes what `node` with its children draws now and asks for the file: the picture is drawn and
    // read back a band a frame over the next frames (engine::BandedCapture), so that no frame is long.
    // Without a window the picture is not written ("not saved").
    void capture(engine::Node* node);
    // The file is written (ok) at the full `path`: gallery (with the "saved" notice) or share by the
    // flags, then the flash, then both flags clear. A failed write shows the "not saved" notice, logged,
    // and leaves the flags as they were.
    void captureCallBack(bool ok, const std::string& path);
    // A white full-screen flash over the target (0.05 s in, 0.1 s out) with the shutter sound.
    void captureEffect();

    bool getIsSave() const { return isSave; }
    bool getIsShare() const { return isShare; }

private:
    engine::Rect captureArea;  // set by generateRenderTexture for the capture that follows
    // What the capture being taken runs once its file is written; moved into its completion.
    std::function<void()> writtenCallFunc;
    bool isSave = false;
    bool isShare = false;
    // Completions arrive frames later; they act only while this manager exists.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

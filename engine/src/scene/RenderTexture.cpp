// Render textures: target drawing through the graphics device; PNG saving read back after the next drawn
// frame and written in the background.
#include "engine/scene/RenderTexture.h"

#include "RenderTextureSteps.h"
#include "RenderTextureWriter.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

AffineTransform parentWorldOf(const Node& node) {
    return node.getParent() ? node.getParent()->getNodeToWorldTransform() : AffineTransform::identity();
}

std::string fullPathOf(const std::string& file) {
    if (!file.empty() && file.front() == '/') return file;
    return FileUtils::writablePath() + file;
}

}  // namespace

RenderTexture::RenderTexture(RefPtr<Texture> texture, int width, int height)
    : texture_(std::move(texture)), width_(width), height_(height) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

RenderTexture::~RenderTexture() {
    if (isDrawing()) end();
}

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    RefPtr<Texture> texture = Texture::createRenderTarget(width, height);
    RefPtr<RenderTexture> renderTexture = makeRef<RenderTexture>(texture, width, height);
    // A new render target holds whatever the device left in that memory.
    if (texture && renderTexture->beginWithClear({0, 0, 0, 0})) renderTexture->end();
    return renderTexture;
}

bool RenderTexture::begin() { return start(std::nullopt); }

bool RenderTexture::beginWithClear(Color4B color) { return start(color); }

bool RenderTexture::isComplete() const { return !pending_; }

bool RenderTexture::start(std::optional<Color4B> clear) {
    if (isDrawing()) {
        logf(LogLevel::Error, "RENDER", "begin on a %dx%d render texture that is already being drawn", width_,
             height_);
        return false;
    }
    GraphicsDevice* device = Stage::current() ? Stage::current()->getGraphics() : nullptr;
    if (!texture_ || !device) {
        logf(LogLevel::Error, "RENDER", "cannot draw into a %dx%d render texture (%s)", width_, height_,
             texture_ ? "no window" : "it has no texture");
        return false;
    }
    if (!device->beginTarget(*texture_, origin_, clear)) return false;
    device_ = device;
    // What an earlier drawNode left for later frames comes before anything new (a clear drops it).
    if (pending_ && !clear) pending_->sendTo(*device_, -1);
    pending_.reset();
    return true;
}

void RenderTexture::sendRest() {
    if (!pending_ || isDrawing()) return;
    if (start(std::nullopt)) end();
}

void RenderTexture::sendLaterParts() {
    Stage* stage = Stage::current();
    if (!stage || partsQueued_) return;
    partsQueued_ = true;
    RefPtr<RenderTexture> self(this);
    stage->runAfterNextDraw([self] {
        self->partsQueued_ = false;
        if (!self->pending_) return;
        if (self->isDrawing()) {
            self->sendLaterParts();
            return;
        }
        GraphicsDevice* device = Stage::current() ? Stage::current()->getGraphics() : nullptr;
        if (!device || !device->beginTarget(*self->texture_, self->origin_, std::nullopt)) {
            self->pending_.reset();
            return;
        }
        self->pending_->sendTo(*device, kTextureChangesPerFrame);
        device->endTarget();
        if (self->pending_->done()) {
            self->pending_.reset();
        } else {
            self->sendLaterParts();
        }
    });
}

void RenderTexture::drawNode(Node& node) {
    if (!isDrawing()) {
        logf(LogLevel::Error, "RENDER", "drawNode outside begin/end on a %dx%d render texture", width_,
             height_);
        return;
    }
    auto steps = std::make_unique<RenderTextureSteps>(device_->pixelMapping());
    node.visit(*steps, parentWorldOf(node));
    if (pending_) pending_->sendTo(*device_, -1);
    pending_.reset();
    // Small enough for one frame, or drawing pictures that may change meanwhile: sent now. Else it all goes
    // out after the frames that follow, a part after each: the first part after the frame this drawing is
    // asked in.
    if (steps->samplesRenderTargets() || steps->textureChangesLeft() <= kTextureChangesPerFrame) {
        steps->sendTo(*device_, -1);
        return;
    }
    pending_ = std::move(steps);
    sendLaterParts();
}

void RenderTexture::end() {
    if (!isDrawing()) {
        logf(LogLevel::Error, "RENDER", "end without begin on a %dx%d render texture", width_, height_);
        return;
    }
    device_->endTarget();
    device_ = nullptr;
}

Image RenderTexture::readImage() {
    if (isDrawing()) {
        if (pending_) pending_->sendTo(*device_, -1);
        pending_.reset();
        return device_->readPixels();
    }
    if (!start(std::nullopt)) return {};
    Image image = device_->readPixels();
    end();
    return image;
}

void RenderTexture::saveToFile(const std::string& file, SaveCallback callback) {
    RefPtr<RenderTexture> self(this);
    // Reading right after the frame is drawn would wait, in that frame, for the device to finish both
    // the frame and this texture; at the start of the next frame the device is done and the read is a
    // copy, so no single frame carries the drawing, the read-back and the frame itself.
    Stage* stage = Stage::current();
    if (!stage) {
        logf(LogLevel::Error, "RENDER", "cannot save '%s' before the director exists", file.c_str());
        return;
    }
    queueWrite(fullPathOf(file), std::move(callback));
}

void RenderTexture::queueWrite(const std::string& path, SaveCallback callback) {
    RefPtr<RenderTexture> self(this);
    Stage* stage = Stage::current();
    stage->runAfterNextDraw([stage, self, path, callback = std::move(callback)] {
        stage->mainThreadQueue().post([self, path, callback] { self->writeToFile(path, callback); });
    });
}

void RenderTexture::writeToFile(const std::string& path, const SaveCallback& callback) {
    // A drawing still going out a part a frame is waited for, so that no frame both sends it and reads it.
    if (pending_) {
        queueWrite(path, callback);
        return;
    }
    MainThreadQueue& queue = Stage::current()->mainThreadQueue();
    Image image = readImage();
    if (image.empty()) {
        logf(LogLevel::Error, "RENDER", "cannot save '%s' (the %dx%d render texture cannot be read)",
             path.c_str(), width_, height_);
        queue.post([path, callback] {
            if (callback) callback(false, path);
        });
        return;
    }
    RenderTextureWriter::shared().write(std::move(image), path, queue, [path, callback](bool ok) {
        if (callback) callback(ok, path);
    });
}

void RenderTexture::waitForSaves() { RenderTextureWriter::shared().waitUntilIdle(); }

void RenderTexture::draw(Renderer& renderer, const AffineTransform& world) {
    // Drawing the picture into itself is undefined for the device: a render texture
    // inside the tree it captures leaves itself out.
    if (!texture_ || isDrawing() || getDisplayedOpacity() == 0) return;
    sendRest();
    const Size size = getContentSize();
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const Vertex quad[4] = {{world.apply({0, 0}), color, {0, 1}},
                            {world.apply({size.width, 0}), color, {1, 1}},
                            {world.apply({0, size.height}), color, {0, 0}},
                            {world.apply({size.width, size.height}), color, {1, 0}}};
    renderer.drawQuad(texture_.get(), quad);
}

}  // namespace engine

// Banded captures: the subtree's quads recorded once, drawn and read back one band a frame, then written.
#include "engine/scene/BandedCapture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "RenderTextureWriter.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

int pending = 0;

// One drawing step of the subtree, in the order it came.
struct DrawStep {
    enum class Kind { Quad, PushClip, PopClip };
    Kind kind = Kind::Quad;
    RefPtr<Texture> texture;  // null: a solid colour
    Vertex quad[4] = {};
    Rect clip;
};

// Keeps what the subtree draws; it draws for a texture target, as a capture does.
class DrawRecorder : public Renderer {
public:
    explicit DrawRecorder(std::vector<DrawStep>& steps) : steps_(steps) {}
    void drawQuad(Texture* texture, const Vertex (&quad)[4]) override {
        DrawStep step;
        step.texture = RefPtr<Texture>(texture);
        std::copy(quad, quad + 4, step.quad);
        steps_.push_back(std::move(step));
    }
    void pushClipRect(const Rect& worldRect) override {
        DrawStep step;
        step.kind = DrawStep::Kind::PushClip;
        step.clip = worldRect;
        steps_.push_back(std::move(step));
    }
    void popClipRect() override {
        DrawStep step;
        step.kind = DrawStep::Kind::PopClip;
        steps_.push_back(std::move(step));
    }
    bool drawsIntoTexture() const override { return true; }

private:
    std::vector<DrawStep>& steps_;
};

struct Capture {
    Capture() { ++pending; }
    ~Capture() { --pending; }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    RefPtr<Node> node;
    std::vector<DrawStep> steps;
    uint64_t recordedSerial = 0;        // the node's subtree change serial when its steps were recorded
    bool samplesRenderTargets = false;  // some step draws from a render target (a baked picture)
    bool drawnWhole = false;            // drawn in one go after a change, only read back by bands
    RefPtr<Texture> target;
    Rect area;
    int width = 0;
    int height = 0;
    std::vector<int> bandStarts;  // the first row of each band, counted from the top; then the height
    int bands = 0;
    bool waited = false;   // the frame of the request is left alone
    bool cleared = false;  // the next one clears the target
    int drawn = 0;         // bands drawn into the target
    int read = 0;          // bands read back into `picture`
    Image picture;
    std::string path;
    BandedCapture::SaveCallback callback;
};

// Rows of band `band`, counted from the top: [first, first + count).
int bandFirstRow(const Capture& capture, int band) { return capture.bandStarts[static_cast<size_t>(band)]; }
int bandRowCount(const Capture& capture, int band) {
    return capture.bandStarts[static_cast<size_t>(band) + 1] - bandFirstRow(capture, band);
}

// Bands that each fill about kBandFillPixels with the recorded quads (their bounding boxes within the
// picture), so that rows crowded with layers get narrow bands and empty ones wide bands, and that each
// read back at most kBandPixels.
std::vector<int> bandStartsFor(const Capture& capture) {
    const int height = capture.height;
    // Fill added at the row where a quad starts and taken away below its end: summed down, each row's fill.
    std::vector<double> change(static_cast<size_t>(height) + 1, 0);
    // Quads whose rows end before each row, and quads whose rows begin at it.
    std::vector<int> ending(static_cast<size_t>(height) + 1, 0),
        beginning(static_cast<size_t>(height) + 1, 0);
    const Rect& area = capture.area;
    for (const DrawStep& step : capture.steps) {
        if (step.kind != DrawStep::Kind::Quad) continue;
        float x0 = step.quad[0].position.x, x1 = x0, y0 = step.quad[0].position.y, y1 = y0;
        for (const Vertex& v : step.quad) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        const double width = std::min(x1, area.maxX()) - std::max(x0, area.minX());
        const int first = std::max(0, static_cast<int>(std::floor(area.maxY() - y1)));
        const int end = std::min(height, static_cast<int>(std::ceil(area.maxY() - y0)));
        if (width <= 0 || first >= end) continue;
        change[static_cast<size_t>(first)] += width;
        change[static_cast<size_t>(end)] -= width;
        ++beginning[static_cast<size_t>(first)];
        ++ending[static_cast<size_t>(end)];
    }
    const int maxRows = std::max(1, BandedCapture::kBandPixels / capture.width);
    std::vector<int> starts{0};
    double rowFill = 0, bandFill = 0;
    // Quads crossing the current row, and quads the band draws so far: each may cost a draw call.
    int active = 0, bandQuads = 0;
    for (int row = 0; row < height; ++row) {
        const size_t r = static_cast<size_t>(row);
        rowFill += change[r];
        active += beginning[r] - ending[r];
        if (row > starts.back() &&
            (bandFill + rowFill > BandedCapture::kBandFillPixels ||
             bandQuads + beginning[r] > BandedCapture::kBandQuads || row - starts.back() >= maxRows)) {
            starts.push_back(row);
            bandFill = 0;
            bandQuads = active - beginning[r];
        }
        bandFill += rowFill;
        bandQuads += beginning[r];
    }
    starts.push_back(height);
    return starts;
}

// What the node draws now, and the bands that cut it.
void record(Capture& capture) {
    capture.steps.clear();
    DrawRecorder recorder(capture.steps);
    const Node* parent = capture.node->getParent();
    capture.node->visit(recorder, parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
    capture.recordedSerial = capture.node->getSubtreeChangeSerial();
    capture.samplesRenderTargets =
        std::any_of(capture.steps.begin(), capture.steps.end(),
                    [](const DrawStep& step) { return step.texture && step.texture->isRenderTarget(); });
    capture.bandStarts = bandStartsFor(capture);
    capture.bands = static_cast<int>(capture.bandStarts.size()) - 1;
}

// Draws rows [first, first + count) of the recorded steps, counted from the top, into the target.
void drawRows(GraphicsDevice& device, Capture& capture, int first, int count, std::optional<Color4B> clear) {
    if (!device.beginTarget(*capture.target, capture.area.origin, clear)) return;
    const float top = capture.area.maxY() - static_cast<float>(first);
    const float rows = static_cast<float>(count);
    device.pushClipRect({capture.area.minX(), top - rows, capture.area.size.width, rows});
    for (const DrawStep& step : capture.steps) {
        switch (step.kind) {
            case DrawStep::Kind::Quad:
                device.drawQuad(step.texture.get(), step.quad);
                break;
            case DrawStep::Kind::PushClip:
                device.pushClipRect(step.clip);
                break;
            case DrawStep::Kind::PopClip:
                device.popClipRect();
                break;
        }
    }
    device.popClipRect();
    device.endTarget();
}

bool readBand(GraphicsDevice& device, Capture& capture, int band) {
    if (!device.beginTarget(*capture.target, capture.area.origin, std::nullopt)) return false;
    const int first = bandFirstRow(capture, band), rows = bandRowCount(capture, band);
    const Image part = device.readPixels(0, first, capture.width, rows);
    device.endTarget();
    if (part.empty()) return false;
    if (capture.picture.empty()) capture.picture = Image(capture.width, capture.height);
    const size_t rowBytes = static_cast<size_t>(capture.width) * 4;
    std::memcpy(capture.picture.data() + static_cast<size_t>(first) * rowBytes, part.data(),
                static_cast<size_t>(rows) * rowBytes);
    return true;
}

void finish(const std::shared_ptr<Capture>& capture, bool ok) {
    MainThreadQueue& queue = Stage::current()->mainThreadQueue();
    const std::string path = capture->path;
    BandedCapture::SaveCallback callback = std::move(capture->callback);
    if (!ok) {
        logf(LogLevel::Error, "RENDER", "cannot save '%s' (the %dx%d picture cannot be drawn or read back)",
             path.c_str(), capture->width, capture->height);
        queue.post([path, callback] {
            if (callback) callback(false, path);
        });
        return;
    }
    RenderTextureWriter::shared().write(std::move(capture->picture), path, queue,
                                        [path, callback](bool written) {
                                            if (callback) callback(written, path);
                                        });
}

// One frame's turn: the band drawn last frame is read back, the next one drawn.
void advance(const std::shared_ptr<Capture>& capture) {
    Stage* stage = Stage::current();
    GraphicsDevice* device = stage ? stage->getGraphics() : nullptr;
    if (!device) {
        if (stage) finish(capture, false);
        return;
    }
    // The recorded steps that draw baked pictures show what those textures hold when a band is drawn: once
    // the subtree changed, a picture may have been baked anew. The subtree is then recorded again and
    // drawn whole in this frame, so that the file shows one moment of it.
    if (capture->samplesRenderTargets && !capture->drawnWhole &&
        capture->node->getSubtreeChangeSerial() != capture->recordedSerial) {
        record(*capture);
        drawRows(*device, *capture, 0, capture->height, Color4B{0, 0, 0, 0});
        capture->drawnWhole = capture->waited = capture->cleared = true;
        capture->drawn = capture->bands;
        capture->read = 0;
        stage->frameStartTasks().post([capture] { advance(capture); });
        return;
    }
    if (!capture->waited || !capture->cleared) {
        // Asked for during a frame's tick, the capture would start in that same frame; the clear of the
        // whole target, as much fill as a band, gets a frame of its own.
        if (capture->waited) {
            if (!device->beginTarget(*capture->target, capture->area.origin, Color4B{0, 0, 0, 0})) {
                finish(capture, false);
                return;
            }
            device->endTarget();
            capture->cleared = true;
        }
        capture->waited = true;
        stage->frameStartTasks().post([capture] { advance(capture); });
        return;
    }
    if (capture->read < capture->drawn) {
        if (!readBand(*device, *capture, capture->read)) {
            finish(capture, false);
            return;
        }
        ++capture->read;
    }
    if (capture->read == capture->bands) {
        capture->steps.clear();
        capture->target.reset();
        capture->node.reset();
        finish(capture, true);
        return;
    }
    if (capture->drawn < capture->bands) {
        drawRows(*device, *capture, bandFirstRow(*capture, capture->drawn),
                 bandRowCount(*capture, capture->drawn), std::nullopt);
        ++capture->drawn;
    }
    stage->frameStartTasks().post([capture] { advance(capture); });
}

}  // namespace

bool BandedCapture::saveToFile(Node& node, const Rect& area, const std::string& file, SaveCallback callback) {
    Stage* stage = Stage::current();
    const int width = static_cast<int>(area.size.width), height = static_cast<int>(area.size.height);
    if (!stage || !stage->getGraphics() || width <= 0 || height <= 0) {
        logf(LogLevel::Error, "RENDER", "cannot capture '%s' (%s)", file.c_str(),
             stage && stage->getGraphics() ? "empty area" : "no window");
        return false;
    }
    auto capture = std::make_shared<Capture>();
    capture->target = Texture::createRenderTarget(width, height);
    if (!capture->target) {
        logf(LogLevel::Error, "RENDER", "cannot capture '%s' (no %dx%d render target)", file.c_str(), width,
             height);
        return false;
    }
    capture->node = RefPtr<Node>(&node);
    capture->area = area;
    capture->width = width;
    capture->height = height;
    record(*capture);
    capture->path = !file.empty() && file.front() == '/' ? file : FileUtils::writablePath() + file;
    capture->callback = std::move(callback);
    stage->frameStartTasks().post([capture] { advance(capture); });
    return true;
}

int BandedCapture::pendingCount() { return pending; }

}  // namespace engine

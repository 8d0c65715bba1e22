// Recording quads into batches across textures, comparing frames and sending them to SDL.
#include "GraphicsDeviceDrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// How far back a quad may look for a batch of its texture: batches passed, and
// quad boxes tested against it on the way.
constexpr size_t kBatchesBack = 32;
constexpr int kBoxTests = 128;
// A software GL driver keeps the binned work of every call sent since it last drew (tens of KB each) until
// it draws: a list of many more calls than a frame usually takes (a canvas drawn layer by layer while its
// pictures are baked) waits for the device after each this many, so that memory stays bounded.
constexpr int kCallsBeforeWait = 256;

// Waits until the device has drawn what it was sent (a one-pixel read-back does).
void waitForDevice(SDL_Renderer* renderer) {
    uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Six indices per quad: corners bottom-left, bottom-right, top-left, top-right.
void growIndices(std::vector<int>& indices, size_t quads) {
    // The pattern depends only on a quad's position in its batch, so one array serves all batches
    // and only ever grows. Quad 1 adds 4, 5, 6, 6, 5, 7.
    const size_t have = indices.size() / 6;
    if (have >= quads) return;
    indices.reserve(quads * 6);
    for (size_t q = have; q < quads; ++q) {
        const int base = static_cast<int>(q * 4);
        for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
    }
}

}  // namespace

void PixelBox::include(const PixelBox& o) {
    minX = std::min(minX, o.minX);
    minY = std::min(minY, o.minY);
    maxX = std::max(maxX, o.maxX);
    maxY = std::max(maxY, o.maxY);
}

bool PixelBox::isInside(const SDL_Rect& r) const {
    return minX >= static_cast<float>(r.x) && minY >= static_cast<float>(r.y) &&
           maxX <= static_cast<float>(r.x + r.w) && maxY <= static_cast<float>(r.y + r.h);
}

PixelBox PixelBox::of(const SDL_Vertex (&quad)[4]) {
    // Starts from the first corner and not from a zero box, which would stretch every result to
    // the origin.
    PixelBox box{quad[0].position.x, quad[0].position.y, quad[0].position.x, quad[0].position.y};
    for (const SDL_Vertex& v : quad) box.include({v.position.x, v.position.y, v.position.x, v.position.y});
    return box;
}

PixelBox PixelBox::of(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
            static_cast<float>(r.y + r.h)};
}

// The batches stay allocated and only the count drops, so a steady scene soon records without new
// memory. There must be a run before add() or setClip(), as both read runs_.back().
void DrawList::reset(std::optional<Color4B> clear, const SDL_Rect& clip) {
    clear_ = clear;
    used_ = 0;
    runs_.assign(1, {clip, 0});
}

void DrawList::setClip(const SDL_Rect& clip) {
    if (sameRect(runs_.back().clip, clip)) return;
    if (runs_.back().firstBatch == used_) {
        runs_.back().clip = clip;
        return;
    }
    runs_.push_back({clip, used_});
}

Batch& DrawList::newBatch(SDL_Texture* native, uint64_t serial) {
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.native = native;
    batch.textureSerial = serial;
    batch.run = runs_.size() - 1;
    batch.vertices.clear();
    batch.boxes.clear();
    return batch;
}

Batch* DrawList::batchFor(SDL_Texture* native, uint64_t serial, const PixelBox& box, bool reorder) {
    const size_t first = runs_.back().firstBatch;
    if (!reorder) {
        if (used_ == first) return nullptr;
        Batch& last = batches_[used_ - 1];
        return last.native == native && last.textureSerial == serial ? &last : nullptr;
    }
    // Outside the current clip's edges the quad must keep that clip, so it stays in the current run.
    const bool unclipped = box.isInside(runs_.back().clip);
    const size_t oldest = used_ - std::min(used_, kBatchesBack);
    int tests = kBoxTests;
    for (size_t k = used_; k-- > oldest;) {
        Batch& batch = batches_[k];
        if (batch.native == native && batch.textureSerial == serial &&
            (k >= first || (unclipped && box.isInside(runs_[batch.run].clip)))) {
            return &batch;
        }
        if (k < first && !unclipped) return nullptr;
        // The quad would move in front of this batch: only if it overlaps none of its quads.
        if (!batch.bounds.overlaps(box)) continue;
        for (const PixelBox& drawn : batch.boxes) {
            if (--tests < 0 || drawn.overlaps(box)) return nullptr;
        }
    }
    return nullptr;
}

void DrawList::add(SDL_Texture* native, uint64_t serial, const SDL_Vertex (&quad)[4], const PixelBox& box,
                   bool reorder) {
    Batch* batch = batchFor(native, serial, box, reorder);
    if (!batch) {
        batch = &newBatch(native, serial);
        batch->bounds = box;
    } else {
        batch->bounds.include(box);
    }
    // Four vertices go in for each box; submit() derives the index count from the boxes and relies
    // on this.
    batch->vertices.insert(batch->vertices.end(), std::begin(quad), std::end(quad));
    batch->boxes.push_back(box);
}

// Cheap counts are compared first, and they also keep the loops below within both lists. Pixels
// inside a texture are not looked at, which is why endTarget clears shownValid.
bool DrawList::sameAs(const DrawList& other) const {
    if (clear_.has_value() != other.clear_.has_value() || used_ != other.used_ ||
        runs_.size() != other.runs_.size()) {
        return false;
    }
    if (clear_ && *clear_ != *other.clear_) return false;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].firstBatch != other.runs_[i].firstBatch ||
            !sameRect(runs_[i].clip, other.runs_[i].clip)) {
            return false;
        }
    }
    for (size_t i = 0; i < used_; ++i) {
        const Batch& a = batches_[i];
        const Batch& b = other.batches_[i];
        // The vertices are compared as raw bytes, so 0.0 and -0.0 count as different; that only
        // causes a needless redraw.
        if (a.native != b.native || a.textureSerial != b.textureSerial ||
            a.vertices.size() != b.vertices.size() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(SDL_Vertex)) != 0) {
            return false;
        }
    }
    return true;
}

int DrawList::quadCount() const {
    size_t quads = 0;
    for (size_t i = 0; i < used_; ++i) quads += batches_[i].boxes.size();
    return static_cast<int>(quads);
}

int DrawList::submit(SDL_Renderer* renderer, std::vector<int>& indices, bool& failed) const {
    if (clear_) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, clear_->r, clear_->g, clear_->b, clear_->a);
        SDL_RenderClear(renderer);
    }
    int calls = 0;
    for (size_t r = 0; r < runs_.size(); ++r) {
        const size_t end = r + 1 < runs_.size() ? runs_[r + 1].firstBatch : used_;
        if (runs_[r].firstBatch == end) continue;
        SDL_RenderSetClipRect(renderer, &runs_[r].clip);
        for (size_t i = runs_[r].firstBatch; i < end; ++i) {
            const Batch& batch = batches_[i];
            growIndices(indices, batch.boxes.size());
            if (SDL_RenderGeometry(renderer, batch.native, batch.vertices.data(),
                                   static_cast<int>(batch.vertices.size()), indices.data(),
                                   static_cast<int>(batch.boxes.size() * 6)) != 0) {
                failed = true;
            }
            ++calls;
            if (calls % kCallsBeforeWait == 0) waitForDevice(renderer);
        }
    }
    return calls;
}

}  // namespace engine

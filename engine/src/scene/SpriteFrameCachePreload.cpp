// Worker threads that read frame lists and decode their textures; the main thread's upload of what they
// decoded.
#include "SpriteFrameCachePreload.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Decoded bytes that may be held at once, being decoded or waiting for their upload:
// enough to keep every worker busy on sheets of a few megabytes, and a bound on the
// memory peak where the main thread uploads slower than the workers decode.
constexpr size_t kDecodeBudget = size_t{128} << 20;
// Allocations from this size up get pages of their own.
constexpr int kMappedAllocation = 1 << 20;
// Assumed for a list that does not give its texture size: the largest sheet.
constexpr size_t kUnknownSheetBytes = size_t{2048} * 2048 * 4;

size_t expectedBytes(const SpriteFrameList& list) {
    const double bytes = static_cast<double>(list.textureSize.width) * list.textureSize.height * 4;
    return bytes > 0 && bytes < static_cast<double>(kUnknownSheetBytes) * 4 ? static_cast<size_t>(bytes)
                                                                            : kUnknownSheetBytes;
}

// The size of the picture file a list most likely names (the list's own name with ".png"); 0 when unknown.
uintmax_t likelyPictureBytes(const std::string& plistPath) {
    std::filesystem::path picture(plistPath);
    picture.replace_extension(".png");
    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(picture, error);
    return error ? 0 : bytes;
}

int workerCount(size_t sheets) {
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t spare = cores > 1 ? cores - 1 : 1;
    return static_cast<int>(std::max<size_t>(1, std::min(spare, sheets)));
}

}  // namespace

SpriteFrameCache::Preload::Preload(std::vector<std::string> plistPaths, MainThreadQueue& wake) : wake_(wake) {
#if defined(__GLIBC__)
    // Decoded sheets are large and short-lived: mapped on their own, a freed one goes back to the system at
    // once instead of staying in the arena of the worker that decoded it (glibc otherwise raises this
    // threshold after the first such free, and the arenas then keep tens of megabytes resident).
    mallopt(M_MMAP_THRESHOLD, kMappedAllocation);
#endif
    sheets_.resize(plistPaths.size());
    for (size_t i = 0; i < plistPaths.size(); ++i) sheets_[i].plistPath = std::move(plistPaths[i]);
    std::vector<uintmax_t> bytes(sheets_.size());
    for (size_t i = 0; i < sheets_.size(); ++i) bytes[i] = likelyPictureBytes(sheets_[i].plistPath);
    decodeOrder_.resize(sheets_.size());
    std::iota(decodeOrder_.begin(), decodeOrder_.end(), size_t{0});
    std::stable_sort(decodeOrder_.begin(), decodeOrder_.end(),
                     [&bytes](size_t a, size_t b) { return bytes[a] > bytes[b]; });
    const int workers = workerCount(sheets_.size());
    for (int i = 0; i < workers && !sheets_.empty(); ++i) workers_.emplace_back([this] { work(); });
}

SpriteFrameCache::Preload::~Preload() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

bool SpriteFrameCache::Preload::contains(const std::string& plistPath) const {
    for (size_t i = next_; i < sheets_.size(); ++i) {
        if (sheets_[i].plistPath == plistPath) return true;
    }
    return false;
}

void SpriteFrameCache::Preload::work() {
    for (;;) {
        Sheet* sheet = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_ || nextToDecode_ == sheets_.size()) break;
            sheet = &sheets_[decodeOrder_[nextToDecode_++]];
            sheet->state = Sheet::State::Decoding;
        }
        decode(*sheet);
        {
            // The main thread uploads it when its next frame begins.
            std::lock_guard<std::mutex> lock(mutex_);
            wakeMainThread();
        }
        changed_.notify_all();
    }
    Image::releaseThreadState();
}

void SpriteFrameCache::Preload::wakeMainThread() {
    if (wakePosted_) return;
    wakePosted_ = true;
    wake_.post([] { SpriteFrameCache::instance().advancePreload(); });
}

void SpriteFrameCache::Preload::decode(Sheet& sheet) {
    std::optional<SpriteFrameList> list;
    if (const std::optional<std::string> text = FileUtils::readFile(sheet.plistPath)) {
        list = readSpriteFrameList(*text, sheet.plistPath);
    } else {
        logf(LogLevel::Error, "SPRITE", "cannot read frame list '%s'", sheet.plistPath.c_str());
    }
    if (!list) {
        std::lock_guard<std::mutex> lock(mutex_);
        sheet.state = Sheet::State::Failed;
        return;
    }
    const std::string texturePath = textureFileOfList(sheet.plistPath, *list);
    const size_t expected = expectedBytes(*list);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] {
            return stopping_ || bytesInFlight_ == 0 || bytesInFlight_ + expected <= kDecodeBudget;
        });
        if (stopping_) {
            sheet.state = Sheet::State::Failed;
            return;
        }
        bytesInFlight_ += expected;
    }
    std::optional<Image> image = Image::load(texturePath);
    std::lock_guard<std::mutex> lock(mutex_);
    bytesInFlight_ -= expected;
    if (!image) {
        // Image::load said why; the list is given up with no second line.
        sheet.state = Sheet::State::Failed;
        return;
    }
    sheet.bytesHeld = image->byteSize();
    bytesInFlight_ += sheet.bytesHeld;
    sheet.list = std::move(list);
    sheet.texturePath = texturePath;
    sheet.image = std::move(image);
    sheet.state = Sheet::State::Decoded;
}

void SpriteFrameCache::Preload::uploadDecoded(size_t uploadBytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wakePosted_ = false;
    }
    size_t uploaded = 0;
    for (size_t i = next_; i < sheets_.size(); ++i) {
        Sheet& sheet = sheets_[i];
        std::optional<Image> image;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (sheet.state != Sheet::State::Decoded) continue;
            if (uploaded >= uploadBytes) {
                wakeMainThread();
                return;
            }
            uploaded += sheet.bytesHeld;
            image = std::move(sheet.image);
            sheet.image.reset();
        }
        // A texture loaded meanwhile by name is shared, as the cache does for every file.
        sheet.texture = TextureCache::instance().textureForKey(sheet.texturePath);
        if (!sheet.texture) {
            sheet.texture = Texture::createFromImage(std::move(*image), sheet.texturePath);
            if (sheet.texture) TextureCache::instance().addTexture(sheet.texturePath, sheet.texture);
        }
        image.reset();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            bytesInFlight_ -= sheet.bytesHeld;
            sheet.bytesHeld = 0;
            sheet.state = sheet.texture ? Sheet::State::Uploaded : Sheet::State::Failed;
        }
        changed_.notify_all();
    }
}

void SpriteFrameCache::Preload::waitForWorkers() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Until there is something to upload, or the next sheet in order is given up.
    changed_.wait(lock, [&] {
        if (stopping_ || next_ == sheets_.size() || sheets_[next_].state == Sheet::State::Failed) return true;
        for (size_t i = next_; i < sheets_.size(); ++i) {
            if (sheets_[i].state == Sheet::State::Decoded) return true;
        }
        return false;
    });
}

}  // namespace engine

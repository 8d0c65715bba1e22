// Frame-list loading: resolving the list and its texture, and registering frames and aliases.
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <chrono>

#include "SpriteFrameCachePreload.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameList.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Loads frame lists with their textures and keeps the frames by name. A list comes in either at
// once through load() or by way of preload_, whose sheets advancePreload() takes over; both ways
// end in registerList(). loadedLists_ remembers the names each list added, so that they can be
// removed again, and failedLists_ holds the lists whose preload failed. generation_ goes up
// whenever frames are added or removed, so a changed value means that earlier lookups may be out
// of date.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Only a dot after the last slash starts an extension: "ui/c.plist" gives "ui/c.png", while
// "a.b/c" gives "a.b/c.png".
std::string withPngExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const std::string stem =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
    return stem + ".png";
}

// A frame whose pixels leave the texture is malformed.
bool fitsTexture(const SpriteFrameRecord& f, const Texture& texture) {
    // The record keeps the upright size, so a rotated 30x10 frame takes 10 across and 30 down. A
    // region that ends exactly on the texture's edge still fits.
    const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    return f.rect.minX() + w <= static_cast<float>(texture.pixelsWide()) &&
           f.rect.minY() + h <= static_cast<float>(texture.pixelsHigh());
}

// Uploads of preloaded sheets in one frame: about 25 ms of a software renderer's copying, so frames shown
// meanwhile (consent popups over the splash) keep answering.
constexpr size_t kUploadBytesPerFrame = size_t{24} << 20;

}  // namespace

// Both names from the list are looked for in the list's own directory, and the first that exists
// wins. The fallback, the list's path with a .png ending, is returned without a check, so a
// missing texture only shows when it is loaded.
std::string textureFileOfList(const std::string& plistPath, const SpriteFrameList& list) {
    const std::string dir = directoryOf(plistPath);
    for (const std::string& name : {list.textureFileName, list.realTextureFileName}) {
        if (!name.empty() && FileUtils::isFileExist(dir + name)) return dir + name;
    }
    return withPngExtension(plistPath);
}

SpriteFrameCache::SpriteFrameCache() = default;
// Defaulted here, where Preload is a complete type, which destroying preload_ needs.
SpriteFrameCache::~SpriteFrameCache() = default;

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed, like the texture cache its frames point into.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string plistPath = FileUtils::fullPathForFilename(plist);
    if (plistPath.empty()) {
        logf(LogLevel::Error, "SPRITE", "cannot load frame list '%s' (no such file)", plist.c_str());
        return false;
    }
    // A list still being preloaded is waited for, along with the rest of that preload, so that the
    // two checks below see its result and it is not loaded twice.
    if (preload_ && preload_->contains(plistPath)) finishPreload();
    if (loadedLists_.count(plistPath)) return true;
    // A failed preload is remembered until the list is removed or the cache emptied. A failure in
    // load() is not recorded, so the next call tries the file again.
    if (failedLists_.count(plistPath)) return false;
    return load(plistPath, textureFile);
}

bool SpriteFrameCache::isLoaded(const std::string& plist) const {
    return loadedLists_.count(FileUtils::fullPathForFilename(plist)) > 0;
}

bool SpriteFrameCache::load(const std::string& plistPath, const std::string& textureFile) {
    const std::optional<std::string> text = FileUtils::readFile(plistPath);
    if (!text) {
        logf(LogLevel::Error, "SPRITE", "cannot read frame list '%s'", plistPath.c_str());
        return false;
    }
    std::optional<SpriteFrameList> list = readSpriteFrameList(*text, plistPath);
    if (!list) return false;
    // A texture file given by the caller is passed on as it is, not joined to the list's
    // directory.
    const std::string texturePath = textureFile.empty() ? textureFileOfList(plistPath, *list) : textureFile;
    RefPtr<Texture> texture = TextureCache::instance().addImage(texturePath);
    if (!texture) {
        logf(LogLevel::Error, "SPRITE", "cannot load frame list '%s' (texture '%s' missing)",
             plistPath.c_str(), texturePath.c_str());
        return false;
    }
    registerList(plistPath, *list, texture);
    return true;
}

void SpriteFrameCache::registerList(const std::string& plistPath, const SpriteFrameList& list,
                                    const RefPtr<Texture>& texture) {
    // The entry is made before any frame is checked, so a list whose frames are all skipped still
    // counts as loaded.
    std::vector<std::string>& names = loadedLists_[plistPath];
    for (const SpriteFrameRecord& record : list.frames) {
        if (!fitsTexture(record, *texture)) {
            logf(LogLevel::Warning, "SPRITE", "skipping frame '%s' in '%s' (outside the %dx%d texture)",
                 record.name.c_str(), plistPath.c_str(), texture->pixelsWide(), texture->pixelsHigh());
            continue;
        }
        RefPtr<SpriteFrame> frame =
            SpriteFrame::create(texture, record.rect, record.rotated, record.offset, record.originalSize);
        addSpriteFrame(frame, record.name);
        names.push_back(record.name);
        for (const std::string& alias : record.aliases) {
            ++generation_;
            // An alias shares the frame object, so the frame's getName() gives the record's name,
            // not the alias. It goes into `names` as well, so that removing the list removes it.
            frames_[alias] = frame;
            names.push_back(alias);
        }
    }
}

void SpriteFrameCache::preloadSpriteFramesWithFiles(const std::vector<std::string>& plists) {
    // One preload runs at a time. The earlier one is finished first, blocking, so its lists are
    // already in loadedLists_ or failedLists_ when they are checked below.
    if (preload_) finishPreload();
    std::vector<std::string> paths;
    for (const std::string& plist : plists) {
        const std::string path = FileUtils::fullPathForFilename(plist);
        if (path.empty()) {
            logf(LogLevel::Error, "SPRITE", "cannot load frame list '%s' (no such file)", plist.c_str());
            continue;
        }
        if (loadedLists_.count(path) || failedLists_.count(path)) continue;
        // Two spellings that resolve to the same path are preloaded once.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    if (paths.empty()) return;
    Stage* stage = Stage::current();
    if (!stage) {
        logf(LogLevel::Error, "SPRITE", "cannot preload %zu frame lists before the director exists",
             paths.size());
        return;
    }
    preload_ = std::make_unique<Preload>(std::move(paths), stage->frameStartTasks());
}

SpriteFrameCache::PreloadProgress SpriteFrameCache::preloadProgress() const {
    if (!preload_) return {};
    return {preload_->finishedCount(), preload_->total()};
}

void SpriteFrameCache::advancePreload() { advancePreload(kUploadBytesPerFrame); }

void SpriteFrameCache::advancePreload(size_t uploadBytes) {
    if (!preload_) return;
    preload_->advance(uploadBytes, [this](Preload::Sheet& sheet) {
        if (sheet.state == Preload::Sheet::State::Uploaded) {
            registerList(sheet.plistPath, *sheet.list, sheet.texture);
        } else {
            // Remembered so that a later addSpriteFramesWithFile() returns false at once instead
            // of loading again.
            failedLists_.insert(sheet.plistPath);
        }
    });
    // A null preload_ means that none is running: it ends the loop in finishPreload() and makes
    // preloadProgress() return its default value.
    if (preload_->finished()) preload_.reset();
}

void SpriteFrameCache::finishPreload() {
    // The largest size_t, so the upload budget does not hold back sheets that are ready.
    constexpr size_t kEverything = ~size_t{0};
    advancePreload(kEverything);
    // If that call already completed the preload, there is nothing to wait for or to log.
    if (!preload_) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastReport = start;
    logf(LogLevel::Info, "SPRITE", "waiting for the frame lists still loading: %d of %d done",
         preload_->finishedCount(), preload_->total());
    // Waiting alone registers nothing: each round has to advance as well, and the round that
    // completes the preload resets preload_ and so ends the loop.
    while (preload_) {
        preload_->waitForWorkers();
        advancePreload(kEverything);
        // preload_ is tested again because the line above may have reset it. Rounds of 100 ms
        // would report on the third, at 300 ms.
        if (preload_ && Clock::now() - lastReport > std::chrono::milliseconds(250)) {
            lastReport = Clock::now();
            logf(LogLevel::Info, "SPRITE", "frame lists loading: %d of %d done", preload_->finishedCount(),
                 preload_->total());
        }
    }
    logf(LogLevel::Info, "SPRITE", "frame lists loaded after waiting %.0f ms",
         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

// Sheets already registered stay in the cache; the others are in neither list set, so they can
// still be loaded later.
void SpriteFrameCache::cancelPreload() { preload_.reset(); }

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
    if (!frame) return;
    frame->setName(name);
    ++generation_;
    // A frame already stored under this name is replaced.
    frames_[name] = std::move(frame);
}

RefPtr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // An unknown name gives null without a log line; the callers that need the frame report it
    // themselves.
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // Forgetting a failure lets the list be tried again, even if it was never loaded.
    failedLists_.erase(FileUtils::fullPathForFilename(plist));
    auto it = loadedLists_.find(FileUtils::fullPathForFilename(plist));
    if (it == loadedLists_.end()) return;
    ++generation_;
    // Only the lookup by name ends here: a sprite or animation that holds one of these frames
    // keeps it alive.
    for (const std::string& name : it->second) frames_.erase(name);
    loadedLists_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Cancelled first, so that no sheet of a running preload is registered into the emptied cache
    // later.
    cancelPreload();
    ++generation_;
    frames_.clear();
    loadedLists_.clear();
    failedLists_.clear();
}

}  // namespace engine

// Background loading of frame lists: decoding on worker threads, upload and registration on the main thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/platform/Texture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/SpriteFrameList.h"

namespace engine {

class MainThreadQueue;

// The texture file of a list: the metadata's names beside the list, else the list's own name with ".png".
std::string textureFileOfList(const std::string& plistPath, const SpriteFrameList& list);

class SpriteFrameCache::Preload {
public:
    // One list to load. Worker fields are guarded by the mutex until `state` says they are handed over.
    struct Sheet {
        enum class State { Waiting, Decoding, Decoded, Uploaded, Failed };
        std::string plistPath;
        State state = State::Waiting;
        std::optional<SpriteFrameList> list;
        std::string texturePath;
        std::optional<Image> image;
        size_t bytesHeld = 0;     // counted against the decode budget until uploaded
        RefPtr<Texture> texture;  // main thread only
    };

    // Starts the workers at once; `wake` is where they post the main thread's turns.
    Preload(std::vector<std::string> plistPaths, MainThreadQueue& wake);
    // Stops the workers after their current file and joins them.
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

    // Main thread. Moves decoded pictures out and uploads them, about `uploadBytes`
    // worth (at least one; the rest at the next frame start); then hands the sheets
    // that are next in order, uploaded or failed, to `registerSheet`.
    template <typename Register>
    void advance(size_t uploadBytes, Register registerSheet);
    // Main thread: blocks until a decoded sheet waits for its upload or the next sheet in order failed.
    void waitForWorkers();

    bool finished() const { return next_ == sheets_.size(); }
    int finishedCount() const { return static_cast<int>(next_); }
    int total() const { return static_cast<int>(sheets_.size()); }
    bool contains(const std::string& plistPath) const;

private:
    void work();
    void decode(Sheet& sheet);
    void uploadDecoded(size_t uploadBytes);
    // Posts one wake-up for the main thread unless one is already waiting. Called with the mutex held.
    void wakeMainThread();

    std::vector<Sheet> sheets_;
    MainThreadQueue& wake_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // The sheets by their picture file's size, largest first: the workers take the long decodes first, so
    // that none of them is left to run alone at the end. Registration still goes in the given order.
    std::vector<size_t> decodeOrder_;
    size_t nextToDecode_ = 0;   // guarded: position in decodeOrder_
    size_t bytesInFlight_ = 0;  // guarded: being decoded or waiting for upload
    bool stopping_ = false;     // guarded
    bool wakePosted_ = false;   // guarded: a wake-up waits in the main thread's queue
    size_t next_ = 0;           // main thread: sheets registered so far
    std::vector<std::thread> workers_;
};

template <typename Register>
void SpriteFrameCache::Preload::advance(size_t uploadBytes, Register registerSheet) {
    uploadDecoded(uploadBytes);
    while (next_ < sheets_.size()) {
        Sheet& sheet = sheets_[next_];
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (sheet.state != Sheet::State::Uploaded && sheet.state != Sheet::State::Failed) return;
        }
        registerSheet(sheet);
        sheet.list.reset();
        sheet.texture.reset();
        ++next_;
    }
}

}  // namespace engine

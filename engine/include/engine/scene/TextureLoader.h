// Picture files loaded into the texture cache off the main thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class MainThreadQueue;

// A file asked for is decoded on one of a few worker threads (started on first
// use), then uploaded on the main thread when a later window frame begins
// (Stage::frameStartTasks; at the earliest the frame after the one that asked),
// about kUploadBytesPerFrame a frame. The texture then
// sits in the TextureCache under the file's full path, so Sprite::create and
// TextureCache::addImage find it there without decoding anything. A file that the
// main thread loads by name meanwhile is not uploaded twice: the cached texture wins.
class TextureLoader {
public:
    // The texture, or null when the file is missing or cannot be decoded (logged once).
    using Loaded = std::function<void(const RefPtr<Texture>& texture)>;

    static constexpr size_t kUploadBytesPerFrame = size_t{16} << 20;

    static TextureLoader& shared();

    // Loads `pathOrName` (a full path or a resource name) in the background; `loaded` runs on the main
    // thread once its texture is uploaded. A file already cached, or missing, calls back before load
    // returns. A file asked for twice is decoded once; both callbacks run.
    void load(const std::string& pathOrName, Loaded loaded);
    // Loads every file of `names`; `done` runs once all of them are cached or given up (at once when
    // there is nothing to load).
    void loadAll(const std::vector<std::string>& names, std::function<void()> done);
    // Files asked for and not yet uploaded or given up.
    size_t pendingCount() const;

    // Blocks until every file asked for so far is decoded; the uploads still wait for the next frame.
    // Virtual-time runs call it before each frame, so that a file comes exactly in the frame after the
    // one that asked for it, however fast the workers are.
    void waitUntilDecoded();
    // Forgets every file not yet uploaded: their callbacks never run, and a decode under way is dropped
    // when it ends. For the end of a run, before the texture cache is emptied.
    void cancel();

    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

private:
    struct Job;

    TextureLoader() = default;
    void startWorkers();
    void work();
    // Main thread: uploads what the workers decoded and runs the callbacks of those files.
    void uploadDecoded();
    // Posts one upload turn for the main thread unless one is already waiting. Called with the mutex held.
    void wakeMainThread();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Job>> jobs_;  // guarded: in the order asked
    MainThreadQueue* wake_ = nullptr;        // guarded
    bool wakePosted_ = false;                // guarded
    bool stopping_ = false;                  // guarded
    std::vector<std::thread> workers_;
};

}  // namespace engine

// Background decoding of picture files on a few workers, their upload at the start of a frame.
#include "engine/scene/TextureLoader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// A few workers: the pictures loaded this way are a screen's worth, and the frame loop's own threads (the
// renderer's) need the rest of the cores.
constexpr unsigned kMaxWorkers = 4;

unsigned workerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxWorkers);
}

}  // namespace

struct TextureLoader::Job {
    enum class State { Waiting, Decoding, Decoded, Failed };
    std::string fullPath;
    std::vector<Loaded> callbacks;  // main thread only
    State state = State::Waiting;
    std::optional<Image> image;
    uint64_t askedInTick = 0;
};

TextureLoader& TextureLoader::shared() {
    static TextureLoader loader;
    return loader;
}

TextureLoader::~TextureLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void TextureLoader::load(const std::string& pathOrName, Loaded loaded) {
    TextureCache& cache = TextureCache::instance();
    RefPtr<Texture> cached = cache.textureForKey(pathOrName);
    const std::string fullPath = cached ? pathOrName : FileUtils::fullPathForFilename(pathOrName);
    if (!cached && fullPath.empty()) {
        logf(LogLevel::Error, "TEXTURE", "cannot load '%s' (no such file)", pathOrName.c_str());
        if (loaded) loaded(nullptr);
        return;
    }
    if (!cached) cached = cache.textureForKey(fullPath);
    Stage* stage = Stage::current();
    // Without a frame loop there is no frame to upload in: the file is loaded at once.
    if (!cached && !stage) cached = cache.addImage(fullPath);
    if (cached || !stage) {
        if (loaded) loaded(cached);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wake_ = &stage->frameStartTasks();
        for (const std::shared_ptr<Job>& job : jobs_) {
            if (job->fullPath == fullPath) {
                job->callbacks.push_back(std::move(loaded));
                return;
            }
        }
        auto job = std::make_shared<Job>();
        job->fullPath = fullPath;
        job->callbacks.push_back(std::move(loaded));
        job->askedInTick = Scheduler::currentTickSerial();
        jobs_.push_back(std::move(job));
        if (workers_.empty()) startWorkers();
    }
    changed_.notify_one();
}

void TextureLoader::loadAll(const std::vector<std::string>& names, std::function<void()> done) {
    // One count for each file and one for this call, so that files called back at once do not end it early.
    auto remaining = std::make_shared<size_t>(names.size() + 1);
    auto finishOne = [remaining, done = std::move(done)] {
        if (--*remaining == 0 && done) done();
    };
    for (const std::string& name : names) load(name, [finishOne](const RefPtr<Texture>&) { finishOne(); });
    finishOne();
}

size_t TextureLoader::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size();
}

void TextureLoader::waitUntilDecoded() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] {
        return std::none_of(jobs_.begin(), jobs_.end(), [](const std::shared_ptr<Job>& job) {
            return job->state == Job::State::Waiting || job->state == Job::State::Decoding;
        });
    });
}

void TextureLoader::cancel() {
    std::deque<std::shared_ptr<Job>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(jobs_);
    }
    // Released outside the lock: a callback may hold the last reference to a node.
}

void TextureLoader::startWorkers() {
    const unsigned count = workerCount();
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

void TextureLoader::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        std::shared_ptr<Job> job;
        changed_.wait(lock, [&] {
            if (stopping_) return true;
            for (const std::shared_ptr<Job>& waiting : jobs_) {
                if (waiting->state == Job::State::Waiting) {
                    job = waiting;
                    return true;
                }
            }
            return false;
        });
        if (stopping_) break;
        job->state = Job::State::Decoding;
        const std::string path = job->fullPath;
        lock.unlock();
        std::optional<Image> image = Image::load(path);
        lock.lock();
        // Image::load said why when it failed. A job cancelled meanwhile is no longer in the list: its
        // picture goes with the last reference.
        job->state = image ? Job::State::Decoded : Job::State::Failed;
        job->image = std::move(image);
        wakeMainThread();
        changed_.notify_all();
    }
    lock.unlock();
    Image::releaseThreadState();
}

void TextureLoader::wakeMainThread() {
    if (wakePosted_ || !wake_) return;
    wakePosted_ = true;
    wake_->post([] { TextureLoader::shared().uploadDecoded(); });
}

void TextureLoader::uploadDecoded() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wakePosted_ = false;
    }
    TextureCache& cache = TextureCache::instance();
    const uint64_t tick = Scheduler::currentTickSerial();
    size_t uploaded = 0;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A file comes in a frame after the one that asked for it, never in that same frame however fast
            // its decode: so a virtual-time run, which waits for the decodes between frames, always shows it
            // in the next frame.
            bool tooRecent = false;
            auto ready = std::find_if(jobs_.begin(), jobs_.end(), [&](const std::shared_ptr<Job>& j) {
                if (j->state != Job::State::Decoded && j->state != Job::State::Failed) return false;
                if (j->askedInTick >= tick) tooRecent = true;
                return j->askedInTick < tick;
            });
            if (ready == jobs_.end()) {
                if (tooRecent) wakeMainThread();
                return;
            }
            if (uploaded >= kUploadBytesPerFrame) {
                wakeMainThread();
                return;
            }
            job = std::move(*ready);
            jobs_.erase(ready);
        }
        RefPtr<Texture> texture;
        if (job->image) {
            texture = cache.textureForKey(job->fullPath);
            if (!texture) {
                uploaded += job->image->byteSize();
                texture = Texture::createFromImage(std::move(*job->image), job->fullPath);
                cache.addTexture(job->fullPath, texture);
            }
            job->image.reset();
        }
        // Callbacks may ask for more files: the lock is not held here.
        for (const Loaded& loaded : job->callbacks) {
            if (loaded) loaded(texture);
        }
    }
}

}  // namespace engine

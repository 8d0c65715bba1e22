// The picture writer's queue and worker loop.
#include "RenderTextureWriter.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/PngFile.h"

namespace engine {

// Hands pictures from callers to a single worker thread that writes them as PNG files. write()
// queues a job and wakes the worker; run() takes jobs from the front and posts each result to the
// queue given with the job. mutex_ guards jobs_, busy_ and stopping_, wake_ signals new work or
// the end, and idle_ signals a finished job.
RenderTextureWriter& RenderTextureWriter::shared() {
    static RenderTextureWriter writer;
    return writer;
}

// worker_ is declared last in the class, so the mutex, conditions and flags that run() uses exist
// before the thread starts.
RenderTextureWriter::RenderTextureWriter() : worker_([this] { run(); }) {}

RenderTextureWriter::~RenderTextureWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void RenderTextureWriter::write(Image image, std::string path, MainThreadQueue& queue,
                                std::function<void(bool)> done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(image), std::move(path), &queue, std::move(done)});
    }
    wake_.notify_one();
}

void RenderTextureWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RenderTextureWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked while encoding, so write() is not held up; busy_ stands for the job that has
        // left jobs_.
        lock.unlock();
        const bool ok = writePngFile(job.image, job.path);
        job.queue->post([done = std::move(job.done), ok] {
            if (done) done(ok);
        });
        job = {};  // the picture's memory goes before the next one is taken
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace engine

// The background thread that encodes and writes the pictures of render textures.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/Image.h"

namespace engine {

class MainThreadQueue;

// One worker, started on first use, takes the pictures in the order given: a
// later file of the same name is written after an earlier one. Each result
// goes to `done(ok)` through the main-thread queue, so it runs at the start
// of a later frame. The worker lives for the process; at exit it finishes
// the pictures already given.
class RenderTextureWriter {
public:
    static RenderTextureWriter& shared();

    void write(Image image, std::string path, MainThreadQueue& queue, std::function<void(bool ok)> done);
    // Blocks until every picture given so far is written and its result posted.
    void waitUntilIdle();

    ~RenderTextureWriter();

private:
    struct Job {
        Image image;
        std::string path;
        MainThreadQueue* queue;
        std::function<void(bool)> done;
    };

    RenderTextureWriter();
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine

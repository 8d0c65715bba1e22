// Thread-safe queue of functions that the frame loop runs on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Safe from any thread. The function runs during the next drain().
    void post(std::function<void()> task) {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    // Main thread only. Runs what was queued before the call; tasks posted
    // while draining wait for the next drain, so a task that re-posts cannot
    // starve the frame.
    void drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batch.swap(tasks_);
        }
        for (auto& task : batch) task();
    }

    // Drops what is queued without running it: the work it belonged to has ended.
    void discard() {
        std::vector<std::function<void()>> dropped;
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(tasks_);
    }

    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return tasks_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine

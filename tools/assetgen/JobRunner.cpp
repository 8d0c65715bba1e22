/*
 * Flattens the families into one task list, lets a pool of threads work through it, then sums up
 * the results per family. Workers share an atomic index to claim tasks and write to separate
 * outcome slots, so no lock is needed. The report is built on the calling thread after all workers
 * have been joined.
 */
#include "JobRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace assetgen {
namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
    Clock::time_point start;
    Clock::time_point end;
    std::string error;
    bool failed = false;
};

// Points into the caller's families, which stay alive because runJobs joins its threads before
// returning.
struct Task {
    size_t family;
    const Job* job;
};

}  // namespace

RunReport runJobs(const std::vector<JobFamily>& families, const std::filesystem::path& root, int threads) {
    std::vector<Task> tasks;
    for (size_t f = 0; f < families.size(); ++f) {
        for (const Job& job : families[f].jobs) tasks.push_back({f, &job});
    }
    // Sized in full before the threads start, so slots never move while workers hold references to
    // them.
    std::vector<Outcome> outcomes(tasks.size());
    std::atomic<size_t> nextTask{0};

    auto worker = [&]() {
        // Each index is handed out once, and a worker stops on its first index past the end. With
        // 3 tasks and 2 workers the counter finishes at 5.
        for (size_t i = nextTask.fetch_add(1); i < tasks.size(); i = nextTask.fetch_add(1)) {
            Outcome& out = outcomes[i];
            out.start = Clock::now();
            // An exception leaving a thread function would terminate the program, so it is turned
            // into a recorded failure.
            try {
                tasks[i].job->run(root);
            } catch (const std::exception& e) {
                out.failed = true;
                out.error = e.what();
            } catch (...) {
                out.failed = true;
                out.error = "unknown error";
            }
            out.end = Clock::now();
        }
    };
    std::vector<std::thread> pool;
    const int count = std::max(1, threads);
    pool.reserve(static_cast<size_t>(count));
    for (int t = 0; t < count; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    RunReport report;
    for (size_t f = 0; f < families.size(); ++f) {
        FamilyTiming timing;
        timing.name = families[f].name;
        Clock::time_point first = Clock::time_point::max();
        Clock::time_point last = Clock::time_point::min();
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].family != f) continue;
            const Outcome& out = outcomes[i];
            ++timing.jobs;
            // Overlapping jobs count in full here: runs from 0 to 2 s and 1 to 4 s give 5 s busy
            // but 4 s wall.
            timing.busySeconds += std::chrono::duration<double>(out.end - out.start).count();
            first = std::min(first, out.start);
            last = std::max(last, out.end);
            if (out.failed) {
                ++timing.failed;
                report.failures.push_back(timing.name + "/" + tasks[i].job->name + ": " + out.error);
            }
        }
        // Without jobs, first and last still hold their extreme starting values and cannot be
        // subtracted meaningfully, so the wall time stays 0.
        if (timing.jobs > 0) timing.wallSeconds = std::chrono::duration<double>(last - first).count();
        report.families.push_back(timing);
    }
    return report;
}

}  // namespace assetgen

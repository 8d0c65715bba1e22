// A thread that waits for SIGINT and SIGTERM, with the others blocked from them.
#include "engine/app/TerminationSignals.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Turns SIGINT and SIGTERM into a number that the frame loop can poll. install() blocks both in
// the calling thread and starts a detached watcher that collects them with sigwait. The watcher
// publishes the number here, then gives the loop a grace period to call acknowledge() before it
// ends the process itself.
struct State {
    std::atomic<int> received{0};
    std::mutex mutex;
    std::condition_variable acknowledged;
    bool isAcknowledged = false;
    bool installed = false;
};

State& state() {
    static State* instance = new State();  // never destroyed: its thread may outlive static destruction
    return *instance;
}

sigset_t terminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void watch() {
    const sigset_t set = terminationSet();
    int signal = 0;
    if (sigwait(&set, &signal) != 0) return;
    State& s = state();
    s.received = signal;
    std::unique_lock<std::mutex> lock(s.mutex);
    const auto grace = std::chrono::duration<double>(TerminationSignals::kGraceSeconds);
    // The predicate covers an acknowledgement that arrives before the wait begins, as well as
    // spurious wakeups.
    if (s.acknowledged.wait_for(lock, grace, [&s] { return s.isAcknowledged; })) return;
    logf(LogLevel::Warning, "APP", "signal %d: no frame ended the run within %g s; ending now", signal,
         TerminationSignals::kGraceSeconds);
    // Exits without running destructors or atexit handlers, which might block on the stuck frame
    // loop. The status follows the shell convention: SIGINT, number 2, gives 130.
    std::_Exit(128 + signal);
}

}  // namespace

void TerminationSignals::install() {
    State& s = state();
    if (s.installed) return;
    s.installed = true;
    const sigset_t set = terminationSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) {
        logf(LogLevel::Error, "APP", "cannot block SIGINT and SIGTERM; they end the process at once");
        return;
    }
    std::thread(watch).detach();
}

int TerminationSignals::received() { return state().received; }

void TerminationSignals::acknowledge() {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.isAcknowledged = true;
    }
    s.acknowledged.notify_all();
}

}  // namespace engine

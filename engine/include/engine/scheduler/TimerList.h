// The keyed once and repeating callbacks of one node, advanced by the scheduler's ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Callbacks are keyed: scheduling a key again replaces the earlier callback
// and restarts its time. A callback added during a tick first counts time on
// the next tick. Callbacks may add, replace or remove callbacks (their own
// included) while they run.
class TimerList {
public:
    void scheduleOnce(std::function<void()> callback, double delaySeconds, const std::string& key,
                      uint64_t tickSerial);
    void schedule(std::function<void(float)> callback, double intervalSeconds, const std::string& key,
                  uint64_t tickSerial);
    // False when nothing had that key.
    bool unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    bool empty() const { return timers_.empty(); }

    // Advances every callback that was there before tick `tickSerial` by dt
    // and calls those that are due, in the order they were scheduled.
    // `ownerActive` is asked before each call: once it says no (a callback
    // removed or paused the owner), the rest waits for a later tick.
    void advance(double dt, uint64_t tickSerial, const std::function<bool()>& ownerActive);

private:
    struct Timer {
        std::string key;
        std::function<void()> once;
        std::function<void(float)> repeat;
        double interval = 0;
        double elapsed = 0;
        uint64_t addedAtTick = 0;
        bool cancelled = false;
    };

    void add(std::shared_ptr<Timer> timer);
    void remove(const Timer* timer);

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine

// Keyed once and repeating callbacks of one node.
#include "engine/scheduler/TimerList.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/scheduler/VirtualTime.h"

namespace engine {

void TimerList::scheduleOnce(std::function<void()> callback, double delaySeconds, const std::string& key,
                             uint64_t tickSerial) {
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->once = std::move(callback);
    // A negative delay counts as zero, which makes the timer due the first time advance() counts
    // it.
    timer->interval = std::max(0.0, delaySeconds);
    // advance() skips the timer while this serial is current, so one added earlier in a tick does
    // not also receive that tick's dt.
    timer->addedAtTick = tickSerial;
    add(std::move(timer));
}

void TimerList::schedule(std::function<void(float)> callback, double intervalSeconds, const std::string& key,
                         uint64_t tickSerial) {
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    // `once` stays unset here; advance() tells the two kinds apart by it.
    timer->repeat = std::move(callback);
    timer->interval = std::max(0.0, intervalSeconds);
    timer->addedAtTick = tickSerial;
    add(std::move(timer));
}

void TimerList::add(std::shared_ptr<Timer> timer) {
    // Keeps keys unique: a new timer replaces the one with its key and goes to the end of the
    // calling order.
    unschedule(timer->key);
    timers_.push_back(std::move(timer));
}

bool TimerList::unschedule(const std::string& key) {
    const auto found =
        std::find_if(timers_.begin(), timers_.end(),
                     [&key](const std::shared_ptr<Timer>& timer) { return timer->key == key; });
    if (found == timers_.end()) return false;
    (*found)->cancelled = true;
    // Erasing alone would not stop a timer that a running advance() holds in its snapshot; the
    // flag set above does.
    timers_.erase(found);
    return true;
}

void TimerList::unscheduleAll() {
    for (const std::shared_ptr<Timer>& timer : timers_) timer->cancelled = true;
    timers_.clear();
}

bool TimerList::isScheduled(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&key](const std::shared_ptr<Timer>& timer) { return timer->key == key; });
}

// Matches by identity, not by key, so a newer timer under the same key is left alone.
void TimerList::remove(const Timer* timer) {
    const auto found =
        std::find_if(timers_.begin(), timers_.end(),
                     [timer](const std::shared_ptr<Timer>& held) { return held.get() == timer; });
    if (found != timers_.end()) timers_.erase(found);
}

void TimerList::advance(double dt, uint64_t tickSerial, const std::function<bool()>& ownerActive) {
    // The snapshot keeps each timer (and the function being called) alive
    // while callbacks change the list.
    const std::vector<std::shared_ptr<Timer>> snapshot = timers_;
    for (const std::shared_ptr<Timer>& timer : snapshot) {
        if (timer->cancelled || timer->addedAtTick == tickSerial) continue;
        // Asked before each timer because a callback may pause or remove the owner. The remaining
        // timers then do not gain this tick's time.
        if (!ownerActive()) return;
        timer->elapsed += dt;
        // The tolerance keeps rounding in the summed steps from delaying a call by a whole tick.
        if (timer->elapsed + kTimeEpsilon < timer->interval) continue;
        if (timer->once) {
            // Taken out and unlisted before the call, so the callback finds its key free and can
            // schedule it again.
            std::function<void()> callback = std::move(timer->once);
            timer->cancelled = true;
            remove(timer.get());
            callback();
            continue;
        }
        const double sinceLastCall = timer->elapsed;
        // A late tick does not make up the missed calls: at most one per tick.
        timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
        // With an interval of 0.5, an elapsed 0.75 carries 0.25 over, while 1.75 leaves 1.25 and
        // is reset to 0. A zero interval always resets and so fires on each counted tick.
        if (timer->elapsed >= timer->interval) timer->elapsed = 0;
        timer->repeat(static_cast<float>(sinceLastCall));
    }
}

}  // namespace engine

// Frame durations and waits of the real-time and the virtual-time run modes.
#include "engine/app/FrameClock.h"

#include <algorithm>
#include <thread>

namespace engine {

// Brackets each frame of a run: beginFrame returns the step in seconds, and endFrame sleeps if the
// frame came too early. One clock measures real time between frame starts, the other returns a
// fixed step and paces itself only while its callback asks for it.
RealTimeClock::RealTimeClock(std::function<double()> interval) : interval_(std::move(interval)) {}

double RealTimeClock::beginFrame() {
    frameStart_ = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = frameStart_;
    }
    const double dt = std::chrono::duration<double>(frameStart_ - last_).count();
    last_ = frameStart_;
    // last_ has already moved on, so time beyond kLongestFrame is dropped, not carried into the
    // next step.
    return std::min(dt, kLongestFrame);
}

void RealTimeClock::endFrame() {
    const auto interval = std::chrono::duration<double>(interval_ ? interval_() : 1.0 / 60.0);
    std::this_thread::sleep_until(frameStart_ + std::chrono::duration_cast<Clock::duration>(interval));
}

VirtualClock::VirtualClock(double frameSeconds, std::function<bool()> mustKeepPace)
    : frameSeconds_(frameSeconds), mustKeepPace_(std::move(mustKeepPace)) {}

double VirtualClock::beginFrame() {
    const bool keepPace = mustKeepPace_ && mustKeepPace_();
    if (keepPace && !pacing_) {
        pacingStart_ = Clock::now();
        pacedSeconds_ = 0;
    }
    pacing_ = keepPace;
    return frameSeconds_;
}

void VirtualClock::endFrame() {
    if (!pacing_) return;
    // The virtual time passed since pacing began is never more than the real time passed.
    pacedSeconds_ += frameSeconds_;
    const auto due = pacingStart_ + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(pacedSeconds_));
    // With 0.1 s steps the third paced frame is due 0.3 s after pacingStart_; a late frame goes on
    // without sleeping.
    if (Clock::now() < due) {
        ++pacedFrames_;
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine

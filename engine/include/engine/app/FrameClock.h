// The run modes' clocks: how long a frame lasts and how the loop waits between frames.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Called at the start of a frame: the seconds of application time it advances.
    virtual double beginFrame() = 0;
    // Called once the frame is drawn: waits as the mode requires.
    virtual void endFrame() = 0;
};

// A window in real time: a frame advances by the time since the last one (at most kLongestFrame),
// and the loop sleeps out the rest of the frame interval.
class RealTimeClock : public FrameClock {
public:
    // A frame longer than this (a debugger stop, a suspended laptop) advances time by this only.
    static constexpr double kLongestFrame = 0.25;

    explicit RealTimeClock(std::function<double()> interval);
    double beginFrame() override;
    void endFrame() override;

private:
    using Clock = std::chrono::steady_clock;
    std::function<double()> interval_;
    Clock::time_point last_;
    Clock::time_point frameStart_;
    bool started_ = false;
};

// Headless virtual time: every frame advances by the same step, as fast as frames draw. While
// `mustKeepPace()` says so (a network request is in flight), the clock never runs ahead of real
// time, so a request's time-out keeps its real meaning and an answer arrives at the same virtual
// time on a loaded machine and an idle one.
class VirtualClock : public FrameClock {
public:
    VirtualClock(double frameSeconds, std::function<bool()> mustKeepPace);
    double beginFrame() override;
    void endFrame() override;

    // Frames that slept to keep pace with real time, for tests and diagnostics.
    long pacedFrames() const { return pacedFrames_; }

private:
    using Clock = std::chrono::steady_clock;
    double frameSeconds_;
    std::function<bool()> mustKeepPace_;
    bool pacing_ = false;
    Clock::time_point pacingStart_;
    double pacedSeconds_ = 0;
    long pacedFrames_ = 0;
};

}  // namespace engine

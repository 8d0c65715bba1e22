// The commands of a script turned into frames, input and files on a run driver.
#include "desktop/runner/ScriptPlayer.h"

#include <algorithm>

#include "desktop/runner/RunDriver.h"
#include "engine/base/Log.h"
#include "engine/testing/PinchPath.h"

namespace {

// Sums of frame times within this of a mark count as reaching it.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// Plays parsed script commands against a run driver, turning them into touches, keys, files or
// stretches of frames. play hands each command to perform, and the commands that take time go
// through runFrame, which alone advances elapsed_ and checks the limit. The others leave elapsed_
// as it was, so their input lands between two frames. stopped_ is the shared brake: each loop
// tests it and nothing here clears it, so a stopped player plays no further commands.
ScriptPlayer::ScriptPlayer(RunDriver& driver, std::optional<double> limitSeconds)
    : driver_(driver), limit_(limitSeconds) {}

void ScriptPlayer::play(const std::vector<ScriptCommand>& commands) {
    for (size_t i = 0; i < commands.size() && !stopped_ && !driver_.isEnding(); ++i) {
        perform(commands[i]);
        // Said once, with the line, so that whoever drives the run can tell how far it got.
        if (driver_.isEnding() && i + 1 < commands.size()) {
            engine::logf(engine::LogLevel::Info, "SCRIPT",
                         "line %d: the application ended; %zu of %zu commands played", commands[i].line,
                         i + 1, commands.size());
        }
    }
    // Covers an end that no runFrame saw, such as one brought about by input in the last command,
    // so that isStopped() is true and runOn returns without a frame.
    if (driver_.isEnding()) stopped_ = true;
}

void ScriptPlayer::runOn() {
    while (!stopped_) runFrame();
}

void ScriptPlayer::runFrame() {
    if (driver_.isEnding()) {
        stopped_ = true;
        return;
    }
    elapsed_ += driver_.frame();
    // With a limit of 10 and a sum of 9.9999999 the run stops here instead of taking one more
    // frame over a rounding error.
    if ((limit_ && elapsed_ >= *limit_ - kTimeSlack) || driver_.isEnding()) stopped_ = true;
}

void ScriptPlayer::runFor(double seconds) {
    // Counted from the time really reached, so overshoot is not made up: in frames of 0.02 s, a
    // wait of 0.05 s from 0 ends at 0.06, and the next one aims for 0.11.
    const double until = elapsed_ + seconds;
    while (!stopped_ && elapsed_ < until - kTimeSlack) runFrame();
}

void ScriptPlayer::drag(const ScriptCommand& command) {
    driver_.touchDown(command.at);
    const double start = elapsed_;
    const double until = start + command.seconds;
    // A drag of 0 s never enters the loop, which also keeps the division by command.seconds away
    // from zero.
    while (!stopped_ && elapsed_ < until - kTimeSlack) {
        runFrame();
        // The last frame may overshoot, hence the cap: for 0.05 s in frames of 0.02 s, t runs 0.4,
        // 0.8, then 1 rather than 1.2.
        const float t = static_cast<float>(std::min(1.0, (elapsed_ - start) / command.seconds));
        driver_.touchMove(command.at + (command.to - command.at) * t);
    }
    // Sent even when the run stopped halfway, so that the touch is not left down.
    driver_.touchUp(command.to);
}

void ScriptPlayer::pinch(const ScriptCommand& command) {
    const engine::PinchPath path{command.at, command.factor, command.degrees};
    const auto [firstStart, secondStart] = path.fingersAt(0);
    driver_.fingerDown(1, firstStart);
    driver_.fingerDown(2, secondStart);
    const double start = elapsed_;
    while (!stopped_ && elapsed_ < start + command.seconds - kTimeSlack) {
        runFrame();
        const auto [first, second] =
            path.fingersAt(static_cast<float>(std::min(1.0, (elapsed_ - start) / command.seconds)));
        driver_.fingerMove(1, first);
        driver_.fingerMove(2, second);
    }
    const auto [firstEnd, secondEnd] = path.fingersAt(1);
    driver_.fingerUp(1, firstEnd);
    driver_.fingerUp(2, secondEnd);
}

void ScriptPlayer::waitForNode(const ScriptCommand& command) {
    const double until = elapsed_ + command.seconds;
    // The node is looked for before the clock, so one that shows up in the frame that reaches the
    // deadline still counts, and 0 s means a single look. When the limit or the application's end
    // stops the run first, no failure is counted.
    while (!stopped_ && !driver_.hasNode(command.text)) {
        if (elapsed_ >= until - kTimeSlack) {
            engine::logf(engine::LogLevel::Error, "SCRIPT", "line %d: no node '%s' appeared within %g s",
                         command.line, command.text.c_str(), command.seconds);
            ++failures_;
            stopped_ = true;
            return;
        }
        runFrame();
    }
}

void ScriptPlayer::tapNode(const ScriptCommand& command) {
    const std::optional<engine::Vec2> centre = driver_.visibleNodeCentre(command.text);
    if (!centre) {
        engine::logf(engine::LogLevel::Error, "SCRIPT", "line %d: no visible node '%s' to tap", command.line,
                     command.text.c_str());
        ++failures_;
        stopped_ = true;
        return;
    }
    driver_.touchDown(*centre);
    driver_.touchUp(*centre);
}

void ScriptPlayer::perform(const ScriptCommand& command) {
    using Verb = ScriptCommand::Verb;
    switch (command.verb) {
        case Verb::Wait:
            runFor(command.seconds);
            break;
        case Verb::Tap:
            driver_.touchDown(command.at);
            driver_.touchUp(command.at);
            break;
        case Verb::Down:
            driver_.touchDown(command.at);
            break;
        case Verb::Move:
            driver_.touchMove(command.at);
            break;
        case Verb::Up:
            driver_.touchUp(command.at);
            break;
        case Verb::Drag:
            drag(command);
            break;
        case Verb::Type:
            driver_.type(command.text);
            break;
        case Verb::Key:
            driver_.key(command.key);
            break;
        case Verb::Shot:
        case Verb::Dump: {
            const bool written = command.verb == Verb::Shot ? driver_.saveScreenshot(command.text)
                                                            : driver_.saveTree(command.text);
            if (!written) {
                engine::logf(engine::LogLevel::Error, "SCRIPT", "line %d: cannot write '%s'", command.line,
                             command.text.c_str());
                // Only counted: the script goes on, whereas a missing node in waitForNode or
                // tapNode stops it.
                ++failures_;
            }
            break;
        }
        case Verb::Background:
            driver_.background();
            break;
        case Verb::Foreground:
            driver_.foreground();
            break;
        case Verb::Quit:
            stopped_ = true;
            break;
        case Verb::Until:
            waitForNode(command);
            break;
        case Verb::TapNode:
            tapNode(command);
            break;
        case Verb::Wheel:
            driver_.wheel(command.at, command.amount, command.modifiers);
            break;
        case Verb::Pinch:
            pinch(command);
            break;
    }
}

// Plays automation script commands on a run of the application, within an optional limit of application time.
#pragma once

#include <optional>
#include <vector>

#include "desktop/runner/AutomationScript.h"

class RunDriver;

class ScriptPlayer {
public:
    // `limitSeconds`: the run stops once this much application time has passed.
    ScriptPlayer(RunDriver& driver, std::optional<double> limitSeconds);

    // Plays the commands in order until they end, `quit`, the application
    // ends or the limit is reached. `drag` and `pinch` move once per frame. When the application ends before
    // the script does, the line it ended on is logged.
    void play(const std::vector<ScriptCommand>& commands);
    // Runs frames until the application ends or the limit is reached; with no limit, until the application
    // ends.
    void runOn();

    // quit, the application's end or the limit stopped the run.
    bool isStopped() const { return stopped_; }
    // Application time run so far, seconds.
    double getElapsed() const { return elapsed_; }
    // shot and dump commands whose file could not be written, until commands whose node did not
    // appear and taps of a node that was not there (each logged with its line).
    int getFailures() const { return failures_; }

private:
    void perform(const ScriptCommand& command);
    // Runs frames for `seconds` of application time (at least one frame when seconds > 0).
    void runFor(double seconds);
    void runFrame();
    void drag(const ScriptCommand& command);
    // Two fingers (ids 1 and 2) along the command's pinch path, moved every frame, lifted at its end.
    void pinch(const ScriptCommand& command);
    // Runs frames until the node is in the scene; past the limit the run fails and stops.
    void waitForNode(const ScriptCommand& command);
    // Taps the centre of the visible node named in the command; without one the run fails and stops.
    void tapNode(const ScriptCommand& command);

    RunDriver& driver_;
    std::optional<double> limit_;
    double elapsed_ = 0;
    bool stopped_ = false;
    int failures_ = 0;
};

// SIGINT and SIGTERM turned into a request to end that the frame loop reads.
#pragma once

namespace engine {

class TerminationSignals {
public:
    // Blocks SIGINT and SIGTERM in this thread (and the threads it starts later) and waits for
    // them on a thread of its own. Call before any other thread starts. Once per process.
    // When one arrives the frame loop ends at its next frame; a run that reaches no frame within
    // kGraceSeconds (hanging in a launch or a load) ends at once with 128 + the signal's number:
    // the settings store commits every write, so nothing written is lost.
    static void install();
    static constexpr double kGraceSeconds = 2.0;

    // The signal that arrived, or 0.
    static int received();
    // The run ended on the main thread after a signal: the grace no longer applies.
    static void acknowledge();
};

}  // namespace engine

// The lunadex binary killed with SIGKILL in the middle of an editing session, again and again: after each
// kill the store opens, every save slot and scene record is whole, the scene and the character count are
// ones that a finished operation left, and the application starts again with that scene on its canvas and
// those characters in its list.
//
// LUNADEX_CRASH_KILLS (default 3), LUNADEX_CRASH_OPS (default 12), LUNADEX_CRASH_SEED (default 19) and
// LUNADEX_CRASH_JOBS (default 2) size the run; LUNADEX_CRASH_VERBOSE prints the script and every kill's
// scene. scripts/crash-test runs the long form.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/crash/CrashSession.h"
#include "e2e/journeys/LunadexProcess.h"
#include "e2e/journeys/StoredState.h"
#include "e2e/journeys/TreeDump.h"
#include "engine/base/Log.h"
#include "support/TemporaryDirectory.h"

namespace {

using journeys::LunadexProcess;
using journeys::ProcessEnd;
using journeys::StoredState;

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::vector<std::string> runArgs(const std::string& directory, const std::string& script) {
    // Nothing reads the window between frames: one frame in ten drawn keeps the drawing code in the run
    // at a fraction of its cost.
    return {"--headless", "--country",         "US",
            "--data-dir", directory + "/data", "--draw-every",
            "10",         "--script",          directory + "/" + script};
}

int nodesOfClass(const journeys::TreeDump& tree, const std::string& name) {
    int count = 0;
    tree.forEach([&](const rapidjson::Value& node, const std::string&) {
        count += journeys::TreeDump::classOf(node) == name;
    });
    return count;
}

// Kills the run `delay` seconds after the script's mark `step` appears (step -1: after the start), unless
// it ends before.
ProcessEnd killAfterMark(LunadexProcess& process, const std::string& directory, int step, double delay) {
    const std::string mark = directory + "/mark-" + std::to_string(step) + ".json";
    ProcessEnd end;
    while (step >= 0 && !std::filesystem::exists(mark)) {
        if (process.finished(&end)) return end;
        // A run that never gets there hangs: end it, and its check fails on the scene it left.
        if (process.elapsed() > 600) return process.killNow();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return process.killAfter(process.elapsed() * (step >= 0) + delay);
}

crash::Scene sceneOf(const StoredState& state) { return {state.stickers, state.characterCnt}; }

// Index of the first finished operation whose scene the store holds, or -1.
int matchingScene(const crash::Session& session, const crash::Scene& stored) {
    for (size_t i = 0; i < session.scenes.size(); ++i) {
        if (session.scenes[i] == stored) return static_cast<int>(i);
    }
    return -1;
}

// Starts the application on the data a kill left and goes to the view screen: it must run to its end,
// with the stored stickers on its canvas and a cell for every stored character in its list.
void expectRestartShows(const std::string& directory, const StoredState& state, const std::string& label) {
    writeFile(directory + "/restart.txt", crash::launchLines() + "dump restart-tree.json\nquit\n");
    LunadexProcess restart(runArgs(directory, "restart.txt"), directory, {}, "restart.log");
    const ProcessEnd end = restart.wait(300);
    ASSERT_EQ(end.exitCode, 0) << label << ": the application does not start again\n" << end.output;
    const journeys::TreeDump tree(directory + "/restart-tree.json");
    ASSERT_TRUE(tree.valid()) << label;
    EXPECT_EQ(tree.canvasStickerCnt(), static_cast<int>(state.stickers.size()))
        << label << ": stored " << journeys::describe(state.stickers);
    EXPECT_EQ(nodesOfClass(tree, "CharacterStickerBox"), state.characterCnt) << label;
}

TEST(CrashConsistency, killedAtRandomMomentsTheStoreHoldsAFinishedOperationAndTheAppStarts) {
    // The test's own store reads log nothing worth reading.
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    const int kills = setting("LUNADEX_CRASH_KILLS", 3);
    const int operations = setting("LUNADEX_CRASH_OPS", 12);
    const uint32_t seed = static_cast<uint32_t>(setting("LUNADEX_CRASH_SEED", 19));
    const int jobs = std::max(1, setting("LUNADEX_CRASH_JOBS", 2));
    std::cout << "crash: seed " << seed << ", " << kills << " kills, " << operations << " operations, "
              << jobs << " at a time" << std::endl;
    const crash::Session session = crash::makeSession(seed, operations);
    if (std::getenv("LUNADEX_CRASH_VERBOSE")) std::cout << session.script << std::endl;

    // The session run whole, as many at a time as the kills will run so that its length is the one they
    // see: each ends by itself with the final scene the session model expects. The launch alone runs beside
    // them, to spread the kills over the session rather than over the start-up.
    std::vector<ProcessEnd> wholeEnds(static_cast<size_t>(jobs));
    std::vector<StoredState> finished(static_cast<size_t>(jobs));
    ProcessEnd launchEnd;
    {
        std::vector<std::thread> runs;
        for (size_t j = 0; j <= wholeEnds.size(); ++j) {
            runs.emplace_back([&, j] {
                testing_support::TemporaryDirectory reference;
                const bool launchOnly = j == wholeEnds.size();
                writeFile(reference.file("session.txt"),
                          launchOnly ? crash::launchLines() + "quit\n" : session.script);
                LunadexProcess whole(runArgs(reference.path(), "session.txt"), reference.path());
                (launchOnly ? launchEnd : wholeEnds[j]) = whole.wait(600);
                if (!launchOnly)
                    finished[j] = journeys::readStoredState(reference.file("data/settings.sqlite"));
            });
        }
        for (std::thread& t : runs) t.join();
    }
    ASSERT_EQ(launchEnd.exitCode, 0) << launchEnd.output;
    double duration = 0;
    for (size_t j = 0; j < wholeEnds.size(); ++j) {
        ASSERT_EQ(wholeEnds[j].exitCode, 0) << wholeEnds[j].output;
        for (const std::string& problem : finished[j].problems) ADD_FAILURE() << problem;
        ASSERT_EQ(sceneOf(finished[j]), session.scenes.back())
            << "the script does not do what the session model says: stored "
            << crash::describe(sceneOf(finished[j])) << ", expected "
            << crash::describe(session.scenes.back()) << "\n"
            << session.script;
        duration += wholeEnds[j].seconds / static_cast<double>(wholeEnds.size());
    }
    const double launchSeconds = std::min(launchEnd.seconds, duration);
    const double stepSeconds = std::max(0.05, (duration - launchSeconds) / std::max(1, session.marks - 1));

    std::mutex lock;
    std::map<int, int> killsPerStep;       // step (-1: the launch) -> kills in it
    std::set<std::string> distinctScenes;  // the different stored states the kills left
    std::atomic<int> next{0}, whole_ends{0}, checked{0};
    const auto worker = [&]() {
        for (int k; (k = next++) < kills;) {
            std::mt19937 random(seed * 7919u + static_cast<uint32_t>(k));
            // A step of the session (or the launch, -1), and a moment in it, counted from its mark: the
            // kills spread over the session's steps however fast the machine runs at the time.
            const int step = std::uniform_int_distribution<int>(-1, session.marks - 1)(random);
            const double delay =
                step < 0 ? std::uniform_real_distribution<double>(0.3 * launchSeconds, launchSeconds)(random)
                         : std::uniform_real_distribution<double>(0, 2 * stepSeconds)(random);
            const std::string label = "kill " + std::to_string(k) + " " + std::to_string(delay) +
                                      " s after " +
                                      (step < 0 ? std::string("the start") : "mark " + std::to_string(step));
            testing_support::TemporaryDirectory run;
            writeFile(run.file("session.txt"), session.script);
            LunadexProcess process(runArgs(run.path(), "session.txt"), run.path());
            const ProcessEnd end = killAfterMark(process, run.path(), step, delay);
            if (end.signal != SIGKILL) {
                ++whole_ends;
                EXPECT_EQ(end.exitCode, 0) << label << "\n" << end.output;
            }
            const StoredState state = journeys::readStoredState(run.file("data/settings.sqlite"));
            for (const std::string& problem : state.problems) ADD_FAILURE() << label << ": " << problem;
            // A run that ended by itself holds the last scene, which may equal an earlier one.
            const bool ranToItsEnd = end.signal != SIGKILL && sceneOf(state) == session.scenes.back();
            const int scene = ranToItsEnd ? static_cast<int>(session.scenes.size()) - 1
                                          : matchingScene(session, sceneOf(state));
            EXPECT_GE(scene, 0) << label << ": stored " << crash::describe(sceneOf(state))
                                << " is no scene a finished operation left";
            expectRestartShows(run.path(), state, label);
            std::lock_guard<std::mutex> hold(lock);
            if (std::getenv("LUNADEX_CRASH_VERBOSE")) {
                std::cout << label << ": " << crash::describe(sceneOf(state)) << ", scene " << scene
                          << std::endl;
            }
            ++killsPerStep[step];
            distinctScenes.insert(crash::describe(sceneOf(state)));
            // The long form runs for an hour: say how far it is now and then.
            if (++checked % 25 == 0)
                std::cout << "crash: " << checked << " of " << kills << " checked" << std::endl;
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();

    std::cout << "crash: session of " << session.operations << " operations, " << duration << " s whole; "
              << checked << " runs checked, " << whole_ends << " ended before their kill; "
              << distinctScenes.size()
              << " different stored scenes; kills per step (step: kills, -1 the launch):";
    for (const auto& [step, count] : killsPerStep) std::cout << " " << step << ":" << count;
    std::cout << std::endl;
    engine::setLogSink(nullptr);
}

}  // namespace

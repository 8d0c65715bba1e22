// The lunadex binary killed with SIGKILL in the middle of an editing session, again and again: after each
// kill the store opens, every save slot and scene record is whole, the scene is one that a finished
// operation left, and the application starts again with that scene on its canvas.
//
// LUNADEX_CRASH_KILLS (default 3), LUNADEX_CRASH_OPS (default 12), LUNADEX_CRASH_SEED (default 19) and
// LUNADEX_CRASH_JOBS (default 2) size the run; scripts/crash-test runs the long form.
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
    const double earliest = std::min(0.5 * launchEnd.seconds, 0.5 * duration);

    std::mutex lock;
    std::map<int, int> killsAfterOperations;  // finished operations -> kills that found that scene
    std::atomic<int> next{0}, whole_ends{0}, checked{0};
    const auto worker = [&]() {
        for (int k; (k = next++) < kills;) {
            std::mt19937 random(seed * 7919u + static_cast<uint32_t>(k));
            // From the middle of the launch to the end of the session.
            const double moment = std::uniform_real_distribution<double>(earliest, duration)(random);
            const std::string label = "kill " + std::to_string(k) + " at " + std::to_string(moment) + " s";
            testing_support::TemporaryDirectory run;
            writeFile(run.file("session.txt"), session.script);
            LunadexProcess process(runArgs(run.path(), "session.txt"), run.path());
            const ProcessEnd end = process.killAfter(moment);
            if (end.signal != SIGKILL) {
                ++whole_ends;
                EXPECT_EQ(end.exitCode, 0) << label << "\n" << end.output;
            }
            const StoredState state = journeys::readStoredState(run.file("data/settings.sqlite"));
            for (const std::string& problem : state.problems) ADD_FAILURE() << label << ": " << problem;
            const int scene = matchingScene(session, sceneOf(state));
            EXPECT_GE(scene, 0) << label << ": stored " << crash::describe(sceneOf(state))
                                << " is no scene a finished operation left";
            expectRestartShows(run.path(), state, label);
            std::lock_guard<std::mutex> hold(lock);
            if (std::getenv("LUNADEX_CRASH_VERBOSE")) {
                std::cout << label << ": " << crash::describe(sceneOf(state)) << ", scene " << scene
                          << std::endl;
            }
            ++killsAfterOperations[scene];
            ++checked;
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();

    std::cout << "crash: session of " << session.operations << " operations, " << duration << " s whole; "
              << checked << " runs checked, " << whole_ends
              << " ended before their kill; scenes found (finished operations: kills):";
    for (const auto& [scene, count] : killsAfterOperations) std::cout << " " << scene << ":" << count;
    std::cout << std::endl;
    engine::setLogSink(nullptr);
}

}  // namespace

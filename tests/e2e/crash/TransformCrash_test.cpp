// A sticker scaled and turned by the lunadex binary with the frame's handle, the wheel, Shift and the wheel,
// and a scripted two-finger pinch: each gesture leaves its transform in the store, and a run killed with
// SIGKILL at any moment of them leaves the transform of the last finished gesture, which the application
// starts again with.
//
// LUNADEX_TRANSFORM_KILLS (default 4), LUNADEX_TRANSFORM_SEED (default 5) and LUNADEX_CRASH_JOBS (runs
// at a time, default 2) size the run; LUNADEX_TRANSFORM_VERBOSE prints what each finished gesture and
// each kill left. scripts/crash-test runs the long form.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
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

struct Point {
    float x = 0, y = 0;
};

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::vector<std::string> runArgs(const std::string& directory, const std::string& script) {
    return {"--headless", "--country",         "US",
            "--data-dir", directory + "/data", "--draw-every",
            "10",         "--script",          directory + "/" + script};
}

// The launch, an object sticker from the palette, dragged up from where it appears: picked, with its frame.
std::string placedSticker() {
    std::ostringstream out;
    out << crash::launchLines() << "tap " << crash::stickerTabs()[0].x << " " << crash::kTabY
        << "\nwait 0.3\ntap " << crash::kFirstCellX << " " << crash::kFirstRowY << "\nwait 0.3\ndrag "
        << crash::kSpawnX << " " << crash::kSpawnY << " " << crash::kSpawnX << " 1400 0.3\nwait 0.3\n";
    return out.str();
}

// One sticker's stored transform and position.
struct StoredSticker {
    float scale = 1, rotation = 0, x = 0, y = 0;
    bool flip = false;

    bool near(const StoredSticker& o) const {
        return std::fabs(scale - o.scale) < 1e-3f &&
               std::fabs(std::remainder(rotation - o.rotation, 360.0f)) < 1e-2f && flip == o.flip &&
               std::fabs(x - o.x) < 1e-2f && std::fabs(y - o.y) < 1e-2f;
    }
    std::string describe() const {
        std::ostringstream out;
        out << "scale " << scale << ", " << rotation << " degrees" << (flip ? ", mirrored" : "") << ", at "
            << x << "," << y;
        return out.str();
    }
};

StoredSticker storedSticker(const StoredState& state) {
    const auto value = [&state](const std::string& key, float fallback) {
        const auto found = state.entries.find(key + "_1");
        return found == state.entries.end() ? fallback : std::stof(found->second.value);
    };
    StoredSticker s;
    s.scale = value("viewdata_sticker_scale", 1);
    s.rotation = value("viewdata_sticker_rotation", 0);
    s.x = value("viewdata_sticker_xpos", 0);
    s.y = value("viewdata_sticker_ypos", 0);
    const auto flip = state.entries.find("viewdata_sticker_flip_1");
    s.flip = flip != state.entries.end() && flip->second.value == "true";
    return s;
}

// The centre of the shown node whose picture is `image` in a tree dump.
Point centreOfImage(const journeys::TreeDump& tree, const std::string& image) {
    Point centre;
    tree.forEach([&](const rapidjson::Value& node, const std::string&) {
        if (journeys::TreeDump::propertyOf(node, "image") != image || !node.HasMember("bounds")) return;
        const rapidjson::Value& b = node["bounds"];
        centre = {static_cast<float>(b[0].GetDouble() + b[2].GetDouble() / 2),
                  static_cast<float>(b[1].GetDouble() + b[3].GetDouble() / 2)};
    });
    return centre;
}

// The gestures, each ending in a mark: the handle dragged out (long, so that kills land in it), a wheel
// notch, two notches with Shift, a pinch of the first finger on the centre, and a notch down.
std::vector<std::string> gestures(Point handle, Point centre) {
    std::ostringstream drag, wheel, turn, pinch, back;
    drag << "drag " << handle.x << " " << handle.y << " " << centre.x + (handle.x - centre.x) * 1.8f << " "
         << centre.y + (handle.y - centre.y) * 1.8f << " 1.0\n";
    wheel << "wheel " << centre.x << " " << centre.y << " 1\n";
    turn << "wheel " << centre.x << " " << centre.y << " 2 Shift\n";
    pinch << "pinch " << centre.x + 100 << " " << centre.y << " 0.6 -50 0.8\n";
    back << "wheel " << centre.x << " " << centre.y << " -1\n";
    return {drag.str(), wheel.str(), turn.str(), pinch.str(), back.str()};
}

// The script: the placed sticker (mark 0), then the first `count` gestures, each followed by its mark.
std::string session(const std::vector<std::string>& all, size_t count) {
    std::string script = placedSticker() + "dump mark-0.json\n";
    for (size_t i = 0; i < count; ++i)
        script += all[i] + "wait 0.3\ndump mark-" + std::to_string(i + 1) + ".json\n";
    return script + "wait 0.3\nquit\n";
}

class TransformCrash : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    }
    void TearDown() override { engine::setLogSink(nullptr); }
};

TEST_F(TransformCrash, eachGestureStoresItsTransformAndAKillLeavesTheLastFinishedOne) {
    // Where the handle and the centre of the picked sticker are drawn.
    testing_support::TemporaryDirectory probe;
    writeFile(probe.file("probe.txt"), placedSticker() + "dump probe.json\nquit\n");
    const ProcessEnd probed = LunadexProcess(runArgs(probe.path(), "probe.txt"), probe.path()).wait(300);
    ASSERT_EQ(probed.exitCode, 0) << probed.output;
    const journeys::TreeDump probeTree(probe.file("probe.json"));
    const Point handle = centreOfImage(probeTree, "texture/ui/view/btn_frame_handle.png");
    const Point sendBack = centreOfImage(probeTree, "texture/ui/view/btn_frame_back.png");
    ASSERT_GT(handle.x, 0) << "the picked sticker shows its frame";
    const Point centre{(handle.x + sendBack.x) / 2, (handle.y + sendBack.y) / 2};
    const std::vector<std::string> all = gestures(handle, centre);

    // What the store holds after each finished gesture: the session cut after it, run to its end.
    std::vector<StoredSticker> finished(all.size() + 1);
    std::vector<double> seconds(all.size() + 1);
    {
        std::vector<std::thread> runs;
        for (size_t k = 0; k <= all.size(); ++k) {
            runs.emplace_back([&, k] {
                testing_support::TemporaryDirectory reference;
                writeFile(reference.file("session.txt"), session(all, k));
                const ProcessEnd end =
                    LunadexProcess(runArgs(reference.path(), "session.txt"), reference.path()).wait(600);
                EXPECT_EQ(end.exitCode, 0) << end.output;
                const StoredState state = journeys::readStoredState(reference.file("data/settings.sqlite"));
                EXPECT_EQ(state.stickers.size(), 1u) << "gestures " << k;
                finished[k] = storedSticker(state);
                seconds[k] = end.seconds;
            });
        }
        for (std::thread& t : runs) t.join();
    }
    ASSERT_FALSE(HasFailure());
    const auto expectNear = [](float a, float b, float tolerance, const char* what) {
        EXPECT_NEAR(a, b, tolerance) << what;
    };
    expectNear(finished[1].scale, 1.8f, 0.01f, "the handle dragged out to 1.8 times the distance");
    expectNear(finished[2].scale, finished[1].scale * 1.1f, 1e-3f, "a wheel notch");
    expectNear(finished[3].rotation, finished[2].rotation + 30, 1e-2f, "two notches with Shift");
    expectNear(finished[4].scale, finished[3].scale * 0.6f, 0.01f, "the pinch's factor");
    expectNear(std::remainder(finished[4].rotation - finished[3].rotation + 50, 360.0f), 0, 0.2f,
               "the pinch's turn");
    expectNear(finished[5].scale, finished[4].scale / 1.1f, 1e-3f, "a notch down");

    if (std::getenv("LUNADEX_TRANSFORM_VERBOSE")) {
        for (size_t k = 0; k < finished.size(); ++k)
            std::cout << "after " << k << " gestures: " << finished[k].describe() << "\n";
    }
    const int kills = setting("LUNADEX_TRANSFORM_KILLS", 4);
    const uint32_t seed = static_cast<uint32_t>(setting("LUNADEX_TRANSFORM_SEED", 5));
    const int jobs = std::max(1, setting("LUNADEX_CRASH_JOBS", 2));
    const double stepSeconds =
        std::max(0.05, (seconds.back() - seconds.front()) / static_cast<double>(all.size()));
    std::vector<std::thread> workers;
    for (int k = 0; k < kills; ++k) {
        workers.emplace_back([&, k] {
            std::mt19937 random(seed * 7919u + static_cast<uint32_t>(k));
            const size_t step = std::uniform_int_distribution<size_t>(0, all.size() - 1)(random);
            const double delay = std::uniform_real_distribution<double>(0, 1.5 * stepSeconds)(random);
            const std::string label = "kill " + std::to_string(k) + " " + std::to_string(delay) +
                                      " s after mark " + std::to_string(step);
            testing_support::TemporaryDirectory run;
            writeFile(run.file("session.txt"), session(all, all.size()));
            LunadexProcess process(runArgs(run.path(), "session.txt"), run.path());
            const std::string mark = run.file("mark-" + std::to_string(step) + ".json");
            ProcessEnd end;
            bool ended = false;
            while (!std::filesystem::exists(mark) && !(ended = process.finished(&end)) &&
                   process.elapsed() < 600)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            if (!ended) end = process.killAfter(process.elapsed() + delay);

            const StoredState state = journeys::readStoredState(run.file("data/settings.sqlite"));
            for (const std::string& problem : state.problems) ADD_FAILURE() << label << ": " << problem;
            ASSERT_EQ(state.stickers.size(), 1u) << label;
            const StoredSticker stored = storedSticker(state);
            size_t match = finished.size();
            for (size_t i = step; i < finished.size() && match == finished.size(); ++i) {
                if (stored.near(finished[i])) match = i;
            }
            if (std::getenv("LUNADEX_TRANSFORM_VERBOSE"))
                std::cout << label << ": gesture " << match << " finished\n";
            EXPECT_LT(match, finished.size())
                << label << ": stored " << stored.describe() << " is no transform a finished gesture left";

            // Started again on what the kill left: the sticker is there, and the store unchanged.
            writeFile(run.file("restart.txt"), crash::launchLines() + "dump restart.json\nquit\n");
            const ProcessEnd restart =
                LunadexProcess(runArgs(run.path(), "restart.txt"), run.path(), {}, "restart.log").wait(300);
            ASSERT_EQ(restart.exitCode, 0) << label << "\n" << restart.output;
            EXPECT_EQ(journeys::TreeDump(run.file("restart.json")).canvasStickerCnt(), 1) << label;
            EXPECT_TRUE(
                storedSticker(journeys::readStoredState(run.file("data/settings.sqlite"))).near(stored))
                << label;
        });
        // A few at a time: the machine is shared.
        if (static_cast<int>(workers.size()) >= jobs) {
            for (std::thread& t : workers) t.join();
            workers.clear();
        }
    }
    for (std::thread& t : workers) t.join();
}

}  // namespace

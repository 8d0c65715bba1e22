// The lunadex binary under a seeded stream of random taps, drags, pinches, keys and texts over every screen
// it can reach: it must run to its end (no crash, no sanitizer report, no hang) with its canvas and its
// stored scene in step, and every stored record whole.
//
// When the app quits itself (its quit question answered yes) before the last event, it is started again on
// the same data and plays on; each start must show the stored scene.
//
// LUNADEX_MONKEY_EVENTS (default 200), LUNADEX_MONKEY_SEED (default 77) and LUNADEX_MONKEY_DRAW_EVERY (one
// frame in N drawn, default 4) size the run; scripts/monkey runs the long form on the ASan+UBSan build and
// reports the peak memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "e2e/journeys/LunadexProcess.h"
#include "e2e/journeys/StoredState.h"
#include "e2e/journeys/TreeDump.h"
#include "engine/base/Log.h"
#include "support/TemporaryDirectory.h"

namespace {

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// Texts of every script the app shows, too long ones, and bytes that are no UTF-8.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = {"hello",
                                                 "안녕하세요",
                                                 "こんにちは",
                                                 "Luna 🌙",
                                                 "a b c",
                                                 "x",
                                                 "ééééééééééééééééééé",
                                                 std::string(80, 'w'),
                                                 "\xff\xfe broken",
                                                 "%s%n",
                                                 "'; DROP TABLE settings; --"};
    return all;
}

// The random inputs, one text of script lines per event; a tree dump after each thousandth.
std::vector<std::string> monkeyEvents(uint32_t seed, int events) {
    std::mt19937 random(seed);
    const auto real = [&random](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto point = [&]() {
        std::ostringstream p;
        p << static_cast<int>(real(0, 1242)) << " " << static_cast<int>(real(0, 2208));
        return p.str();
    };
    std::vector<std::string> all;
    for (int e = 1; e <= events; ++e) {
        std::ostringstream out;
        const double choice = real(0, 100);
        if (choice < 45) {
            out << "tap " << point() << "\n";
        } else if (choice < 70) {
            out << "drag " << point() << " " << point() << " " << real(0.03, 0.3) << "\n";
        } else if (choice < 78) {
            out << "down " << point() << "\nmove " << point() << "\nup " << point() << "\n";
        } else if (choice < 86) {
            const char* keys[] = {"Return", "Escape", "BackSpace"};
            out << "key " << keys[static_cast<int>(real(0, 3))] << "\n";
        } else if (choice < 94) {
            out << "type " << texts()[static_cast<size_t>(real(0, static_cast<double>(texts().size())))]
                << "\n";
        } else if (choice < 95) {
            out << "background\nwait 0.05\nforeground\n";
        } else if (choice < 97) {
            out << "pinch " << point() << " " << real(0.3, 3) << " " << real(-180, 180) << " "
                << real(0.05, 0.3) << "\n";
        } else {
            out << "wait " << real(0.1, 1.5) << "\n";
        }
        out << "wait " << real(0.0, 0.08) << "\n";
        if (e % 1000 == 0) out << "dump tree-" << e << ".json\n";
        all.push_back(out.str());
    }
    return all;
}

size_t lineCnt(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// One run's script: to the view screen, a dump of what the start shows, then the events from `first` (from
// 0) on, and a last dump once the transitions are over. `firstLines` gets the script line (from 1) where
// each event begins.
std::string runScript(uint32_t seed, const std::vector<std::string>& events, size_t first, int run,
                      std::vector<size_t>* firstLines) {
    std::ostringstream out;
    out << "# monkey, seed " << seed << ", run " << run << " from event " << first + 1
        << "\nwait 3\ntap 351 240\nwait 4\ndump start-" << run << ".json\n";
    size_t line = 6;
    firstLines->clear();
    for (size_t e = first; e < events.size(); ++e) {
        firstLines->push_back(line);
        out << events[e];
        line += lineCnt(events[e]);
    }
    out << "wait 3\ndump tree-end.json\nquit\n";
    return out.str();
}

// The script line on which the application ended itself, from the runner's log line; 0 when none.
size_t endedOnLine(const std::string& output) {
    const std::string mark = "SCRIPT: line ";
    for (size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        char* rest = nullptr;
        const long line = std::strtol(output.c_str() + at + mark.size(), &rest, 10);
        if (line > 0 && std::string_view(rest).rfind(": the application ended;", 0) == 0) {
            return static_cast<size_t>(line);
        }
    }
    return 0;
}

// Peak and present resident memory of a running process in kB (0 when they cannot be read).
struct Memory {
    long peakKb = 0, nowKb = 0;
};
Memory memoryOf(pid_t pid) {
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) memory.peakKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmRSS:", 0) == 0) memory.nowKb = std::atol(line.c_str() + 6);
    }
    return memory;
}

std::string tail(const std::string& text, size_t size = 8000) {
    return text.substr(text.size() > size ? text.size() - size : 0);
}

// The canvas in a tree dump shows the stored stickers.
// A start must reach the view screen; a run may end on any screen, where there is no canvas to compare.
void expectCanvasShowsStore(const std::string& dump, const journeys::StoredState& state,
                            const std::string& when, bool mustShowTheView) {
    const journeys::TreeDump tree(dump);
    ASSERT_TRUE(tree.valid()) << when << ": no tree dump " << dump;
    if (!tree.hasClass("ViewSpace")) {
        EXPECT_FALSE(mustShowTheView) << when << ": the start does not reach the view screen";
        return;
    }
    EXPECT_EQ(tree.canvasStickerCnt(), static_cast<int>(state.stickers.size()))
        << when << ": stored " << journeys::describe(state.stickers);
}

TEST(Monkey, randomInputOverEveryScreenLeavesTheAppRunningWithCanvasAndStoreInStep) {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    const int events = setting("LUNADEX_MONKEY_EVENTS", 200);
    // Seed 77 answers the quit question yes at event 136: the short form plays on through a restart too.
    const uint32_t seed = static_cast<uint32_t>(setting("LUNADEX_MONKEY_SEED", 77));
    const int drawEvery = setting("LUNADEX_MONKEY_DRAW_EVERY", 4);
    std::cout << "monkey: seed " << seed << ", " << events << " events, one frame in " << drawEvery
              << " drawn" << std::endl;
    const std::vector<std::string> all = monkeyEvents(seed, events);

    testing_support::TemporaryDirectory work;
    // Pages the app opens go to a stand-in opener that only notes them, never to a browser.
    std::filesystem::create_directories(work.file("bin"));
    std::ofstream(work.file("bin/xdg-open"))
        << "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/opened.txt\"\n";
    ::chmod(work.file("bin/xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    const std::string pathEntry = "PATH=" + work.file("bin") + ":" + (path ? path : "/usr/bin:/bin");

    // Peak memory of the running process when each thousandth event has been played (its dump appears).
    std::vector<std::tuple<int, Memory, int>> peaks;  // event, memory, run
    int nextPeak = 1000;
    double seconds = 0;
    journeys::StoredState state;
    size_t first = 0;
    // The back key can reach the quit question and a random tap its yes: the app then ends itself, cleanly,
    // and is started again on the same data to play on from the next event.
    for (int run = 1;; ++run) {
        std::vector<size_t> firstLines;
        const std::string script = "monkey-" + std::to_string(run) + ".txt";
        std::ofstream(work.file(script)) << runScript(seed, all, first, run, &firstLines);
        const std::string label =
            "run " + std::to_string(run) + " (from event " + std::to_string(first + 1) + ")";
        journeys::LunadexProcess process(
            {"--headless", "--country", "US", "--data-dir", work.file("data"), "--draw-every",
             std::to_string(drawEvery), "--script", work.file(script)},
            work.path(), {pathEntry}, "monkey-" + std::to_string(run) + ".log");
        ASSERT_TRUE(process.started());
        const pid_t pid = process.pid();
        const double limit = 120.0 + 2.0 * static_cast<double>(all.size() - first);
        journeys::ProcessEnd end;
        for (;;) {
            const Memory memory = memoryOf(pid);
            if (nextPeak <= events &&
                std::filesystem::exists(work.file("tree-" + std::to_string(nextPeak) + ".json"))) {
                peaks.emplace_back(nextPeak, memory, run);
                nextPeak += 1000;
            }
            if (process.finished(&end)) break;
            // A run far past any sane length is a hang: fail instead of waiting for ever.
            if (process.elapsed() > limit) {
                end = process.killNow();
                FAIL() << label << " hangs after " << process.elapsed() << " s\n" << tail(end.output);
            }
            ::usleep(20000);
        }
        seconds += end.seconds;
        ASSERT_EQ(end.exitCode, 0) << label << "\n" << tail(end.output);
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
            ASSERT_EQ(end.output.find(report), std::string::npos) << label << "\n" << end.output;
        }
        if (run > 1)
            expectCanvasShowsStore(work.file("start-" + std::to_string(run) + ".json"), state, label, true);

        state = journeys::readStoredState(work.file("data/settings.sqlite"));
        for (const std::string& problem : state.problems) ADD_FAILURE() << label << ": " << problem;
        const size_t line = endedOnLine(end.output);
        if (line == 0) break;
        // Play on from the event after the one the app ended on.
        const size_t played = static_cast<size_t>(
            std::upper_bound(firstLines.begin(), firstLines.end(), line) - firstLines.begin());
        ASSERT_GT(played, 0u) << label << ": the app ended before the first event, on line " << line;
        first += played;
        std::cout << "monkey: the app quit itself at event " << first << " after " << end.seconds
                  << " s; started again" << std::endl;
        if (first >= all.size()) break;
    }
    for (const auto& [event, memory, run] : peaks) {
        std::cout << "monkey: peak RSS after " << event << " events: " << memory.peakKb / 1024 << " MB, "
                  << memory.nowKb / 1024 << " MB resident (run " << run << ")" << std::endl;
    }
    std::cout << "monkey: " << events << " events in " << seconds << " s, "
              << static_cast<double>(events) / std::max(seconds, 1e-9) << " events/s" << std::endl;
    expectCanvasShowsStore(work.file("tree-end.json"), state, "the end", false);
    std::cout << "monkey: " << state.stickers.size() << " stickers and " << state.characterCnt
              << " characters stored at the end" << std::endl;
    engine::setLogSink(nullptr);
}

}  // namespace

// The lunadex binary under a seeded stream of random taps, drags, keys and texts over every screen it can
// reach: it must run to its end (no crash, no sanitizer report, no hang) with its canvas and its stored
// scene in step, and every stored record whole.
//
// LUNADEX_MONKEY_EVENTS (default 60) and LUNADEX_MONKEY_SEED (default 19) size the run; scripts/monkey runs
// the long form on the ASan+UBSan build and reports the peak memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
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

// The session: to the view screen, then `events` random inputs; a tree dump after each thousand.
std::string monkeyScript(uint32_t seed, int events) {
    std::mt19937 random(seed);
    const auto real = [&random](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto point = [&]() {
        std::ostringstream p;
        p << static_cast<int>(real(0, 1242)) << " " << static_cast<int>(real(0, 2208));
        return p.str();
    };
    std::ostringstream out;
    out << "# monkey, seed " << seed << "\nwait 3\ntap 351 240\nwait 4\n";
    for (int e = 1; e <= events; ++e) {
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
        } else {
            out << "wait " << real(0.1, 1.5) << "\n";
        }
        out << "wait " << real(0.0, 0.08) << "\n";
        if (e % 1000 == 0) out << "dump tree-" << e << ".json\n";
    }
    // Let the last transitions finish so that the canvas and the store can be compared.
    out << "wait 3\ndump tree-end.json\nquit\n";
    return out.str();
}

// Peak resident memory of a running process in kB (0 when it cannot be read).
long peakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

TEST(Monkey, randomInputOverEveryScreenLeavesTheAppRunningWithCanvasAndStoreInStep) {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    const int events = setting("LUNADEX_MONKEY_EVENTS", 60);
    const uint32_t seed = static_cast<uint32_t>(setting("LUNADEX_MONKEY_SEED", 19));
    std::cout << "monkey: seed " << seed << ", " << events << " events" << std::endl;

    testing_support::TemporaryDirectory work;
    std::ofstream(work.file("monkey.txt")) << monkeyScript(seed, events);
    // Pages the app opens go to a stand-in opener that only notes them, never to a browser.
    std::filesystem::create_directories(work.file("bin"));
    std::ofstream(work.file("bin/xdg-open"))
        << "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/opened.txt\"\n";
    ::chmod(work.file("bin/xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    journeys::LunadexProcess process(
        {"--headless", "--country", "US", "--data-dir", work.file("data"), "--script",
         work.file("monkey.txt")},
        work.path(), {"PATH=" + work.file("bin") + ":" + (path ? path : "/usr/bin:/bin")}, "monkey.log");
    ASSERT_TRUE(process.started());

    // Peak memory when each thousandth event has been played (its tree dump appears).
    std::vector<std::pair<int, long>> peaks;
    const pid_t pid = process.pid();
    journeys::ProcessEnd end;
    for (int next = 1000;;) {
        const long peak = peakRssKb(pid);
        if (next <= events && std::filesystem::exists(work.file("tree-" + std::to_string(next) + ".json"))) {
            peaks.emplace_back(next, peak);
            next += 1000;
        }
        if (process.finished(&end)) break;
        // A run far past any sane length is a hang: fail instead of waiting for ever.
        if (process.elapsed() > 120.0 + events * 2.0) {
            end = process.killNow();
            FAIL() << "the run hangs after " << process.elapsed() << " s\n" << end.output.substr(0, 4000);
        }
        ::usleep(20000);
    }
    for (const auto& [event, kb] : peaks)
        std::cout << "monkey: peak RSS after " << event << " events: " << kb / 1024 << " MB" << std::endl;
    std::cout << "monkey: " << end.seconds << " s" << std::endl;

    ASSERT_EQ(end.exitCode, 0) << end.output.substr(end.output.size() > 8000 ? end.output.size() - 8000 : 0);
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
        EXPECT_EQ(end.output.find(report), std::string::npos) << end.output;
    }
    const journeys::StoredState state = journeys::readStoredState(work.file("data/settings.sqlite"));
    for (const std::string& problem : state.problems) ADD_FAILURE() << problem;
    // The back key can reach the quit question and a random tap its yes: then the app ends itself early,
    // cleanly, and only the store is left to check.
    const journeys::TreeDump tree(work.file("tree-end.json"));
    if (!tree.valid()) {
        std::cout << "monkey: the app quit itself after " << end.seconds << " s" << std::endl;
    } else if (tree.hasClass("ViewSpace")) {
        // The canvas shows the stored stickers, unless the run ended on another screen than the view.
        EXPECT_EQ(tree.canvasStickerCnt(), static_cast<int>(state.stickers.size()))
            << "stored " << journeys::describe(state.stickers);
    }
    std::cout << "monkey: " << state.stickers.size() << " stickers and " << state.characterCnt
              << " characters stored at the end" << std::endl;
    engine::setLogSink(nullptr);
}

}  // namespace

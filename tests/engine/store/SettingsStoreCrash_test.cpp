// Crash safety: a writer process killed at random moments never leaves a half-written record behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::SettingsStore;

constexpr int kValuesPerRecord = 30;

std::string valueKey(int i) { return "record_value_" + std::to_string(i); }

// Writes one record after another, each in one transaction, and reports
// every committed generation on `reportFd`. Runs until it is killed.
[[noreturn]] void runWriter(const std::string& path, int reportFd) {
    auto store = SettingsStore::open(path);
    int generation = store->getInteger("generation");
    for (;;) {
        ++generation;
        {
            SettingsStore::Transaction record(*store);
            store->setInteger("generation", generation);
            for (int i = 0; i < kValuesPerRecord; ++i) store->setInteger(valueKey(i), generation);
            // A name that grows and shrinks makes rows move between pages.
            store->setString(
                "name", std::string(static_cast<size_t>(generation % 700), 'n') + std::to_string(generation));
            store->setFloat("scale", static_cast<float>(generation) * 0.5f);
        }
        if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(1);
    }
}

// The last generation the writer reported before it died (0 if it reported none).
int lastReported(int readFd) {
    int last = 0;
    int value;
    while (::read(readFd, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST(SettingsStoreCrash, everyReopenAfterAKillFindsEachRecordWhollyOldOrWhollyNew) {
    testing_support::TemporaryDirectory dir;
    const std::string path = dir.file("settings.sqlite");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 30000);
    int previousGeneration = 0;

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runWriter(path, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        const int reported = lastReported(fds[0]);
        ::close(fds[0]);

        testing_support::LogCapture log;
        auto store = SettingsStore::open(path);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        const int generation = store->getInteger("generation");
        // A commit is never lost once reported (or seen by an earlier reopen);
        // at most one more can have committed before its report was sent.
        const int known = std::max(reported, previousGeneration);
        EXPECT_GE(generation, known);
        EXPECT_LE(generation, known + 1);
        for (int i = 0; i < kValuesPerRecord; ++i) ASSERT_EQ(store->getInteger(valueKey(i)), generation) << i;
        if (generation > 0) {
            EXPECT_EQ(store->getString("name"),
                      std::string(static_cast<size_t>(generation % 700), 'n') + std::to_string(generation));
            EXPECT_EQ(store->getFloat("scale"), static_cast<float>(generation) * 0.5f);
        }
        previousGeneration = generation;
    }
    EXPECT_GT(previousGeneration, 0) << "no record was ever committed: the rounds tested nothing";
}

}  // namespace

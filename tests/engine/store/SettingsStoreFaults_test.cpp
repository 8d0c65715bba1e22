// The store on a disk that cannot take its writes: a read-only directory, a full disk (a file-size limit
// in a child process), a file whose every write a trigger refuses. The user's values are read all the same,
// and nothing is left beside the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::SettingsStore;
using testing_support::LogCapture;
using testing_support::TemporaryDirectory;

// Iteration order of a directory is unspecified, so the names are sorted. The tests compare the
// whole list with a single expected name, and a journal left beside the database then shows up as
// an extra entry.
std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(directory)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Goes to the file through a plain SQLite connection, past the store, and closes it again before
// returning. A failed ASSERT leaves this helper but not the test that called it.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreFaults : public ::testing::Test {
protected:
    // The store goes out of scope at the end, so each test starts from a closed file that already
    // holds both values.
    void SetUp() override {
        auto store = SettingsStore::open(path);
        store->setInteger("playcnt", 7);
        store->setString("charactersavedata_1_namestr", "Mia");
    }

    // What the store opened in a child under `fault` reads and does, as one line.
    std::string openInChild(const std::function<bool()>& fault) {
        // The fault is made inside the child, so a lowered file-size limit or dropped privileges
        // end with that process and the parent can still inspect the directory normally.
        return testing_support::runInChild([&] {
            // A fault that could not be set up becomes the answer itself, so the comparison in the
            // test fails and shows the reason.
            if (!fault()) return std::string("fault not made");
            LogCapture log;
            auto store = SettingsStore::open(path);
            std::string result = std::to_string(store->getInteger("playcnt")) + " " +
                                 store->getString("charactersavedata_1_namestr") + " " +
                                 (store->keepsChanges() ? "keeps" : "does not keep");
            store->setInteger("playcnt", 8);
            result += " " + std::to_string(store->getInteger("playcnt"));
            result += " lines " + std::to_string(log.lines().size());
            if (log.count("changes are kept for this run only") != 1) result += " (log: no fallback line)";
            return result;
        });
    }

    // Must stay declared before `path`, whose initializer calls dir.file(); members are
    // initialized in declaration order.
    TemporaryDirectory dir;
    std::string path = dir.file("settings.sqlite");
};

TEST_F(SettingsStoreFaults, aReadOnlyDirectoryShowsTheValuesAndLeavesNothingBehind) {
    const std::string answer = openInChild([&] {
        // Root writes through any mode: the child gives up root first.
        chmod(dir.directory().c_str(), 0555);
        // Mode 0555 on the directory still lets files be found and read but none be created, and
        // 0644 keeps the database readable for whichever user the child becomes.
        chmod(path.c_str(), 0644);
        // Comes last because changing modes takes ownership or root, which the child may no longer
        // have afterwards.
        return testing_support::dropRootPrivileges();
    });
    // Directory modes outlive the child, so the parent restores write permission before it opens
    // the store here again.
    chmod(dir.directory().c_str(), 0755);
    EXPECT_EQ(answer, "7 Mia does not keep 8 lines 1");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"settings.sqlite"});
    EXPECT_EQ(SettingsStore::open(path)->getInteger("playcnt"), 7);
}

TEST_F(SettingsStoreFaults, aFullDiskShowsTheValuesAndLeavesNoEmptyJournalBehind) {
    const std::string answer = openInChild([] {
        // With a limit of 0 a file can still be created but can't take a byte, which is how an
        // empty journal could be left behind; the directory listing below checks for that.
        testing_support::limitFileSize(0);
        return true;
    });
    EXPECT_EQ(answer, "7 Mia does not keep 8 lines 1");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"settings.sqlite"});
    EXPECT_EQ(SettingsStore::open(path)->getInteger("playcnt"), 7);
}

TEST_F(SettingsStoreFaults, aFileThatRefusesEveryWriteIsReadAndNotRetried) {
    runSql(
        path,
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER refuse_update BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    LogCapture log;
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->getInteger("playcnt"), 7);
    EXPECT_FALSE(store->keepsChanges());
    EXPECT_EQ(log.count("changes are kept for this run only"), 1u);
    store->setInteger("playcnt", 8);
    // The new value 8 is served for this run although the file refused it, and the line count
    // below stays at 1, so the set caused no further complaint.
    EXPECT_EQ(store->getInteger("playcnt"), 8);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SettingsStoreFaults, writesRefusedWhileOpenStopAfterOneLine) {
    auto store = SettingsStore::open(path);
    ASSERT_TRUE(store->keepsChanges());
    // Added by a second connection after the store has opened and found the file writable, so the
    // refusal first shows up in the middle of the run.
    runSql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        SettingsStore::Transaction t(*store);
        store->setInteger("playcnt", 10 + i);
        // All five rounds must report failure, yet the log ends with two lines, so the later
        // rounds fail quietly.
        EXPECT_FALSE(t.end());
    }
    EXPECT_FALSE(store->keepsChanges());
    EXPECT_EQ(log.count("refuses every write"), 1u);
    EXPECT_EQ(log.lines().size(), 2u) << "the failed write and that the store stops trying";
    // The refused values 10 to 14 are all dropped and the committed 7 is read, unlike a store that
    // met the refusal on opening, where the new value is readable.
    EXPECT_EQ(store->getInteger("playcnt"), 7);
}

}  // namespace

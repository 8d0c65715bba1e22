// The settings store: values across reopening, types and defaults, transactions, unusable files.
#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::SettingsStore;
using testing_support::LogCapture;
using testing_support::TemporaryDirectory;
using Type = SettingsStore::ValueType;

// Reads up to the end of the stream; the default-constructed iterator marks that end. A file that
// can't be opened gives an empty string, not an error.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller's next step. An existing file is replaced as a whole.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> namesStartingWith(const std::string& directory, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(directory)) {
        const std::string name = item.path().filename().string();
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // prefix test.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // Declared before `path`, whose initializer needs it. Each test gets its own directory, and no
    // database exists there until a test makes one.
    TemporaryDirectory dir;
    std::string path = dir.file("settings.sqlite");
};

TEST_F(SettingsStoreTest, valuesOfEveryTypeSurviveClosingAndReopening) {
    // The length is given because the constructor would otherwise stop at the NUL and keep just
    // "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = SettingsStore::open(path);
        store->setBool("flag", true);
        store->setInteger("min", INT_MIN);
        store->setInteger("max", INT_MAX);
        store->setFloat("ratio", 0.1f);
        store->setString("name", "캐릭터 #1 キャラ");
        store->setString("binary", withNul);
        store->setString("empty", "");
    }
    // The first store was closed with its scope, so these values come from the file and not from a
    // connection that still remembers them.
    auto store = SettingsStore::open(path);
    EXPECT_TRUE(store->getBool("flag"));
    EXPECT_EQ(store->getInteger("min"), INT_MIN);
    EXPECT_EQ(store->getInteger("max"), INT_MAX);
    // 0.1f has no exact binary form, so exact equality fails if storing it loses any of the
    // float's precision.
    EXPECT_EQ(store->getFloat("ratio"), 0.1f);
    EXPECT_EQ(store->getString("name"), "캐릭터 #1 キャラ");
    EXPECT_EQ(store->getString("binary"), withNul);
    // The non-empty default tells a stored empty string from a missing key, which would read as
    // "default".
    EXPECT_EQ(store->getString("empty", "default"), "");
    EXPECT_TRUE(store->contains("empty"));
}

TEST_F(SettingsStoreTest, missingKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    auto store = SettingsStore::open(path);
    store->setBool("b", true);
    store->setInteger("i", 7);
    store->setFloat("f", 2.5f);
    store->setString("s", "text");

    // One row per key, with the result expected from each of the four getters. For "i", holding
    // the integer 7, they are true, 7, -1.5 and "default": the integer getter finds the value and
    // the other three fall back.
    struct Case {
        const char* key;
        bool asBool;
        int asInteger;
        float asFloat;
        const char* asString;
    };
    // Defaults are true / -1 / -1.5 / "default"; only the key's own type reads its value.
    const Case cases[] = {
        {"missing", true, -1, -1.5f, "default"}, {"b", true, -1, -1.5f, "default"},
        {"i", true, 7, -1.5f, "default"},        {"f", true, -1, 2.5f, "default"},
        {"s", true, -1, -1.5f, "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->getBool(c.key, true), c.asBool);
        EXPECT_EQ(store->getInteger(c.key, -1), c.asInteger);
        EXPECT_EQ(store->getFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store->getString(c.key, "default"), c.asString);
    }
    // A false bool must read false, not the default true.
    store->setBool("b", false);
    // The row for "b" above can't tell a stored true from the default true, so the bool getter is
    // proved here with the opposite value.
    EXPECT_FALSE(store->getBool("b", true));
}

TEST_F(SettingsStoreTest, entriesReportTypeAndTextOrderedByKeyAndFollowOverwrites) {
    auto store = SettingsStore::open(path);
    store->setString("c", "third");
    store->setInteger("a", -42);
    store->setFloat("b", 0.25f);
    store->setBool("d", false);
    store->setInteger("c", 3);  // a new type replaces the old value and type
    store->setBool("e", true);
    store->remove("e");

    const auto entries = store->entries();
    // Five keys were written and "e" was removed, which leaves four. This has to be an ASSERT
    // because the loop below indexes `entries` by the expected size.
    ASSERT_EQ(entries.size(), 4u);
    // Keys were first written as c, a, b, d but must come back sorted. 0.25 is exact in binary, so
    // its text is short and stable.
    const std::vector<std::tuple<std::string, Type, std::string>> expected = {{"a", Type::Integer, "-42"},
                                                                              {"b", Type::Float, "0.25"},
                                                                              {"c", Type::Integer, "3"},
                                                                              {"d", Type::Bool, "false"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, std::get<0>(expected[i]));
        EXPECT_EQ(entries[i].type, std::get<1>(expected[i]));
        EXPECT_EQ(entries[i].value, std::get<2>(expected[i]));
    }
    // The integer 3 replaced the string "third", so the string getter must find neither the old
    // text nor a converted "3".
    EXPECT_EQ(store->getString("c", "none"), "none");
    EXPECT_FALSE(store->contains("e"));
}

TEST_F(SettingsStoreTest, keysAndValuesFullOfSqlAreStoredLiterally) {
    // Pasted into a statement, the quote would end the literal and the rest would run as SQL. The
    // keys below try a lone quote and SQLite's own parameter syntax in the same way.
    const std::string hostile = "x'); DROP TABLE settings; --";
    {
        auto store = SettingsStore::open(path);
        store->setString(hostile, hostile);
        store->setInteger("'", 1);
        store->setInteger("?1", 2);
    }
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->getString(hostile), hostile);
    EXPECT_EQ(store->getInteger("'"), 1);
    EXPECT_EQ(store->getInteger("?1"), 2);
    // Exactly three rows show that the table survived and that no key was merged with another or
    // split.
    EXPECT_EQ(store->entries().size(), 3u);
}

TEST_F(SettingsStoreTest, writeCountCountsEverySetAndRemoveButNoRead) {
    auto store = SettingsStore::open(path);
    EXPECT_EQ(store->writeCount(), 0u);
    store->setInteger("a", 1);
    store->setInteger("a", 1);
    store->remove("never-written");
    (void)store->getInteger("a");
    (void)store->entries();
    store->flush();
    // Two sets of the same value count as two, and removing a key that was never written counts as
    // one, which makes 3. The two reads and the flush add nothing.
    EXPECT_EQ(store->writeCount(), 3u);
}

TEST_F(SettingsStoreTest, nestedTransactionsCommitOnlyWhenTheOutermostScopeEnds) {
    auto store = SettingsStore::open(path);
    auto observer = SettingsStore::open(path);  // a second connection sees only committed data
    {
        SettingsStore::Transaction outer(*store);
        store->setInteger("slot_a", 1);
        {
            // The end of this inner scope must not commit: the observer, asked right after it,
            // still sees neither key.
            SettingsStore::Transaction inner(*store);
            store->setInteger("slot_b", 2);
        }
        EXPECT_EQ(store->getInteger("slot_b"), 2) << "the writer reads its own uncommitted writes";
        EXPECT_FALSE(observer->contains("slot_a"));
        EXPECT_FALSE(observer->contains("slot_b"));
    }
    EXPECT_EQ(observer->getInteger("slot_a"), 1);
    EXPECT_EQ(observer->getInteger("slot_b"), 2);
}

TEST_F(SettingsStoreTest, aTransactionThatCannotBeginDropsItsWholeRecordAndSaysSo) {
    auto store = SettingsStore::open(path);
    store->setInteger("v", 1);
    auto other = SettingsStore::open(path);
    LogCapture log;
    {
        // SQLite lets one connection write at a time. `blocked` is declared later and so destroyed
        // first, which means it begins and ends entirely while this lock is held.
        SettingsStore::Transaction holding(*other);  // holds the write lock
        other->setInteger("other", 1);
        SettingsStore::Transaction blocked(*store);
        store->setInteger("v", 2);
        store->setInteger("w", 2);
    }
    EXPECT_EQ(log.count("STORE: cannot begin a transaction"), 1u);
    // Both sets belonged to the record that could not begin, so "v" keeps 1 and "w" never appears.
    // Writing them one by one outside the transaction would break the all-or-nothing rule.
    EXPECT_EQ(store->getInteger("v"), 1);
    EXPECT_FALSE(store->contains("w"));
    // The store keeps working afterwards, and the other writer's record landed.
    store->setInteger("v", 3);
    // Read through a fresh connection, so the 3 is known to be in the file and not just in this
    // store's view.
    EXPECT_EQ(SettingsStore::open(path)->getInteger("v"), 3);
    EXPECT_EQ(store->getInteger("other"), 1);
}

TEST_F(SettingsStoreTest, aTransactionTellsWhetherItsRecordWasCommitted) {
    auto store = SettingsStore::open(path);
    {
        SettingsStore::Transaction outer(*store);
        EXPECT_TRUE(outer.isOutermost());
        store->setInteger("a", 1);
        SettingsStore::Transaction inner(*store);
        EXPECT_FALSE(inner.isOutermost());
        store->setInteger("b", 1);
        // An inner end() commits nothing; its true means that the enclosing record is still
        // intact. The commit comes with outer.end().
        EXPECT_TRUE(inner.end()) << "nothing failed so far";
        EXPECT_TRUE(outer.end());
        EXPECT_TRUE(outer.end()) << "a second call answers the same";
    }
    auto other = SettingsStore::open(path);
    LogCapture log;
    SettingsStore::Transaction holding(*other);  // holds the write lock
    other->setInteger("other", 1);
    SettingsStore::Transaction blocked(*store);
    store->setInteger("a", 2);
    SettingsStore::Transaction inner(*store);
    // The inner scope shares the fate of the outermost one, which could not begin, so it reports
    // failure although nothing went wrong inside it.
    EXPECT_FALSE(inner.end());
    EXPECT_FALSE(blocked.end());
    EXPECT_EQ(store->getInteger("a"), 1);
}

// A store with enough rows to span many pages, so that cutting the file loses real data.
void fillStore(const std::string& path) {
    auto store = SettingsStore::open(path);
    // One transaction around all the rows saves a separate commit for each of the 2000 sets.
    SettingsStore::Transaction t(*store);
    // The values alone take 2000 x 100 = 200,000 bytes, about 49 pages of 4096 bytes. The salvage
    // checks later rely on this count and on every value being the same 100 characters.
    for (int i = 0; i < 2000; ++i) store->setString("key_" + std::to_string(i), std::string(100, 'v'));
}

// SQLite creates the database if it does not exist, which the cases with a foreign or differently
// shaped table depend on. A failed ASSERT leaves just this helper.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// `make` is a plain function pointer, so the lambdas in the table can't capture anything and get
// the path as their argument. Rows that leave out `salvaged` expect an empty fresh store.
struct UnusableFile {
    const char* name;
    void (*make)(const std::string& path);
    // Keys of fillStore() that can still be read come back in the fresh store.
    bool salvaged = false;
};

const UnusableFile kUnusableFiles[] = {
    {"garbage bytes",
     [](const std::string& path) {
         // The fixed seed gives the same garbage on each run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         writeBytes(path, bytes);
         writeBytes(path + "-wal", bytes.substr(0, 512));  // a stale journal must not be replayed
     }},
    {"text that is not a database", [](const std::string& path) { writeBytes(path, "playcnt=3\n"); }},
    {"truncated database",
     [](const std::string& path) {
         fillStore(path);
         const auto size = std::filesystem::file_size(path);
         // The first half keeps the file header and the early pages, so the file still looks like
         // a database and part of its keys can be rescued.
         std::filesystem::resize_file(path, size / 2);
     },
     true},
    {"database with a damaged page",
     [](const std::string& path) {
         fillStore(path);
         std::string bytes = readBytes(path);
         // Pages count from 1, so the fourth starts at 4096 x 3 = 12288. A b-tree page begins with
         // its own header there, and overwriting 200 bytes spoils that page while the others stay
         // intact.
         const size_t fourthPage = size_t{4096} * 3;
         for (size_t i = fourthPage; i < fourthPage + 200; ++i) bytes[i] = '\x5a';
         writeBytes(path, bytes);
     },
     true},
    {"settings table of another shape",
     [](const std::string& path) { runSql(path, "CREATE TABLE settings (name TEXT, data BLOB)"); }},
    {"database of another application",
     [](const std::string& path) {
         runSql(path, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('someone else')");
     }},
};

TEST_F(SettingsStoreTest, anUnusableFileIsMovedAsideAndAFreshStoreStarts) {
    for (const UnusableFile& kind : kUnusableFiles) {
        SCOPED_TRACE(kind.name);
        // A directory for each case keeps the files moved aside in one from being counted in the
        // next.
        TemporaryDirectory caseDir;
        const std::string file = caseDir.file("settings.sqlite");
        kind.make(file);
        // Starts after the file is made, so that anything logged while preparing it does not
        // count.
        LogCapture log;
        {
            auto store = SettingsStore::open(file);
            EXPECT_EQ(log.count("STORE: '" + file + "' is unusable"), 1u);
            EXPECT_EQ(log.count("moved aside to '" + file + ".corrupt-"), 1u);
            const auto entries = store->entries();
            if (kind.salvaged) {
                // Cut or damaged pages lose their keys; the others are read back as they were.
                EXPECT_GT(entries.size(), 100u);
                // Fewer than all 2000 keys shows that the damage was real, and more than 100 that
                // the rescue did more than find a few strays.
                EXPECT_LT(entries.size(), 2000u);
                for (const auto& entry : entries) EXPECT_EQ(entry.value, std::string(100, 'v')) << entry.key;
                // The number in the log must match what the store now holds. This works because
                // "playcnt" is added only further down, after the entries were taken.
                EXPECT_EQ(
                    log.count(std::to_string(entries.size()) + " keys read from '" + file + ".corrupt-"), 1u);
            } else {
                EXPECT_TRUE(entries.empty());
            }
            store->setInteger("playcnt", 1);
        }
        EXPECT_FALSE(namesStartingWith(caseDir.path(), "settings.sqlite.corrupt-").empty());
        // The fresh store is a real file: it opens again without complaint and keeps the value.
        LogCapture again;
        EXPECT_EQ(SettingsStore::open(file)->getInteger("playcnt"), 1);
        EXPECT_TRUE(again.lines().empty());
    }
}

TEST_F(SettingsStoreTest, theOriginalBytesOfAMovedAsideFileAreKept) {
    writeBytes(path, "not a database, but the user's data all the same");
    LogCapture log;
    // The temporary store is destroyed at the end of this statement, so it is closed before the
    // directory is listed.
    SettingsStore::open(path)->setInteger("playcnt", 1);
    const auto aside = namesStartingWith(dir.path(), "settings.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(dir.file(aside[0])), "not a database, but the user's data all the same");
}

TEST_F(SettingsStoreTest, aDatabaseOfAnotherApplicationIsNeverWrittenInto) {
    runSql(path, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('someone else')");
    // Taken before the store sees the file, to be compared with the copy moved aside. Even a
    // changed header byte would show.
    const std::string bytes = readBytes(path);
    LogCapture log;
    SettingsStore::open(path)->setInteger("playcnt", 1);
    EXPECT_EQ(log.count("it holds a table 'users' of another application"), 1u);
    const auto aside = namesStartingWith(dir.path(), "settings.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE prints just the message on failure, where EXPECT_EQ would dump
    // two binary files.
    EXPECT_TRUE(readBytes(dir.file(aside[0])) == bytes) << "the file was changed";
}

TEST_F(SettingsStoreTest, keysOutOfOrderThatAQuickCheckMissesAreFoundAndEveryKeyIsKept) {
    {
        auto store = SettingsStore::open(path);
        SettingsStore::Transaction t(*store);
        // Numbers from 1000 to 1299 give keys of exactly 8 characters, so two of them can trade
        // places without changing the length of any record.
        for (int i = 1000; i < 1300; ++i) store->setInteger("key_" + std::to_string(i), i);
    }
    // Two keys of one length swapped inside the file: lookups by key miss them,
    // though every page is well formed.
    std::string bytes = readBytes(path);
    const size_t first = bytes.find("key_1005"), second = bytes.find("key_1050");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    // The record with value 1005 is now labelled key_1050 and the other way round. The set of keys
    // is unchanged but its order is broken, and lookups in a sorted tree depend on that order.
    for (size_t i = 0; i < 8; ++i) std::swap(bytes[first + i], bytes[second + i]);
    writeBytes(path, bytes);

    LogCapture log;
    auto store = SettingsStore::open(path);
    EXPECT_EQ(log.count("(integrity_check: "), 1u);
    // All 300 names must be found again by lookup. Values are not compared here, since the two
    // swapped keys now carry each other's numbers; key_1299 below stands for the untouched ones.
    for (int i = 1000; i < 1300; ++i) EXPECT_TRUE(store->contains("key_" + std::to_string(i))) << i;
    EXPECT_EQ(store->getInteger("key_1299"), 1299);
}

// Opens descriptors until none is left, and gives them back when it goes.
class DescriptorsUsedUp {
public:
    DescriptorsUsedUp() {
        // open() returns a negative value once the process has reached its limit, and that ends
        // the loop. Each descriptor obtained before that is remembered for the destructor.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) fds_.push_back(fd);
    }
    ~DescriptorsUsedUp() {
        for (int fd : fds_) ::close(fd);
    }

private:
    std::vector<int> fds_;
};

TEST_F(SettingsStoreTest, aFileThatCannotBeOpenedNowIsKeptAndTheRunGoesOnWithoutSaving) {
    {
        auto store = SettingsStore::open(path);
        store->setInteger("playcnt", 7);
    }
    // The healthy file as it was before any failed opening; the end of the test compares against
    // it.
    const std::string bytes = readBytes(path);
    struct Case {
        const char* name;
        // These lambdas capture the fixture's path and directory, so they need std::function,
        // unlike the plain pointers in kUnusableFiles.
        std::function<std::unique_ptr<SettingsStore>()> open;
    };
    const Case cases[] = {
        {"no file descriptors left",
         [&] {
             // Lives until the store to be returned has been made, then frees the descriptors, so
             // open() runs without any and the checks after it can use files again.
             DescriptorsUsedUp exhausted;
             return SettingsStore::open(path);
         }},
        {"directory in place of the file",
         [&] {
             const std::string folder = dir.file("folder.sqlite");
             // Something inside the folder makes a removal or replacement visible: it must still
             // exist after the store has tried to open its parent.
             std::filesystem::create_directories(folder + "/inside");
             auto store = SettingsStore::open(folder);
             EXPECT_TRUE(std::filesystem::exists(folder + "/inside"));
             return store;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto store = c.open();
        EXPECT_EQ(log.count("settings are kept in memory for this run only"), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
        // Being unable to open a file now says nothing about its contents, so it must not be
        // treated like a damaged one.
        EXPECT_EQ(log.count("moved aside"), 0u);
        store->setInteger("playcnt", 8);
        EXPECT_EQ(store->getInteger("playcnt"), 8);
    }
    EXPECT_TRUE(namesStartingWith(dir.path(), "settings.sqlite.corrupt-").empty());
    EXPECT_EQ(readBytes(path), bytes);
    // The 8 set in each case lived in memory and is gone with those stores; the file still answers
    // 7.
    EXPECT_EQ(SettingsStore::open(path)->getInteger("playcnt"), 7);
}

TEST_F(SettingsStoreTest, aStoreRecordsItsLayoutVersionForLaterMigrations) {
    // Builds by hand a file with the right table but no version set. The row's 1 is its type
    // column and the 5 its value.
    runSql(
        path,
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('playcnt', 1, 5)");
    // SQLite keeps the user version in the four header bytes at offset 60, with the high byte
    // first.
    ASSERT_EQ(readBytes(path).substr(60, 4), std::string(4, '\0')) << "a file from before versions";
    // reset() closes the store at once, so the version has reached the main file before its raw
    // bytes are read.
    SettingsStore::open(path).reset();
    // Version 1 is stored as 0, 0, 0, 1. The length is passed because the literal starts with a
    // NUL and would otherwise give an empty string.
    EXPECT_EQ(readBytes(path).substr(60, 4), std::string("\0\0\0\1", 4));
    // Stamping the version must leave the rows alone. That the hand-written type 1 reads as an
    // integer also ties the number to files already written.
    EXPECT_EQ(SettingsStore::open(path)->getInteger("playcnt"), 5);
}

TEST_F(SettingsStoreTest, aReadOnlyStoreReadsEveryValueAndNeverChangesTheFile) {
    {
        auto store = SettingsStore::open(path);
        store->setInteger("playcnt", 3);
        store->setString("name", "Mia");
    }
    const std::string bytes = readBytes(path);
    std::string reason;
    {
        auto store = SettingsStore::openReadOnly(path, &reason);
        // Opening read-only can fail with a null store, so this must stop the test before the
        // pointer is used; the reason is printed with the failure.
        ASSERT_NE(store, nullptr) << reason;
        EXPECT_EQ(store->entries().size(), 2u);
        EXPECT_EQ(store->getString("name"), "Mia");
        LogCapture log;
        // A write to a read-only store does not stop the program: it is refused with one log line
        // naming the key.
        store->setInteger("playcnt", 4);
        EXPECT_EQ(log.count("cannot write 'playcnt'"), 1u);
        EXPECT_FALSE(store->keepsChanges());
    }
    EXPECT_EQ(readBytes(path), bytes);
    // Checked after the store has closed. The prefix also matches names that SQLite derives from
    // the database's name, such as "-wal" and "-shm".
    EXPECT_EQ(namesStartingWith(dir.path(), "settings.sqlite"), std::vector<std::string>{"settings.sqlite"})
        << "no journal files left beside it";
    EXPECT_EQ(SettingsStore::open(path)->getInteger("playcnt"), 3);
}

TEST_F(SettingsStoreTest, aReadOnlyOpenOfAnUnreadableFileFailsAndLeavesEverythingAsItWas) {
    const std::string missing = dir.file("missing.sqlite");
    writeBytes(path, "not a database");
    // Two ways to fail: a file that exists but is no database, and one that does not exist at all.
    for (const std::string& file : {path, missing}) {
        SCOPED_TRACE(file);
        std::string reason;
        // Unlike open(), which would move the bad file aside or create the missing one, this
        // returns null and leaves the decision to the caller.
        EXPECT_EQ(SettingsStore::openReadOnly(file, &reason), nullptr);
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(readBytes(path), "not a database");
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(namesStartingWith(dir.path(), "settings.sqlite.corrupt-").empty());
}

TEST_F(SettingsStoreTest, aStoreThatCannotBeCreatedLivesInMemoryForTheRun) {
    // SQLite can create a file but not the directory it belongs in, so opening must fail here; the
    // last check shows that the store does not create the directory either.
    const std::string unreachable = dir.file("missing-directory/settings.sqlite");
    LogCapture log;
    auto store = SettingsStore::open(unreachable);
    EXPECT_EQ(log.count("settings are kept in memory for this run only"), 1u);
    store->setInteger("playcnt", 4);
    EXPECT_EQ(store->getInteger("playcnt"), 4);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing-directory")));
}

TEST_F(SettingsStoreTest, theSharedStoreLivesInTheWritableDirectoryAndReopensAfterReset) {
    engine::FileUtils::setWritablePath(dir.path());
    // The shared store is state of the whole process. Closing it first drops one that an earlier
    // test may have opened, so that the next shared() call opens in the new directory.
    SettingsStore::closeShared();
    SettingsStore::shared().setInteger("playcnt", 9);
    SettingsStore::closeShared();
    EXPECT_TRUE(std::filesystem::exists(dir.file("settings.sqlite")));
    EXPECT_EQ(SettingsStore::shared().getInteger("playcnt"), 9);
    // One set was made before the close, yet the count is 0: it belongs to the open store and is
    // not saved in the file.
    EXPECT_EQ(SettingsStore::shared().writeCount(), 0u) << "a reset store is a new connection";
    // Closed before the fixture removes its directory and before the path changes, so that later
    // tests do not inherit a store on a deleted file.
    SettingsStore::closeShared();
    engine::FileUtils::setWritablePath("");
}

}  // namespace

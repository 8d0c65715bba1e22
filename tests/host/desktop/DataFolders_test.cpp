// The desktop's data and cache folders under the XDG rules, and the one-time move from the folder earlier
// versions used.
#include "desktop/DataFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/desktop/FakeEnvironment.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace {

// Tests how the desktop's folders are derived from the environment and how files move out of the
// earlier one. The first test only compares path strings. The other two skip the environment,
// build a DataFolders by hand inside a temporary directory and let moveEarlierData work on real
// files, checking contents, leftovers and log lines.
TEST(DataFolders, followTheXdgVariablesWhereTheyAreAbsoluteAndHomeOtherwise) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string data, cache, earlier;
    };
    const std::vector<Case> cases = {
        {{{"HOME", "/home/mia"}},
         "/home/mia/.local/share/lunadex",
         "/home/mia/.cache/lunadex",
         "/home/mia/.local/share/Lunadex/Lunadex"},
        {{{"HOME", "/home/mia"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}},
         "/d/lunadex",
         "/c/lunadex",
         "/d/Lunadex/Lunadex"},
        // Empty counts as unset; earlier versions wrote to "/Lunadex/Lunadex" then.
        {{{"HOME", "/root"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}},
         "/root/.local/share/lunadex",
         "/root/.cache/lunadex",
         "/Lunadex/Lunadex"},
        {{{"HOME", "/home/mia"}, {"XDG_DATA_HOME", "relative/dir"}},
         "/home/mia/.local/share/lunadex",
         "/home/mia/.cache/lunadex",
         "relative/dir/Lunadex/Lunadex"},
    };
    for (const Case& c : cases) {
        const std::optional<host::DataFolders> folders =
            host::desktopDataFolders(fakeEnvironment(c.variables));
        // Fatal, because the optional is dereferenced right below.
        ASSERT_TRUE(folders.has_value());
        EXPECT_EQ(folders->data, c.data);
        EXPECT_EQ(folders->cache, c.cache);
        // The earlier path uses XDG_DATA_HOME as it stands, even when the new folders ignore it:
        // "relative/dir" gives "relative/dir/Lunadex/Lunadex", while the data folder falls back to
        // HOME.
        EXPECT_EQ(folders->earlier, c.earlier);
    }
    // Without HOME there is a result only if both XDG variables supply a base of their own.
    EXPECT_FALSE(host::desktopDataFolders(fakeEnvironment({})).has_value());
    EXPECT_TRUE(
        host::desktopDataFolders(fakeEnvironment({{"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}})));
}

TEST(DataFolders, theStoreOfEarlierVersionsMovesOnceWithEverythingBesideIt) {
    testing_support::TemporaryDirectory dir;
    // The new and earlier folders differ only in case below share, so this test needs a
    // case-sensitive file system.
    const host::DataFolders folders{dir.file("share/lunadex"), dir.file("cache/lunadex"),
                                    dir.file("share/Lunadex/Lunadex")};
    // The -wal file belongs to the SQLite store and may hold committed changes, so it has to
    // travel with it.
    for (const char* name :
         {"settings.sqlite", "settings.sqlite-wal", "host-settings.sqlite", "analytics.jsonl"}) {
        testing_support::writeTextFile(folders.earlier + "/" + name, std::string("old ") + name);
    }
    testing_support::LogCapture log;
    EXPECT_TRUE(host::moveEarlierData(folders));
    for (const char* name :
         {"settings.sqlite", "settings.sqlite-wal", "host-settings.sqlite", "analytics.jsonl"}) {
        EXPECT_EQ(testing_support::readTextFile(folders.data + "/" + name), std::string("old ") + name);
    }
    // Both levels of Lunadex/Lunadex must go, not just the inner one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("share/Lunadex"))) << "the emptied folders go";
    EXPECT_EQ(log.count("moved the data of earlier versions from"), 1u);

    // Once the new folder has a store, an earlier one (put back by an old version) stays where it is.
    testing_support::writeTextFile(folders.earlier + "/settings.sqlite", "older still");
    // False means that nothing was moved. The new store still holds the text from the first move.
    EXPECT_FALSE(host::moveEarlierData(folders));
    EXPECT_EQ(testing_support::readTextFile(folders.data + "/settings.sqlite"), "old settings.sqlite");
    EXPECT_EQ(testing_support::readTextFile(folders.earlier + "/settings.sqlite"), "older still");
}

// The new folder exists here but has no settings.sqlite, so the move still takes place. A clash is
// settled file by file: the store moves, while analytics.jsonl stays in both places with its own
// contents, and the log names the file left behind.
TEST(DataFolders, aFileAlreadyInTheNewFolderIsNeverOverwritten) {
    testing_support::TemporaryDirectory dir;
    const host::DataFolders folders{dir.file("new"), dir.file("cache"), dir.file("old/Lunadex/Lunadex")};
    testing_support::writeTextFile(folders.earlier + "/settings.sqlite", "old store");
    testing_support::writeTextFile(folders.earlier + "/analytics.jsonl", "old log");
    testing_support::writeTextFile(folders.data + "/analytics.jsonl", "new log");
    testing_support::LogCapture log;
    EXPECT_TRUE(host::moveEarlierData(folders));
    EXPECT_EQ(testing_support::readTextFile(folders.data + "/settings.sqlite"), "old store");
    EXPECT_EQ(testing_support::readTextFile(folders.data + "/analytics.jsonl"), "new log");
    EXPECT_EQ(testing_support::readTextFile(folders.earlier + "/analytics.jsonl"), "old log");
    EXPECT_EQ(log.count("kept 'analytics.jsonl'"), 1u);
}

}  // namespace

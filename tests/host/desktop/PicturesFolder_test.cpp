// The pictures directory from XDG_PICTURES_DIR, user-dirs.dirs or ~/Pictures.
#include "desktop/PicturesFolder.h"

#include <map>
#include <string>

#include "gtest/gtest.h"
#include "host/desktop/FakeEnvironment.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace {

// Tests where pictures are looked for, with real user-dirs.dirs files in temporary folders and
// fake environments pointing at them. The first test covers the order of the sources and the
// fallback to ~/Pictures; the second covers entries that cannot be used.
TEST(PicturesFolder, FollowsTheXdgUserDirectories) {
    testing_support::TemporaryDirectory home;
    // Serves two rows: as XDG_CONFIG_HOME it holds the file directly, and as HOME it has no
    // .config folder, which leads to ~/Pictures.
    testing_support::TemporaryDirectory otherConfig;
    // The commented-out entry comes before the real one and must not be taken. In the file itself
    // the inner quotes are written as \" and have to be unescaped.
    testing_support::writeTextFile(home.file(".config/user-dirs.dirs"),
                                   "# written by xdg-user-dirs-update\n"
                                   "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                   "#XDG_PICTURES_DIR=\"$HOME/Commented\"\n"
                                   "XDG_PICTURES_DIR=\"$HOME/Bilder mit \\\"Leerzeichen\\\"\"\n");
    // Blanks around the entry are allowed.
    testing_support::writeTextFile(otherConfig.file("user-dirs.dirs"),
                                   "  XDG_PICTURES_DIR=\"/srv/pictures\"  \n");

    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        // Empty when no directory can be named at all, as without HOME.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"user-dirs.dirs under ~/.config, $HOME expanded, escapes undone",
         {{"HOME", home.directory()}},
         home.file("Bilder mit \"Leerzeichen\"")},
        {"XDG_PICTURES_DIR wins",
         {{"HOME", home.directory()}, {"XDG_PICTURES_DIR", "/data/pics"}},
         "/data/pics"},
        {"relative XDG_PICTURES_DIR ignored",
         {{"HOME", home.directory()}, {"XDG_PICTURES_DIR", "pics"}},
         home.file("Bilder mit \"Leerzeichen\"")},
        {"XDG_CONFIG_HOME names the file's folder",
         {{"HOME", home.directory()}, {"XDG_CONFIG_HOME", otherConfig.directory()}},
         "/srv/pictures"},
        {"no user-dirs.dirs: ~/Pictures", {{"HOME", otherConfig.directory()}}, otherConfig.file("Pictures")},
        {"no HOME", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::picturesDirectory(fakeEnvironment(c.variables)), c.expected) << c.name;
    }
}

// Each line fails for its own reason: no quotes, a relative path, a variable that merely starts
// with $HOME, and a missing closing quote. None may be used, not even in part.
TEST(PicturesFolder, MalformedEntriesFallBackToPictures) {
    testing_support::TemporaryDirectory home;
    testing_support::writeTextFile(home.file(".config/user-dirs.dirs"),
                                   "XDG_PICTURES_DIR=relative/path\n"
                                   "XDG_PICTURES_DIR=\"relative/quoted\"\n"
                                   "XDG_PICTURES_DIR=\"$HOMEX/elsewhere\"\n"
                                   "XDG_PICTURES_DIR=\"/unterminated\n");
    EXPECT_EQ(host::picturesDirectory(fakeEnvironment({{"HOME", home.directory()}})), home.file("Pictures"));
}

}  // namespace

// The installed desktop integration: menu entry, themed icons and AppStream data, checked by the
// desktop's own validators where they are installed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Image.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;

// Installs the build's desktop component into a temporary prefix and examines the result there,
// leaving the system's own directories alone. The commands go through runCommand, which drops
// their output and returns only the exit code; haveProgram uses it to decide whether a validator
// can be run. Without the validators, the text and icon checks still apply.
int runCommand(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not the exit code. A command ended by a signal gives -1,
    // which no real exit code (0 to 255) equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveProgram(const std::string& name) { return runCommand("command -v " + name) == 0; }

TEST(DesktopIntegration, installsAValidEntryIconsAtEveryThemeSizeAndMetainfo) {
    if (!fs::exists(LUNADEX_RESOURCE_DIR "/icon/hicolor/48/lunadex.png"))
        GTEST_SKIP() << "resources were not generated";
    testing_support::TemporaryDirectory prefix;
    // Everything below reads the installed files, so a failed install ends the test here.
    ASSERT_EQ(runCommand("cmake --install '" LUNADEX_BINARY_DIR "' --component desktop --prefix '" +
                         prefix.directory() + "'"),
              0);
    const std::string share = prefix.file("share");
    const std::string entry = share + "/applications/com.quorvel.lunadex.desktop";
    const std::string metainfo = share + "/metainfo/com.quorvel.lunadex.metainfo.xml";
    ASSERT_TRUE(fs::exists(entry));
    ASSERT_TRUE(fs::exists(metainfo));
    const std::string description = testing_support::readTextFile(metainfo);
    EXPECT_NE(description.find("<id>com.quorvel.lunadex</id>"), std::string::npos);
    EXPECT_NE(description.find("<launchable type=\"desktop-id\">com.quorvel.lunadex.desktop</launchable>"),
              std::string::npos)
        << "the entry the component launches is the one installed";
    EXPECT_NE(description.find("<url type=\"homepage\">"), std::string::npos);
    EXPECT_NE(description.find("<screenshot type=\"default\">"), std::string::npos);
    // The line breaks on both sides demand the whole line: "Icon=lunadex-dev" or a path to a
    // picture would not match.
    EXPECT_NE(testing_support::readTextFile(entry).find("\nIcon=lunadex\n"), std::string::npos);
    EXPECT_NE(testing_support::readTextFile(entry).find("\nExec=lunadex\n"), std::string::npos);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string icon = share + "/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/lunadex.png";
        const std::optional<engine::Image> picture = engine::Image::load(icon);
        // Stops before an empty optional is dereferenced below.
        ASSERT_TRUE(picture.has_value()) << icon;
        EXPECT_EQ(picture->width(), size);
        EXPECT_EQ(picture->height(), size);
    }
    if (haveProgram("desktop-file-validate")) {
        EXPECT_EQ(runCommand("desktop-file-validate '" + entry + "'"), 0);
    }
    if (haveProgram("appstreamcli")) {
        // Without network access the links in the file are not fetched, so the outcome does not
        // depend on a connection.
        EXPECT_EQ(runCommand("appstreamcli validate --no-net '" + metainfo + "'"), 0);
    }
}

}  // namespace

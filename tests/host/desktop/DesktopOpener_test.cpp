// What reaches the desktop's opener: http(s) addresses and existing picture files, as one argument each.
#include <sys/wait.h>

#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "desktop/ProcessLauncher.h"
#include "engine/base/Log.h"
#include "gtest/gtest.h"
#include "host/desktop/FakeEnvironment.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace {

// Tests opening in two halves. The fixture gives DesktopHost a launch function that records each
// argument list instead of starting a program, and a log sink that collects messages, so a test
// can see both what was handed over and what was refused. The ProcessLauncher tests use no
// fixture: they call the real spawning functions, one with a small shell script that writes down
// its arguments and one with a program that does not exist.
class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::DesktopHostOptions options;
        options.environment = fakeEnvironment({});
        options.opener = "test-opener";
        options.launch = [this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            // Reports a successful start to the host, though nothing runs.
            return true;
        };
        desktop = std::make_unique<host::DesktopHost>(options);
        // Installed after the host is built, so messages from its construction are not collected.
        previousSink = engine::setLogSink(
            [this](engine::LogLevel, const std::string& subsystem, const std::string& message) {
                logged.push_back(subsystem + ": " + message);
            });
    }
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
    void TearDown() override { engine::setLogSink(previousSink); }

    std::unique_ptr<host::DesktopHost> desktop;
    std::vector<std::vector<std::string>> launched;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

// The last address is full of shell characters and must still arrive unchanged as a single
// element, with no quoting added. The upper-case one shows that the scheme is matched without
// regard to case and passed on as written.
TEST_F(DesktopOpenerTest, WebAddressesGoToTheOpenerAsOneArgument) {
    const std::vector<std::string> accepted = {
        "https://www.instagram.com/explore/tags/TIRAVINE",
        "http://127.0.0.1:8765/page?q=%23TIRAVINE&x=1",
        "HTTPS://EXAMPLE.COM/",
        "https://example.com/'$(id)';`id`|&x",
    };
    for (const std::string& url : accepted) desktop->goUrlLink(url);

    ASSERT_EQ(launched.size(), accepted.size());
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        EXPECT_EQ(launched[i], (std::vector<std::string>{"test-opener", accepted[i]}));
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(DesktopOpenerTest, EverythingButHttpAndHttpsIsRefusedWithALogLine) {
    const std::vector<std::string> refused = {
        "file:///etc/passwd",         "javascript:alert(1)",
        "-n https://example.com",     "--help",
        "ftp://example.com/file",     "https://",
        "http:/example.com",          "https:///path-only",
        "https://example.com/a b",    "https://example.com/\nfile:///etc/passwd",
        "mailto:someone@example.com", "",
    };
    for (const std::string& url : refused) {
        // Cleared for every address, so that each must produce exactly one line of its own.
        logged.clear();
        desktop->goUrlLink(url);
        ASSERT_EQ(logged.size(), 1u) << url;
        EXPECT_NE(logged[0].find("BRIDGE: refusing to open"), std::string::npos) << logged[0];
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(DesktopOpenerTest, SharingHandsOnlyAnExistingFilesFullPathToTheOpener) {
    testing_support::TemporaryDirectory dir;
    const std::string picture = dir.file("lastcapture.png");
    testing_support::writeTextFile(picture, "png");

    desktop->captureShare(picture);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0],
              "BRIDGE: sharing '" + picture + "': opened in the desktop's picture viewer (test-opener)");
    logged.clear();
    // A relative name, a name starting with a dash, a missing file and a folder: each is refused
    // for its path alone.
    for (const std::string& path : {std::string("lastcapture.png"), std::string("-lastcapture.png"),
                                    dir.file("missing.png"), dir.directory()}) {
        desktop->captureShare(path);
    }

    // Still the one launch from the valid picture; the four refusals add only four log lines.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"test-opener", picture}));
    EXPECT_EQ(logged.size(), 4u);
}

TEST(ProcessLauncher, PassesArgumentsUnchangedWithoutAShell) {
    testing_support::TemporaryDirectory dir;
    const std::string script = dir.file("record-args");
    const std::string out = dir.file("args.txt");
    testing_support::writeTextFile(
        script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$OUT_FILE\"; done\n");
    // The script is started directly by its path, so it needs the execute permission.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The script learns its output file from the inherited environment. The variable can be
    // removed right after the spawn because the child has its own copy.
    setenv("OUT_FILE", out.c_str(), 1);

    const std::vector<std::string> arguments = {"two words", "$HOME", "a;b", "'quoted'", "`id`", "*"};
    std::vector<std::string> argv = {script};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::optional<pid_t> pid = host::spawnProcess(argv);
    unsetenv("OUT_FILE");
    ASSERT_TRUE(pid.has_value());
    int status = 0;
    // Waiting for the child guarantees that the output file is complete before it is read.
    ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // One line per argument: had a shell split "two words" or expanded "*", the lines would
    // differ.
    std::string expected;
    for (const std::string& argument : arguments) expected += argument + "\n";
    EXPECT_EQ(testing_support::readTextFile(out), expected);
}

// Both functions must tell the caller about the failure, the first with an empty optional and the
// second with false, and each logs one line.
TEST(ProcessLauncher, AMissingProgramIsReportedNotStarted) {
    std::vector<std::string> logged;
    const engine::LogSink previous = engine::setLogSink(
        [&logged](engine::LogLevel, const std::string& subsystem, const std::string& message) {
            logged.push_back(subsystem + ": " + message);
        });
    EXPECT_FALSE(host::spawnProcess({"lunadex-no-such-program-here", "https://example.com"}).has_value());
    EXPECT_FALSE(host::launchDetached({"lunadex-no-such-program-here"}));
    // Restored before the assertions, since a fatal one returns early and would leave a sink that
    // refers to the local vector.
    engine::setLogSink(previous);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("cannot start 'lunadex-no-such-program-here'"), std::string::npos) << logged[0];
}

}  // namespace

// File utilities: search path order, missing files, atomic replacement, the writable directory.
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::FileUtils;
using testing_support::LogCapture;
using testing_support::TemporaryDirectory;

// Files are set up with the standard library, so that a test does not depend on the FileUtils
// function it checks. The stream is a temporary that closes at the end of its statement, so the
// bytes are written when this returns.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FileUtilsTest : public ::testing::Test {
protected:
    // Search paths are static and outlive the fixture; left in place, they would point later tests
    // at this test's directory.
    void TearDown() override { FileUtils::setSearchPaths({}); }
    TemporaryDirectory dir;
};

TEST_F(FileUtilsTest, aRelativeNameIsFoundInTheFirstSearchPathThatHasIt) {
    const std::string first = dir.file("first");          // without a trailing slash
    const std::string second = dir.file("second") + "/";  // with one
    writeBytes(first + "/sound/click.wav", "first");
    writeBytes(second + "sound/click.wav", "second");
    writeBytes(second + "sound/bgm.mp3", "music");
    std::filesystem::create_directories(first + "/sound/folder.png");  // a directory is not a file

    FileUtils::setSearchPaths({first});
    FileUtils::addSearchPath(second);
    struct Case {
        const char* name;
        std::string expected;
    };
    // The first name exists in both directories and the earlier one wins; the second is only in
    // the later one. The expected paths also show that a slash is added to a search path without
    // one and not doubled where there is one.
    const Case cases[] = {
        {"sound/click.wav", first + "/sound/click.wav"},
        {"sound/bgm.mp3", second + "sound/bgm.mp3"},
        {"sound/folder.png", ""},
        {"sound/missing.wav", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::fullPathForFilename(c.name), c.expected);
        EXPECT_EQ(FileUtils::isFileExist(c.name), !c.expected.empty());
    }
    EXPECT_EQ(FileUtils::readFile("sound/click.wav").value_or("none"), "first");

    // The name was already resolved under the old paths. A lookup remembered across the change
    // would still read "first" here.
    FileUtils::setSearchPaths({second});
    EXPECT_EQ(FileUtils::readFile("sound/click.wav").value_or("none"), "second");
}

TEST_F(FileUtilsTest, absolutePathsAreKeptWhenTheyExist) {
    const std::string file = dir.file("absolute.txt");
    writeBytes(file, "x");
    // The only search path does not contain the file, so it can be found only by its absolute
    // name.
    FileUtils::setSearchPaths({dir.file("elsewhere")});
    EXPECT_EQ(FileUtils::fullPathForFilename(file), file);
    EXPECT_EQ(FileUtils::fullPathForFilename(dir.file("nope.txt")), "");
}

TEST_F(FileUtilsTest, aMissingFileReadsAsNothingWithoutALogLineAndAnEmptyFileAsEmpty) {
    writeBytes(dir.file("empty.txt"), "");
    // The length is passed because the literal begins with a zero byte; without it the string
    // would end there and be empty. The line ending bytes would show any text translation.
    writeBytes(dir.file("binary.bin"), std::string("\0\xff\n\r", 4));
    LogCapture log;
    EXPECT_FALSE(FileUtils::readFile(dir.file("missing.txt")).has_value());
    // Comparing with a filled optional separates an empty file from a missing one, which
    // value_or("") would not.
    EXPECT_EQ(FileUtils::readFile(dir.file("empty.txt")), std::optional<std::string>(""));
    EXPECT_EQ(FileUtils::readFile(dir.file("binary.bin")),
              std::optional<std::string>(std::string("\0\xff\n\r", 4)));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileUtilsTest, writeFileReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    const std::string path = dir.file("policy.txt");
    ASSERT_TRUE(FileUtils::writeFile(path, "old policy"));
    // A reader that opened the old file keeps reading the old contents: the
    // new file is a different file renamed over the name, not the old one rewritten.
    std::ifstream reader(path, std::ios::binary);
    ASSERT_TRUE(FileUtils::writeFile(path, "new policy, longer than the old one"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()),
              "old policy");
    EXPECT_EQ(FileUtils::readFile(path).value_or(""), "new policy, longer than the old one");

    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(item.path().filename().string());
    }
    // One expected name is enough for an exact comparison; with more, the order of a directory
    // listing is not fixed and the names would need sorting.
    EXPECT_EQ(names, std::vector<std::string>{"policy.txt"});
}

TEST_F(FileUtilsTest, aWriteThatCannotHappenFailsLoudlyAndLeavesTheTargetAlone) {
    const std::string occupied = dir.file("occupied");
    // The child makes the directory non-empty, and its survival is checked below to show that the
    // failed write removed nothing.
    std::filesystem::create_directories(occupied + "/child");
    LogCapture log;
    // Missing parent directories are not created by writeFile; the entry count below would also
    // reveal a stray "no" directory.
    EXPECT_FALSE(FileUtils::writeFile(dir.file("no/such/dir/file.txt"), "x"));
    EXPECT_FALSE(FileUtils::writeFile(occupied, "x"));  // the rename onto a directory fails
    EXPECT_EQ(log.count("FILES: cannot write '"), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(occupied + "/child"));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1u) << "a failed write left its temporary file";
}

TEST_F(FileUtilsTest, theWritableDirectoryIsCreatedEndsInASlashAndDefaultsToThePreferencePath) {
    FileUtils::setWritablePath(dir.file("data/deeper"));
    EXPECT_EQ(FileUtils::writablePath(), dir.file("data/deeper/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/deeper")));

    const char* previous = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", dir.file("xdg").c_str(), 1);
    FileUtils::setWritablePath("");
    FileUtils::setApplicationName("Maker", "Thing");
    EXPECT_EQ(FileUtils::writablePath(), dir.file("xdg/Maker/Thing/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("xdg/Maker/Thing")));
    // The path for the previous name was already handed out, so a new name must discard what was
    // remembered.
    FileUtils::setApplicationName("Maker", "Other");
    EXPECT_EQ(FileUtils::writablePath(), dir.file("xdg/Maker/Other/")) << "a new name is a new directory";
    // The environment is shared by the whole process. A variable that was unset before is removed
    // again, since leaving it set but empty is not the same state.
    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    FileUtils::setWritablePath("");
}

TEST_F(FileUtilsTest, temporariesLeftByAKilledWriterAreRemovedWhenTheDirectoryIsFirstUsed) {
    // A child that has exited stands for the killed writer; the parent of this test still runs.
    const pid_t gone = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the output
    // buffers it copied from the test process.
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // The child has been waited for, so its id no longer names a process; before that it would
    // still count as existing. The names carry the writer's process id and then a number.
    const std::string dead = ".tmp-" + std::to_string(gone) + "-0";
    const std::string running = ".tmp-" + std::to_string(::getppid()) + "-3";
    const std::string own = ".tmp-" + std::to_string(::getpid()) + "-1";
    // Only the first two are to go. The third belongs to a running process, "draft" is no process
    // id, "x" is no number after the 12, and the last has no temporary suffix at all.
    for (const std::string& name :
         {"settings.sqlite" + dead, "analytics.jsonl" + own, "policy.txt" + running,
          std::string("notes.tmp-draft"), std::string("photo.tmp-12-x"), std::string("keep.txt")}) {
        writeBytes(dir.file("data/" + name), "x");
    }
    LogCapture log;
    // The clean-up is tied to the first use of the directory, so the files must be in place before
    // the path is set and asked for.
    FileUtils::setWritablePath(dir.file("data"));
    (void)FileUtils::writablePath();
    EXPECT_FALSE(std::filesystem::exists(dir.file("data/settings.sqlite" + dead)));
    EXPECT_FALSE(std::filesystem::exists(dir.file("data/analytics.jsonl" + own)))
        << "this process has written nothing yet: an earlier process with its id left it";
    for (const std::string& kept : {"policy.txt" + running, std::string("notes.tmp-draft"),
                                    std::string("photo.tmp-12-x"), std::string("keep.txt")}) {
        EXPECT_TRUE(std::filesystem::exists(dir.file("data/" + kept))) << kept;
    }
    // Both removals are reported in a single line with their number, not in one line each.
    EXPECT_EQ(log.count("FILES: removed 2 temporary files left in"), 1u);
    FileUtils::setWritablePath("");
}

TEST_F(FileUtilsTest, theCacheDirectoryIsTheWritableOneUnlessItIsSet) {
    FileUtils::setWritablePath(dir.file("data"));
    EXPECT_EQ(FileUtils::cachePath(), dir.file("data/"));
    FileUtils::setCachePath(dir.file("cache/lunadex"));
    EXPECT_EQ(FileUtils::cachePath(), dir.file("cache/lunadex/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("cache/lunadex")));
    FileUtils::setCachePath("");
    // With its own setting cleared, the cache directory follows the writable one again instead of
    // keeping the last value.
    EXPECT_EQ(FileUtils::cachePath(), dir.file("data/"));
    // The fixture resets only the search paths, so a test that sets the writable path clears it
    // itself.
    FileUtils::setWritablePath("");
}

}  // namespace

// The capture screen end to end through the lunadex binary: a scene composed by taps, the camera, a square
// screenshot into the pictures folder, the full frame shared through the desktop's opener, and closing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/FixedSeed.h"
#include "support/PngSize.h"
#include "support/TemporaryDirectory.h"

namespace {

// Runs the application twice as a child process over one temporary directory and judges it by its
// exit code, its printed output and the files it leaves. The first run plays a script of taps, and
// its checks read the pictures, the opener's note and the dumped tree. The second prints the store
// from the same data directory, so it has to come after the first has ended. Paths reach the shell
// in single quotes, where it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up in
// the checks on its text.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

// Runs the binary headless in `directory` with `environment` before it; the exit code and the output.
std::pair<int, std::string> lunadex(const std::vector<std::string>& args, const std::string& directory,
                                    const std::string& environment) {
    // The cd comes first so that relative names such as play.txt and tree.json land in
    // `directory`. `environment` goes in unquoted, so the caller quotes its values.
    std::string command = "cd " + quoted(directory) + " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                          environment + " " + quoted(std::string(LUNADEX_BINARY_DIR) + "/lunadex") +
                          " --seed " + testing_support::kFixedSeed;
    for (const std::string& arg : args) command += " " + quoted(arg);
    command += " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[4096];
    // Reads to the end of the output before pclose waits for the exit; the buffer has no
    // terminator, so each append takes the count read.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CaptureScript, composeCameraScreenshotToggleShareAndCloseLeaveTheirFiles) {
    testing_support::TemporaryDirectory work;
    // The desktop's opener, replaced by one that notes what it was asked to open.
    std::filesystem::create_directory(work.file("bin"));
    // The unnamed stream closes at the end of the statement, so the opener is complete before it
    // is run. It appends, so a second call would leave a second line.
    std::ofstream(work.file("bin/xdg-open"))
        << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << quoted(work.file("opened.txt")) << "\n";
    ::chmod(work.file("bin/xdg-open").c_str(), 0755);
    std::ofstream(work.file("play.txt"))
        << "until TitleScene 10\n"
           "until engine::Menu 10\n"
           "wait 0.5\n"
           "# play, then an object sticker from the palette\n"
           "tap 351 240\n"
           "until ViewLayer 10\n"
           "wait 0.5\n"
           "tap 462.5 616.5\n"
           "wait 0.3\n"
           "tap 333 407\n"
           "wait 0.3\n"
           "# camera, square screenshot, toggle to the full frame, share, close\n"
           "tap 88 774\n"
           "until CaptureViewLayer 5\n"
           "wait 0.3\n"
           "tap 556 190\n"
           "wait 0.5\n"
           "tap 621 340\n"
           "wait 0.3\n"
           "tap 686 190\n"
           "wait 0.5\n"
           "tap 1154 250\n"
           "wait 0.5\n"
           "dump tree.json\n";
    // The replacement opener's folder stands before the inherited PATH, so its xdg-open is found
    // first. "$PATH" stays outside the single quotes for the shell to expand.
    const std::string environment =
        "LUNADEX_POLICY_URL=http://127.0.0.1:1/v3/privacyPolicy/ XDG_PICTURES_DIR=" +
        quoted(work.file("pictures")) + " PATH=" + quoted(work.file("bin")) + ":\"$PATH\"";
    const auto [code, output] = lunadex(
        {"--data-dir", work.file("data"), "--headless", "--script", "play.txt"}, work.path(), environment);
    ASSERT_EQ(code, 0) << output;

    std::vector<std::string> gallery;
    for (const auto& entry : std::filesystem::directory_iterator(work.file("pictures/Lunadex"))) {
        gallery.push_back(entry.path().string());
    }
    // Stops the test here on a wrong count, because gallery[0] is read next.
    ASSERT_EQ(gallery.size(), 1u) << "the screenshot goes to the pictures folder; the share does not";
    EXPECT_EQ(testing_support::pngSize(gallery[0]), std::make_pair(1242u, 1242u));
    const std::string last = work.file("data/lastcapture.png");
    EXPECT_EQ(testing_support::pngSize(last), std::make_pair(1242u, 2208u)) << "the shared full frame";
    // Comparing the whole file proves a single call with exactly this path.
    EXPECT_EQ(contentsOf(work.file("opened.txt")), last + "\n");
    EXPECT_NE(output.find("sharing '" + last + "': opened in the desktop's picture viewer"),
              std::string::npos)
        << output;
    const std::string tree = contentsOf(work.file("tree.json"));
    EXPECT_EQ(tree.find("CaptureViewLayer"), std::string::npos) << "closed";
    // "CaptureViewLayer" contains this name too, so the match counts only because the check above
    // has ruled that layer out.
    EXPECT_NE(tree.find("ViewLayer"), std::string::npos);
    EXPECT_NE(tree.find("ObjectSticker"), std::string::npos) << "the composed sticker";

    const auto [dumpCode, store] =
        lunadex({"--data-dir", work.file("data"), "--dump-store"}, work.path(), "");
    ASSERT_EQ(dumpCode, 0) << store;
    EXPECT_NE(store.find("selectedcapturetype\tinteger\t1"), std::string::npos) << store;
    EXPECT_NE(store.find("capturecnt\tinteger\t1"), std::string::npos) << store;
}

}  // namespace

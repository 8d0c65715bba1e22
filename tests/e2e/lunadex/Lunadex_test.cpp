// The lunadex binary run as a process: headless runs, scripts, screenshots, the store dump and the errors.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PolicyServer.h"
#include "engine/store/SettingsStore.h"
#include "support/FixedSeed.h"
#include "support/TemporaryDirectory.h"

namespace {

using testing_support::TemporaryDirectory;

// Starts the lunadex executable as a separate process and judges it by its exit code, its merged
// output and the files it leaves. The fixture gives each test its own temporary directory; its
// run() adds the data directory and a loopback policy address, then hands over to lunadex(), which
// builds the shell command and waits for the end. A test that must act on a live process uses
// startLunadex and appears instead. Both launchers change into the test's directory, so relative
// names in arguments and scripts land there. Runs within a test share one data directory: some
// tests rely on what an earlier run stored, others remove it first to get a fresh launch.
struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Makes one shell word of the text. Inside single quotes the shell treats everything but the quote
// itself literally, so a quote in the text closes the word, adds an escaped quote and reopens it:
// it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the built binary in `directory` with the headless drivers.
ProcessResult lunadex(const std::vector<std::string>& args, const std::string& directory,
                      const std::string& environment = "") {
    // `environment` goes in unquoted, after the driver settings and before the binary. A later
    // assignment therefore replaces an earlier one, as with SDL_AUDIODRIVER=alsa, and a command
    // prefix such as env -u can remove what the shell has just set. A value with spaces would have
    // to arrive already quoted. The && keeps the binary from starting in the wrong directory when
    // cd fails.
    std::string command = "cd " + quoted(directory) + " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                          environment + " " + quoted(std::string(LUNADEX_BINARY_DIR) + "/lunadex") +
                          " --seed " + testing_support::kFixedSeed;
    // The arguments come after the fixed seed, so a test can pass a second --seed; the seed test
    // depends on that later one taking effect.
    for (const std::string& arg : args) command += " " + quoted(arg);
    // popen reads standard output only; without this the error messages the tests look for would
    // not reach `output`.
    command += " 2>&1";
    ProcessResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The exit code stays -1 here, a value no normal exit can have, so a check for 0, 1 or 2
    // fails.
    if (!pipe) return run;
    char buffer[4096];
    // Reads to the end of the stream before pclose, so the output is complete. Appending by length
    // also keeps zero bytes.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // This is the status of the shell, not of the binary itself. A shell can report a child killed
    // by a signal as an ordinary exit with 128 + the signal, so a test that must tell the two
    // apart needs startLunadex and its own waitpid.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A file that is missing or cannot be opened gives an empty string, not an error; callers notice
// it when their search or size check fails.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

// Width and height from a PNG's header; 0 x 0 when the file is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
    const std::string png = contentsOf(path);
    // The 24 bytes are the 8-byte signature, the chunk length and type of 4 bytes each, then width
    // and height of 4 each. The size check must come first: be32(20) reads up to index 23.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto be32 = [&png](size_t at) {
        uint32_t v = 0;
        // Big-endian: bytes 00 00 04 DA give 4 * 256 + 218 = 1242. Without the unsigned cast a
        // byte such as DA would be sign-extended where char is signed, and would set all the
        // higher bits.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// The binary started in the background in `directory`, its output in `log`; the caller waits for it.
pid_t startLunadex(const std::vector<std::string>& args, const std::string& directory,
                   const std::string& log) {
    const pid_t pid = ::fork();
    // The parent leaves here, also with -1 when fork fails, so the caller has to check for a value
    // above 0 before it signals or waits.
    if (pid != 0) return pid;
    // _exit rather than exit: the child is a copy of the test process and must not flush its
    // buffers or run its exit handlers. Code 126 marks a failed setup, 127 a binary that could not
    // be executed.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Standard error is pointed at the same open file as standard output, so both share one write
    // position and do not overwrite each other. The descriptors survive execv. This happens after
    // chdir, so a relative log path would be taken from `directory`.
    if (!std::freopen(log.c_str(), "w", stdout) || ::dup2(::fileno(stdout), 2) < 0) ::_exit(126);
    const std::string binary = std::string(LUNADEX_BINARY_DIR) + "/lunadex";
    // The array only borrows the characters of `binary` and `args`, which both live until execv
    // replaces the process. The first entry is the program's own name, argv[0].
    std::vector<char*> argv = {const_cast<char*>(binary.c_str()), const_cast<char*>("--seed"),
                               const_cast<char*>(testing_support::kFixedSeed)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
}

// Polls until `path` exists; false when it has not after a generous limit (a broken run, not a slow one).
bool appears(const std::string& path) {
    // 2000 tries with 10 ms between them: about 20 s before giving up.
    for (int i = 0; i < 2000; ++i) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// GoogleTest builds a new fixture object for each test, so no files carry over from one test to
// the next.
class LunadexBinaryTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return work.file(name); }
    ProcessResult run(const std::vector<std::string>& args, const std::string& environment = "") {
        // The data directory is named but not created here, so the first run of a test finds none
        // unless the test made it. Tests of --help, --version and an unusable data directory call
        // lunadex() directly to do without these defaults.
        std::vector<std::string> all = {"--data-dir", at("data")};
        all.insert(all.end(), args.begin(), args.end());
        // The consent flow asks a loopback port where nothing listens: refused at once, never the network.
        return lunadex(all, work.path(),
                       "LUNADEX_POLICY_URL=http://127.0.0.1:1/v3/privacyPolicy/ " + environment);
    }
    void writeScript(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the script is completely on
        // disk before a process reads it.
        std::ofstream(at(name)) << text;
    }

    TemporaryDirectory work;
};

TEST_F(LunadexBinaryTest, aHeadlessRunWritesAScreenshotAtDesignResolutionAndTheTree) {
    const ProcessResult result =
        run({"--headless", "--seconds", "2", "--screenshot", "out.png", "--dump-tree", "tree.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(pngSize(at("out.png")), std::make_pair(1242u, 2208u));
    const std::string tree = contentsOf(at("tree.json"));
    // rfind with position 0 can match only at the start, so this checks that the dump begins with
    // the scene as its root.
    EXPECT_EQ(tree.rfind("{\"class\":\"engine::Scene\"", 0), 0u) << tree.substr(0, 80);
    EXPECT_NE(tree.find("\"class\":\"TitleScene\""), std::string::npos);
}

TEST_F(LunadexBinaryTest, aScriptWithTapsWaitsAndShotsRuns) {
    writeScript("play.txt",
                "# tap and look\n"
                "wait 0.5\n"
                "tap 621 1104\n"
                "drag 100 100 600 900 0.25\n"
                "type hello\n"
                "key Return\n"
                "shot first.png\n"
                "background\n"
                "wait 0.2\n"
                "foreground\n"
                "dump tree.json\n"
                "shot second.png\n");
    const ProcessResult result = run({"--headless", "--script", "play.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(pngSize(at("first.png")), std::make_pair(1242u, 2208u));
    EXPECT_EQ(pngSize(at("second.png")), std::make_pair(1242u, 2208u));
    EXPECT_NE(contentsOf(at("tree.json")).find("TitleScene"), std::string::npos);
}

TEST_F(LunadexBinaryTest, aBadScriptLineExitsTwoNamingTheLineBeforeAnythingRuns) {
    writeScript("bad.txt", "wait 0.1\nshot early.png\ntap 10\nquit\n");
    // The fault is on the third line, after a valid shot. A runner that checked lines as it
    // reached them would already have written early.png.
    const ProcessResult result = run({"--headless", "--script", "bad.txt", "--screenshot", "end.png"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("bad.txt:3: 'tap' takes 2 numbers, not 1: tap 10"), std::string::npos)
        << result.output;
    // pngSize gives 0 x 0 for a missing file, so a width of 0 stands for a screenshot that was
    // never taken.
    EXPECT_EQ(pngSize(at("early.png")).first, 0u) << "the script is checked whole before the run";
    EXPECT_EQ(pngSize(at("end.png")).first, 0u);
}

TEST_F(LunadexBinaryTest, badOptionsExitTwoWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The window case follows from the design height: 2208 * 20 = 44160. In the third case the
    // next option must not be swallowed as the screenshot's file name, and "." exists but is a
    // directory, which gets a different message from a file that is missing.
    const std::vector<Case> cases = {
        {{"--headless", "--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--headless", "--seconds=-3"}, "option '--seconds' needs a number above 0, not '-3'"},
        {{"--screenshot", "--headless"}, "option '--screenshot' needs a value, not the option '--headless'"},
        {{"--headless", "--country", "KOR"}, "option '--country' needs a two-letter country code"},
        {{"--headless", "--window-scale", "20"}, "asks for a window 44160 pixels tall"},
        {{"--headless", "--script", "."}, "cannot read the script '.' (not a regular file)"},
        {{"--headless", "--script", "missing.txt"}, "cannot read the script 'missing.txt'"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.args);
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
    std::ofstream(at("plain")) << "a file, not a directory";
    // Called without the fixture's run(), which would put a --data-dir of its own in front of this
    // one.
    const ProcessResult fileAsData = lunadex({"--headless", "--data-dir", "plain"}, work.path());
    EXPECT_EQ(fileAsData.exitCode, 2);
    EXPECT_NE(fileAsData.output.find("cannot use 'plain' as the data directory"), std::string::npos)
        << fileAsData.output;
    const ProcessResult wrongResources =
        run({"--headless", "--seconds", "0.1"}, "LUNADEX_RESOURCES=" + at("nowhere"));
    EXPECT_EQ(wrongResources.exitCode, 2);
    EXPECT_NE(
        wrongResources.output.find("LUNADEX_RESOURCES is '" + at("nowhere") + "', which is not a directory"),
        std::string::npos)
        << wrongResources.output;
}

TEST_F(LunadexBinaryTest, theStoreDumpPrintsEveryKeyWithItsTypeAndValue) {
    // The data directory does not exist yet. As the output holds standard error too, an empty
    // string also rules out a warning.
    EXPECT_EQ(run({"--dump-store"}).output, "") << "no store yet: nothing to print";
    std::filesystem::create_directories(at("data"));
    {
        // The inner scope destroys the store before the dump starts, so the other process reads a
        // store that nobody holds open.
        std::unique_ptr<engine::SettingsStore> store =
            engine::SettingsStore::open(at("data/settings.sqlite"));
        store->setInteger("playcnt", 3);
        store->setBool("ismutebgm", true);
        store->setFloat("scale", 0.5f);
        store->setString("name", "Luna\tMoon");
    }
    const ProcessResult result = run({"--dump-store"});
    EXPECT_EQ(result.exitCode, 0);
    // The lines come sorted by key, not in the order of writing. The tab inside the name is
    // printed as a backslash and a t, which keeps real tabs as column separators.
    EXPECT_EQ(result.output,
              "ismutebgm\tbool\ttrue\n"
              "name\tstring\tLuna\\tMoon\n"
              "playcnt\tinteger\t3\n"
              "scale\tfloat\t0.5\n");
    // Counted after the dump has ended: the single entry is settings.sqlite itself.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(at("data"))) ++files;
    EXPECT_EQ(files, 1u) << "the dump leaves no journal files beside the store";
}

TEST_F(LunadexBinaryTest, theStoreDumpOfADamagedStoreSaysSoAndChangesNothing) {
    std::filesystem::create_directories(at("data"));
    std::ofstream(at("data/settings.sqlite"), std::ios::binary) << "not a database at all";
    const ProcessResult result = run({"--dump-store"});
    // An unreadable store exits with 1, while rejected options exit with 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("lunadex: cannot read the settings store '"), std::string::npos)
        << result.output;
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(at("data"))) ++entries;
    EXPECT_EQ(entries, 1u) << "nothing moved aside, nothing created";
    std::ifstream kept(at("data/settings.sqlite"), std::ios::binary);
    // The count alone would miss a store replaced by a new one under the same name, so the bytes
    // are compared as well.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a database at all");
}

TEST_F(LunadexBinaryTest, helpPrintsTheOptionsAndTheScriptCommands) {
    const ProcessResult result = lunadex({"--help"}, work.path());
    EXPECT_EQ(result.exitCode, 0);
    for (const char* text : {"--headless", "--country", "--data-dir", "--window-scale", "--script",
                             "--seconds", "--screenshot", "--dump-tree", "--dump-store", "--policy-url",
                             "--exit-at-title", "drag X1 Y1 X2 Y2 S", "until NAME [S]"}) {
        EXPECT_NE(result.output.find(text), std::string::npos) << text;
    }
}

// The policy request fails; its answer comes at once or 2.5 s later. The splash hands over to the title
// 1 s after the answer, so a tap on play at 8 s opens the game either way (with 4 s to spare for a slow
// machine): headless virtual time waits for the network instead of running ahead of it, however fast the
// machine draws frames.
TEST_F(LunadexBinaryTest, aScriptedRunEndsTheSameWhetherTheNetworkAnswersAtOnceOrLate) {
    writeScript("play.txt", "wait 8\ntap 351 240\nwait 0.5\ndump tree.json\n");
    std::vector<std::string> trees;
    for (const double delay : {0.0, 2.5}) {
        policyserver::Options options;
        options.mode = policyserver::Mode::Status500;
        options.delaySeconds = delay;
        policyserver::PolicyServer server(options);
        // The address is asked for only after the start has succeeded, as it is passed to the
        // binary below.
        ASSERT_GT(server.start(), 0);
        // Without this the second pass would start from the data of the first, and the two trees
        // could differ for reasons other than the delay.
        std::filesystem::remove_all(at("data"));
        const ProcessResult result =
            run({"--headless", "--policy-url", server.baseUrl(), "--script", "play.txt"});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        // run() still sets LUNADEX_POLICY_URL to the dead port, so a request arriving here shows
        // that --policy-url takes precedence. Exactly one means that the 500 answer is not retried
        // during the script.
        EXPECT_EQ(server.requests().size(), 1u);
        trees.push_back(contentsOf(at("tree.json")));
        EXPECT_NE(trees.back().find("\"class\":\"ViewSpace\""), std::string::npos)
            << "the game did not open with the answer " << delay << " s late";
    }
    EXPECT_EQ(trees[0], trees[1]);
}

// The launch measure's end: the run stops by itself at the frame that first shows the title's buttons.
TEST_F(LunadexBinaryTest, exitAtTitleEndsTheRunAtTheFirstFrameThatShowsThePlayButton) {
    // Neither --seconds nor a script is given: nothing but --exit-at-title ends this run, and the
    // dump shows the tree at that point.
    const ProcessResult result = run({"--headless", "--exit-at-title", "--dump-tree", "tree.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("'playButton' presented"), std::string::npos) << result.output;
    const std::string tree = contentsOf(at("tree.json"));
    EXPECT_NE(tree.find("\"name\":\"playButton\""), std::string::npos);
    EXPECT_EQ(tree.find("SplashLayer"), std::string::npos) << "the splash went in that frame";
}

TEST_F(LunadexBinaryTest, untilWaitsForANodeAndFailsTheRunNamingWhatItAwaited) {
    // The time limit of until is optional, and the name may be a class with its namespace.
    writeScript("ok.txt", "until TitleScene 5\nuntil engine::Menu\ndump tree.json\n");
    const ProcessResult ok = run({"--headless", "--script", "ok.txt"});
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_NE(contentsOf(at("tree.json")).find("TitleScene"), std::string::npos);

    writeScript("missing.txt", "until NoSuchScreen 0.5\nshot after.png\n");
    const ProcessResult missing = run({"--headless", "--script", "missing.txt"});
    // The script is well formed and fails only while it runs, so the code is 1 and not the 2 of a
    // script rejected beforehand.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("SCRIPT: line 1: no node 'NoSuchScreen' appeared within 0.5 s"),
              std::string::npos)
        << missing.output;
    EXPECT_FALSE(std::filesystem::exists(at("after.png"))) << "the run stops there";
}

// A headless run without a script runs until it is ended: SIGTERM and SIGINT end it with 128 + the
// signal, the store closed with what was written at launch, also when the signal comes during the launch.
TEST_F(LunadexBinaryTest, terminationSignalsEndARunCleanlyAtAnyTime) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // A store left by the SIGTERM pass would make appears() return at once in the SIGINT pass,
        // before the new process had opened anything.
        std::filesystem::remove_all(at("data"));
        const pid_t pid = startLunadex(
            {"--headless", "--data-dir", at("data"), "--policy-url", "http://127.0.0.1:1/v3/privacyPolicy/"},
            work.path(), at("run.log"));
        ASSERT_GT(pid, 0);
        // The store opens when the engine starts, before the application launches.
        ASSERT_TRUE(appears(at("data/settings.sqlite"))) << contentsOf(at("run.log"));
        ASSERT_EQ(::kill(pid, signal), 0);
        int status = 0;
        // Waits on the process directly, without a shell between, so the status tells a normal
        // exit from a death by signal.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status))
            << "killed by the signal instead of ending: " << contentsOf(at("run.log"));
        // On Linux SIGTERM is 15 and SIGINT is 2, so the expected codes are 143 and 130.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << contentsOf(at("run.log"));
        // The dump exits with 1 for a store it cannot read, so 0 shows that the interrupted run
        // left a readable one.
        const ProcessResult dump = run({"--dump-store"});
        EXPECT_EQ(dump.exitCode, 0) << dump.output;
    }
}

TEST_F(LunadexBinaryTest, aWindowedRunWithoutADisplaySaysSoInOneLineAndExitsOne) {
    // Unset in the binary's own environment: the helper names the offscreen driver for every run.
    const ProcessResult result =
        run({"--seconds", "30"}, "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.exitCode, 1);
    // Compared as a whole, so any further line from a library would fail the test.
    EXPECT_EQ(result.output,
              "lunadex: cannot open a display (no X11 or Wayland display; --headless runs without one)\n");
    EXPECT_FALSE(std::filesystem::exists(at("data/settings.sqlite"))) << "said before anything started";
}

TEST_F(LunadexBinaryTest, aSoundDeviceThatCannotOpenIsOneLineWithoutALSAsOwn) {
    // ALSA asked for a card no machine has: it fails the same way as a machine without a sound device.
    const ProcessResult result =
        run({"--headless", "--seconds", "0.2"}, "SDL_AUDIODRIVER=alsa AUDIODEV=hw:42");
    // A missing sound device must not fail the run: it goes on without sound and still ends with
    // 0.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("ALSA lib"), std::string::npos) << result.output;
    size_t audioLines = 0;
    // Each search resumes one character after the last hit, so the loop moves forward and counts
    // every occurrence.
    for (size_t at = result.output.find("AUDIO:"); at != std::string::npos;
         at = result.output.find("AUDIO:", at + 1))
        ++audioLines;
    EXPECT_EQ(audioLines, 1u) << result.output;
}

TEST_F(LunadexBinaryTest, versionPrintsTheReleaseTheMetainfoLists) {
    const ProcessResult result = lunadex({"--version"}, work.path());
    EXPECT_EQ(result.exitCode, 0);
    // An assertion that stops the test, because the substr below relies on this prefix being
    // there.
    ASSERT_EQ(result.output.rfind("lunadex ", 0), 0u) << result.output;
    // Cuts the 8 characters of "lunadex " and the final newline, 9 in all: "lunadex 1.2\n" has 12
    // characters, which leaves the 3 of "1.2". The closing quote in the search below keeps 1.2
    // from matching a release 1.20.
    const std::string version = result.output.substr(8, result.output.size() - 9);
    const std::string metainfo =
        contentsOf(LUNADEX_SOURCE_DIR "/host/desktop/share/com.quorvel.lunadex.metainfo.xml");
    EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << version;
}

// Into the editor and back with a save: the loading overlay's outfit and its time (still there 1.5 s
// after the answer, or gone) are drawn from the seed.
TEST_F(LunadexBinaryTest, aSeedRepeatsTheRandomDrawsOfARunAndAnotherSeedDrawsOthers) {
    writeScript("editor.txt",
                "until TitleScene 10\n"
                "wait 2\n"
                "tap 351 240\n"  // play
                "until GameScene 5\n"
                "wait 0.5\n"
                "tap 233 314.5\n"  // the plus button of the character list
                "until EditLayer 5\n"
                "wait 0.6\n"
                "tap 1154 1876\n"  // save
                "wait 0.3\n"
                "tap 361 769\n"  // yes
                "wait 0.5\n"
                "dump early.json\n"
                "wait 1.3\n"
                "dump late.json\n");
    // Plays the script from an empty data directory and joins both dumps, so a difference at
    // either moment counts. The directory must go each time, or the character saved by one run
    // would be there in the next.
    const auto trees = [this](const std::string& seed) {
        std::filesystem::remove_all(at("data"));
        const ProcessResult result = run({"--headless", "--script", "editor.txt", "--seed", seed});
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in
        // a lambda that returns a string.
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return contentsOf(at("early.json")) + "\n" + contentsOf(at("late.json"));
    };
    const std::string first = trees("11");
    EXPECT_NE(first.find("FakeLoadingLayer"), std::string::npos) << "the overlay shows";
    EXPECT_EQ(trees("11"), first) << "the same seed, the same run";
    EXPECT_NE(trees("12"), first) << "another seed, other draws";
}

TEST_F(LunadexBinaryTest, theWindowOpensAsItWasLeftFullScreenAndSizeKept) {
    std::filesystem::create_directories(at("data"));
    // Written before the launch, as if an earlier run had closed its window full screen at this
    // size.
    std::ofstream(at("data/window-placement.txt")) << "x 10\ny 20\nwidth 300\nheight 534\nfullscreen 1\n";
    // A real-time window, on the offscreen driver named for it.
    const ProcessResult full = run({"--seconds", "0.3"});
    ASSERT_EQ(full.exitCode, 0) << full.output;
    EXPECT_NE(full.output.find("300x534 window (full screen)"), std::string::npos) << full.output;
    const std::string kept = contentsOf(at("data/window-placement.txt"));
    // The newlines on both sides make each match a whole line, so a width of 3000 would not pass
    // for 300. The position is left unchecked.
    for (const char* line : {"\nwidth 300\n", "\nheight 534\n", "\nfullscreen 1\n"}) {
        EXPECT_NE(kept.find(line), std::string::npos) << kept;
    }

    // With the placement gone the size has to come from --window-scale: 1242 * 0.25 = 310.5, kept
    // as 311, and 2208 * 0.25 = 552.
    std::filesystem::remove(at("data/window-placement.txt"));
    const ProcessResult fitted = run({"--seconds", "0.3", "--window-scale", "0.25"});
    ASSERT_EQ(fitted.exitCode, 0) << fitted.output;
    const std::string written = contentsOf(at("data/window-placement.txt"));
    EXPECT_NE(written.find("\nwidth 311\nheight 552\nfullscreen 0\n"), std::string::npos) << written;
    // No scale is given this time, so 311x552 can only come from the file that the run before
    // wrote.
    const ProcessResult again = run({"--seconds", "0.3"});
    EXPECT_NE(again.output.find("311x552 window on"), std::string::npos) << again.output;
}

}  // namespace

// Picture files loaded off the main thread: cached in the frame after the ask, each decoded once, failures
// called back empty, uploads spread over frames, cancelled loads never called back.
#include "engine/scene/TextureLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/testing/Harness.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TemporaryDirectory;

// Drives the shared TextureLoader with a Harness that steps frames by hand, and watches what a
// load calls back and what TextureCache holds for the path. The tests write their files into a
// temporary directory, ask for them, check the state before any frame, then step and check again.
// Loader and cache are shared objects reached through static accessors, so the file path is the
// key that ties an ask, its callbacks and its cache entry together.
class TextureLoading : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.isReady()); }

    // The red value comes from the length of the name: "a.png" gives 5 * 9 = 45, "three.png" gives
    // 81. Names of the same length get the same colour, so tests tell pictures apart by side or
    // path instead.
    std::string picture(const std::string& name, int side = 16) {
        const std::string path = directory.file(name);
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(Image(side, side, {static_cast<uint8_t>(name.size() * 9), 120, 30, 255}).savePng(path));
        return path;
    }

    // Every call's texture, in the order the calls came.
    TextureLoader::Loaded recordInto(std::vector<RefPtr<Texture>>& calls) {
        // The vector is held by reference, so it must outlive the load it is passed to.
        return [&calls](const RefPtr<Texture>& texture) { calls.push_back(texture); };
    }

    static TextureLoader& loader() { return TextureLoader::shared(); }
    static TextureCache& cache() { return TextureCache::instance(); }

    // Declared before the harness and so destroyed after it: the files stay on disk until the
    // harness is gone.
    TemporaryDirectory directory;
    Harness harness;
};

TEST_F(TextureLoading, aFileComesInTheNextFrameDecodedOnceForEveryAskAndIsTheCachedTexture) {
    const std::string a = picture("a.png", 24), b = picture("b.png");
    std::vector<RefPtr<Texture>> firstCalls, secondCalls, otherCalls;
    loader().load(a, recordInto(firstCalls));
    loader().load(a, recordInto(secondCalls));
    loader().load(b, recordInto(otherCalls));
    EXPECT_TRUE(firstCalls.empty() && secondCalls.empty() && otherCalls.empty()) << "nothing before a frame";
    EXPECT_EQ(loader().pendingCount(), 2u) << "the same file asked twice is one load";
    EXPECT_EQ(cache().textureForKey(a), nullptr);

    harness.step();
    ASSERT_EQ(firstCalls.size(), 1u);
    ASSERT_EQ(secondCalls.size(), 1u);
    ASSERT_EQ(otherCalls.size(), 1u);
    ASSERT_NE(firstCalls[0], nullptr);
    EXPECT_EQ(firstCalls[0], secondCalls[0]);
    // Only a.png is made 24 wide; b.png has the default 16, so a mix-up of the two would show
    // here.
    EXPECT_EQ(firstCalls[0]->pixelsWide(), 24);
    EXPECT_EQ(cache().textureForKey(a), firstCalls[0]);
    EXPECT_EQ(cache().addImage(a), firstCalls[0]) << "loading it by name finds the uploaded texture";
    EXPECT_EQ(cache().textureForKey(b), otherCalls[0]);
    EXPECT_EQ(loader().pendingCount(), 0u);

    std::vector<RefPtr<Texture>> again;
    loader().load(a, recordInto(again));
    ASSERT_EQ(again.size(), 1u) << "a cached file is called back at once";
    EXPECT_EQ(again[0], firstCalls[0]);
}

TEST_F(TextureLoading, aMissingOrUndecodableFileIsCalledBackEmptyAndLoggedOnce) {
    const std::string broken = directory.file("broken.png");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(broken) << "not a picture";
    std::vector<RefPtr<Texture>> missingCalls, brokenCalls;
    LogCapture log;
    loader().load(directory.file("missing.png"), recordInto(missingCalls));
    ASSERT_EQ(missingCalls.size(), 1u) << "a missing file is known at once";
    EXPECT_EQ(missingCalls[0], nullptr);
    EXPECT_EQ(log.count("missing.png"), 1u);

    loader().load(broken, recordInto(brokenCalls));
    harness.step();
    ASSERT_EQ(brokenCalls.size(), 1u);
    EXPECT_EQ(brokenCalls[0], nullptr);
    EXPECT_EQ(log.count("broken.png"), 1u);
    EXPECT_EQ(cache().textureForKey(broken), nullptr);
}

TEST_F(TextureLoading, aListIsDoneOnceWhenItsLastFileIsInAndAtOnceWhenThereIsNothingToLoad) {
    const std::vector<std::string> files = {picture("one.png"), picture("two.png"), picture("three.png")};
    // One of the three is cached beforehand, so the list mixes a file that is ready with two that
    // are not, and must still wait for those two.
    cache().addImage(files[1]);
    int done = 0;
    loader().loadAll(files, [&done] { ++done; });
    EXPECT_EQ(done, 0);
    harness.step();
    EXPECT_EQ(done, 1);
    for (const std::string& file : files) EXPECT_NE(cache().textureForKey(file), nullptr) << file;

    int emptyDone = 0;
    loader().loadAll({}, [&emptyDone] { ++emptyDone; });
    // By now the whole list is cached, so this call counts as nothing to load, just like the empty
    // list above.
    loader().loadAll(files, [&emptyDone] { ++emptyDone; });
    EXPECT_EQ(emptyDone, 2) << "nothing to load: done before loadAll returns";
}

TEST_F(TextureLoading, bigUploadsAreSpreadOverFramesInTheOrderAsked) {
    // Each picture alone is about the per-frame upload amount.
    const int side = 2048;
    // 2048 * 2048 * 4 is 16777216 bytes. If one picture did not fill a frame's amount, two could
    // arrive in one step and the counts below would not hold.
    ASSERT_GE(size_t{side} * side * 4, TextureLoader::kUploadBytesPerFrame);
    std::vector<std::string> order;
    for (const char* name : {"big0.png", "big1.png", "big2.png"}) {
        const std::string path = picture(name, side);
        loader().load(path, [&order, name](const RefPtr<Texture>& texture) {
            // A picture that fails leaves no name, so it would show as a gap in the order.
            if (texture) order.push_back(name);
        });
    }
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"big0.png"}));
    // One picture per frame: the first step brought big0, these two bring big1 and big2.
    harness.step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"big0.png", "big1.png", "big2.png"}));
}

TEST_F(TextureLoading, aCancelledLoadIsNeverCalledBackNorCached) {
    const std::string file = picture("late.png");
    bool called = false;
    loader().load(file, [&called](const RefPtr<Texture>&) { called = true; });
    loader().cancel();
    EXPECT_EQ(loader().pendingCount(), 0u);
    // A small picture arrives after one step in the tests above, so three give a cancelled one
    // ample time to turn up.
    harness.step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(cache().textureForKey(file), nullptr);
}

}  // namespace
}  // namespace engine

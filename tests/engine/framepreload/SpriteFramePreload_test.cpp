// Frame lists loaded in the background: registered in order as decodes end, failures logged once, clean
// stops.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TemporaryDirectory;

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A format 2 list of one sheet `name`.png of `size` pixels with frames side by side, each 8 pixels wide.
std::string frameList(const std::string& name, int size, const std::vector<std::string>& frames) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    int x = 0;
    for (const std::string& frame : frames) {
        const std::string rect = "{{" + std::to_string(x) + ",0},{8,8}}";
        xml += "<key>" + frame + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceColorRect</key><string>" +
               rect + "</string><key>sourceSize</key><string>{8,8}</string></dict>";
        x += 8;
    }
    const std::string dims = std::to_string(size);
    xml += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{" +
           dims + "," + dims + "}</string><key>textureFileName</key><string>" + name +
           ".png</string></dict></dict></plist>\n";
    return xml;
}

class SpriteFramePreload : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.isReady()); }

    // Sheet `name` with its frames in the temporary directory; its full list path.
    std::string sheet(const std::string& name, const std::vector<std::string>& frames, int size = 64) {
        writeText(directory.file(name + ".plist"), frameList(name, size, frames));
        EXPECT_TRUE(Image(size, size, {static_cast<uint8_t>(name.size() * 20), 90, 200, 255})
                        .savePng(directory.file(name + ".png")));
        return directory.file(name + ".plist");
    }

    // Steps frames until the preload is over (the workers run in real time), giving up after a minute.
    void stepUntilPreloaded() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (cache().isPreloading() && std::chrono::steady_clock::now() < deadline) {
            harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static SpriteFrameCache& cache() { return SpriteFrameCache::instance(); }

    TemporaryDirectory directory;
    Harness harness;
};

TEST_F(SpriteFramePreload, everyListIsRegisteredAndALaterListWinsAFrameNameWhateverDecodesFirst) {
    std::vector<std::string> lists;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "sheet" + std::to_string(i);
        // The big first sheet tends to finish last; its shared name must still lose to the later lists.
        lists.push_back(sheet(name, {name + "_a.png", "shared.png"}, i == 0 ? 1024 : 32));
    }
    cache().preloadSpriteFramesWithFiles(lists);
    ASSERT_TRUE(cache().isPreloading());
    EXPECT_EQ(cache().preloadProgress().total, 12);
    stepUntilPreloaded();
    ASSERT_FALSE(cache().isPreloading());
    for (int i = 0; i < 12; ++i) {
        const std::string name = "sheet" + std::to_string(i);
        EXPECT_TRUE(cache().isLoaded(lists[i])) << name;
        RefPtr<SpriteFrame> frame = cache().getSpriteFrameByName(name + "_a.png");
        ASSERT_TRUE(frame) << name;
        EXPECT_EQ(frame->getTexture()->path(), directory.file(name + ".png"));
        EXPECT_EQ(TextureCache::instance().textureForKey(directory.file(name + ".png")).get(),
                  frame->getTexture());
    }
    EXPECT_EQ(cache().getSpriteFrameByName("shared.png")->getTexture()->path(),
              directory.file("sheet11.png"));
    // Loading them again by name finds them in the cache.
    const size_t frames = cache().frameCount();
    for (const std::string& list : lists) EXPECT_TRUE(cache().addSpriteFramesWithFile(list));
    EXPECT_EQ(cache().frameCount(), frames);
}

TEST_F(SpriteFramePreload, askingForAListStillLoadingWaitsForIt) {
    std::vector<std::string> lists;
    for (int i = 0; i < 6; ++i)
        lists.push_back(sheet("wait" + std::to_string(i), {"w" + std::to_string(i)}, 512));
    cache().preloadSpriteFramesWithFiles(lists);
    // No frame has passed: the main thread waits for the workers and uploads itself.
    EXPECT_TRUE(cache().addSpriteFramesWithFile(lists[3]));
    EXPECT_FALSE(cache().isPreloading());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(cache().getSpriteFrameByName("w" + std::to_string(i)));
}

TEST_F(SpriteFramePreload, aSheetThatCannotBeDecodedIsLoggedOnceAndOnlyItsFramesAreMissing) {
    const std::string good = sheet("good", {"good.png"});
    const std::string broken = sheet("broken", {"broken.png"});
    writeText(directory.file("broken.png"), "not a picture at all");
    const std::string missingTexture = directory.file("lonely.plist");
    writeText(missingTexture, frameList("lonely", 64, {"lonely.png"}));
    const std::string badList = directory.file("garbled.plist");
    writeText(badList, "<plist><array/>");
    LogCapture log;
    cache().preloadSpriteFramesWithFiles({good, broken, missingTexture, badList});
    stepUntilPreloaded();
    EXPECT_TRUE(cache().getSpriteFrameByName("good.png"));
    EXPECT_FALSE(cache().getSpriteFrameByName("broken.png"));
    EXPECT_FALSE(cache().getSpriteFrameByName("lonely.png"));
    EXPECT_EQ(log.count("broken.png"), 1u) << "one line for the picture that does not decode";
    EXPECT_EQ(log.count("lonely.png"), 1u);
    EXPECT_EQ(log.count("garbled.plist"), 1u);
    // The title's later load neither decodes them again nor logs again.
    EXPECT_FALSE(cache().addSpriteFramesWithFile(broken));
    EXPECT_FALSE(cache().addSpriteFramesWithFile(missingTexture));
    EXPECT_EQ(log.count("broken.png"), 1u);
    EXPECT_EQ(log.count("lonely.png"), 1u);
    EXPECT_TRUE(cache().addSpriteFramesWithFile(good));
}

TEST_F(SpriteFramePreload, shuttingDownDuringThePreloadJoinsTheWorkers) {
    std::vector<std::string> lists;
    for (int i = 0; i < 24; ++i)
        lists.push_back(sheet("stop" + std::to_string(i), {"s" + std::to_string(i)}, 1024));
    cache().preloadSpriteFramesWithFiles(lists);
    harness.step();
    harness.director().shutdown();
    EXPECT_FALSE(cache().isPreloading());
    EXPECT_EQ(cache().frameCount(), 0u);
    // Wake-ups the workers posted before they stopped end with the run.
    EXPECT_TRUE(harness.director().frameStartTasks().empty());
    EXPECT_EQ(cache().frameCount(), 0u);
    EXPECT_EQ(TextureCache::instance().count(), 0u);
}

}  // namespace
}  // namespace engine

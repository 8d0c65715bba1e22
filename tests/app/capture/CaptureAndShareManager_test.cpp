// Captures: the frames and their pixels, the gallery and share calls with their events, the flash, two
// captures in flight and a write that fails.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CaptureFixture.h"
#include "engine/app/Director.h"
#include "engine/math/Rect.h"
#include "engine/platform/AudioEngine.h"

namespace {

using engine::Image;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int pngColourType(const std::string& path) {
    const std::string bytes = readFile(path);
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

// The first pixel where two pictures differ, as "x,y", or "" when they are equal.
std::string firstDifference(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color4B p = a.at(x, y), q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

using CaptureAndShareManagerTest = CaptureTest;

TEST_F(CaptureAndShareManagerTest, eachFrameHoldsTheWorldLayerAloneForItsRegionWithoutAlpha) {
    struct Case {
        int type;
        int height;
        float originY;
    };
    addSticker();
    addSticker();
    openCaptureLayer();
    for (const Case& frame : {Case{0, 1242, 483}, Case{1, 2208, 0}}) {
        SCOPED_TRACE(frame.type);
        if (layer->getCaptureType() != frame.type) tapAndSettle(kFrameBtn);
        ASSERT_EQ(layer->getCaptureType(), frame.type);
        std::filesystem::remove(capturePath());
        const size_t before = bridgeCalls.size();
        harness->tap(kScreenshotBtn);
        finishSaves();

        EXPECT_EQ(pngColourType(capturePath()), 2) << "RGB, no alpha channel";
        const std::optional<Image> captured = Image::load(capturePath());
        ASSERT_TRUE(captured);
        EXPECT_EQ(captured->width(), 1242);
        EXPECT_EQ(captured->height(), frame.height);
        // The screen shows masks, buttons, the label and the flash over the world; the file shows none.
        const std::optional<Image> world = engine::Director::instance().renderToImage(
            *scene->getGameLayer(), engine::Rect(0, frame.originY, 1242, static_cast<float>(frame.height)));
        ASSERT_TRUE(world);
        EXPECT_EQ(firstDifference(*captured, *world), "");
        EXPECT_EQ(flashCount(), 1);
        EXPECT_EQ(callsSince(before),
                  (std::vector<std::string>{"captureSaveGallery " + capturePath(),
                                            "callAnalyticsEvent Game Data|Complete|Capture Save"}));
        harness->wait(0.2f);
        EXPECT_EQ(flashCount(), 0) << "the flash is gone after 0.05 s in and 0.1 s out";
    }
}

TEST_F(CaptureAndShareManagerTest, theFlashIsWhiteFullScreenOverTheWorldAndSoundsTheShutter) {
    openCaptureLayer();
    harness->tap(kShareBtn);
    finishSaves();
    engine::Sprite* flash = nullptr;
    for (const engine::RefPtr<engine::Node>& child : scene->getChildren()) {
        if (child->getLocalZOrder() == CaptureAndShareManager::kFlashZOrder)
            flash = dynamic_cast<engine::Sprite*>(child.get());
    }
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/screenshot.wav");
    EXPECT_EQ(flash->getColor(), engine::Color3B(255, 255, 255));
    const engine::Rect box = flash->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 0);
    EXPECT_FLOAT_EQ(box.minY(), 0);
    EXPECT_FLOAT_EQ(box.maxX(), 1242);
    EXPECT_FLOAT_EQ(box.maxY(), 2208);
    harness->step();
    EXPECT_GT(flash->getOpacity(), 0) << "fading in";
}

TEST_F(CaptureAndShareManagerTest, twoCapturesInFlightWriteWholeFilesAndTheFirstResultActsOnTheLaterFlags) {
    openCaptureLayer();
    const size_t before = bridgeCalls.size();
    // Screenshot and share in one frame: both pictures are taken before either file is written.
    harness->tap(kScreenshotBtn);
    harness->tap(kShareBtn);
    EXPECT_TRUE(manager()->getIsShare());
    EXPECT_FALSE(manager()->getIsSave());
    finishSaves();

    const std::optional<Image> captured = Image::load(capturePath());
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->height(), 1242);
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{"captureShare " + capturePath(),
                                        "callAnalyticsEvent Game Data|Complete|Capture Share"}));
    EXPECT_EQ(flashCount(), 2) << "the later result only flashes";
    EXPECT_FALSE(manager()->getIsShare());
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        if (entry.path().filename().string().find(".part") != std::string::npos) ++leftovers;
    }
    EXPECT_EQ(leftovers, 0);
}

TEST_F(CaptureAndShareManagerTest, aWriteThatFailsKeepsThePreviousPictureAndDoesNothingElse) {
    openCaptureLayer();
    harness->tap(kScreenshotBtn);
    finishSaves();
    harness->wait(0.2f);
    const std::string previous = readFile(capturePath());
    ASSERT_FALSE(previous.empty());

    addSticker();  // the next picture differs from the one on disk

    // A file size limit stops the next write part of the way, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const size_t before = bridgeCalls.size();
    harness->tap(kShareBtn);
    finishSaves();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(readFile(capturePath()) == previous);
    EXPECT_TRUE(callsSince(before).empty());
    EXPECT_EQ(flashCount(), 0);
    EXPECT_TRUE(manager()->getIsShare()) << "the flags stay until the next capture sets them";

    harness->tap(kShareBtn);
    finishSaves();
    EXPECT_TRUE(readFile(capturePath()) != previous);
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{"captureShare " + capturePath(),
                                        "callAnalyticsEvent Game Data|Complete|Capture Share"}));
}

}  // namespace

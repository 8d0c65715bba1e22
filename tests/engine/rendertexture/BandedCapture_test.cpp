// Banded captures: the file is the subtree as it was when asked, clips included, written after one frame a
// band; saves complete in the order asked.
#include "engine/scene/BandedCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/platform/Image.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

constexpr Rect kArea{20, 30, 1000, 2000};

class BandedCaptureTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        scene = Scene::create();
        world = scene->addChild(Node::create());
        world->addChild(ColorLayer::create({30, 140, 150, 255}, 1100, 2200));
        // Across every band: a bar, and a clipped layer whose clip cuts it in the middle of a band.
        bar = world->addChild(ColorLayer::create({250, 220, 40, 200}, 60, 2100));
        bar->setPosition(100, 20);
        Node* clipped = world->addChild(Node::create());
        clipped->setContentSize({200, 700});
        clipped->setPosition(150, 400);
        clipped->setClippingToBounds(true);
        clipped->addChild(ColorLayer::create({200, 30, 90, 255}, 500, 1500))->setPosition(-50, -300);
        harness.director().runWithScene(scene);
        harness.step();
    }

    Image expected() const {
        std::optional<Image> image = Director::instance().renderToImage(*world, kArea, {0, 0, 0, 0});
        return image ? std::move(*image) : Image();
    }

    // The frames until every save has been drawn, read back and written, and its callback has run.
    int framesUntilWritten(const std::vector<std::string>& results) {
        int frames = 0;
        while (results.size() < expectedResults && frames < 200) {
            harness.step();
            RenderTexture::waitForSaves();
            ++frames;
        }
        return frames;
    }

    testing_support::TemporaryDirectory directory;
    Harness harness;
    RefPtr<Scene> scene;
    Node* world = nullptr;
    Node* bar = nullptr;
    size_t expectedResults = 0;
};

TEST_F(BandedCaptureTest, theFileIsTheSubtreeAsAskedDrawnABandAFrameWhateverChangesAfter) {
    const Image before = expected();
    std::vector<std::string> results;
    ASSERT_TRUE(BandedCapture::saveToFile(*world, kArea, directory.file("a.png"),
                                          [&results](bool ok, const std::string& path) {
                                              results.push_back((ok ? "ok " : "failed ") + path);
                                          }));
    EXPECT_EQ(BandedCapture::pendingCount(), 1);
    bar->setPosition(10, 20);
    expectedResults = 1;
    const int bands = (2000 + BandedCapture::kBandPixels / 1000 - 1) / (BandedCapture::kBandPixels / 1000);
    ASSERT_GT(bands, 2);
    const int frames = framesUntilWritten(results);
    EXPECT_EQ(results, (std::vector<std::string>{"ok " + directory.file("a.png")}));
    EXPECT_GE(frames, bands + 2) << "the target cleared in a frame, then a band drawn each frame, each read "
                                    "back the frame after";
    EXPECT_LE(frames, bands + 4);
    EXPECT_EQ(BandedCapture::pendingCount(), 0);

    const std::optional<Image> written = Image::load(directory.file("a.png"));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->width(), 1000);
    ASSERT_EQ(written->height(), 2000);
    int differences = 0;
    for (int y = 0; y < 2000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const Color4B a = written->at(x, y), b = before.at(x, y);
            // The file has no alpha: the picture as it shows on black.
            const auto onBlack = [&b](uint8_t c) { return static_cast<uint8_t>((c * b.a + 127) / 255); };
            if (std::abs(a.r - onBlack(b.r)) > 1 || std::abs(a.g - onBlack(b.g)) > 1 ||
                std::abs(a.b - onBlack(b.b)) > 1)
                ++differences;
        }
    }
    EXPECT_EQ(differences, 0) << "the bands join into the picture the subtree drew when asked";
}

TEST_F(BandedCaptureTest, aBakedPictureChangedDuringTheBandsGivesOneMomentOfTheSubtreeNeverAMix) {
    BakedNode* baked = world->addChild(BakedNode::create());
    ColorLayer* layer = baked->addChild(ColorLayer::create({200, 40, 40, 255}, 1100, 2200));
    harness.step();
    ASSERT_GT(baked->getBakeCount(), 0);
    std::vector<std::string> results;
    ASSERT_TRUE(BandedCapture::saveToFile(
        *world, kArea, directory.file("b.png"),
        [&results](bool ok, const std::string&) { results.push_back(ok ? "ok" : "failed"); }));
    harness.step(4);  // the target cleared and the first bands drawn from the baked picture
    ASSERT_EQ(BandedCapture::pendingCount(), 1);
    layer->setColor({40, 40, 200});
    expectedResults = 1;
    framesUntilWritten(results);
    ASSERT_EQ(results, (std::vector<std::string>{"ok"}));
    const std::optional<Image> written = Image::load(directory.file("b.png"));
    ASSERT_TRUE(written);
    const Color4B first = written->at(0, 0), last = written->at(999, 1999);
    EXPECT_EQ(first, last) << "the top band and the bottom band show the same moment";
    EXPECT_EQ(last, (Color4B{40, 40, 200, 255})) << "the later one";
}

TEST_F(BandedCaptureTest, twoSavesInFlightCompleteInTheOrderAsked) {
    std::vector<std::string> results;
    for (const char* name : {"first.png", "second.png"}) {
        ASSERT_TRUE(BandedCapture::saveToFile(
            *world, kArea, directory.file(name), [&results, name](bool ok, const std::string&) {
                results.push_back(std::string(ok ? "ok " : "failed ") + name);
            }));
    }
    expectedResults = 2;
    framesUntilWritten(results);
    EXPECT_EQ(results, (std::vector<std::string>{"ok first.png", "ok second.png"}));
}

}  // namespace
}  // namespace engine

// Captures: the frames and their pixels, the gallery and share calls with their events, the flash, two
// captures in flight and a write that fails.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CaptureFixture.h"
#include "data/UserData.h"
#include "engine/app/Director.h"
#include "engine/math/Rect.h"
#include "engine/platform/AudioEngine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "support/ImageDifference.h"
#include "view/StickerBase.h"
#include "view/StickerPivot.h"
#include "view/ViewLayer.h"
#include "view/ViewSpace.h"

namespace {

using engine::Image;

// Takes pictures by tapping the real buttons of a launched game scene, then checks the file on
// disk, the recorded bridge calls, the flashes, the notices and the counters. A tap only starts a
// capture: finishSaves must follow before anything is checked, because the pixels are read back
// over several frames and the file is written in the background. Every capture goes to the same
// path, so a test has to tell a new picture from the one before it. Expected pixels come from
// drawing the world layer off screen or from a screenshot taken before the capture screen opened.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// In a PNG the 8 byte signature, the 8 byte chunk header, width, height and bit depth fill bytes 0
// to 24, so the colour type is byte 25. A missing or shorter file gives -1, which is no colour
// type.
int pngColourType(const std::string& path) {
    const std::string bytes = readFile(path);
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

// The first pixel where two pictures differ, as "x,y", or "" when they are equal.
std::string firstDifference(const Image& a, const Image& b) {
    // Must come first: the loops use the size of a for both pictures, so a smaller b would be read
    // out of range.
    if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color4B p = a.at(x, y), q = b.at(x, y);
            // Alpha is left out of the comparison, since the saved file has no alpha channel.
            if (p.r != q.r || p.g != q.g || p.b != q.b) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

using CaptureAndShareManagerTest = CaptureTest;

// Runs both frame types in one session and compares each file, pixel by pixel, with the world
// layer drawn alone over the same region.
TEST_F(CaptureAndShareManagerTest, eachFrameHoldsTheWorldLayerAloneForItsRegionWithoutAlpha) {
    struct Case {
        int type;
        int height;
        // Bottom edge of the region in design units: type 0 covers 704 to 704 + 1242 = 1946, type
        // 1 the whole height from 0 to 2208.
        float originY;
    };
    addSticker();
    addSticker();
    openCaptureLayer();
    for (const Case& frame : {Case{0, 1242, 704}, Case{1, 2208, 0}}) {
        SCOPED_TRACE(frame.type);
        // The frame button is tapped only if the wanted type is not already showing, so the loop
        // does not depend on which type the screen opens with.
        if (layer->getCaptureType() != frame.type) tapAndSettle(kFrameBtn);
        ASSERT_EQ(layer->getCaptureType(), frame.type);
        // Without this, a capture that wrote nothing would leave the previous picture to be loaded
        // and checked.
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
        // 0.05 s and 0.1 s make 0.15 s, so 0.2 s is enough. It also keeps this flash out of the
        // count of the next round.
        harness->wait(0.2f);
        EXPECT_EQ(flashCount(), 0) << "the flash is gone after 0.05 s in and 0.1 s out";
    }
}

// Looks at the flash straight after finishSaves, whose last step runs the result that adds it; any
// longer wait could miss a sprite that lives about 0.15 s.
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
    // The button's click sounds at the tap and the shutter only with the result, so the shutter is
    // the last effect.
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

// Both captures share one pair of flags on the manager. The share tap sets share and clears save
// before any result arrives, so the first result shares and clears the flag, and the second finds
// nothing left to do but flash.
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
    // 1242 is the height of frame type 0, the one in force as no frame button was tapped.
    EXPECT_EQ(captured->height(), 1242);
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{"captureShare " + capturePath(),
                                        "callAnalyticsEvent Game Data|Complete|Capture Share"}));
    EXPECT_EQ(flashCount(), 2) << "the later result only flashes";
    EXPECT_FALSE(manager()->getIsShare());
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        // Searches the whole name, so a file with something after ".part" counts as a leftover
        // too.
        if (entry.path().filename().string().find(".part") != std::string::npos) ++leftovers;
    }
    EXPECT_EQ(leftovers, 0);
}

// The notices on the game scene (depth 111), oldest first.
std::vector<std::string> notices(engine::Node& scene) {
    std::vector<std::string> texts;
    for (const engine::RefPtr<engine::Node>& child : scene.getChildren()) {
        if (child->getLocalZOrder() != 111) continue;
        // Nodes at this depth that are not labels are passed over, so only texts are returned.
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) texts.push_back(label->getString());
    }
    return texts;
}

// The screenshot's notice must be gone before the share tap, otherwise the empty list at the end
// would prove nothing about sharing.
TEST_F(CaptureAndShareManagerTest, aSavedScreenshotSaysWhereThePictureWentAndASharedOneSaysNothing) {
    openCaptureLayer();
    harness->tap(kScreenshotBtn);
    finishSaves();
    EXPECT_EQ(notices(*scene), (std::vector<std::string>{"Saved to Pictures"}));
    harness->wait(1.2f);
    EXPECT_TRUE(notices(*scene).empty()) << "the notice fades out and goes";
    harness->tap(kShareBtn);
    finishSaves();
    EXPECT_TRUE(notices(*scene).empty()) << "the share sheet shows where a shared picture goes";
}

// A write that fails part of the way (a file size limit, as a full disk would) keeps the previous picture,
// calls nothing, flashes nothing, counts nothing and tells the user.
struct FailedWrite {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    engine::Vec2 button;
};

class FailedWriteTest : public CaptureTest, public ::testing::WithParamInterface<FailedWrite> {};

// Takes one good picture, makes the next write fail under a file size limit, then lifts the limit
// and captures again to show that the failure left nothing blocked.
TEST_P(FailedWriteTest, aWriteThatFailsKeepsThePreviousPictureShowsNoSuccessAndSaysSo) {
    openCaptureLayer();
    harness->tap(kScreenshotBtn);
    finishSaves();
    // Lets the first picture's flash and notice go, so the counts below belong to the failing
    // capture alone.
    harness->wait(1.2f);
    const std::string previous = readFile(capturePath());
    ASSERT_FALSE(previous.empty());
    const int counted = UserData::getInstance()->captureCnt;
    ASSERT_EQ(counted, 1);

    addSticker();  // the next picture differs from the one on disk
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error that the application can handle.
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again without privileges.
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const size_t before = bridgeCalls.size();
    const uint64_t sounds = engine::AudioEngine::shared().effectsStarted();
    harness->tap(GetParam().button);
    // The background write has to finish while the limit is still in force, so this comes before
    // the limit is restored.
    finishSaves();
    // Restored ahead of the checks, so that a failing check cannot leave the small limit on the
    // rest of the process.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    // Compared as a plain condition, so a failure does not print two whole PNG files.
    EXPECT_TRUE(readFile(capturePath()) == previous);
    EXPECT_TRUE(callsSince(before).empty());
    EXPECT_EQ(flashCount(), 0);
    EXPECT_EQ(engine::AudioEngine::shared().effectsStarted(), sounds + 1) << "the click, no shutter";
    EXPECT_EQ(UserData::getInstance()->captureCnt, counted);
    // The stored count is checked as well as the one in memory, as either could move without the
    // other.
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("capturecnt"), counted);
    EXPECT_EQ(notices(*scene), (std::vector<std::string>{"Could not save the picture"}));

    harness->wait(1.2f);
    harness->tap(GetParam().button);
    finishSaves();
    // The sticker added above makes this picture differ from the first, so different bytes prove a
    // new write.
    EXPECT_TRUE(readFile(capturePath()) != previous) << "once space is back the next capture is written";
    EXPECT_EQ(flashCount(), 1);
}

// The points repeat kScreenshotBtn and kShareBtn, which are protected in the fixture and out of
// reach here. If a button moves, change both places.
INSTANTIATE_TEST_SUITE_P(ScreenshotOrShare, FailedWriteTest,
                         ::testing::Values(FailedWrite{"screenshot", {556, 190}},
                                           FailedWrite{"share", {686, 190}}),
                         [](const ::testing::TestParamInfo<FailedWrite>& info) {
                             // Names the cases by button instead of by index, so a failure reads
                             // ".../screenshot" or ".../share".
                             return std::string(info.param.name);
                         });

// The scene is never moved for the capture screen or the lowered palette, so what is captured is what the
// user composed: each frame's file equals that region of the world layer as drawn in the normal view, the
// full frame with the background edge to edge.
TEST_F(CaptureAndShareManagerTest, theFilesShowTheSceneAsComposedWithEveryStickerOnItsPlaceOfTheBackground) {
    // Draws the world layer once in the normal view as the reference, then holds the lowered
    // palette and both capture frames against that one picture.
    addSticker();
    addSticker();
    ViewSpace* stickers = GameDirector::getInstance()->getViewSpaceManager()->getViewSpace();
    stickers->getStickerVec()[0]->setPosition(300, 760);  // standing near the floor line
    stickers->getStickerVec()[1]->setPosition(950, 1850);
    harness->step();
    const engine::Rect screen(0, 0, 1242, 2208);
    const std::optional<Image> composed =
        engine::Director::instance().renderToImage(*scene->getGameLayer(), screen);
    ASSERT_TRUE(composed);

    auto* view = dynamic_cast<ViewLayer*>(viewLayer());
    ASSERT_NE(view, nullptr);
    view->changeUpDownBar(true);
    const std::optional<Image> lowered =
        engine::Director::instance().renderToImage(*scene->getGameLayer(), screen);
    EXPECT_EQ(firstDifference(*lowered, *composed), "") << "the lowered palette moves nothing of the scene";
    // The palette goes back up before the capture screen is opened from the normal view.
    view->changeUpDownBar(false);

    struct Case {
        int type;
        float bottom;
        int height;
    };
    openCaptureLayer();
    for (const Case& frame : {Case{0, 704, 1242}, Case{1, 0, 2208}}) {
        SCOPED_TRACE(frame.type);
        if (layer->getCaptureType() != frame.type) tapAndSettle(kFrameBtn);
        harness->tap(kScreenshotBtn);
        finishSaves();
        const std::optional<Image> captured = Image::load(capturePath());
        ASSERT_TRUE(captured);
        ASSERT_EQ(captured->width(), 1242);
        ASSERT_EQ(captured->height(), frame.height);
        // Design units count up from the bottom, image rows down from the top. Type 0 starts at
        // row 2208 - (704 + 1242) = 262 of the reference, type 1 at 2208 - 2208 = 0.
        const int firstRow = 2208 - (static_cast<int>(frame.bottom) + frame.height);
        std::string difference;
        // The break below leaves only the inner loop; the test for an empty difference ends the
        // outer one, so the first differing pixel is the one reported.
        for (int y = 0; y < captured->height() && difference.empty(); ++y) {
            for (int x = 0; x < captured->width(); ++x) {
                const engine::Color4B p = captured->at(x, y), q = composed->at(x, firstRow + y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) {
                    difference = std::to_string(x) + "," + std::to_string(y);
                    break;
                }
            }
        }
        EXPECT_EQ(difference, "");
        // Lets the flash and the notice finish before the next frame type is chosen.
        harness->wait(1.2f);
    }
}

// Scaled, turned and mirrored stickers, a character among them, are in the full-frame picture as the screen
// showed them before the capture screen opened: compared over each sticker's box, clear of the interface.
TEST_F(CaptureAndShareManagerTest, transformedStickersAreCapturedAsTheScreenShowsThem) {
    // One sticker to add: what it is, where the centre of its touch area should end up, and its
    // scale, rotation and mirroring.
    struct Placed {
        int type, num;  // type -1: a character sticker of save slot `num`
        engine::Vec2 centre;
        StickerTransform transform;
    };
    const Placed placed[] = {{VIEW_OBJSTICKER, 1, {330, 1180}, {1.3f, 30, false}},
                             {VIEW_OBJSTICKER, 2, {930, 1060}, {0.6f, 200, true}},
                             {VIEW_SPEECHBUBBLE, 1, {400, 1420}, {0.8f, 75, true}},
                             {-1, 0, {860, 1400}, {1.2f, 340, true}}};
    ViewSpaceManager& manager = *GameDirector::getInstance()->getViewSpaceManager();
    ViewSpace* space = manager.getViewSpace();
    for (const Placed& p : placed) {
        if (p.type < 0) {
            manager.addCharSticker(p.num);
        } else {
            manager.addObjectSticker(p.type, p.num);
        }
        // The sticker just added is the last in the vector, so this must be read before another
        // one is added.
        StickerBase* sticker = space->getStickerVec().back();
        space->transformSticker(sticker, p.transform);
        // Moves the sticker by the gap between the wanted and the present touch centre: from (500,
        // 900) to (330, 1180) is a shift of (-170, 280). It comes after the transform, which may
        // itself move that centre.
        sticker->setPosition(sticker->getPosition() + p.centre - StickerPivot::touchCentre(*sticker));
    }
    harness->wait(0.5f);
    // Has to be taken before the capture screen opens and covers the view with its own masks and
    // buttons.
    const Image screen = harness->screenshot();

    openCaptureLayer();
    // The full frame has the size of the screen, so the same x and row mean the same pixel in both
    // pictures.
    if (layer->getCaptureType() != 1) tapAndSettle(kFrameBtn);
    ASSERT_EQ(layer->getCaptureType(), 1);
    takeScreenshot();
    const std::optional<Image> captured = Image::load(capturePath());
    ASSERT_TRUE(captured);
    ASSERT_EQ(captured->width(), screen.width());
    ASSERT_EQ(captured->height(), screen.height());

    // Clear of the interface: above the board and the camera and reset buttons, below the top buttons.
    const engine::Rect clear(0, 880, 1242, 920);
    int compared = 0, differing = 0, largest = 0;
    for (StickerBase* sticker : space->getStickerVec()) {
        SCOPED_TRACE(sticker->getStickerType());
        const engine::Rect touch = sticker->getTouchRect();
        // The touch rectangle is relative to the canvas; adding the canvas position gives screen
        // coordinates.
        const engine::Rect box(touch.origin + space->getPosition(), touch.size);
        // Two opposite corners inside the clear area, which spans y from 880 to 1800, put the
        // whole box inside it. A box reaching out would compare interface pixels that the file
        // rightly lacks.
        ASSERT_TRUE(clear.containsPoint({box.minX(), box.minY()}) &&
                    clear.containsPoint({box.maxX(), box.maxY()}))
            << "placed where nothing of the interface is drawn: " << box.minX() << "," << box.minY() << " to "
            << box.maxX() << "," << box.maxY();
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                // Turns a height above the bottom into a row from the top: with 2208 rows, y =
                // 1180 is row 1027.
                const int row = screen.height() - 1 - y;
                const int difference =
                    testing_support::colourDifference(screen.at(x, row), captured->at(x, row));
                ++compared;
                largest = std::max(largest, difference);
                // A difference of up to 2 is accepted, while the largest one is kept for the
                // message even when it is within that.
                if (difference > 2) ++differing;
            }
        }
    }
    // Guards against an empty comparison: with no stickers or tiny boxes, zero differing pixels
    // would mean nothing. Over four stickers it asks for more than 100000 pixels each on average,
    // and pixels in overlapping boxes count once per box.
    EXPECT_GT(compared, 400000);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels; the largest difference " << largest;
}

}  // namespace

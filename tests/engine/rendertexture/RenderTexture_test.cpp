// Render textures: what a shifted viewport receives, showing the picture, PNG files without alpha written
// in the background after the next frame.
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGrey{40, 40, 40, 255};

// A grey screen with a red square at (100, 100)-(300, 300) and a blue one at (300, 200)-(400, 300).
RefPtr<Scene> knownScene() {
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(kGrey));
    // Layers are placed by their bottom-left corner: 200 wide from x 100 ends at 300, exactly
    // where the blue square begins, so the two touch without overlapping.
    RefPtr<ColorLayer> red = ColorLayer::create(kRed, 200, 200);
    red->setPosition(100, 100);
    scene->addChild(red);
    RefPtr<ColorLayer> blue = ColorLayer::create(kBlue, 100, 100);
    blue->setPosition(300, 200);
    scene->addChild(blue);
    return scene;
}

// The colour of the texture's pixel (x, y) counted from its bottom-left corner.
Color4B texel(const Image& image, int x, int y) { return image.at(x, image.height() - 1 - y); }

TEST(RenderTextureDrawing, theViewportOriginIsTheScreenPointAtTheBottomLeftPixel) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = knownScene();
    struct Case {
        Vec2 origin;
        Vec2 designPoint;  // a point of the scene that falls into the texture
        Color4B colour;
    };
    // The pixel to look at is the design point minus the origin. With origin (250, 150), point
    // (260, 160) is pixel (10, 10), still red because 260 is below 300, while (399, 299) is pixel
    // (149, 149), the last one of the blue square.
    const Case cases[] = {
        {{0, 0}, {150, 150}, kRed},      {{0, 0}, {50, 50}, kGrey},       {{0, 0}, {290, 290}, kRed},
        {{50, 50}, {150, 150}, kRed},    {{50, 50}, {340, 290}, kBlue},   {{250, 150}, {260, 160}, kRed},
        {{250, 150}, {399, 299}, kBlue}, {{250, 150}, {520, 420}, kGrey}, {{-100, -100}, {101, 101}, kRed},
    };
    RefPtr<RenderTexture> target = RenderTexture::create(300, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin.x << "," << c.origin.y << " point "
                                        << c.designPoint.x << "," << c.designPoint.y);
        target->setViewportOrigin(c.origin);
        // The target is reused for all cases, so each one clears it to transparent. Otherwise the
        // picture of the case before could show through.
        ASSERT_TRUE(target->beginWithClear({0, 0, 0, 0}));
        target->drawNode(*scene);
        target->end();
        const Image image = target->readImage();
        ASSERT_EQ(image.width(), 300);
        ASSERT_EQ(image.height(), 300);
        const Vec2 p = c.designPoint - c.origin;
        EXPECT_EQ(texel(image, static_cast<int>(p.x), static_cast<int>(p.y)), c.colour);
    }
    // Below and left of the screen's origin nothing was drawn: the clear colour stays.
    EXPECT_EQ(texel(target->readImage(), 50, 50), Color4B(0, 0, 0, 0));
}

TEST(RenderTextureDrawing, begunTwiceOrEndedUnbegunIsReportedAndHarmless) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    testing_support::LogCapture log;
    RefPtr<RenderTexture> target = RenderTexture::create(64, 64);
    RefPtr<ColorLayer> red = ColorLayer::create(kRed, 64, 64);
    ASSERT_TRUE(target->beginWithClear(kBlue));
    // The refused begin() leaves the first one running: the red layer drawn next still lands in
    // the texture, over the blue clear colour.
    EXPECT_FALSE(target->begin());
    target->drawNode(*red);
    target->end();
    target->end();
    target->drawNode(*red);
    // The three reports are the second begin(), the second end() and the drawNode() after the
    // drawing had ended.
    EXPECT_EQ(log.count("RENDER"), 3u);
    EXPECT_EQ(texel(target->readImage(), 10, 10), kRed);
    // Keeping the contents: a second begin() without clearing draws over them.
    RefPtr<ColorLayer> half = ColorLayer::create(kBlue, 32, 64);
    ASSERT_TRUE(target->begin());
    target->drawNode(*half);
    target->end();
    const Image image = target->readImage();
    EXPECT_EQ(texel(image, 10, 10), kBlue);
    EXPECT_EQ(texel(image, 50, 10), kRed);
}

TEST(RenderTextureDrawing, asANodeItShowsItsPictureButNeverIntoItself) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = knownScene();
    harness.director().runWithScene(scene);
    RefPtr<RenderTexture> target = RenderTexture::create(100, 100);
    target->setPosition(800, 800);  // centred there: covers (750, 750)-(850, 850)
    // From here on the target is a child of the very scene that is drawn into it.
    scene->addChild(target);
    target->setViewportOrigin({150, 150});
    ASSERT_TRUE(target->beginWithClear({0, 0, 0, 255}));
    target->drawNode(*scene);
    target->end();
    // With origin (150, 150), pixel (50, 50) is the scene point (200, 200), inside the red square.
    EXPECT_EQ(texel(target->readImage(), 50, 50), kRed);
    harness.step();
    const Image shot = harness.screenshot();
    // The node's bottom-left corner is at (750, 750), so this screen point shows pixel (10, 10) of
    // the texture, which was taken from scene point (160, 160). The next one, (700, 700), lies
    // outside the node.
    EXPECT_EQ(Harness::pixelAt(shot, {760, 760}), kRed);
    EXPECT_EQ(Harness::pixelAt(shot, {700, 700}), kGrey);

    // Capturing the region where the render texture itself sits: it is left out of its own picture.
    target->setViewportOrigin({750, 750});
    ASSERT_TRUE(target->beginWithClear({0, 0, 0, 0}));
    target->drawNode(*scene);
    target->end();
    // This pixel is the scene point (800, 800), the middle of the node. If the node were drawn,
    // its own picture would cover the grey background here.
    EXPECT_EQ(texel(target->readImage(), 50, 50), kGrey);
}

// The colour type byte of a PNG's header chunk: 2 = RGB, 6 = RGBA.
int pngColourType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

// Records what a save reports. The calls are counted, not just flagged, so that a result delivered
// twice is noticed.
struct Saved {
    int calls = 0;
    bool ok = false;
    std::string path;
    // The callback holds a plain pointer to this object, so the object must stay in place and
    // alive until the result has come.
    RenderTexture::SaveCallback callback() {
        return [this](bool success, const std::string& fullPath) {
            ++calls;
            ok = success;
            path = fullPath;
        };
    }
};

TEST(RenderTextureSaving, thePngHasNoAlphaAndIsReadAtTheStartOfTheSecondFrameEvenWithNoOtherHolder) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    // Declared outside the block because the callback writes to it several frames later. The
    // texture's last reference in the test goes at the end of the block, so the pending save has
    // to keep the texture alive by itself.
    Saved saved;
    {
        RefPtr<RenderTexture> target = RenderTexture::create(200, 100);
        RefPtr<ColorLayer> red = ColorLayer::create(kRed, 100, 100);
        RefPtr<ColorLayer> translucent = ColorLayer::create({0, 0, 255, 128}, 100, 100);
        translucent->setPosition(100, 0);
        ASSERT_TRUE(target->beginWithClear({0, 0, 0, 0}));
        target->drawNode(*red);
        target->drawNode(*translucent);
        target->end();
        target->saveToFile("lastcapture.png", saved.callback());
    }
    const std::string expected = FileUtils::writablePath() + "lastcapture.png";
    EXPECT_EQ(saved.calls, 0) << "nothing is written before the next frame";
    EXPECT_FALSE(std::filesystem::exists(expected));
    // The save takes three frames: the first is drawn, the second reads the pixels at its start
    // and passes them to the background, the third delivers the result. Waiting after each step
    // makes the checks independent of how fast the background thread is.
    harness.step();
    RenderTexture::waitForSaves();
    EXPECT_FALSE(std::filesystem::exists(expected))
        << "the pixels are read at the start of the frame after the one drawn next, not inside it";
    harness.step();
    // Waiting finishes the file but does not run the callback, which needs another frame.
    RenderTexture::waitForSaves();
    EXPECT_EQ(saved.calls, 0) << "the result comes on the main thread, at the start of a frame";
    EXPECT_TRUE(std::filesystem::exists(expected)) << "the file is whole before the result comes";
    harness.step();
    EXPECT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.path, expected);
    // One more frame shows that the callback is not repeated.
    harness.step();
    EXPECT_EQ(saved.calls, 1);

    EXPECT_EQ(pngColourType(expected), 2) << "RGB, no alpha channel";
    const std::optional<Image> image = Image::load(expected);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 200);
    ASSERT_EQ(image->height(), 100);
    for (int y = 0; y < 100; y += 9) {
        // Steps of 9 reach x 198 and y 99, so the samples cover the opaque and the translucent
        // half alike.
        for (int x = 0; x < 200; x += 9) ASSERT_EQ(image->at(x, y).a, 255) << x << "," << y;
    }
    EXPECT_EQ(image->at(50, 50), kRed);
    // Blue 255 at alpha 128 over the cleared black gives 255 x 128 / 255 = 128. The tolerance
    // leaves room for rounding in the blend.
    const Color4B halfBlue = image->at(150, 50);
    EXPECT_NEAR(halfBlue.b, 128, 3) << "translucent pixels as they show on black";
    EXPECT_EQ(halfBlue.r, 0);
    // The temporary name beside the target must be gone once the save is done.
    EXPECT_FALSE(std::filesystem::exists(expected + ".part"));
}

TEST(RenderTextureSaving, anAbsolutePathIsKeptAndAnUnwritableOneReportsFailure) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    testing_support::TemporaryDirectory directory;
    testing_support::LogCapture log;
    RefPtr<RenderTexture> target = RenderTexture::create(16, 16);
    // Three saves of one texture are pending together, each with its own record, so a failing one
    // must not disturb the others.
    Saved absolute, unwritable, inMissingFolder;
    target->saveToFile(directory.file("shot.png"), absolute.callback());
    target->saveToFile(directory.file("missing/shot.png"), unwritable.callback());
    target->saveToFile("missing/shot.png", inMissingFolder.callback());
    // Two frames get the pixels read, the wait finishes the writing, and the third frame delivers
    // all the results.
    harness.step(2);
    RenderTexture::waitForSaves();
    harness.step();
    EXPECT_TRUE(absolute.ok);
    EXPECT_EQ(absolute.path, directory.file("shot.png"));
    EXPECT_TRUE(std::filesystem::exists(absolute.path));
    for (const Saved* failed : {&unwritable, &inMissingFolder}) {
        EXPECT_EQ(failed->calls, 1);
        EXPECT_FALSE(failed->ok);
        EXPECT_FALSE(std::filesystem::exists(failed->path));
        // A failed save still reports the full path it tried, and that path appears in the log
        // exactly once.
        EXPECT_EQ(log.count(failed->path), 1u) << failed->path;
    }
    // A relative name is resolved against the writable folder even when the write then fails.
    EXPECT_EQ(inMissingFolder.path, FileUtils::writablePath() + "missing/shot.png");
}

TEST(RenderTextureSaving, twoSavesOfOneNameCompleteInOrderAndTheFileHoldsTheLaterPicture) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    std::vector<std::string> order;
    for (const char* name : {"red", "blue"}) {
        // Each round makes its own texture and drops it at once, so two different textures are
        // waiting to be saved under one name.
        RefPtr<RenderTexture> target = RenderTexture::create(64, 32);
        ASSERT_TRUE(target->beginWithClear(std::string(name) == "red" ? kRed : kBlue));
        target->end();
        // The list is captured by reference and must outlive both callbacks. The name can be
        // copied as a pointer because it points to a string literal.
        target->saveToFile("lastcapture.png", [&order, name](bool ok, const std::string& path) {
            // Both files are finished before either callback runs, so the one for red already
            // loads the later picture. It checks that a whole picture of the right width is there,
            // not which colour it has.
            const std::optional<Image> image = Image::load(path);
            order.push_back(std::string(name) + (ok && image && image->width() == 64 ? " whole" : " broken"));
        });
    }
    harness.step(2);
    RenderTexture::waitForSaves();
    // Both writes are finished by now, yet no result may arrive outside a frame.
    EXPECT_TRUE(order.empty());
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"red whole", "blue whole"}));
    const std::optional<Image> last = Image::load(FileUtils::writablePath() + "lastcapture.png");
    ASSERT_TRUE(last);
    // The last pixel of the last row is blue, so the later picture is there to its very end.
    EXPECT_EQ(last->at(63, 31), kBlue);
}

TEST(RenderTextureSaving, aSquareCaptureOfTheScreenCentreAsTheCaptureScreenTakesIt) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    // Bands that mark the square's edges: y 483 to 1725 of the 1242 x 2208 screen.
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(kGrey));
    // The height is 2208 / 2 - 1242 / 2 = 483. The band above starts at 483 + 1242 = 1725, which
    // leaves exactly the square grey.
    RefPtr<ColorLayer> below = ColorLayer::create(kRed, 1242, 483);
    scene->addChild(below);
    RefPtr<ColorLayer> above = ColorLayer::create(kBlue, 1242, 483);
    above->setPosition(0, 1725);
    scene->addChild(above);
    harness.director().runWithScene(scene);

    RefPtr<RenderTexture> target = RenderTexture::create(1242, 1242);
    // The origin is (0, 483), so the bottom row of the texture shows y 483 and the top row shows y
    // 1724.
    target->setViewportOrigin({0, 2208 * 0.5f - 1242 * 0.5f});
    ASSERT_TRUE(target->beginWithClear({0, 0, 0, 255}));
    target->drawNode(*scene);
    target->end();
    Saved saved;
    target->saveToFile("lastcapture.png", saved.callback());
    // Drops the test's last reference while the save is still pending.
    target.reset();
    harness.step(2);
    RenderTexture::waitForSaves();
    harness.step();
    ASSERT_TRUE(saved.ok);
    const std::optional<Image> image = Image::load(saved.path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1242);
    EXPECT_EQ(image->height(), 1242);
    // The first and the last column and row are checked, since a shift by a single pixel would
    // bring in blue at the top or red at the bottom.
    for (int x : {0, 600, 1241}) {
        EXPECT_EQ(image->at(x, 0), kGrey) << "top row is y 1724";
        EXPECT_EQ(image->at(x, 1241), kGrey) << "bottom row is y 483";
        EXPECT_EQ(image->at(x, 620), kGrey);
    }
}

// Sizes are compared first so that memcmp stays within both buffers. Two empty pictures do not
// count as equal, so a read that gave nothing cannot pass.
bool sameBytes(const Image& a, const Image& b) {
    return a.width() == b.width() && a.height() == b.height() && !a.empty() &&
           std::memcmp(a.data(), b.data(), a.byteSize()) == 0;
}

// Overlapping squares of alternating colours: every one of them changes the texture, so drawing the lot
// takes one draw call each.
RefPtr<Scene> manyLayers(int count) {
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(kGrey));
    // Both colours are translucent, so the order of overlapping squares shows in the result: a
    // part left out, repeated or sent out of turn would change the bytes.
    const RefPtr<Texture> textures[] = {Texture::createFromImage(Image(2, 2, {250, 40, 40, 200})),
                                        Texture::createFromImage(Image(2, 2, {40, 40, 250, 160}))};
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = scene->addChild(Sprite::createWithTexture(textures[i % 2]));
        sprite->setScale(60);
        // The remainders keep positions between 100 and 399 however many sprites there are, so
        // they stay within the 500 x 500 picture and overlap heavily.
        sprite->setPosition(100 + (i * 7) % 300, 100 + (i * 13) % 300);
    }
    return scene;
}

TEST(RenderTextureDrawing, aDrawingOfManyDrawCallsIsSpreadOverFramesAndEveryReadSeesItWhole) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    // With the background, three frames' worth of changes of texture.
    RefPtr<Scene> scene = manyLayers(3 * RenderTexture::kTextureChangesPerFrame - 1);
    // The reference picture comes from the director and not from a render texture, and covers the
    // same 500 x 500 area from the origin.
    const std::optional<Image> whole = harness.director().renderToImage(*scene, {0, 0, 500, 500});
    ASSERT_TRUE(whole);
    // Returns the texture straight after end(), when parts of the drawing may still be waiting.
    // The scene has to stay unchanged until they are sent.
    const auto draw = [&] {
        RefPtr<RenderTexture> target = RenderTexture::create(500, 500);
        EXPECT_TRUE(target->begin());
        target->drawNode(*scene);
        target->end();
        return target;
    };
    // Left to the frames: a part after each, the first after the frame it was asked in.
    RefPtr<RenderTexture> spread = draw();
    EXPECT_FALSE(spread->isComplete());
    int frames = 0;
    // The limit of 10 ends the loop if the drawing never completes, and the count of 3 below then
    // fails.
    while (!spread->isComplete() && frames < 10) {
        harness.step();
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(sameBytes(spread->readImage(), *whole));
    // Read at once: the rest is sent first.
    RefPtr<RenderTexture> read = draw();
    EXPECT_TRUE(sameBytes(read->readImage(), *whole));
    // Reading sends everything that was still waiting, so the drawing is complete without a frame
    // having run.
    EXPECT_TRUE(read->isComplete());
    // Saved: the file waits for the last part.
    RefPtr<RenderTexture> saved = draw();
    Saved result;
    saved->saveToFile("spread.png", result.callback());
    // The exact number of frames is left open here. Waiting after each step means that a file
    // under way is finished and its result is due in the next frame.
    for (int i = 0; i < 8 && result.calls == 0; ++i) {
        harness.step();
        RenderTexture::waitForSaves();
    }
    // An extra frame would reveal a second call of the callback.
    harness.step();
    ASSERT_EQ(result.calls, 1);
    const std::optional<Image> file = Image::load(FileUtils::writablePath() + "spread.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->at(250, 250), whole->at(250, 250));
    EXPECT_EQ(file->at(120, 380), whole->at(120, 380));
    // With a picture that is itself drawn into (a render target, as baked pictures are), whose pixels could
    // change before a later frame: all at once.
    RefPtr<RenderTexture> inner = RenderTexture::create(50, 50);
    inner->setPosition(250, 250);
    scene->addChild(inner);
    // The scene still needs more than three frames' worth of changes, so being complete without a
    // step shows that the drawing was not spread.
    EXPECT_TRUE(draw()->isComplete());
}

}  // namespace
}  // namespace engine

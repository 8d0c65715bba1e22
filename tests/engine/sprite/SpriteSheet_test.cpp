// Sheets from real frame lists, drawn: rotated and trimmed frames land upright at their offsets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/action/Sequence.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteAnimation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/SpriteFrameList.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Paints a texture for a fixture's frame list, loads both through SpriteFrameCache and checks what
// sprites then show, by pixels, sizes, names or object identity. installSheet has to come before
// the load, because the cache looks for the texture beside the list. Frames get colours computed
// from their index and quadrant, so the drawing test can work out the expected pixel without a
// reference picture. The cache is a single shared instance, and frames loaded earlier in a test
// stay in it until they are removed. Other tests cover reloading, missing or undersized textures,
// swapping a sprite's picture and frame animation.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Frame i, quadrant q (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right of the upright picture).
Color4B quadrantColor(size_t frame, int quadrant) {
    // Red tells the quadrant: 40, 100, 160 or 220. Green tells the frame and stays within 20 to
    // 249, so it fits a byte; frame 7 gives 20 + 259 % 230 = 49. As 37 and 230 share no factor,
    // the first 230 frames differ in green.
    return {static_cast<uint8_t>(40 + quadrant * 60), static_cast<uint8_t>(20 + (frame * 37) % 230), 200,
            255};
}

// Paints each frame's picture into its sheet rectangle, turned 90 degrees clockwise when rotated.
Image paintSheet(const SpriteFrameList& list, Size textureSize) {
    // Starts out transparent, so pixels outside the frames add nothing to a drawing.
    Image sheet(static_cast<int>(textureSize.width), static_cast<int>(textureSize.height), {0, 0, 0, 0});
    for (size_t i = 0; i < list.frames.size(); ++i) {
        const SpriteFrameRecord& f = list.frames[i];
        const int w = static_cast<int>(f.rect.size.width), h = static_cast<int>(f.rect.size.height);
        const int x0 = static_cast<int>(f.rect.minX()), y0 = static_cast<int>(f.rect.minY());
        for (int v = 0; v < h; ++v) {
            for (int u = 0; u < w; ++u) {
                // Here v runs down from the top. With an odd size the middle row or column goes to
                // the top or left half: of 109 rows, 55 are top and 54 bottom.
                const int quadrant = (v * 2 >= h ? 2 : 0) + (u * 2 >= w ? 1 : 0);
                if (f.rotated) {
                    // The top row of the picture becomes the right column of the region. For 58 x
                    // 48 at (71, 89), the upright pixel (0, 0) lands on (118, 89) and (57, 47) on
                    // (71, 146).
                    sheet.set(x0 + (h - 1 - v), y0 + u, quadrantColor(i, quadrant));
                } else {
                    sheet.set(x0 + u, y0 + v, quadrantColor(i, quadrant));
                }
            }
        }
    }
    return sheet;
}

// Sheet pixels of frame i, in texture pixels (a rotated frame is turned).
Rect sheetRegion(const SpriteFrameRecord& f) {
    return f.rotated ? Rect(f.rect.origin, {f.rect.size.height, f.rect.size.width}) : f.rect;
}

// Some sheets share pixels between frames (slices of one picture); a frame painted
// over by a later one cannot show its own colours.
bool paintedOver(const SpriteFrameList& list, size_t index) {
    const Rect mine = sheetRegion(list.frames[index]);
    // Looking at later frames is enough, because paintSheet paints in list order and the last one
    // wins. The comparisons are strict, so frames that merely touch do not count, but an overlap
    // of one pixel does.
    for (size_t later = index + 1; later < list.frames.size(); ++later) {
        const Rect other = sheetRegion(list.frames[later]);
        if (mine.minX() < other.maxX() && other.minX() < mine.maxX() && mine.minY() < other.maxY() &&
            other.minY() < mine.maxY()) {
            return true;
        }
    }
    return false;
}

class SpriteSheetTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so tests can rely on a
        // working harness.
        ASSERT_TRUE(harness.isReady());
        dir = fs::path(harness.getWritablePath()) / "sheets";
        fs::create_directories(dir);
    }

    // Copies a fixture list and writes its painted texture under `textureName` beside it.
    std::string installSheet(const std::string& fixture, const std::string& textureName,
                             SpriteFrameList& list) {
        const fs::path source = fs::path(LUNADEX_FIXTURE_DIR) / "plist" / fixture;
        const fs::path plist = dir / fixture;
        // Overwriting lets a list be installed again where a copy already lies; without the option
        // copy_file fails on an existing target.
        fs::copy_file(source, plist, fs::copy_options::overwrite_existing);
        std::optional<SpriteFrameList> read = readSpriteFrameList(readText(source), fixture);
        EXPECT_TRUE(read);
        list = *read;
        // The size comes from the list's own metadata, and the name must be one the cache will
        // look for: the texture the list names, or the list's name with .png.
        EXPECT_TRUE(paintSheet(list, list.textureSize).savePng((dir / textureName).string()));
        return plist.string();
    }

    Harness harness;
    fs::path dir;
};

TEST_F(SpriteSheetTest, everyFrameOfEveryFixtureDrawsUprightAtItsTrimOffset) {
    struct Case {
        const char* fixture;
        const char* texture;  // what the list names, or its own name with .png
    };
    const Case cases[] = {
        {"format0-legacy.plist", "format0-legacy.png"},
        {"format2-rotated-trimmed.plist", "blocks9ss.png"},
        {"format2-folder-names.plist", "Interface.png"},
        {"format2-npot-texture.plist", "loadingAndHP.png"},
        {"format2-malformed-colorrect.plist", "format2-malformed-colorrect.png"},
        {"format3-polygon-anchor.plist", "issue_17116.png"},
        {"format3-minimal.plist", "test_RGBA8888.png"},
        {"format3-swapped-rotated-size.plist", "format3-swapped-rotated-size.png"},
        {"format3-declared-format2-keys-aliases.plist", "format3-declared-format2-keys-aliases.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        SpriteFrameList list;
        const std::string plist = installSheet(c.fixture, c.texture, list);
        // Lists from earlier rounds are still loaded, and some names recur: grossini_dance_03.png
        // is in two of the format 2 fixtures. A lookup by name has to give the frame of the list
        // loaded last, whose colours are checked below.
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(plist));

        // Frames in a grid of cells as large as the largest original size, a screenful at a time.
        float cellW = 0, cellH = 0;
        for (const SpriteFrameRecord& f : list.frames) {
            // The extra 4 keeps a gap between neighbouring cells, so a sample near an edge does
            // not pick up the next picture.
            cellW = std::max(cellW, f.originalSize.width + 4);
            cellH = std::max(cellH, f.originalSize.height + 4);
        }
        // The screen is 1242 x 2208. A largest original of 85 x 121 gives cells of 89 x 125, so 13
        // columns and 17 rows, 221 frames a screen. The minimum of 1 matters for oversized
        // pictures: zero columns would divide by zero below, and zero per screen would never end
        // the loop.
        const int columns = std::max(1, static_cast<int>(1242 / cellW));
        const int perScreen = columns * std::max(1, static_cast<int>(2208 / cellH));
        for (size_t first = 0; first < list.frames.size(); first += perScreen) {
            RefPtr<Scene> scene = Scene::create();
            std::vector<std::pair<size_t, Vec2>> placed;
            for (size_t i = first; i < std::min(list.frames.size(), first + perScreen); ++i) {
                const int cell = static_cast<int>(i - first);
                // Rows fill from the bottom, as y points up. With 13 columns of 89 x 125, cell 15
                // is column 2 of row 1, at (178, 125).
                const Vec2 corner((cell % columns) * cellW, (cell / columns) * cellH);
                RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(list.frames[i].name);
                EXPECT_EQ(sprite->getContentSize(), list.frames[i].originalSize) << list.frames[i].name;
                // Puts the lower left corner of the original box, not its centre, at `corner`,
                // which the sums for bx and by start from.
                sprite->setAnchorPoint({0, 0});
                sprite->setPosition(corner);
                scene->addChild(sprite);
                placed.emplace_back(i, corner);
            }
            harness.director().replaceScene(scene);
            // The new scene has to go through a frame before the screenshot can show it.
            harness.step();
            const Image shot = harness.screenshot();
            for (const auto& [index, corner] : placed) {
                if (paintedOver(list, index)) continue;
                const SpriteFrameRecord& f = list.frames[index];
                SCOPED_TRACE(f.name);
                // The trimmed picture's box inside the original, y up.
                const float bx = corner.x + (f.originalSize.width - f.rect.size.width) / 2 + f.offset.x;
                // Half the trimmed-off space, shifted by the offset. For 62 x 109 in 85 x 121 with
                // offset {5.5, -1}, the box starts 17 right of the corner and 5 above it.
                const float by = corner.y + (f.originalSize.height - f.rect.size.height) / 2 + f.offset.y;
                const float w = f.rect.size.width, h = f.rect.size.height;
                // In the order of quadrantColor's numbers. The top quadrants sit at 3/4 of the
                // height because y points up here, while paintSheet counts rows downwards. Middles
                // of quadrants are far from the edges, where neighbouring colours may blend.
                const Vec2 centres[4] = {{bx + w / 4, by + h * 3 / 4},
                                         {bx + w * 3 / 4, by + h * 3 / 4},
                                         {bx + w / 4, by + h / 4},
                                         {bx + w * 3 / 4, by + h / 4}};
                for (int q = 0; q < 4; ++q) {
                    const Color4B got = Harness::pixelAt(shot, centres[q]);
                    const Color4B want = quadrantColor(index, q);
                    // The margin of 2 absorbs rounding. Quadrants differ by at least 60 in red, so
                    // a frame drawn turned or mirrored cannot pass.
                    EXPECT_TRUE(std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2)
                        << "quadrant " << q << " got " << int(got.r) << "," << int(got.g) << " want "
                        << int(want.r) << "," << int(want.g);
                }
                // Left of the trimmed picture, inside the original box, nothing is drawn.
                if (bx - corner.x >= 3) {
                    // With a gap of 3 or more, a point 2 to the left is still inside the original
                    // box, so it tests the trimmed margin and not the space between cells. Opaque
                    // black is the bare background.
                    EXPECT_EQ(Harness::pixelAt(shot, {bx - 2, by + h / 2}), Color4B(0, 0, 0, 255));
                }
            }
        }
    }
}

TEST_F(SpriteSheetTest, loadingAListAgainDoesNothingAndAliasesNameTheSameFrame) {
    SpriteFrameList list;
    const std::string plist = installSheet("format3-declared-format2-keys-aliases.plist",
                                           "format3-declared-format2-keys-aliases.png", list);
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(plist));
    const size_t frames = cache.frameCount();
    // An exact total, so the cache must hold nothing else when this test starts.
    EXPECT_EQ(frames, 28u);  // 14 frames and 14 aliases
    RefPtr<SpriteFrame> first = cache.getSpriteFrameByName("grossini_dance_05.png");
    ASSERT_TRUE(first);
    // Compares pointers: an alias leads to the same object, not to an equal copy.
    EXPECT_EQ(cache.getSpriteFrameByName("dance_05").get(), first.get());

    // Loading a list that is already loaded counts as success. The unchanged count and the same
    // pointer show that nothing was rebuilt.
    EXPECT_TRUE(cache.addSpriteFramesWithFile(plist));
    EXPECT_EQ(cache.frameCount(), frames);
    EXPECT_EQ(cache.getSpriteFrameByName("grossini_dance_05.png").get(), first.get());

    cache.removeSpriteFramesFromFile(plist);
    EXPECT_FALSE(cache.getSpriteFrameByName("dance_05"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile(plist));
    // `first` still holds the old frame, so its address cannot have been reused, and a different
    // pointer proves that a new frame was made.
    EXPECT_NE(cache.getSpriteFrameByName("grossini_dance_05.png").get(), first.get());
}

TEST_F(SpriteSheetTest, aListWhoseTextureIsMissingLoadsNothingAndSaysSo) {
    const fs::path plist = dir / "format3-minimal.plist";
    // Copies the list without painting a texture for it. No overwrite option is given, so
    // copy_file throws if the list is already in the directory.
    fs::copy_file(fs::path(LUNADEX_FIXTURE_DIR) / "plist" / "format3-minimal.plist", plist);
    std::vector<std::string> errors;
    LogSink previous =
        setLogSink([&](LogLevel level, const std::string& subsystem, const std::string& message) {
            if (level >= LogLevel::Warning) errors.push_back(subsystem + ": " + message);
        });
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(plist.string()));
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile((dir / "absent.plist").string()));
    // The sink refers to the local `errors`, so it must be taken out before the function ends. The
    // checks above are EXPECTs, which do not return early and skip this line.
    setLogSink(previous);
    EXPECT_FALSE(SpriteFrameCache::instance().getSpriteFrameByName("grossini.png"));
    // A failed load must not mark the list as loaded, or a later attempt would be taken for a
    // repeat and do nothing.
    EXPECT_FALSE(SpriteFrameCache::instance().isLoaded(plist.string()));
    // Two lines come from the first call, one about the texture and one about the list, and the
    // third from the list file that does not exist.
    ASSERT_EQ(errors.size(), 3u);
    // The texture is looked for under the list's own name once the metadata's name is not there.
    EXPECT_EQ(errors[0].find("TEXTURE: cannot load"), 0u) << errors[0];
    EXPECT_NE(errors[0].find("format3-minimal.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("format3-minimal.plist"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("absent.plist"), std::string::npos) << errors[2];
}

TEST_F(SpriteSheetTest, framesOutsideTheirTextureAreSkipped) {
    SpriteFrameList list;
    const std::string plist = installSheet("format2-rotated-trimmed.plist", "blocks9ss.png", list);
    // A texture too small for the frames that reach beyond x 128 or y 128.
    ASSERT_TRUE(Image(128, 128, {255, 255, 255, 255}).savePng((dir / "blocks9ss.png").string()));
    // The small picture has replaced the one from installSheet by now, and must do so before the
    // load reads it. Skipping some frames still counts as a successful load.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(plist));
    // Upright it ends at (65, 111) and turned at (111, 65), so it fits into 128 x 128 either way.
    // The other frame would end at (163, 249).
    EXPECT_TRUE(
        SpriteFrameCache::instance().getSpriteFrameByName("grossini_dance_03.png"));  // {{2,2},{63,109}}
    EXPECT_FALSE(SpriteFrameCache::instance().getSpriteFrameByName("blocks9.png"));   // {{67,153},{96,96}}
}

TEST_F(SpriteSheetTest, swappingPicturesKeepsTheSpriteAndTakesEachOriginalSize) {
    SpriteFrameList list;
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(
        installSheet("format2-rotated-trimmed.plist", "blocks9ss.png", list)));
    ASSERT_TRUE(Image(30, 20, {255, 0, 0, 255}).savePng((dir / "plain.png").string()));
    // Lets the sprites below name plain.png without its directory.
    FileUtils::addSearchPath(dir.string());

    RefPtr<Sprite> sprite = Sprite::create("plain.png");
    Sprite* same = sprite.get();
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    Node::Properties props;
    sprite->describe(props);
    // A sprite made from a file describes itself by `image`; once it shows a sheet frame, `frame`
    // takes that place.
    EXPECT_EQ(props, (Node::Properties{{"image", "plain.png"}}));

    EXPECT_TRUE(sprite->setSpriteFrame("blocks9c.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(96, 96));  // trimmed to 58 x 48, original 96 x 96
    props.clear();
    sprite->describe(props);
    EXPECT_EQ(props, (Node::Properties{{"frame", "blocks9c.png"}}));

    // An unknown name is reported by the return value, and the sprite goes on showing the frame it
    // had.
    EXPECT_FALSE(sprite->setSpriteFrame("no-such-frame"));
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "blocks9c.png");
    EXPECT_TRUE(sprite->setTexture("plain.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite.get(), same);

    // A file that cannot be found still gives a sprite, of zero size, which keeps the requested
    // name and is described as missing.
    RefPtr<Sprite> missing = Sprite::create("nowhere.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    props.clear();
    missing->describe(props);
    EXPECT_EQ(props, (Node::Properties{{"image", "nowhere.png"}, {"missing", "true"}}));
}

TEST_F(SpriteSheetTest, frameAnimationShowsEachFrameForItsDelay) {
    SpriteFrameList list;
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(
        installSheet("format2-rotated-trimmed.plist", "blocks9ss.png", list)));
    RefPtr<Scene> scene = Scene::create();
    // Starts on a picture that is not part of the animation, so the first name recorded below
    // proves that the first tick already switches the frame.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("blocks9.png");
    scene->addChild(sprite);
    harness.director().runWithScene(scene);
    // 0.05 s a frame at 1/60 s a tick: the first tick is at 1/60 s of the action's time,
    // frame 1 starts on the third (0.05 s), frame 2 on the sixth (0.1 s).
    sprite->runAction(createSpriteAnimationWithFrameNames(
        {"grossini_dance_01.png", "unknown", "grossini_dance_02.png", "grossini_dance_03.png"}, 0.05f));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 10; ++frame) {
        harness.step();
        shown.push_back(sprite->getSpriteFrame()->getName());
    }
    // The unknown name takes up no time; if it did, grossini_dance_02.png would first appear on
    // the sixth tick, not the third. The last frame is due to end on the ninth tick, at 0.15 s,
    // and stays on screen after that: blocks9.png is not brought back.
    const std::vector<std::string> expected = {
        "grossini_dance_01.png", "grossini_dance_01.png", "grossini_dance_02.png", "grossini_dance_02.png",
        "grossini_dance_02.png", "grossini_dance_03.png", "grossini_dance_03.png", "grossini_dance_03.png",
        "grossini_dance_03.png", "grossini_dance_03.png"};
    EXPECT_EQ(shown, expected);
    // The tenth step lies past the 0.15 s of the animation, so the finished action must have been
    // taken off the sprite.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine

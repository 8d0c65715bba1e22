// The harness boots headless, dumps the tree and takes screenshots at design resolution.
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <vector>

#include "engine/app/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Three of the tests boot a Harness as a local object, so the engine runs only inside that scope,
// and they assert isReady first because nothing after it has meaning otherwise. A scene built by
// hand goes to the director, then comes back either as the JSON of dumpTree, parsed with
// rapidjson, or as a PNG file loaded again with Image. The encoding test needs no engine window
// and calls dumpNodeTree on a single node.
TEST(Harness, bootsHeadlessOnADesignSizedWindowWithAFreshWritableDirectory) {
    // Declared outside the block so that the path outlives the harness and its removal can be
    // checked after the destructor has run.
    std::string writable;
    {
        Harness harness;
        ASSERT_TRUE(harness.isReady());
        writable = harness.getWritablePath();
        EXPECT_TRUE(std::filesystem::is_directory(writable));
        // The engine started its settings store there (with its journal files), and nothing else.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(writable)) {
            const std::string name = entry.path().filename().string();
            // With a start position of 0, rfind can match only at the front, so this is a prefix
            // test: "settings.sqlite-wal" is passed over like "settings.sqlite" itself.
            if (name.rfind("settings.sqlite", 0) != 0) files.push_back(name);
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(writable + "/settings.sqlite"));
        EXPECT_EQ(files, std::vector<std::string>{});
        // The two paths differ by the closing slash: FileUtils has it, getWritablePath does not,
        // so tests add "/" before a file name.
        EXPECT_EQ(FileUtils::writablePath(), writable + "/");
        Window* window = harness.director().getWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->videoDriver(), "offscreen");
        EXPECT_EQ(window->pixelSize(), Size(1242, 2208));
        std::printf("headless render driver: %s\n", window->graphics().driverName().c_str());
    }
    EXPECT_FALSE(std::filesystem::exists(writable));
}

TEST(Harness, treeDumpDescribesEveryNodeInDesignUnits) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    // No scene runs yet, and the dump is still valid JSON: the literal null.
    EXPECT_EQ(harness.dumpTree(), "null");
    RefPtr<Scene> scene = Scene::create();
    RefPtr<ColorLayer> panel = ColorLayer::create({10, 20, 30, 200}, 100, 50);
    panel->setPosition(40, 60);
    panel->setScale(2);
    panel->setTag(7);
    panel->setName("panel \"one\"");
    RefPtr<Sprite> missing = Sprite::create("absent.png");
    missing->setVisible(false);
    panel->addChild(missing, -3);
    scene->addChild(panel, 5);
    harness.director().runWithScene(scene);

    rapidjson::Document doc;
    doc.Parse(harness.dumpTree().c_str());
    ASSERT_FALSE(doc.HasParseError());
    EXPECT_STREQ(doc["class"].GetString(), "engine::Scene");
    const auto& p = doc["children"][0];
    EXPECT_STREQ(p["class"].GetString(), "engine::ColorLayer");
    EXPECT_EQ(p["tag"].GetInt(), 7);
    EXPECT_STREQ(p["name"].GetString(), "panel \"one\"");
    EXPECT_EQ(p["z"].GetInt(), 5);
    EXPECT_EQ(p["opacity"].GetInt(), 200);
    EXPECT_EQ(p["color"][2].GetInt(), 30);
    EXPECT_DOUBLE_EQ(p["position"][0].GetDouble(), 40);
    // Anchor (0, 0) and scale 2: the world box starts at the position and is twice the size.
    EXPECT_DOUBLE_EQ(p["bounds"][0].GetDouble(), 40);
    EXPECT_DOUBLE_EQ(p["bounds"][1].GetDouble(), 60);
    // The last two numbers are a width and a height, not the far corner: 100 by 50 at scale 2
    // gives 200 by 100, while the corner would be 240, 160.
    EXPECT_DOUBLE_EQ(p["bounds"][2].GetDouble(), 200);
    EXPECT_DOUBLE_EQ(p["bounds"][3].GetDouble(), 100);
    const auto& s = p["children"][0];
    EXPECT_STREQ(s["class"].GetString(), "engine::Sprite");
    EXPECT_FALSE(s["visible"].GetBool());
    EXPECT_EQ(s["z"].GetInt(), -3);
    EXPECT_STREQ(s["properties"]["image"].GetString(), "absent.png");
}

// One U+FFFD (EF BF BD) stands in for each rejected byte, not for each broken sequence: the cut E3
// 81 gives two, the surrogate ED A0 80 gives three.
TEST(Harness, treeDumpStaysValidJsonWhenTextsAreNotUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string dumped;
    };
    const Case cases[] = {
        {"valid text is kept", "캐릭터 \xF0\x9F\x8E\x80", "캐릭터 \xF0\x9F\x8E\x80"},
        {"a stray byte",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a cut sequence", "x\xE3\x81", "x\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a zero byte", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        node->setName(c.text);
        rapidjson::Document doc;
        const std::string dump = dumpNodeTree(*node);
        // By default rapidjson lets malformed UTF-8 in strings through; only this flag turns it
        // into a parse error.
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(dump.c_str(), dump.size());
        ASSERT_FALSE(doc.HasParseError()) << dump;
        // The length is passed along because a plain C string would end "a\0b" after the "a".
        EXPECT_EQ(std::string(doc["name"].GetString(), doc["name"].GetStringLength()), c.dumped);
    }
}

TEST(Harness, screenshotsAreDesignSizedPngsOfTheRunningScene) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    RefPtr<Scene> scene = Scene::create();
    RefPtr<ColorLayer> corner = ColorLayer::create({255, 128, 0, 255}, 10, 10);
    scene->addChild(corner);  // bottom-left corner of the design area
    harness.director().runWithScene(scene);
    harness.step();
    const std::string path = harness.getWritablePath() + "/shot.png";
    ASSERT_TRUE(harness.saveScreenshot(path));
    std::optional<Image> shot = Image::load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1242);
    EXPECT_EQ(shot->height(), 2208);
    // Image rows count from the top and the scene from the bottom, so 5 units up is row 2203.
    // Column 5 lies inside the 10 wide layer, column 20 outside it on the opaque black background.
    EXPECT_EQ(shot->at(5, 2208 - 5), Color4B(255, 128, 0, 255));
    EXPECT_EQ(shot->at(20, 2208 - 5), Color4B(0, 0, 0, 255));
    // pixelAt takes a design point with y going up, so {5, 5} needs no flip by the caller.
    EXPECT_EQ(Harness::pixelAt(*shot, {5, 5}), Color4B(255, 128, 0, 255));
}

}  // namespace
}  // namespace engine

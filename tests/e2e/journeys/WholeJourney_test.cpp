// One user's whole journey through the lunadex binary in three launches on one data directory: three
// characters made and dressed in every category; a scene composed with every sticker kind and texts in
// Korean, Japanese and English, captured in both frames; and a restart that finds all of it back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PolicyServer.h"
#include "catalogue/ItemTypes.h"
#include "catalogue/ResourceChannelUtil.h"
#include "e2e/journeys/JourneyRun.h"
#include "e2e/journeys/JourneyScripts.h"
#include "e2e/journeys/TreeDump.h"
#include "engine/store/SettingsStore.h"
#include "support/PngSize.h"
#include "support/TextFiles.h"

namespace {

using namespace journeys;

// Slot s is dressed from grid cell s in every category; slot 1 has an RGB hair colour, slot 2 preset 5.
struct DressedSlot {
    int slot;
    HairColour colour;
    const char* hairColor;
    const char* red;
    const char* green;
    const char* blue;
};
const std::vector<DressedSlot> kSlots = {
    {1, HairColour::CustomRgb, "-1", "228", "85", "77"},
    {2, HairColour::Preset5, "5", "0", "0", "0"},
    {3, HairColour::Untouched, "0", "0", "0", "0"},
};

// Name plates are never offered by the palette: they come with a stored scene, seeded before the scene is
// composed, one of each of the four plate kinds (items 0 to 3), stacked so that each is tapped where no
// later one covers it (the last one is drawn on top).
struct SeededPlate {
    int num;
    TextOnSticker entry;
};
const std::vector<SeededPlate> kPlates = {
    {0, {621, 1020, "Luna"}},
    {1, {621, 1170, "ルナデックス"}},
    {2, {621, 1380, "루나덱"}},
    {3, {621, 1740, "Lunadex 친구"}},
};

// Objects, corsaly items, pets, christmas objects and three speech bubbles from the palette's tabs.
const std::vector<PaletteSticker> kPaletteStickers = {
    {2, 1, 180, 1350, ""},       {5, 2, 1060, 1350, ""},          {6, 3, 180, 1700, ""},
    {4, 4, 1060, 1650, ""},      {3, 0, 300, 1880, "안녕하세요"}, {3, 1, 621, 1500, "こんにちは"},
    {3, 2, 950, 1880, "Hello!"},
};
constexpr int kBackground = 3;

// The stored scene after composing, in drawing order: every tap on a sticker brings it to the top, so
// the plates end in the order they were tapped, under everything added later.
struct StoredSticker {
    int type, num;
    const char* x;
    const char* y;
    std::string text;
};
const std::vector<StoredSticker> kStoredScene = {
    {6, 3, "621", "1740", "Lunadex 친구"},
    {6, 2, "621", "1380", "루나덱"},
    {6, 1, "621", "1170", "ルナデックス"},
    {6, 0, "621", "1020", "Luna"},
    {0, 3, "250", "760", ""},
    {0, 2, "621", "760", ""},
    {0, 1, "990", "760", ""},
    {2, 1, "180", "1350", ""},
    {4, 2, "1060", "1350", ""},
    {5, 3, "180", "1700", ""},
    {7, 4, "1060", "1650", ""},
    {3, 0, "300", "1880", "안녕하세요"},
    {3, 1, "621", "1500", "こんにちは"},
    {3, 2, "950", "1880", "Hello!"},
};

// The stored keys of one character record under `prefix` ("charactersavedata_2"), without the slot's own
// flag and name: the part items, the extra accessories and the hair colours.
std::vector<std::string> characterKeys(const StoreDumpLines& store, const std::string& prefix) {
    std::vector<std::string> suffixes;
    for (const auto& [key, value] : store.values()) {
        if (key.rfind(prefix + "_", 0) != 0) continue;
        const std::string suffix = key.substr(prefix.size());
        if (suffix != "_ishave" && suffix != "_namestr") suffixes.push_back(suffix);
    }
    return suffixes;
}

// The three launches, one after another on one data directory.
struct Journey {
    Journey() : server(policyserver::Options()), run(startedAt(server)) {
        std::string characters = intoTheGame();
        for (const DressedSlot& s : kSlots) characters += dressNewCharacter(s.slot, s.colour);
        dressed = run.play("dress.txt", characters, {"--country", "US"});
        afterDressing = run.store();
        if (dressed.exitCode != 0) return;

        seedPlates();
        // The desktop's opener, replaced by one that notes what it was asked to open.
        std::filesystem::create_directories(run.at("bin"));
        testing_support::writeTextFile(
            run.at("bin/xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + run.at("opened.txt") + "'\n");
        ::chmod(run.at("bin/xdg-open").c_str(), 0755);
        std::vector<TextOnSticker> plates;
        for (const SeededPlate& p : kPlates) plates.insert(plates.begin(), p.entry);  // topmost first
        const std::string compose = composeScene(plates, kBackground, kPaletteStickers) +
                                    "dump composed.json\n" + captureBothFrames();
        const char* path = std::getenv("PATH");
        composed =
            run.play("compose.txt", compose, {"--country", "US", "--dump-tree", run.at("captured.json")},
                     {"XDG_PICTURES_DIR=" + run.at("pictures"),
                      "PATH=" + run.at("bin") + ":" + (path ? path : "/usr/bin:/bin")});
        afterComposing = run.store();
        if (composed.exitCode != 0) return;

        restarted = run.play("restart.txt", intoTheGame(),
                             {"--country", "US", "--dump-tree", run.at("restarted.json")});
        afterRestart = run.store();
    }

    // The server's address; without a server, a loopback port where nothing listens (the consent flow
    // then decides by the country alone), never the network.
    static std::string startedAt(policyserver::PolicyServer& server) {
        return server.start() > 0 ? server.baseUrl() : kClosedPolicyUrl;
    }

    void seedPlates() const {
        std::unique_ptr<engine::SettingsStore> store =
            engine::SettingsStore::open(run.dataDirectory() + "/settings.sqlite");
        store->setInteger("viewdata_stickercnt", static_cast<int>(kPlates.size()));
        for (size_t i = 0; i < kPlates.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            store->setInteger("viewdata_sticker_type_" + n, 6);
            store->setInteger("viewdata_sticker_num_" + n, kPlates[i].num);
            store->setFloat("viewdata_sticker_xpos_" + n, static_cast<float>(kPlates[i].entry.x));
            store->setFloat("viewdata_sticker_ypos_" + n, static_cast<float>(kPlates[i].entry.y));
            store->setString("viewdata_sticker_str_" + n, "");
        }
    }

    policyserver::PolicyServer server;
    JourneyRun run;
    ProcessEnd dressed, composed, restarted;
    StoreDumpLines afterDressing{""}, afterComposing{""}, afterRestart{""};
};

// Three characters are kept dressed in every category with their hair colours.
void checkDressedCharacters(const Journey& journey) {
    const StoreDumpLines& store = journey.afterDressing;
    for (const DressedSlot& s : kSlots) {
        SCOPED_TRACE("slot " + std::to_string(s.slot));
        const std::string prefix = "charactersavedata_" + std::to_string(s.slot) + "_";
        const std::string cell = std::to_string(s.slot);
        EXPECT_EQ(store.typed(prefix + "ishave"), "bool true");
        EXPECT_EQ(store.typed(prefix + "namestr"), "string charater #" + cell);
        for (const int type : editTabTypes()) {
            // The whole-body clothes would hide the animal clothes picked after them, so they came off.
            const std::string item = type == PART_WHOLEBODYCLOTHES ? "0" : cell;
            EXPECT_EQ(store.typed(prefix + ResourceChannelUtil::transTypeToString(type)), "integer " + item)
                << ResourceChannelUtil::transTypeToString(type);
        }
        // Both accessory lines wear a second item besides their main one.
        const std::string extra = "integer " + std::to_string(s.slot + 1);
        EXPECT_EQ(store.typed(prefix + "additionalaccessorycnt"), "integer 1");
        EXPECT_EQ(store.typed(prefix + "additionalAccesrroy_0"), extra);
        EXPECT_EQ(store.typed(prefix + "additionalCORSALYaccessorycnt"), "integer 1");
        EXPECT_EQ(store.typed(prefix + "additionalCORSALYAccesrroy_0"), extra);
        EXPECT_EQ(store.value(prefix + "hairColor"), s.hairColor);
        EXPECT_EQ(store.value(prefix + "customColor_R"), s.red);
        EXPECT_EQ(store.value(prefix + "customColor_G"), s.green);
        EXPECT_EQ(store.value(prefix + "customColor_B"), s.blue);
    }
    EXPECT_NE(store.value("charactersavedata_4_ishave"), "true") << "three saves make three slots";
    EXPECT_EQ(store.malformed(), "");
}

// The scene holds every sticker kind, with texts in three languages.
void checkComposedScene(const Journey& journey) {
    const TreeDump tree(journey.run.at("composed.json"));
    ASSERT_TRUE(tree.valid());
    std::multiset<std::string> kinds;
    tree.forEach([&](const rapidjson::Value& node, const std::string& parent) {
        if (parent == "ViewSpace" && TreeDump::classOf(node).find("Sticker") != std::string::npos) {
            kinds.insert(TreeDump::classOf(node));
        }
    });
    const std::multiset<std::string> expected = {"CharacterSticker",       "CharacterSticker",
                                                 "CharacterSticker",       "ObjectSticker",
                                                 "ObjectSticker",          "ObjectSticker",
                                                 "ObjectSticker",          "SpeechBubbleSticker",
                                                 "SpeechBubbleSticker",    "SpeechBubbleSticker",
                                                 "BrimlarkNameSticker",    "BrimlarkNameMiddleSticker",
                                                 "BrimlarkNameBigSticker", "BrimlarkNameBigBigSticker"};
    EXPECT_EQ(kinds, expected);
    for (const StoredSticker& sticker : kStoredScene) {
        if (!sticker.text.empty()) {
            EXPECT_TRUE(tree.hasText(sticker.text)) << sticker.text;
        }
    }
    EXPECT_TRUE(tree.hasProperty("image", "texture/bg/bg_" + std::to_string(kBackground) + ".png"));

    const StoreDumpLines& store = journey.afterComposing;
    EXPECT_EQ(store.typed("viewdata_bgtype"), "integer " + std::to_string(kBackground));
    ASSERT_EQ(store.typed("viewdata_stickercnt"), "integer " + std::to_string(kStoredScene.size()));
    for (size_t i = 0; i < kStoredScene.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const StoredSticker& want = kStoredScene[i];
        SCOPED_TRACE("record " + n);
        EXPECT_EQ(store.typed("viewdata_sticker_type_" + n), "integer " + std::to_string(want.type));
        EXPECT_EQ(store.typed("viewdata_sticker_num_" + n), "integer " + std::to_string(want.num));
        EXPECT_EQ(store.typed("viewdata_sticker_xpos_" + n), std::string("float ") + want.x);
        EXPECT_EQ(store.typed("viewdata_sticker_ypos_" + n), std::string("float ") + want.y);
        EXPECT_EQ(store.typed("viewdata_sticker_str_" + n), "string " + want.text);
        if (want.type != 0) continue;
        // A character sticker keeps its own copy of the character as it was dressed.
        const std::string slot = "charactersavedata_" + std::to_string(want.num);
        const std::vector<std::string> keys = characterKeys(store, slot);
        EXPECT_GE(keys.size(), 24u);
        for (const std::string& suffix : keys) {
            EXPECT_EQ(store.typed("viewdata_sticker_bodyinfo_" + n + suffix), store.typed(slot + suffix))
                << suffix;
        }
    }
}

// Both capture frames are written at their sizes; the full one is shared.
void checkCaptures(const Journey& journey) {
    const JourneyRun& run = journey.run;
    std::multiset<std::pair<uint32_t, uint32_t>> gallery;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(run.at("pictures/Lunadex"), error)) {
        gallery.insert(testing_support::pngSize(entry.path().string()));
    }
    const std::multiset<std::pair<uint32_t, uint32_t>> squareAndFull = {{1242, 1242}, {1242, 2208}};
    EXPECT_EQ(gallery, squareAndFull);
    const std::string shared = run.dataDirectory() + "/lastcapture.png";
    EXPECT_EQ(testing_support::pngSize(shared), std::make_pair(1242u, 2208u))
        << "the full frame is the one shared";
    EXPECT_EQ(testing_support::readTextFile(run.at("opened.txt")), shared + "\n");

    const TreeDump closed(run.at("captured.json"));
    EXPECT_FALSE(closed.hasText("Rate Us ?")) << "answered";
    EXPECT_EQ(journey.afterComposing.typed("ischeckrateus"), "bool true") << "asked once, never again";
    EXPECT_FALSE(closed.hasClass("CaptureViewLayer"));
    EXPECT_TRUE(closed.hasClass("ViewLayer"));
    EXPECT_EQ(journey.afterComposing.typed("capturecnt"), "integer 2");
    EXPECT_EQ(journey.afterComposing.typed("selectedcapturetype"), "integer 1");
}

// A restart finds the characters, stickers, texts and background back.
void checkRestart(const Journey& journey) {
    const TreeDump before(journey.run.at("composed.json"));
    const TreeDump after(journey.run.at("restarted.json"));
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.canvasStickers(), before.canvasStickers());
    EXPECT_EQ(after.canvasStickers().size(), kStoredScene.size());
    EXPECT_TRUE(after.hasProperty("image", "texture/bg/bg_" + std::to_string(kBackground) + ".png"));
    EXPECT_EQ(after.countOf("CharacterStickerBox"), 3) << "the character list";
    for (const DressedSlot& s : kSlots) {
        EXPECT_TRUE(after.hasText("charater #" + std::to_string(s.slot))) << "the list names slot " << s.slot;
    }

    // Nothing of the characters or the scene changed on the way.
    const StoreDumpLines& composed = journey.afterComposing;
    const StoreDumpLines& restarted = journey.afterRestart;
    for (const auto& [key, value] : composed.values()) {
        if (key.rfind("viewdata_", 0) == 0 || key.rfind("charactersavedata_", 0) == 0) {
            EXPECT_EQ(restarted.typed(key), value.type + " " + value.value) << key;
        }
    }
}

// One test, as every check needs the launches before it: they are played once.
TEST(WholeJourneyTest, threeCharactersASceneWithEveryStickerKindBothCapturesAndARestartThatFindsItAllBack) {
    const Journey journey;
    ASSERT_EQ(journey.dressed.exitCode, 0) << journey.dressed.output;
    {
        SCOPED_TRACE("after dressing");
        checkDressedCharacters(journey);
    }
    ASSERT_EQ(journey.composed.exitCode, 0) << journey.composed.output;
    {
        SCOPED_TRACE("after composing");
        checkComposedScene(journey);
        checkCaptures(journey);
    }
    ASSERT_EQ(journey.restarted.exitCode, 0) << journey.restarted.output;
    SCOPED_TRACE("after the restart");
    checkRestart(journey);
}

}  // namespace

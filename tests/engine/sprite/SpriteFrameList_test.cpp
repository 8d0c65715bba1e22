// Reading frame lists of formats 0 to 3 from real packing-tool output, and skipping what is malformed.
#include "engine/scene/SpriteFrameList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Feeds plist text, from fixture files or written inline, to readSpriteFrameList and compares the
// records it returns with values typed in by hand. Each well-formed fixture has to load without a
// warning, while broken entries and texts are judged by the log lines they cause. A LogCapture
// therefore has to exist before the reader is called, since it sees just what is logged during its
// own lifetime. findFrame then picks the record to compare. A fixture that cannot be opened comes
// back as empty text, so a wrong path shows up as a failure of the reader.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LUNADEX_FIXTURE_DIR) + "/plist/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const SpriteFrameRecord* findFrame(const SpriteFrameList& list, const std::string& name) {
    // Matches the exact name and does not look at aliases. The pointer leads into list.frames, so
    // it is good for as long as the list lives and its vector is unchanged.
    for (const SpriteFrameRecord& f : list.frames) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Collects warnings and errors for the duration of a test.
struct LogCapture {
    std::vector<std::string> lines;
    LogSink previous;
    LogCapture() {
        // The sink holds `this`, so a capture must stay where it was built while it is installed.
        // The sink it replaces is kept for the destructor.
        previous =
            setLogSink([this](LogLevel level, const std::string& subsystem, const std::string& message) {
                // Lower levels are dropped, so tests can count lines without informational
                // messages upsetting the number.
                if (level >= LogLevel::Warning) lines.push_back(subsystem + ": " + message);
            });
    }
    // Runs on an early return from a failed ASSERT too. Captures that overlap must end in reverse
    // order, or an outdated sink would be put back.
    ~LogCapture() { setLogSink(previous); }
};

TEST(SpriteFrameList, readsEveryFixtureByTheKeysItsEntriesHave) {
    struct Case {
        const char* file;
        size_t frames;
        const char* sample;
        // The size is that of the upright picture, even for a rotated frame: 58 x 48 at (71, 89)
        // covers 48 x 58 pixels of the sheet.
        Rect rect;
        bool rotated;
        // Distance from the centre of the original picture to the centre of the trimmed one, y up.
        // For 62 x 109 in 85 x 121 with {5.5, -1}, the left gap is 11.5 + 5.5 = 17 and the bottom
        // gap is 6 - 1 = 5.
        Vec2 offset;
        Size original;
    };
    const Case cases[] = {
        {"format0-legacy.plist",
         14,
         "grossini_dance_gray_10.png",
         {232, 1, 62, 109},
         false,
         {5.5f, -1},
         {85, 121}},
        {"format2-rotated-trimmed.plist", 7, "blocks9cr.png", {71, 89, 58, 48}, true, {15, -20}, {96, 96}},
        {"format2-folder-names.plist", 8, "Interface/btn-back.png", {19, 1, 13, 21}, true, {0, 0}, {32, 32}},
        {"format2-npot-texture.plist", 8, "fog.png", {644, 391, 10, 570}, false, {0, 0}, {10, 570}},
        // sourceColorRect is malformed everywhere, but frame, offset and sourceSize say it all.
        {"format2-malformed-colorrect.plist",
         14,
         "grossini_dance_03.png",
         {2, 236, 63, 109},
         true,
         {-6, -1},
         {85, 121}},
        {"format3-polygon-anchor.plist", 24, "buttons/ray", {1, 1, 149, 338}, false, {-2.5f, -8}, {180, 360}},
        {"format3-minimal.plist", 1, "grossini.png", {1, 1, 77, 111}, false, {-1, -1}, {85, 121}},
        // Rotated with textureRect's size swapped: the size comes from spriteSize.
        {"format3-swapped-rotated-size.plist",
         14,
         "grossini_dance_generic_03.png",
         {2, 236, 63, 109},
         true,
         {-6, -1},
         {85, 121}},
        {"format3-declared-format2-keys-aliases.plist",
         14,
         "grossini_dance_02.png",
         {55, 2, 63, 109},
         false,
         {-6, -1},
         {85, 121}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        std::optional<SpriteFrameList> list = readSpriteFrameList(fixture(c.file), c.file);
        // Leaves the whole test, not just this case, so the fixtures after a refused one are not
        // tried.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->frames.size(), c.frames);
        // The streamed part is evaluated on failure alone, when there is at least one line, so
        // front() never meets an empty vector.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        const SpriteFrameRecord* f = findFrame(*list, c.sample);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->rect, c.rect);
        EXPECT_EQ(f->rotated, c.rotated);
        EXPECT_EQ(f->offset, c.offset);
        EXPECT_EQ(f->originalSize, c.original);
    }
}

TEST(SpriteFrameList, readsTextureNamesSizesAndAliases) {
    std::optional<SpriteFrameList> list =
        readSpriteFrameList(fixture("format2-rotated-trimmed.plist"), "blocks");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->format, 2);
    EXPECT_EQ(list->textureFileName, "blocks9ss.png");
    EXPECT_EQ(list->textureSize, Size(256, 256));

    std::optional<SpriteFrameList> legacy = readSpriteFrameList(fixture("format0-legacy.plist"), "legacy");
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->textureSize, Size(512, 256));
    // The legacy list gives a size but no texture name, which leaves its user to derive one from
    // the list's own file name.
    EXPECT_TRUE(legacy->textureFileName.empty());

    std::optional<SpriteFrameList> aliased =
        readSpriteFrameList(fixture("format3-declared-format2-keys-aliases.plist"), "aliases");
    ASSERT_TRUE(aliased);
    const SpriteFrameRecord* f = findFrame(*aliased, "grossini_dance_14.png");
    ASSERT_NE(f, nullptr);
    // An alias is kept inside the record of its frame and does not add a record of its own.
    EXPECT_EQ(f->aliases, std::vector<std::string>{"dance_14"});
}

TEST(SpriteFrameList, skipsEachMalformedEntryWithOneLogLineAndKeepsTheRest) {
    const std::string xml = R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>good.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string><key>sourceSize</key><string>{5,6}</string></dict>
    <key>size-for-rect.png</key><dict><key>frame</key><string>{3,4}</string></dict>
    <key>letters.png</key><dict><key>frame</key><string>{{a,2},{3,4}}</string></dict>
    <key>unclosed.png</key><dict><key>frame</key><string>{{1,2},{3,4}</string></dict>
    <key>empty.png</key><dict><key>frame</key><string>{{1,2},{0,4}}</string></dict>
    <key>negative.png</key><dict><key>textureRect</key><string>{{-1,2},{3,4}}</string></dict>
    <key>bad-offset.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string><key>offset</key><string>{{0,0},{1,1}}</string></dict>
    <key>no-geometry.png</key><dict><key>rotated</key><true/></dict>
    <key>not-a-dict.png</key><string>{{1,2},{3,4}}</string>
    <key>legacy-missing-height.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>1</integer><key>width</key><integer>4</integer></dict>
    <key>also-good.png</key><dict><key>x</key><integer>7</integer><key>y</key><integer>8</integer><key>width</key><integer>9</integer><key>height</key><integer>10</integer></dict>
  </dict>
</dict></plist>)";
    LogCapture log;
    std::optional<SpriteFrameList> list = readSpriteFrameList(xml, "broken.plist");
    ASSERT_TRUE(list);
    // Two of the eleven entries are sound, one with a frame string and one with separate x, y,
    // width and height. They keep their order in the document, which the indexes below rely on.
    ASSERT_EQ(list->frames.size(), 2u);
    EXPECT_EQ(list->frames[0].name, "good.png");
    EXPECT_EQ(list->frames[0].originalSize, Size(5, 6));
    EXPECT_EQ(list->frames[1].name, "also-good.png");
    EXPECT_EQ(list->frames[1].rect, Rect(7, 8, 9, 10));
    // Nine bad entries, one line each. An entry that logged twice, or was dropped silently, would
    // break this count.
    ASSERT_EQ(log.lines.size(), 9u);
    EXPECT_NE(log.lines[0].find("size-for-rect.png"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("broken.plist"), std::string::npos) << log.lines[0];
}

TEST(SpriteFrameList, textThatIsNoFrameListIsRefusedWithALogLine) {
    // The last two are well-formed property lists, one without a frames key and one whose frames
    // value is an array. They are refused just as broken text is.
    const char* inputs[] = {"", "not xml at all <", "<plist><dict><key>metadata</key><dict/></dict></plist>",
                            "<plist><dict><key>frames</key><array/></dict></plist>"};
    for (const char* input : inputs) {
        // A fresh capture for each input keeps the count of one from adding up over the loop.
        LogCapture log;
        EXPECT_FALSE(readSpriteFrameList(input, "x.plist")) << input;
        EXPECT_EQ(log.lines.size(), 1u) << input;
    }
}

}  // namespace
}  // namespace engine

// The generated character sheets: each part type has its fixed number of sheets holding a frame
// for every item, skin layers for exactly the items that have one, thumbnails for the grid types,
// and every frame is a well-formed trimmed frame inside a texture of at most 2048 x 2048.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/resources/SheetFiles.h"

namespace {

namespace fs = std::filesystem;
using sheetfiles::Frame;
using sheetfiles::Sheet;

// The build defines LUNADEX_RESOURCE_DIR as the root of the generated resources, and the paths in
// these tests start from it.
const fs::path kRoot = LUNADEX_RESOURCE_DIR;

// One row of expectations. Items are numbered from 0 to maxCount - 1 and sheets from 0 to sheets -
// 1. A type with thumbnails has exactly one thumbnail sheet, whatever its number of part sheets.
struct PartType {
    int type;
    const char* keyword;
    int maxCount;
    int sheets;
    const char* skinLayerItems;  // ranges, "" for none
    bool thumbnails;
};

// The character catalogue, written out independently of the generator.
const std::vector<PartType> kTypes = {
    {0, "skincolor", 23, 1, "", false},
    {1, "hair", 182, 8,
     "80-82, 84-85, 87-89, 94, 96-101, 103, 114-122, 124-127, 132-134, 137, 139-142, 144-152, 154-156, "
     "158-159, "
     "178-181",
     false},
    {2, "eye", 213, 1, "", false},
    {3, "eyebrow", 90, 1, "", false},
    {4, "mouse", 112, 1, "", false},
    {5, "topclothes", 72, 1, "", false},
    {6, "coat", 273, 7,
     "1-2, 5-8, 10, 16-20, 22, 24, 29-30, 32, 34, 36, 40, 44, 47-48, 50-51, 53-54, 56, 60-63, 65-73, 75-79, "
     "82-83, "
     "85-88, 91-97, 99-102, 104-105, 108-109, 116, 120, 126-128, 132-134, 136-152, 154-155, 157-158, 160, "
     "162, "
     "169-180, 182-183, 187-191, 194-195, 204, 207-208, 211-212, 214-223, 227-228, 230-233, 235, 238-241, "
     "243, "
     "246, 254, 256-260, 263, 267, 269-272",
     false},
    {7, "botclothes", 126, 1, "", false},
    {8, "wholebodyclothes", 107, 5,
     "2, 15, 17-24, 26, 32, 35, 37-39, 41, 45-46, 48, 57-58, 62-65, 67-68, 71, 74-75, 77-79, 82-84, 89, "
     "91-92, "
     "94-96, 98, 100, 102, 106",
     true},
    {9, "shoes", 107, 1, "", false},
    {10, "blusher", 76, 1, "", false},
    {11, "accessory", 102, 1, "54-55", true},
    {12, "wing", 54, 3, "", false},
    {13, "bag", 43, 1, "", false},
    {14, "animalclothes", 31, 1, "1-30", false},
    {15, "noble", 26, 1, "3-12, 14-21, 23-25", false},
    {16, "christmasclothes", 16, 2, "2-8, 12-13, 15", false},
    {17, "accessory_corsaly", 11, 1, "5-10", true},
    {18, "body", 1, 1, "", false},
    {19, "head", 1, 1, "", false},
};

// Turns a list such as "80-82, 84" into {80, 81, 82, 84}. Empty text gives an empty set, because
// the first getline already fails. The blank after a comma does no harm, since std::stoi skips
// leading white space.
std::set<int> parseRanges(const std::string& text) {
    std::set<int> items;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const size_t dash = part.find('-');
        // Without a dash, find() returns npos and substr(0, npos) takes the whole part, so " 94"
        // gives 94 for both low and high.
        const int low = std::stoi(part.substr(0, dash));
        const int high = dash == std::string::npos ? low : std::stoi(part.substr(dash + 1));
        for (int n = low; n <= high; ++n) items.insert(n);
    }
    return items;
}

// The keyword names both the folder and the files in it: "hair" gives texture/character/hair/hair,
// to which plistPath() adds the index and extension.
fs::path sheetBase(const PartType& t) { return kRoot / "texture/character" / t.keyword / t.keyword; }

// Thumbnails follow the same scheme with a "thm_" prefix on the file, so "bag" would give
// thumnail/bag/thm_bag. The folder part is also used alone, to check that types without thumbnails
// have none.
fs::path thumbnailBase(const PartType& t) {
    return kRoot / "texture/character/thumnail" / t.keyword / (std::string("thm_") + t.keyword);
}

fs::path plistPath(const fs::path& base, int index) {
    fs::path p = base;
    // The += operator appends to the last path component, while / would start a new one: base hair
    // and index 7 give hair-7.plist.
    p += "-" + std::to_string(index) + ".plist";
    return p;
}

// Keeps the path next to the parsed sheet, so that the texture can be looked for in the same
// folder and a failure can name the file.
struct LoadedSheet {
    fs::path plist;
    Sheet sheet;
};

// Every frame name the naming rules give to the items of a type, in its part sheets.
std::set<std::string> expectedPartFrames(const PartType& t) {
    std::set<std::string> names;
    const std::set<int> skins = parseRanges(t.skinLayerItems);
    for (int n = 0; n < t.maxCount; ++n) {
        names.insert(std::string(t.keyword) + "_" + std::to_string(n) + ".png");
        // A skin layer comes in addition to the item's own frame. For animalclothes, 31 items with
        // skins on 1-30 make 61 names.
        if (skins.count(n) != 0) names.insert(std::string(t.keyword) + "_" + std::to_string(n) + "_skin.png");
    }
    return names;
}

// Lists the names found on one side alone, such as "missing: hair_3.png; unexpected: none", which
// is easier to read than two complete sets with hundreds of entries.
std::string describeDifference(const std::set<std::string>& expected, const std::set<std::string>& actual) {
    std::string missing, extra;
    for (const std::string& n : expected) {
        if (actual.count(n) == 0) missing += " " + n;
    }
    for (const std::string& n : actual) {
        if (expected.count(n) == 0) extra += " " + n;
    }
    return "missing:" + (missing.empty() ? std::string(" none") : missing) +
           "; unexpected:" + (extra.empty() ? std::string(" none") : extra);
}

// Loads the sheets into two static maps keyed by PartType::type, one for parts and one for
// thumbnails. The tests share them and must leave the sheets unchanged, because a change would
// carry over into the tests that run later.
class CharacterSheets : public ::testing::Test {
protected:
    // The sheets are read once for the whole suite.
    static void SetUpTestSuite() {
        parts_ = new std::map<int, std::vector<LoadedSheet>>();
        thumbnails_ = new std::map<int, std::vector<LoadedSheet>>();
        for (const PartType& t : kTypes) {
            // The map's operator[] creates the entry even if no sheet can be read, so such a type
            // ends up with an empty list.
            load(sheetBase(t), t.sheets, (*parts_)[t.type]);
            if (t.thumbnails) load(thumbnailBase(t), 1, (*thumbnails_)[t.type]);
        }
    }
    static void TearDownTestSuite() {
        delete parts_;
        delete thumbnails_;
        parts_ = nullptr;
        thumbnails_ = nullptr;
    }

    // Reads sheets 0 to count - 1 and skips those that cannot be loaded. Nothing fails here: a
    // skipped sheet makes the list shorter than expected, which the test on the number of sheets
    // reports.
    static void load(const fs::path& base, int count, std::vector<LoadedSheet>& out) {
        for (int i = 0; i < count; ++i) {
            const fs::path plist = plistPath(base, i);
            if (std::optional<Sheet> sheet = sheetfiles::loadSheet(plist))
                out.push_back({plist, std::move(*sheet)});
        }
    }

    // Merges the names of several sheets into one set, so a name that occurs in two sheets appears
    // once in the result.
    static std::set<std::string> frameNames(const std::vector<LoadedSheet>& sheets) {
        std::set<std::string> names;
        for (const LoadedSheet& s : sheets) {
            for (const auto& [name, frame] : s.sheet.frames) names.insert(name);
        }
        return names;
    }

    // The pointers lead into the vectors of the static maps. They stay valid while the tests run,
    // because the lists do not grow after SetUpTestSuite().
    static std::vector<const LoadedSheet*> allSheets() {
        std::vector<const LoadedSheet*> all;
        for (const auto* group : {parts_, thumbnails_}) {
            for (const auto& [type, sheets] : *group) {
                for (const LoadedSheet& s : sheets) all.push_back(&s);
            }
        }
        return all;
    }

    static std::map<int, std::vector<LoadedSheet>>* parts_;
    static std::map<int, std::vector<LoadedSheet>>* thumbnails_;
};

// Static data members that are not inline need this definition outside the class. Null marks the
// time before loading and after TearDownTestSuite().
std::map<int, std::vector<LoadedSheet>>* CharacterSheets::parts_ = nullptr;
std::map<int, std::vector<LoadedSheet>>* CharacterSheets::thumbnails_ = nullptr;

TEST_F(CharacterSheets, eachTypeHasExactlyItsNumberOfSheets) {
    for (const PartType& t : kTypes) {
        SCOPED_TRACE(t.keyword);
        EXPECT_EQ(static_cast<int>((*parts_)[t.type].size()), t.sheets)
            << "readable sheets under " << sheetBase(t);
        // Loading stops at the expected count, so a surplus sheet has to be looked for on disk.
        // Indices start at 0: hair has 8 sheets, hair-0 to hair-7, and hair-8.plist must not
        // exist.
        EXPECT_FALSE(fs::exists(plistPath(sheetBase(t), t.sheets))) << "one sheet too many";
        if (t.thumbnails) {
            EXPECT_EQ((*thumbnails_)[t.type].size(), 1u);
            EXPECT_FALSE(fs::exists(plistPath(thumbnailBase(t), 1)));
        } else {
            // The parent path is the type's own thumbnail folder, so even an empty folder left
            // behind fails.
            EXPECT_FALSE(fs::exists(thumbnailBase(t).parent_path())) << "no thumbnails for this type";
        }
    }
}

TEST_F(CharacterSheets, everyItemHasItsPartFrameAndSkinLayersExactlyWhereListed) {
    for (const PartType& t : kTypes) {
        SCOPED_TRACE(t.keyword);
        const std::set<std::string> expected = expectedPartFrames(t);
        const std::set<std::string> actual = frameNames((*parts_)[t.type]);
        // Comparing whole sets catches both directions. A missing hair_80_skin.png fails, and so
        // does a hair_83_skin.png, because 83 is not in the list.
        EXPECT_EQ(actual, expected) << describeDifference(expected, actual);
    }
}

TEST_F(CharacterSheets, thumbnailSheetsHoldEveryItemOfTheirType) {
    for (const PartType& t : kTypes) {
        if (!t.thumbnails) continue;
        SCOPED_TRACE(t.keyword);
        std::set<std::string> expected;
        // Thumbnails have no skin layers, so the expected set is one name per item, from 0 to
        // maxCount - 1.
        for (int n = 0; n < t.maxCount; ++n)
            expected.insert("thm_" + std::string(t.keyword) + "_" + std::to_string(n) + ".png");
        const std::set<std::string> actual = frameNames((*thumbnails_)[t.type]);
        EXPECT_EQ(actual, expected) << describeDifference(expected, actual);
    }
}

TEST_F(CharacterSheets, framesAreTrimmedRectanglesInsideTexturesOfAtMost2048) {
    // Covers part and thumbnail sheets alike, but just those that could be loaded. The test on the
    // number of sheets accounts for the others.
    for (const LoadedSheet* s : allSheets()) {
        SCOPED_TRACE(s->plist.string());
        const Sheet& sheet = s->sheet;
        EXPECT_EQ(sheet.format, 2);
        // The stem drops the extension, so hair-3.plist has to name hair-3.png as its texture.
        EXPECT_EQ(sheet.textureFileName, s->plist.stem().string() + ".png");
        const std::optional<sheetfiles::PngSize> png =
            sheetfiles::pngSize(s->plist.parent_path() / sheet.textureFileName);
        // The size is dereferenced in the checks below, so a missing one must end the test here.
        ASSERT_TRUE(png.has_value()) << "texture missing or not a PNG";
        EXPECT_EQ(png->w, sheet.width);
        EXPECT_EQ(png->h, sheet.height);
        EXPECT_LE(png->w, 2048);
        EXPECT_LE(png->h, 2048);
        for (const auto& [name, f] : sheet.frames) {
            SCOPED_TRACE(name);
            // With no frame rotated, width and height can be compared directly with the texture's
            // axes below.
            EXPECT_FALSE(f.rotated);
            EXPECT_GT(f.frame.w, 0);
            EXPECT_GT(f.frame.h, 0);
            EXPECT_GE(f.frame.x, 0);
            EXPECT_GE(f.frame.y, 0);
            // The right and bottom edges may touch the border: a frame at x 2000 with width 48
            // just fits a texture 2048 wide.
            EXPECT_LE(f.frame.x + f.frame.w, png->w);
            EXPECT_LE(f.frame.y + f.frame.h, png->h);
            // The trimmed rectangle keeps its size and lies inside the source canvas.
            EXPECT_EQ(f.sourceColorRect.w, f.frame.w);
            EXPECT_EQ(f.sourceColorRect.h, f.frame.h);
            EXPECT_GE(f.sourceColorRect.x, 0);
            EXPECT_GE(f.sourceColorRect.y, 0);
            EXPECT_LE(f.sourceColorRect.x + f.sourceColorRect.w, f.sourceW);
            EXPECT_LE(f.sourceColorRect.y + f.sourceColorRect.h, f.sourceH);
            // Offset: centre of the trimmed rectangle minus centre of the source, y up.
            EXPECT_EQ(2 * f.offsetX, 2 * f.sourceColorRect.x + f.sourceColorRect.w - f.sourceW);
            // The rectangle counts y downwards and the offset upwards, so the signs are swapped.
            // With a source 100 high and a rectangle at y 10, 30 high, 100 - 20 - 30 gives 50, an
            // offset of +25 above the centre.
            EXPECT_EQ(2 * f.offsetY, f.sourceH - 2 * f.sourceColorRect.y - f.sourceColorRect.h);
        }
    }
}

// Parts are drawn on one fixed canvas per type, and a skin layer is placed at the centre of its
// part: both line up only if every frame of a type has the same source size.
TEST_F(CharacterSheets, allFramesOfATypeShareOneSourceSize) {
    for (const PartType& t : kTypes) {
        SCOPED_TRACE(t.keyword);
        // Collects the distinct width and height pairs over the type's part sheets, skin layers
        // included. A type without a single frame fails as well, because the set is then empty.
        std::set<std::pair<int, int>> sizes;
        for (const LoadedSheet& s : (*parts_)[t.type]) {
            for (const auto& [name, f] : s.sheet.frames) sizes.insert({f.sourceW, f.sourceH});
        }
        EXPECT_EQ(sizes.size(), 1u);
    }
}

}  // namespace

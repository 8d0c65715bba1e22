// The item sheets handed to the frame cache, and their order.
#include "catalogue/LoadImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The callback only records each name, so the tests see the exact order of the calls, repeats
// included, without any picture being loaded.
std::vector<std::string> loadedSheets() {
    std::vector<std::string> files;
    LoadImage::loadImages([&files](const std::string& file) { files.push_back(file); });
    return files;
}

// Callers get a position rather than a yes or no, so they can go on to check the entries that
// follow. It is the end iterator for an absent name and must be checked before it is read.
std::vector<std::string>::const_iterator find(const std::vector<std::string>& files,
                                              const std::string& name) {
    return std::find(files.begin(), files.end(), name);
}

TEST(LoadImage, preloadHandsOverFiftyOneDistinctFrameLists) {
    const std::vector<std::string> files = loadedSheets();
    EXPECT_EQ(files.size(), 51u);
    // A set drops repeats, so equal sizes mean that no sheet is handed over twice.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
    EXPECT_EQ(files.front(), "texture/character/skincolor/skincolor-0.plist");
    EXPECT_EQ(files.back(), "texture/bg/bgthumb/bgthumb-0.plist");
}

TEST(LoadImage, eachTypeLoadsItsPartSheetsThenItsThumbnailSheet) {
    const std::vector<std::string> files = loadedSheets();
    const std::vector<std::string> expected = {
        "texture/character/accessory/accessory-0.plist",
        "texture/character/thumnail/accessory/thm_accessory-0.plist",
        "texture/character/wing/wing-0.plist",
        "texture/character/wing/wing-1.plist",
        "texture/character/wing/wing-2.plist",
        "texture/character/bag/bag-0.plist",
    };
    auto at = find(files, expected.front());
    ASSERT_NE(at, files.end());
    // Six entries are read from the found position, so the order is checked across type borders:
    // accessory has a thumbnail sheet after its part sheet, while wing goes straight on to bag.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), at));

    auto hair = find(files, "texture/character/hair/hair-0.plist");
    ASSERT_NE(hair, files.end());
    // Hair has eight sheets, numbered 0 to 7, so offset 8 is already the next type.
    EXPECT_EQ(*(hair + 7), "texture/character/hair/hair-7.plist");
    EXPECT_EQ(*(hair + 8), "texture/character/eye/eye-0.plist");
    EXPECT_NE(find(files, "texture/character/thumnail/wholebodyclothes/thm_wholebodyclothes-0.plist"),
              files.end());
    EXPECT_NE(find(files, "texture/character/thumnail/accessory_corsaly/thm_accessory_corsaly-0.plist"),
              files.end());
}

TEST(LoadImage, paletteSheetsComeLastInTheirOrder) {
    const std::vector<std::string> files = loadedSheets();
    const std::vector<std::string> stickers = {
        "texture/sticker/objsticker/objsticker-0.plist",
        "texture/sticker/objsticker/objsticker-1.plist",
        "texture/sticker/speechbubble/speechbubble-0.plist",
        "texture/sticker/petsticker/petsticker-0.plist",
        "texture/sticker/christmassticker/christmassticker-0.plist",
        "texture/sticker/brimlark/brimlark-0.plist",
        "texture/sticker/corsaly/corsaly-0.plist",
        "texture/bg/bgthumb/bgthumb-0.plist",
    };
    EXPECT_TRUE(std::equal(stickers.begin(), stickers.end(), files.end() - 8));
}

TEST(LoadImage, sheetCountsPerType) {
    // These counts add up to 40. With the three thumbnail sheets and the eight palette sheets
    // named in the tests above, that gives the 51 files of the full preload.
    const int counts[] = {1, 8, 1, 1, 1, 1, 7, 1, 5, 1, 1, 1, 3, 1, 1, 1, 2, 1, 1, 1};
    for (int type = 0; type < 20; ++type)
        EXPECT_EQ(LoadImage::getCharacterPackerCnt(type), counts[type]) << type;
    // Types outside 0 to 19 count as one sheet, not as none.
    EXPECT_EQ(LoadImage::getCharacterPackerCnt(-1), 1);
    EXPECT_EQ(LoadImage::getCharacterPackerCnt(20), 1);
    EXPECT_EQ(LoadImage::getCharacterThumnailPackerCnt(11), 1);
}

TEST(LoadImage, countedFilesAreNumberedFromZero) {
    std::vector<std::string> files;
    LoadImage::loadForCountImageFile("a/b", 3, [&files](const std::string& f) { files.push_back(f); });
    EXPECT_EQ(files, (std::vector<std::string>{"a/b-0.plist", "a/b-1.plist", "a/b-2.plist"}));
    files.clear();
    // A count of zero must not call the callback at all.
    LoadImage::loadForCountImageFile("a/b", 0, [&files](const std::string& f) { files.push_back(f); });
    EXPECT_TRUE(files.empty());
}

}  // namespace

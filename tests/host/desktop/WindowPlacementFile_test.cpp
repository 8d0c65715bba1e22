// The window's placement file: what is saved loads back; a damaged file is taken as none.
#include "desktop/WindowPlacementFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace {

TEST(WindowPlacementFile, whatIsSavedLoadsBackAndReplacesTheEarlierPlacement) {
    testing_support::TemporaryDirectory dir;
    const std::string path = dir.file(host::kWindowPlacementFile);
    EXPECT_FALSE(host::loadWindowPlacement(path).has_value()) << "no file: no placement";

    ASSERT_TRUE(host::saveWindowPlacement(path, {-40, 25, 388, 691, true}));
    ASSERT_TRUE(host::saveWindowPlacement(path, {120, -8, 500, 889, false}));
    const std::optional<engine::WindowPlacement> loaded = host::loadWindowPlacement(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->x, 120);
    EXPECT_EQ(loaded->y, -8);
    EXPECT_EQ(loaded->width, 500);
    EXPECT_EQ(loaded->height, 889);
    EXPECT_FALSE(loaded->fullscreen);
    EXPECT_FALSE(std::ifstream(path + ".new").good()) << "no temporary file left";
}

TEST(WindowPlacementFile, aDamagedFileIsTakenAsNoneWithALogLine) {
    const char* const damaged[] = {
        "x 1\ny 2\nwidth 300\nheight 500\n",                       // a field missing
        "x 1\ny 2\nwidth 300\nheight 500\nfullscreen yes\n",       // not a number
        "x 1\ny 2\nwidth 0\nheight 500\nfullscreen 0\n",           // no size
        "x 1\ny 2\nwidth 300\nheight -5\nfullscreen 0\n",          // a negative size
        "x 99999999\ny 2\nwidth 300\nheight 500\nfullscreen 0\n",  // far off any screen
        "x 1 2\ny 2\nwidth 300\nheight 500\nfullscreen 0\n",       // more than one value
        "\x89PNG\r\n\x1a\n",                                       // not text at all
    };
    testing_support::TemporaryDirectory dir;
    const std::string path = dir.file(host::kWindowPlacementFile);
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        std::ofstream(path, std::ios::trunc) << text;
        testing_support::LogCapture log;
        EXPECT_FALSE(host::loadWindowPlacement(path).has_value());
        EXPECT_EQ(log.count("window placement '" + path + "'"), 1u) << "said once, with the file";
    }
}

}  // namespace

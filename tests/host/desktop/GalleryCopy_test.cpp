// Saving pictures to the desktop gallery: new time-stamped names, never an overwrite.
#include "desktop/GalleryCopy.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "engine/base/Log.h"
#include "gtest/gtest.h"
#include "host/desktop/FakeEnvironment.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace {

// Tests copying a picture into the gallery, first through copyIntoGallery with a given time and
// then through DesktopHost with a given clock. The fixture supplies a source picture in a
// temporary directory, one fixed instant and a list of log messages. With the time held still,
// repeated copies compete for the same name, which is the case these tests are mostly about. This
// helper lists a folder in sorted order, because directory iteration promises none.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture = dir.file("lastcapture.png");
        // The length is given so that exactly the eight bytes of the PNG signature come first. The
        // text after them tells one capture from another.
        testing_support::writeTextFile(picture, std::string("\x89PNG\r\n\x1a\n", 8) + "first capture");
        previousSink = engine::setLogSink(
            [this](engine::LogLevel, const std::string& subsystem, const std::string& message) {
                logged.push_back(subsystem + ": " + message);
            });
    }
    // The sink refers to this fixture and must not outlive it.
    void TearDown() override { engine::setLogSink(previousSink); }

    testing_support::TemporaryDirectory dir;
    std::string picture;
    const std::time_t fixedNow = 1767225600;  // one instant for every copy: names collide on the time stamp
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

TEST_F(GalleryTest, CopiesInTheSameSecondGetDistinctNamesAndKeepTheirContents) {
    // Neither level of this folder exists yet; the first copy has to create both.
    const std::string gallery = dir.file("Pictures/Lunadex");
    const std::optional<std::string> first = host::copyIntoGallery(picture, gallery, fixedNow);
    // The source changes between the copies, so the first copy must hold its own contents and not
    // follow the picture.
    testing_support::writeTextFile(picture, std::string("\x89PNG\r\n\x1a\n", 8) + "second capture");
    const std::optional<std::string> second = host::copyIntoGallery(picture, gallery, fixedNow);
    const std::optional<std::string> third = host::copyIntoGallery(picture, gallery, fixedNow);

    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(std::set<std::string>({*first, *second, *third}).size(), 3u);
    EXPECT_EQ(filesIn(gallery).size(), 3u);
    // Skips the eight signature bytes to compare only the text.
    EXPECT_EQ(testing_support::readTextFile(*first).substr(8), "first capture");
    EXPECT_EQ(testing_support::readTextFile(*second).substr(8), "second capture");
    const std::string name = std::filesystem::path(*first).filename().string();
    EXPECT_EQ(name.rfind("Lunadex_", 0), 0u) << name;
    // Cuts off ".png" and adds the suffix: a first copy X.png is followed by X_2.png, so numbering
    // starts at 2.
    EXPECT_EQ(std::filesystem::path(*second).filename().string(), name.substr(0, name.size() - 4) + "_2.png");
}

TEST_F(GalleryTest, AFileAlreadyHoldingTheNameIsLeftUntouched) {
    const std::string gallery = dir.file("gallery");
    // A first copy finds out which name this instant yields, so the test need not spell out the
    // time format.
    const std::optional<std::string> probe = host::copyIntoGallery(picture, gallery, fixedNow);
    ASSERT_TRUE(probe);
    testing_support::writeTextFile(*probe, "the user's own file");

    const std::optional<std::string> copy = host::copyIntoGallery(picture, gallery, fixedNow);
    ASSERT_TRUE(copy);
    // A taken name leads to another name, whoever wrote the file that holds it.
    EXPECT_NE(*copy, *probe);
    EXPECT_EQ(testing_support::readTextFile(*probe), "the user's own file");
}

TEST_F(GalleryTest, AMissingPictureCreatesNothing) {
    const std::string gallery = dir.file("gallery");
    EXPECT_FALSE(host::copyIntoGallery(dir.file("missing.png"), gallery, fixedNow).has_value());
    // The source is checked before the folder is made, so a failed copy leaves no empty gallery
    // behind.
    EXPECT_FALSE(std::filesystem::exists(gallery));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("missing.png"), std::string::npos);
}

TEST_F(GalleryTest, TheDesktopSavesIntoLunadexUnderThePicturesDirectory) {
    host::DesktopHostOptions options;
    options.environment = fakeEnvironment({{"HOME", dir.directory()}});
    // Both saves below see the same instant and so need distinct names.
    options.clock = [this] { return fixedNow; };
    host::DesktopHost desktop(options);

    // The permission check alone already creates the gallery folder, before anything is saved.
    desktop.checkAllPermission();
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("Pictures/Lunadex")));
    desktop.captureSaveGallery(picture);
    desktop.captureSaveGallery(picture);

    const std::vector<std::string> saved = filesIn(dir.file("Pictures/Lunadex"));
    ASSERT_EQ(saved.size(), 2u);
    for (const std::string& path : saved)
        EXPECT_EQ(testing_support::readTextFile(path), testing_support::readTextFile(picture));
}

// With neither HOME nor an XDG variable there is no pictures directory to derive, so the save ends
// with a single log line.
TEST_F(GalleryTest, WithoutAHomeNothingIsSavedAndTheReasonIsLogged) {
    host::DesktopHostOptions options;
    options.environment = fakeEnvironment({});
    host::DesktopHost desktop(options);
    desktop.captureSaveGallery(picture);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("HOME is not set"), std::string::npos) << logged[0];
}

}  // namespace

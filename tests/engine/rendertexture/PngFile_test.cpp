// PNG files: the colours and channels that come back, whole-file replacement, and a failed write that keeps
// the old file.
#include "engine/platform/PngFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string,
// so callers check the size before indexing.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture that does not compress: seeded noise, fully opaque.
Image noise(int width, int height, unsigned seed) {
    Image image(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // One 32-bit draw colours a whole pixel: 0x44332211 gives red 0x11, green 0x22 and
            // blue 0x33, and the top byte is dropped.
            const auto value = static_cast<uint32_t>(random());
            image.set(x, y,
                      {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                       static_cast<uint8_t>(value >> 16), 255});
        }
    }
    return image;
}

TEST(PngFile, everyFilterAndLevelGivesBackThePixelsWithOrWithoutAlpha) {
    testing_support::TemporaryDirectory directory;
    Image image = noise(37, 23, 7);
    // The one translucent pixel shows what leaving alpha out means: the colour comes back
    // unchanged and only alpha turns from 128 to 255.
    image.set(3, 4, {10, 20, 30, 128});
    for (PngFilter filter :
         {PngFilter::None, PngFilter::Sub, PngFilter::Up, PngFilter::Paeth, PngFilter::Adaptive}) {
        for (int level : {0, 1, 3, 6, 9}) {
            for (bool alpha : {false, true}) {
                // All 50 combinations write to the same name, so each write after the first must
                // also replace an existing file.
                const std::string path = directory.file("p.png");
                ASSERT_TRUE(writePngFile(image, path, {alpha, level, filter}));
                const std::string bytes = readBytes(path);
                ASSERT_GT(bytes.size(), 25u);
                // Before the colour type come 8 signature bytes, 4 of chunk length, 4 of chunk
                // type, 4 of width, 4 of height and 1 of bit depth, 25 in all. 6 is RGBA and 2 is
                // RGB.
                EXPECT_EQ(static_cast<unsigned char>(bytes[25]), alpha ? 6 : 2) << "colour type";
                const std::optional<Image> back = Image::load(path);
                ASSERT_TRUE(back);
                ASSERT_EQ(back->width(), 37);
                ASSERT_EQ(back->height(), 23);
                EXPECT_EQ(back->at(3, 4), alpha ? Color4B(10, 20, 30, 128) : Color4B(10, 20, 30, 255));
                EXPECT_EQ(back->at(36, 22), image.at(36, 22));
            }
        }
    }
}

TEST(PngFile, anEmptyPictureOrAMissingFolderFailsAndLeavesNoFile) {
    testing_support::TemporaryDirectory directory;
    testing_support::LogCapture log;
    EXPECT_FALSE(encodePng(Image()));
    EXPECT_FALSE(writePngFile(Image(), directory.file("empty.png")));
    EXPECT_FALSE(writePngFile(noise(4, 4, 1), directory.file("missing/p.png")));
    EXPECT_EQ(log.count(directory.file("missing/p.png")), 1u);
    // Neither a picture, a temporary file nor the missing folder itself may have been created.
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

TEST(PngFile, aWriteThatFailsHalfwayKeepsTheOldPictureAndNoPartialFile) {
    testing_support::TemporaryDirectory directory;
    const std::string path = directory.file("lastcapture.png");
    ASSERT_TRUE(writePngFile(noise(8, 8, 2), path));
    const std::string before = readBytes(path);

    // A file size limit makes the write of a large picture stop with EFBIG part of the way.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. It has to be ignored before the limit drops, so that
    // the write returns an error instead.
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit changes, so it can be raised again without privileges. The noise holds
    // 200 x 200 x 3 = 120000 bytes of colour, far more than 4096 even after compression.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing_support::LogCapture log;
    const bool ok = writePngFile(noise(200, 200, 3), path);
    // Limit and handler go back before the expectations, because both apply to the whole process
    // and would affect whatever runs next.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(log.count(path), 1u);
    EXPECT_EQ(readBytes(path), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory.path())) ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left";
}

}  // namespace
}  // namespace engine

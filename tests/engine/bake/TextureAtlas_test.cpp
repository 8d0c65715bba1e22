// The shelf packer's places on a page, and the atlas pages that hold baked pictures.
#include "engine/platform/TextureAtlas.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/platform/ShelfPacker.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

bool overlap(const ShelfPacker::Place& a, const ShelfPacker::Place& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Random pictures come and go as bakes do: no two places overlap, each holds its picture inside the page.
TEST(ShelfPacker, placesNeverOverlapAndStayOnThePageWhilePicturesComeAndGo) {
    ShelfPacker packer(1024);
    std::mt19937 random(30);
    std::uniform_int_distribution<int> side(8, 300);
    struct Held {
        ShelfPacker::Place place;
        int width, height;
    };
    std::vector<Held> held;
    int refused = 0;
    for (int step = 0; step < 3000; ++step) {
        if (!held.empty() && random() % 3 == 0) {
            const size_t which = random() % held.size();
            packer.remove(held[which].place);
            held.erase(held.begin() + static_cast<long>(which));
            continue;
        }
        const int w = side(random), h = side(random);
        const std::optional<ShelfPacker::Place> place = packer.insert(w, h);
        if (!place) {
            ++refused;
            continue;
        }
        ASSERT_GE(place->width, w);
        ASSERT_GE(place->height, h);
        ASSERT_GE(place->x, 0);
        ASSERT_GE(place->y, 0);
        ASSERT_LE(place->x + place->width, 1024);
        ASSERT_LE(place->y + place->height, 1024);
        for (const Held& other : held) ASSERT_FALSE(overlap(*place, other.place)) << "step " << step;
        held.push_back({*place, w, h});
    }
    EXPECT_GT(refused, 0) << "the page filled up at times";
    EXPECT_GT(held.size(), 10u);
}

TEST(ShelfPacker, aPageEmptiedTakesAPictureOfItsWholeSizeAgain) {
    ShelfPacker packer(512);
    std::vector<ShelfPacker::Place> places;
    while (std::optional<ShelfPacker::Place> place = packer.insert(100, 60)) places.push_back(*place);
    EXPECT_EQ(places.size(), 5u * 8u);  // 5 a shelf of 64 rows, 8 shelves
    EXPECT_FALSE(packer.insert(512, 512));
    for (const ShelfPacker::Place& place : places) packer.remove(place);
    EXPECT_TRUE(packer.empty());
    EXPECT_TRUE(packer.insert(512, 512));
}

TEST(ShelfPacker, aFreedPlaceIsReusedByAPictureThatFitsIt) {
    ShelfPacker packer(256);
    const ShelfPacker::Place a = *packer.insert(100, 50);
    const ShelfPacker::Place b = *packer.insert(100, 50);
    packer.insert(50, 50);
    packer.remove(a);
    const std::optional<ShelfPacker::Place> again = packer.insert(90, 50);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, a.x);
    EXPECT_EQ(again->y, a.y);
    EXPECT_NE(again->x, b.x);
}

TEST(TextureAtlas, regionsShareAPageUntilItIsFullAndTheLastOneGoingFreesIt) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    const int before = texture_atlas::pageCount();
    std::vector<RefPtr<AtlasRegion>> regions;
    // A quarter page each: four fill a page, the fifth opens another.
    for (int i = 0; i < 5; ++i) regions.push_back(texture_atlas::allocate(1024, 1024));
    for (const RefPtr<AtlasRegion>& region : regions) ASSERT_TRUE(region);
    EXPECT_EQ(&regions[0]->texture(), &regions[3]->texture());
    EXPECT_NE(&regions[0]->texture(), &regions[4]->texture());
    EXPECT_EQ(texture_atlas::pageCount(), before + 2);
    regions.pop_back();
    EXPECT_EQ(texture_atlas::pageCount(), before + 1);
    // The pages are full and none may be opened: no room.
    EXPECT_FALSE(texture_atlas::allocate(1024, 1024, nullptr, false));
    // Too large for a page.
    EXPECT_FALSE(texture_atlas::allocate(texture_atlas::kLargestSide + 1, 10));
    regions.clear();
    EXPECT_EQ(texture_atlas::pageCount(), before);
}

}  // namespace
}  // namespace engine

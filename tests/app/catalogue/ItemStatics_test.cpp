// The item tables: counts, type flags, featured items, skin layers, grid orders and palette rules.
#include "catalogue/ItemStatics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/UserData.h"

namespace {

// Parses a list written the way the item tables are published: "3-12, 14, 20 to 25".
std::set<int> parseItems(std::string text) {
    // Turns "20 to 25" into "20-25", so that one branch below reads both ways of writing a range.
    for (std::size_t at = text.find(" to "); at != std::string::npos; at = text.find(" to ")) {
        text.replace(at, 4, "-");
    }
    std::set<int> items;
    std::stringstream list(text);
    std::string part;
    while (std::getline(list, part, ',')) {
        std::stringstream range(part);
        int first = 0;
        range >> first;
        // A single number is a range of one. For "14" no dash follows and last stays 14; for
        // "3-12" the dash is read and last becomes 12. Spaces after the commas are skipped by the
        // stream.
        int last = first;
        char dash = 0;
        if (range >> dash && dash == '-') range >> last;
        for (int i = first; i <= last; ++i) items.insert(i);
    }
    return items;
}

std::vector<int> iota(int first, int lastInclusive) {
    // Both ends count, hence the 1: iota(0, 3) holds four numbers. The last number must not lie
    // more than one below the first, or the size turns negative before the cast.
    std::vector<int> v(static_cast<std::size_t>(lastInclusive - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    // Keeps the order of the parts and any duplicates, so the result can stand for an exact grid
    // order.
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(ItemStaticsCounts, everyEditAndViewTypeHasItsCountAndOthersHaveNone) {
    // The position in the array is the type, so the order of these numbers matters.
    const int editCounts[] = {23, 182, 213, 90, 112, 72, 273, 126, 107, 107,
                              76, 102, 54,  43, 31,  26, 16,  11,  1,   1};
    for (int type = 0; type < 20; ++type)
        EXPECT_EQ(ItemStatics::getItemMaxCnt(type), editCounts[type]) << type;
    EXPECT_EQ(ItemStatics::getItemMaxCnt(-1), 0);
    EXPECT_EQ(ItemStatics::getItemMaxCnt(20), 0);

    // Type 0 is a known view type with no items, and gives the same 0 as the unknown types -1 and
    // 8.
    const int viewCounts[] = {0, 45, 178, 23, 37, 26, 33, 10};
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(ItemStatics::getViewItemMaxCnt(type), viewCounts[type]) << type;
    EXPECT_EQ(ItemStatics::getViewItemMaxCnt(-1), 0);
    EXPECT_EQ(ItemStatics::getViewItemMaxCnt(8), 0);
}

TEST(ItemStaticsFlags, onlyBodyAndHeadAreFixedOnlySkinColourIsNotDrawnAndThreeTypesHaveThumbnails) {
    // The loop goes one past each end. Unknown types count as changeable and wearable but have no
    // thumbnail, so each flag is tested as a rule with exceptions.
    for (int type = -1; type <= 20; ++type) {
        EXPECT_EQ(ItemStatics::isCanChange(type), type != 18 && type != 19) << type;
        EXPECT_EQ(ItemStatics::isCanWear(type), type != 0) << type;
        EXPECT_EQ(ItemStatics::isExistThumnailPart(type), type == 8 || type == 11 || type == 17) << type;
    }
}

// One row of a published list: a type and its items in the notation parseItems() reads. A type
// without a row is expected to have no matching item.
struct ItemListCase {
    int type;
    const char* items;
};

// Every item of every type, a little past each end, against the published lists.
void expectExactly(bool (*predicate)(int, int), const std::vector<ItemListCase>& cases, int typeCount,
                   int (*maxCnt)(int)) {
    // Includes -1 and typeCount itself, which are both unknown types.
    for (int type = -1; type <= typeCount; ++type) {
        std::set<int> expected;
        for (const auto& c : cases) {
            if (c.type == type) expected = parseItems(c.items);
        }
        // Starts below zero and runs five past the count. With 182 items that is -2 to 186; for an
        // unknown type, with a count of 0, it is still -2 to 4.
        for (int item = -2; item < maxCnt(type) + 5; ++item) {
            EXPECT_EQ(predicate(type, item), expected.count(item) == 1)
                << "type " << type << " item " << item;
        }
    }
}

// The gaps matter as much as the ranges: for type 1, items 127 to 133 lie between two featured
// ranges and must not be featured themselves.
TEST(ItemStaticsFeatured, editItemsAreFeaturedExactlyInsideTheirRanges) {
    expectExactly(&ItemStatics::isFeaturedEditItem,
                  {{1, "67 to 126, 134 to 159"},
                   {5, "41 to 62"},
                   {6, "103 to 183, 221 to 248"},
                   {7, "63 to 110"},
                   {8, "29 to 71, 87 to 96"},
                   {9, "56 to 79"},
                   {11, "81 to 99"},
                   {12, "11 to 45"}},
                  20, &ItemStatics::getItemMaxCnt);
}

// The range of type 3 ends at 22, its last item, so the sweep also shows that nothing past the end
// counts as featured.
TEST(ItemStaticsFeatured, viewItemsAreFeaturedExactlyInsideTheirRanges) {
    expectExactly(&ItemStatics::isFeaturedViewItem, {{1, "16 to 31"}, {2, "77 to 151"}, {3, "5 to 22"}}, 8,
                  &ItemStatics::getViewItemMaxCnt);
}

TEST(ItemStaticsSkinLayer, exactlyTheListedItemsHaveASkinLayer) {
    expectExactly(
        &ItemStatics::isHaveAttachedSkinSpr,
        {{1,
          "80-82, 84-85, 87-89, 94, 96-101, 103, 114-122, 124-127, 132-134, 137, 139-142, 144-152, 154-156, "
          "158-159, 178-181"},
         {6,
          "1-2, 5-8, 10, 16-20, 22, 24, 29-30, 32, 34, 36, 40, 44, 47-48, 50-51, 53-54, 56, 60-63, 65-73, "
          "75-79, 82-83, 85-88, 91-97, 99-102, 104-105, 108-109, 116, 120, 126-128, 132-134, 136-152, "
          "154-155, "
          "157-158, 160, 162, 169-180, 182-183, 187-191, 194-195, 204, 207-208, 211-212, 214-223, 227-228, "
          "230-233, 235, 238-241, 243, 246, 254, 256-260, 263, 267, 269-272"},
         {8,
          "2, 15, 17-24, 26, 32, 35, 37-39, 41, 45-46, 48, 57-58, 62-65, 67-68, 71, 74-75, 77-79, 82-84, 89, "
          "91-92, 94-96, 98, 100, 102, 106"},
         {11, "54, 55"},
         {14, "1 to 30"},
         {15, "3-12, 14-21, 23-25"},
         {16, "2-8, 12-13, 15"},
         {17, "5 to 10"}},
        20, &ItemStatics::getItemMaxCnt);
    // Edges of the lists above, spelled out: type 6 starts at item 1, not 0, and type 14 has 31
    // items, so 31 is the first number past its end.
    EXPECT_FALSE(ItemStatics::isHaveAttachedSkinSpr(6, 0));
    EXPECT_FALSE(ItemStatics::isHaveAttachedSkinSpr(14, 31));
}

TEST(ItemStaticsGridOrder, hairListsOrdinaryItemsFirstThenEachFeaturedRange) {
    // The ordinary stretches hold 67, 7 and 22 items and the featured ones 60 and 26, which adds
    // up to the 182 of this type.
    EXPECT_EQ(ItemStatics::getEditItemArraySort(1),
              concat({iota(0, 66), iota(127, 133), iota(160, 181), iota(67, 126), iota(134, 159)}));
}

// Checks the rule behind the order for all types instead of listing each grid: as many entries as
// the type has items, no repeats, ordinary items before featured ones, and rising numbers within
// each group.
TEST(ItemStaticsGridOrder, everyEditTypeListsEachItemOnceWithFeaturedItemsLast) {
    for (int type = 0; type < 20; ++type) {
        const std::vector<int> order = ItemStatics::getEditItemArraySort(type);
        ASSERT_EQ(static_cast<int>(order.size()), ItemStatics::getItemMaxCnt(type)) << type;
        // A set drops repeats, so equal sizes mean that no item is listed twice.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size()) << type;
        bool inFeatured = false;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const bool featured = ItemStatics::isFeaturedEditItem(type, order[i]);
            EXPECT_FALSE(inFeatured && !featured)
                << "type " << type << ": ordinary item after a featured one";
            // Once set it stays set, so an ordinary item anywhere after the first featured one
            // fails the check above.
            inFeatured = inFeatured || featured;
            // Only neighbours of the same group are compared. Where the groups meet the number may
            // fall, as from 181 to 67 for type 1.
            if (i > 0 && featured == ItemStatics::isFeaturedEditItem(type, order[i - 1])) {
                EXPECT_LT(order[i - 1], order[i]) << "type " << type;
            }
        }
    }
}

TEST(ItemStaticsGridOrder, typesWithoutItemsGiveEmptyLists) {
    EXPECT_TRUE(ItemStatics::getEditItemArraySort(-1).empty());
    EXPECT_TRUE(ItemStatics::getEditItemArraySort(20).empty());
    EXPECT_TRUE(ItemStatics::getViewItemArraySort(0).empty());
    EXPECT_TRUE(ItemStatics::getViewItemArraySort(8).empty());
}

TEST(ItemStaticsGridOrder, viewListsPutFeaturedItemsLast) {
    // The featured items 16 to 31 move behind 44. For type 3 the featured range already ends the
    // list, so its order is plain counting, and type 7 has no featured items to move.
    EXPECT_EQ(ItemStatics::getViewItemArraySort(1), concat({iota(0, 15), iota(32, 44), iota(16, 31)}));
    EXPECT_EQ(ItemStatics::getViewItemArraySort(3), concat({iota(0, 4), iota(5, 22)}));
    EXPECT_EQ(ItemStatics::getViewItemArraySort(7), iota(0, 9));
}

// This type has no featured items; its order is a special case. Items 27 to 30 are lifted out and
// placed in falling order after item 3, and the rest closes up around them: 4 + 4 + 23 + 2 = 33,
// the full count.
TEST(ItemStaticsGridOrder, brimlarkListRaisesItems30To27AfterTheFirstFour) {
    EXPECT_EQ(ItemStatics::getViewItemArraySort(6),
              concat({iota(0, 3), {30, 29, 28, 27}, iota(4, 26), iota(31, 32)}));
}

TEST(ItemStaticsHidden, backgrounds36To46AreOfferedOnlyInKorea) {
    struct Case {
        int type;
        int item;
        int country;
        bool hidden;
    };
    // Items 35 and 47 sit just outside the hidden range, and item 40 of other types is not
    // affected. Country 1 is the one that shows the range; an unknown country such as -1 hides it.
    const Case cases[] = {
        {1, 40, 0, true},  {1, 40, 2, true},  {1, 40, 3, true},  {1, 40, 1, false}, {1, 35, 0, false},
        {1, 35, 1, false}, {1, 36, 0, true},  {1, 44, 3, true},  {1, 46, 0, true},  {1, 47, 0, false},
        {2, 40, 0, false}, {7, 40, 0, false}, {1, 40, -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemStatics::isHideViewItem(c.type, c.item, c.country), c.hidden)
            << "type " << c.type << " item " << c.item << " country " << c.country;
    }
}

// The form with two arguments takes the country from the shared UserData, so the same item changes
// its answer when that field changes.
TEST(ItemStaticsHidden, thePaletteFormFollowsTheCountryHeldByUserData) {
    const int saved = UserData::getInstance()->country;
    UserData::getInstance()->country = 1;
    EXPECT_FALSE(ItemStatics::isHideViewItem(1, 40));
    UserData::getInstance()->country = 3;
    EXPECT_TRUE(ItemStatics::isHideViewItem(1, 40));
    // UserData is shared by the tests of one process, so the old country is put back. The checks
    // above are EXPECT, which lets a failing one still reach this line.
    UserData::getInstance()->country = saved;
}

TEST(ItemStaticsStickerKind, paletteItemsBecomeTheirStickerKinds) {
    struct Case {
        int type;
        int item;
        int kind;
    };
    // Types 0 and 3 have one kind for all items tried here. Type 6 depends on the item: 0, 2 and 3
    // have kinds of their own, 1 shares kind 4 with 27 and 30, and its other items get kind 1,
    // like the remaining and unknown types. Items 26 and 31 mark the outer sides of that stretch.
    const Case cases[] = {
        {0, 0, 0},  {0, 57, 0}, {3, 0, 2},  {3, 22, 2}, {6, 0, 3}, {6, 1, 4},  {6, 27, 4},
        {6, 30, 4}, {6, 26, 1}, {6, 31, 1}, {6, 2, 5},  {6, 3, 6}, {6, 4, 1},  {1, 0, 1},
        {2, 0, 1},  {2, 3, 1},  {4, 1, 1},  {5, 27, 1}, {7, 0, 1}, {-1, 0, 1}, {8, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemStatics::getStickerStateByType(c.type, c.item), c.kind)
            << "type " << c.type << " item " << c.item;
    }
}

}  // namespace

// The item tables as compile-time ranges, and the orders and rules built on them.
#include "catalogue/ItemStatics.h"

#include <algorithm>
#include <cstddef>

#include "catalogue/ItemTypes.h"
#include "locale/CountryStatics.h"

namespace {

// Answers questions about item numbers from small constexpr tables, with no state that changes at
// run time, so calls may come in any order. A query first picks the table of ranges for its type
// through one of three switch functions, gets a light view of it, and tests whether the number
// falls in a range. The grid orders run that same test over each number below the type's count, so
// the featured tables decide both the single answers and the order. The counts and the ranges are
// separate tables that nothing compares, so a change to one calls for a look at the other.
struct ItemRange {
    int first;
    int last;  // inclusive
};

// A view of one constexpr table of ranges; an empty list contains nothing.
struct RangeList {
    // The null default goes with size 0: contains() then walks an empty range and does not read
    // through the pointer.
    const ItemRange* ranges = nullptr;
    std::size_t size = 0;

    bool contains(int item) const {
        // Both ends belong to a range and the ranges need no order. In the hair skin table 89
        // matches {87, 89}, while 90 falls in the gap before {94, 94} and gives false.
        return std::any_of(ranges, ranges + size,
                           [item](const ItemRange& r) { return item >= r.first && item <= r.last; });
    }
};

// N is deduced from the array, so adding a range to a table needs no size changed elsewhere. The
// view borrows the table, which must outlive it, as the namespace constants do.
template <std::size_t N>
constexpr RangeList listOf(const ItemRange (&ranges)[N]) {
    return {ranges, N};
}

// Indexed by eItemPartType, so the order must follow the enum. An entry is a count, not the last
// number: 182 for hair means items 0 to 181. Too few entries would still compile and leave zeros
// at the end.
constexpr int kItemMaxCnt[PART_TYPE_CNT] = {23, 182, 213, 90, 112, 72, 273, 126, 107, 107,
                                            76, 102, 54,  43, 31,  26, 16,  11,  1,   1};

// Indexed by eViewListType in the same way.
constexpr int kViewItemMaxCnt[VIEW_TYPE_CNT] = {0, 45, 178, 23, 37, 26, 33, 10};

// With 182 hair items these ranges make the grid run 0 to 66, 127 to 133, 160 to 181, then 67 to
// 126 and 134 to 159.
constexpr ItemRange kHairFeatured[] = {{67, 126}, {134, 159}};
constexpr ItemRange kTopClothesFeatured[] = {{41, 62}};
constexpr ItemRange kCoatFeatured[] = {{103, 183}, {221, 248}};
constexpr ItemRange kBotClothesFeatured[] = {{63, 110}};
constexpr ItemRange kWholeBodyFeatured[] = {{29, 71}, {87, 96}};
constexpr ItemRange kShoesFeatured[] = {{56, 79}};
constexpr ItemRange kAccessoryFeatured[] = {{81, 99}};
constexpr ItemRange kWingFeatured[] = {{11, 45}};

constexpr ItemRange kBgFeatured[] = {{16, 31}};
constexpr ItemRange kObjStickerFeatured[] = {{77, 151}};
constexpr ItemRange kSpeechBubbleFeatured[] = {{5, 22}};

// For hair the listed layer takes the hair colour while the main picture stays untinted; hair not
// listed here has its whole picture tinted instead. Each number listed needs a "_skin" frame in
// the sheets.
constexpr ItemRange kHairSkin[] = {{80, 82},   {84, 85},   {87, 89},   {94, 94},   {96, 101},
                                   {103, 103}, {114, 122}, {124, 127}, {132, 134}, {137, 137},
                                   {139, 142}, {144, 152}, {154, 156}, {158, 159}, {178, 181}};
constexpr ItemRange kCoatSkin[] = {
    {1, 2},     {5, 8},     {10, 10},   {16, 20},   {22, 22},   {24, 24},   {29, 30},   {32, 32},
    {34, 34},   {36, 36},   {40, 40},   {44, 44},   {47, 48},   {50, 51},   {53, 54},   {56, 56},
    {60, 63},   {65, 73},   {75, 79},   {82, 83},   {85, 88},   {91, 97},   {99, 102},  {104, 105},
    {108, 109}, {116, 116}, {120, 120}, {126, 128}, {132, 134}, {136, 152}, {154, 155}, {157, 158},
    {160, 160}, {162, 162}, {169, 180}, {182, 183}, {187, 191}, {194, 195}, {204, 204}, {207, 208},
    {211, 212}, {214, 223}, {227, 228}, {230, 233}, {235, 235}, {238, 241}, {243, 243}, {246, 246},
    {254, 254}, {256, 260}, {263, 263}, {267, 267}, {269, 272}};
constexpr ItemRange kWholeBodySkin[] = {{2, 2},   {15, 15}, {17, 24}, {26, 26},   {32, 32},   {35, 35},
                                        {37, 39}, {41, 41}, {45, 46}, {48, 48},   {57, 58},   {62, 65},
                                        {67, 68}, {71, 71}, {74, 75}, {77, 79},   {82, 84},   {89, 89},
                                        {91, 92}, {94, 96}, {98, 98}, {100, 100}, {102, 102}, {106, 106}};
constexpr ItemRange kAccessorySkin[] = {{54, 55}};
constexpr ItemRange kAnimalClothesSkin[] = {{1, 30}};
constexpr ItemRange kNobleSkin[] = {{3, 12}, {14, 21}, {23, 25}};
constexpr ItemRange kChristmasClothesSkin[] = {{2, 8}, {12, 13}, {15, 15}};
constexpr ItemRange kCorsalySkin[] = {{5, 10}};

// Backgrounds only Korea is offered; the range runs past the last background.
constexpr ItemRange kKoreaOnlyBg = {36, 46};

// Items of list type 6 that the palette offers right after its first four, in this order.
constexpr int kBrimlarkRaised[] = {30, 29, 28, 27};
// Counted after the raised items have been taken out of the list.
constexpr std::size_t kBrimlarkRaisedAfter = 4;

RangeList featuredEditRanges(int type) {
    switch (type) {
        case PART_HAIR:
            return listOf(kHairFeatured);
        case PART_TOPCLOTHES:
            return listOf(kTopClothesFeatured);
        case PART_COAT:
            return listOf(kCoatFeatured);
        case PART_BOTCLOTHES:
            return listOf(kBotClothesFeatured);
        case PART_WHOLEBODYCLOTHES:
            return listOf(kWholeBodyFeatured);
        case PART_SHOES:
            return listOf(kShoesFeatured);
        case PART_ACCESSORY:
            return listOf(kAccessoryFeatured);
        case PART_WING:
            return listOf(kWingFeatured);
        default:
            // Types without a featured table and numbers outside the enum both end here, so
            // callers need no range check first.
            return {};
    }
}

RangeList featuredViewRanges(int type) {
    switch (type) {
        case VIEW_BG:
            return listOf(kBgFeatured);
        case VIEW_OBJSTICKER:
            return listOf(kObjStickerFeatured);
        case VIEW_SPEECHBUBBLE:
            return listOf(kSpeechBubbleFeatured);
        default:
            return {};
    }
}

RangeList skinLayerRanges(int type) {
    switch (type) {
        case PART_HAIR:
            return listOf(kHairSkin);
        case PART_COAT:
            return listOf(kCoatSkin);
        case PART_WHOLEBODYCLOTHES:
            return listOf(kWholeBodySkin);
        case PART_ACCESSORY:
            return listOf(kAccessorySkin);
        case PART_ANIMALCLOTHES:
            return listOf(kAnimalClothesSkin);
        case PART_NOBLE:
            return listOf(kNobleSkin);
        case PART_CHRISTMASCLOTHES:
            return listOf(kChristmasClothesSkin);
        case PART_ACCESSORY_CORSALY:
            return listOf(kCorsalySkin);
        default:
            return {};
    }
}

// Ordinary items ascending, then featured items ascending.
std::vector<int> featuredLast(int count, const RangeList& featured) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    for (int item = 0; item < count; ++item) {
        if (!featured.contains(item)) order.push_back(item);
    }
    // A second pass over the same numbers puts each one in exactly one of the two groups, and a
    // range reaching past the count adds nothing. For the 45 backgrounds with 16 to 31 featured,
    // the order is 0 to 15, 32 to 44, 16 to 31.
    for (int item = 0; item < count; ++item) {
        if (featured.contains(item)) order.push_back(item);
    }
    return order;
}

void raiseBrimlarkItems(std::vector<int>& order) {
    for (int item : kBrimlarkRaised) {
        // Removing first keeps a raised item from appearing twice. The insert below does not ask
        // whether the number was found, so the count of this list must stay above 30.
        order.erase(std::remove(order.begin(), order.end(), item), order.end());
    }
    // The limit keeps the insert position inside a list shorter than four. With the 33 items of
    // this list the result is 0 to 3, 30, 29, 28, 27, 4 to 26, 31, 32.
    const std::size_t at = std::min(kBrimlarkRaisedAfter, order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), std::begin(kBrimlarkRaised),
                 std::end(kBrimlarkRaised));
}

}  // namespace

int ItemStatics::getItemMaxCnt(int type) {
    if (type < 0 || type >= PART_TYPE_CNT) return 0;
    return kItemMaxCnt[type];
}

int ItemStatics::getViewItemMaxCnt(int type) {
    // A count of 0 makes getViewItemArraySort() return an empty list for such a type.
    if (type < 0 || type >= VIEW_TYPE_CNT) return 0;
    return kViewItemMaxCnt[type];
}

// There is no range check here, so a number outside the enum also gives true.
bool ItemStatics::isCanChange(int type) { return type != PART_BODY && type != PART_HEAD; }

bool ItemStatics::isCanWear(int type) { return type != PART_SKINCOLOR; }

bool ItemStatics::isExistThumnailPart(int type) {
    return type == PART_WHOLEBODYCLOTHES || type == PART_ACCESSORY || type == PART_ACCESSORY_CORSALY;
}

bool ItemStatics::isWearNothingItem(int type, int item) {
    if (item != 0) return false;
    switch (type) {
        case PART_COAT:
        case PART_WHOLEBODYCLOTHES:
        case PART_ACCESSORY:
        case PART_WING:
        case PART_BAG:
        case PART_ANIMALCLOTHES:
        case PART_NOBLE:
        case PART_CHRISTMASCLOTHES:
        case PART_ACCESSORY_CORSALY:
            return true;
        default:
            return false;
    }
}

bool ItemStatics::isHaveAttachedSkinSpr(int type, int item) { return skinLayerRanges(type).contains(item); }

bool ItemStatics::isFeaturedEditItem(int type, int item) { return featuredEditRanges(type).contains(item); }

bool ItemStatics::isFeaturedViewItem(int type, int item) { return featuredViewRanges(type).contains(item); }

std::vector<int> ItemStatics::getEditItemArraySort(int type) {
    return featuredLast(getItemMaxCnt(type), featuredEditRanges(type));
}

std::vector<int> ItemStatics::getViewItemArraySort(int type) {
    std::vector<int> order = featuredLast(getViewItemMaxCnt(type), featuredViewRanges(type));
    if (type == VIEW_BRIMLARK) raiseBrimlarkItems(order);
    return order;
}

bool ItemStatics::isHideViewItem(int type, int item, int countryIndex) {
    const bool koreaOnly = type == VIEW_BG && item >= kKoreaOnlyBg.first && item <= kKoreaOnlyBg.last;
    return koreaOnly && countryIndex != CountryStatics::kKorea;
}

int ItemStatics::getStickerStateByType(int type, int item) {
    if (type == VIEW_CHARSTICKER) return STICKER_CHARACTER;
    if (type == VIEW_SPEECHBUBBLE) return STICKER_SPEECHBUBBLE;
    if (type == VIEW_BRIMLARK) {
        if (item == 0) return STICKER_BRIMLARK_NAME;
        // Items 27 to 30 are the ones in kBrimlarkRaised and share the kind of item 1; a change to
        // that table needs a matching change here.
        if (item == 1 || (item >= 27 && item <= 30)) return STICKER_BRIMLARK_NAME_MIDDLE;
        if (item == 2) return STICKER_BRIMLARK_NAME_BIG;
        if (item == 3) return STICKER_BRIMLARK_NAME_BIGBIG;
    }
    // The remaining items of type 6 also fall through to here, so its item 4 becomes a plain
    // object.
    return STICKER_OBJECT;
}

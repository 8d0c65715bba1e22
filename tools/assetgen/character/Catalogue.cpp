/*
 * Answers fixed questions about the kinds of character parts and their numbered items. Facts that
 * hold for a whole type come from one constant table indexed by type, behind a range check that
 * supplies a fallback for unknown types. Facts about single items come from lists of item ranges,
 * chosen by a switch on the type that answers false for types it does not name. The frame names
 * are built from the table's keyword. Nothing here changes at run time, so the calls need no
 * order.
 */
#include "Catalogue.h"

#include <initializer_list>
#include <utility>

namespace assetgen::character {
namespace {

struct TypeRow {
    const char* keyword;
    int maxCount;
    int sheets;
    Placement placement;
};

// The type number is the index, so the rows have to stay in the order of the part type constants.
// The keywords go into the frame names as spelled here, so changing one renames that type's
// pictures.
constexpr TypeRow kTypes[kPartTypeCount] = {
    {"skincolor", 23, 1, {0, 0, 0.5, 0.5, 23}},
    {"hair", 182, 8, {0, 626, 0.5, 0.5, 23}},
    {"eye", 213, 1, {0, 479, 0.5, 0.5, 21}},
    {"eyebrow", 90, 1, {0, 542, 0.5, 0.5, 22}},
    {"mouse", 112, 1, {0, 423, 0.5, 0.5, 20}},
    {"topclothes", 72, 1, {0, 243, 0.5, 0.5, 15}},
    {"coat", 273, 7, {0, 243, 0.5, 0.5, 17}},
    {"botclothes", 126, 1, {0, 131, 0.5, 0.5, 14}},
    {"wholebodyclothes", 107, 5, {0, 215, 0.5, 0.5, 24}},
    {"shoes", 107, 1, {0, 33, 0.5, 0.5, 13}},
    {"blusher", 76, 1, {0, 575, 0.5, 0.5, 19}},
    {"accessory", 102, 1, {0, 381.5, 0.5, 0.5, 28}},
    {"wing", 54, 3, {0, 322, 0.5, 0.5, 8}},
    {"bag", 43, 1, {0, 226, 0.5, 0.5, 27}},
    {"animalclothes", 31, 1, {0, 226, 0.5, 0.5, 16}},
    {"noble", 26, 1, {0, 211, 0.5, 0.5, 25}},
    {"christmasclothes", 16, 2, {7, 529, 0.5, 0.5, 25}},
    {"accessory_corsaly", 11, 1, {0, 381.5, 0.5, 0.5, 26}},
    {"body", 1, 1, {0, 0, 0.5, 0.0, 10}},
    {"head", 1, 1, {0, 364, 0.5, 0.0, 18}},
};

using Ranges = std::initializer_list<std::pair<int, int>>;

// Both ends count as inside, so {94, 94} is the single item 94. The ranges need no order, and an
// empty list gives false.
bool inRanges(Ranges ranges, int item) {
    for (const auto& [low, high] : ranges) {
        if (item >= low && item <= high) return true;
    }
    return false;
}

// The lookups call this before indexing kTypes; a negative type would otherwise read in front of
// the table.
bool validType(int type) { return type >= 0 && type < kPartTypeCount; }

}  // namespace

// The fallback is a real word rather than null because the frame name functions build a
// std::string from the result.
const char* keyword(int type) { return validType(type) ? kTypes[type].keyword : "hair"; }
int maxCount(int type) { return validType(type) ? kTypes[type].maxCount : 0; }
int sheetCount(int type) { return validType(type) ? kTypes[type].sheets : 1; }
bool hasThumbnails(int type) { return type == kWholeBody || type == kAccessory || type == kCorsaly; }
Placement placement(int type) { return validType(type) ? kTypes[type].placement : Placement{}; }

// True where item 0 means that nothing is worn. Types outside the list have a real first item: for
// bottoms it is the denim shorts, for blusher the plain soft ovals.
bool itemZeroIsNothing(int type) {
    switch (type) {
        case kCoat:
        case kWholeBody:
        case kAccessory:
        case kWing:
        case kBag:
        case kAnimal:
        case kNoble:
        case kChristmas:
        case kCorsaly:
            return true;
        default:
            return false;
    }
}

// The item numbers are listed by hand and follow no formula: hair 82 and 84 have a skin layer, 83
// does not. The ranges stay below the type's count in kTypes, as with hair, where 181 is the last
// of 182.
bool hasSkinLayer(int type, int item) {
    switch (type) {
        case kHair:
            return inRanges({{80, 82},
                             {84, 85},
                             {87, 89},
                             {94, 94},
                             {96, 101},
                             {103, 103},
                             {114, 122},
                             {124, 127},
                             {132, 134},
                             {137, 137},
                             {139, 142},
                             {144, 152},
                             {154, 156},
                             {158, 159},
                             {178, 181}},
                            item);
        case kCoat:
            return inRanges(
                {{1, 2},     {5, 8},     {10, 10},   {16, 20},   {22, 22},   {24, 24},   {29, 30},
                 {32, 32},   {34, 34},   {36, 36},   {40, 40},   {44, 44},   {47, 48},   {50, 51},
                 {53, 54},   {56, 56},   {60, 63},   {65, 73},   {75, 79},   {82, 83},   {85, 88},
                 {91, 97},   {99, 102},  {104, 105}, {108, 109}, {116, 116}, {120, 120}, {126, 128},
                 {132, 134}, {136, 152}, {154, 155}, {157, 158}, {160, 160}, {162, 162}, {169, 180},
                 {182, 183}, {187, 191}, {194, 195}, {204, 204}, {207, 208}, {211, 212}, {214, 223},
                 {227, 228}, {230, 233}, {235, 235}, {238, 241}, {243, 243}, {246, 246}, {254, 254},
                 {256, 260}, {263, 263}, {267, 267}, {269, 272}},
                item);
        case kWholeBody:
            return inRanges(
                {{2, 2},   {15, 15}, {17, 24}, {26, 26}, {32, 32}, {35, 35},   {37, 39},   {41, 41},
                 {45, 46}, {48, 48}, {57, 58}, {62, 65}, {67, 68}, {71, 71},   {74, 75},   {77, 79},
                 {82, 84}, {89, 89}, {91, 92}, {94, 96}, {98, 98}, {100, 100}, {102, 102}, {106, 106}},
                item);
        case kAccessory:
            return inRanges({{54, 55}}, item);
        case kAnimal:
            return inRanges({{1, 30}}, item);
        case kNoble:
            return inRanges({{3, 12}, {14, 21}, {23, 25}}, item);
        case kChristmas:
            return inRanges({{2, 8}, {12, 13}, {15, 15}}, item);
        case kCorsaly:
            return inRanges({{5, 10}}, item);
        default:
            return false;
    }
}

// For bottoms this decides the gold trim and the sparkles: items 63 to 110 get them, 62 and 111 do
// not. Bags, blusher and eyebrows are not listed, so none of theirs is featured.
bool isFeatured(int type, int item) {
    switch (type) {
        case kHair:
            return inRanges({{67, 126}, {134, 159}}, item);
        case kTop:
            return inRanges({{41, 62}}, item);
        case kCoat:
            return inRanges({{103, 183}, {221, 248}}, item);
        case kBottom:
            return inRanges({{63, 110}}, item);
        case kWholeBody:
            return inRanges({{29, 71}, {87, 96}}, item);
        case kShoes:
            return inRanges({{56, 79}}, item);
        case kAccessory:
            return inRanges({{81, 99}}, item);
        case kWing:
            return inRanges({{11, 45}}, item);
        default:
            return false;
    }
}

// Item 12 of the bags gives "bag_12.png". The item is not checked against maxCount, and an unknown
// type yields a hair name.
std::string partFrameName(int type, int item) {
    return std::string(keyword(type)) + "_" + std::to_string(item) + ".png";
}

std::string skinFrameName(int type, int item) {
    return std::string(keyword(type)) + "_" + std::to_string(item) + "_skin.png";
}

// The prefix keeps a thumbnail apart from the part's own frame: accessory 3 has
// "thm_accessory_3.png" beside "accessory_3.png". hasThumbnails is not consulted here, so a name
// comes back for other types too.
std::string thumbnailFrameName(int type, int item) {
    return "thm_" + std::string(keyword(type)) + "_" + std::to_string(item) + ".png";
}

}  // namespace assetgen::character

// The placement table of a character's parts and the colour presets.
#include "catalogue/CharacterStatic.h"

#include <cstddef>

#include "catalogue/ItemTypes.h"

namespace {

struct PartPlacement {
    engine::Vec2 pos;
    engine::Vec2 anchor;
    int z = 0;
};

constexpr engine::Vec2 kCentre = {0.5f, 0.5f};
// Used by the body and the head: their pictures stand on their position and extend upwards, while
// the other parts are centred on theirs.
constexpr engine::Vec2 kBottomCentre = {0.5f, 0.0f};

// Indexed directly by part type, so the rows must stay in the order of the PART_ constants. A
// missing row would still compile and leave the last type with default values. The last number is
// the depth: the wing (8) lies behind the body (10), and the head (18) lies under the eye (21) and
// the hair (23).
constexpr PartPlacement kPlacement[PART_TYPE_CNT] = {
    {{0, 0}, kCentre, 23},          // skincolor
    {{0, 626}, kCentre, 23},        // hair
    {{0, 479}, kCentre, 21},        // eye
    {{0, 542}, kCentre, 22},        // eyebrow
    {{0, 423}, kCentre, 20},        // mouse
    {{0, 243}, kCentre, 15},        // topclothes
    {{0, 243}, kCentre, 17},        // coat
    {{0, 131}, kCentre, 14},        // botclothes
    {{0, 215}, kCentre, 24},        // wholebodyclothes
    {{0, 33}, kCentre, 13},         // shoes
    {{0, 575}, kCentre, 19},        // blusher
    {{0, 381.5f}, kCentre, 28},     // accessory
    {{0, 322}, kCentre, 8},         // wing
    {{0, 226}, kCentre, 27},        // bag
    {{0, 226}, kCentre, 16},        // animalclothes
    {{0, 211}, kCentre, 25},        // noble
    {{7, 529}, kCentre, 25},        // christmasclothes
    {{0, 381.5f}, kCentre, 26},     // accessory_corsaly
    {{0, 0}, kBottomCentre, 10},    // body
    {{0, 364}, kBottomCentre, 18},  // head
};

constexpr PartPlacement kUnknownPlacement = {{0, 0}, kCentre, 23};

// The position in the table is the skin colour item's number, so inserting or reordering entries
// recolours existing characters. The 23 entries match the count of the first part type in
// ItemStatics.
constexpr engine::Color3B kSkinColors[] = {
    {254, 233, 228}, {243, 218, 213}, {240, 215, 210}, {255, 223, 217}, {255, 217, 217}, {246, 215, 207},
    {246, 219, 207}, {242, 207, 183}, {236, 207, 193}, {233, 198, 181}, {233, 202, 180}, {235, 191, 176},
    {229, 181, 164}, {222, 174, 157}, {191, 132, 112}, {191, 145, 112}, {119, 87, 63},   {165, 134, 112},
    {62, 47, 36},    {179, 222, 233}, {117, 125, 137}, {155, 199, 126}, {77, 120, 81},
};

constexpr engine::Color3B kHairColors[] = {
    {52, 52, 52},   {205, 205, 205}, {238, 222, 200}, {235, 169, 101}, {130, 101, 83},  {101, 85, 77},
    {46, 51, 60},   {167, 41, 41},   {231, 116, 127}, {250, 91, 127},  {103, 171, 164}, {127, 96, 47},
    {238, 137, 43}, {187, 211, 237}, {243, 185, 62},  {68, 72, 96},
};

// Returns a reference into tables that last for the whole program, so it stays valid after the
// call.
const PartPlacement& placementOf(int type) {
    if (type < 0 || type >= PART_TYPE_CNT) return kUnknownPlacement;
    return kPlacement[type];
}

// The bound N is taken from the array itself, so a table can grow without a change here. With the
// 16 hair colours, index 15 gives {68, 72, 96} and index 16 gives the fallback.
template <std::size_t N>
engine::Color3B colorAt(const engine::Color3B (&table)[N], int index, engine::Color3B fallback) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return fallback;
    return table[index];
}

}  // namespace

engine::Vec2 CharacterStatic::getPartShowPos(int type) { return placementOf(type).pos; }

engine::Vec2 CharacterStatic::getPartShowAnchor(int type) { return placementOf(type).anchor; }

int CharacterStatic::getPartShowZ(int type) { return placementOf(type).z; }

engine::Color3B CharacterStatic::getSkinColor(int index) {
    return colorAt(kSkinColors, index, engine::Color3B::black());
}

engine::Color3B CharacterStatic::getHairColor(int index) {
    return colorAt(kHairColors, index, engine::Color3B::white());
}

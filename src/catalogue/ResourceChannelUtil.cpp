// Keywords of the part and list types, and the names built from them.
#include "catalogue/ResourceChannelUtil.h"

#include "catalogue/ItemTypes.h"

namespace {

// Turns a type number and an item number into a picture name by joining a folder or prefix, the
// type's keyword and an ending. The keywords come from two tables indexed by the enum values, so
// their order must follow the enums. The name builders reach those tables through the two keyword
// functions, which check the range first and differ in what they give for a bad type.
constexpr const char* kPartKeywords[PART_TYPE_CNT] = {
    "skincolor",
    "hair",
    "eye",
    "eyebrow",
    "mouse",
    "topclothes",
    "coat",
    "botclothes",
    "wholebodyclothes",
    "shoes",
    "blusher",
    "accessory",
    "wing",
    "bag",
    "animalclothes",
    "noble",
    "christmasclothes",
    "accessory_corsaly",
    "body",
    "head",
};

constexpr const char* kViewKeywords[VIEW_TYPE_CNT] = {
    "charsticker",      "bg",       "objsticker", "speechbubble", "petsticker",
    "christmassticker", "brimlark", "corsaly",
};

constexpr const char* kUiDir = "texture/ui/";

}  // namespace

std::string ResourceChannelUtil::transTypeToString(int type) {
    // The fallback keeps the index inside the table, so type 25 with item 3 gives "hair_3.png".
    if (type < 0 || type >= PART_TYPE_CNT) return kPartKeywords[PART_HAIR];
    return kPartKeywords[type];
}

std::string ResourceChannelUtil::transViewTypeToString(int type) {
    // An empty keyword still yields a name further on: type 9 with item 3 gives "_3.png".
    if (type < 0 || type >= VIEW_TYPE_CNT) return {};
    return kViewKeywords[type];
}

std::string ResourceChannelUtil::getItemChannel(int type, int n) {
    return transTypeToString(type) + "_" + std::to_string(n) + ".png";
}

std::string ResourceChannelUtil::getItemAttachedSkinChannel(int type, int n) {
    return transTypeToString(type) + "_" + std::to_string(n) + "_skin.png";
}

std::string ResourceChannelUtil::getItemThumnailChannel(int type, int n) {
    return "thm_" + transTypeToString(type) + "_" + std::to_string(n) + ".png";
}

std::string ResourceChannelUtil::getTapListIconChannel(int type) {
    return std::string(kUiDir) + "edit/taplist/taplist_" + transTypeToString(type) + ".png";
}

std::string ResourceChannelUtil::getBgChannel(int n) { return "texture/bg/bg_" + std::to_string(n) + ".png"; }

std::string ResourceChannelUtil::getBgThumbnailFrame(int n) {
    return "bgthumb_" + std::to_string(n) + ".png";
}

std::string ResourceChannelUtil::getViewItemChannel(int type, int n) {
    // Backgrounds are image files of their own rather than frames in a sheet, so they must leave
    // before the frame name is built.
    if (type == VIEW_BG) return getBgChannel(n);
    return transViewTypeToString(type) + "_" + std::to_string(n) + ".png";
}

std::string ResourceChannelUtil::getViewTapListIconChannel(int type) {
    return std::string(kUiDir) + "view/taplist/taplist_" + transViewTypeToString(type) + ".png";
}

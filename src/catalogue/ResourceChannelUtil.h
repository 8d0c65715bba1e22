// Names of item pictures: sprite-frame names inside sheets, and image file paths.
#pragma once

#include <string>

// Names are built from the type keyword and the item number in decimal; no
// check is made that the item exists, so a number past a type's count gives
// a name that simply is not found.
class ResourceChannelUtil {
public:
    ResourceChannelUtil() = delete;

    // Keyword of an edit type ("skincolor" ... "head"); "hair" for a number outside 0 to 19.
    static std::string transTypeToString(int type);
    // Keyword of a view type ("charsticker" ... "corsaly"); empty for a number outside 0 to 7.
    static std::string transViewTypeToString(int type);

    // Sprite-frame names: "hair_12.png", "coat_5_skin.png", "thm_accessory_3.png".
    static std::string getItemChannel(int type, int n);
    static std::string getItemAttachedSkinChannel(int type, int n);
    static std::string getItemThumnailChannel(int type, int n);

    // Image file of an editor category tab: "texture/ui/edit/taplist/taplist_hair.png".
    static std::string getTapListIconChannel(int type);
    // Image file of a background: "texture/bg/bg_7.png".
    static std::string getBgChannel(int n);
    // A background's image file for view type 1; a sprite-frame name such as
    // "objsticker_7.png" for every other view type.
    static std::string getViewItemChannel(int type, int n);
    // The sprite frame of a background's palette thumbnail: "bgthumb_7.png".
    static std::string getBgThumbnailFrame(int n);
    // Image file of a palette category tab: "texture/ui/view/taplist/taplist_bg.png".
    static std::string getViewTapListIconChannel(int type);
};

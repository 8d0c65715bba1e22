// Names of item pictures built from type keywords and item numbers.
#include "catalogue/ResourceChannelUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "app/PartKeywords.h"

namespace {

// Pins the strings that ResourceChannelUtil builds from a type number and an item number. The
// first test checks the keywords of the two separate type numberings, one for character parts and
// one for view items. The second checks the patterns that put such a keyword into a frame name or
// an icon path.
TEST(ResourceChannelUtilKeywords, everyTypeHasItsKeywordAndUnknownTypesFallBack) {
    const auto& edit = kExpectedPartKeywords;
    for (int type = 0; type < 20; ++type) EXPECT_EQ(ResourceChannelUtil::transTypeToString(type), edit[type]);
    // The fallback is also the keyword of type 1, so this result alone does not tell an unknown
    // type from real hair.
    EXPECT_EQ(ResourceChannelUtil::transTypeToString(25), "hair");
    EXPECT_EQ(ResourceChannelUtil::transTypeToString(-1), "hair");

    const char* view[] = {"charsticker",      "bg",       "objsticker", "speechbubble", "petsticker",
                          "christmassticker", "brimlark", "corsaly"};
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(ResourceChannelUtil::transViewTypeToString(type), view[type]);
    // View types fall back to an empty keyword instead, here for the numbers just outside 0 to 7.
    EXPECT_EQ(ResourceChannelUtil::transViewTypeToString(8), "");
    EXPECT_EQ(ResourceChannelUtil::transViewTypeToString(-1), "");
}

TEST(ResourceChannelUtilNames, namesFollowTheirPatterns) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Backgrounds come with a folder path from both getBgChannel and view type 1, while the other
    // item pictures have bare names. The same number means different things in the two numberings:
    // 1 is hair as a part and bg as a view type.
    const Case cases[] = {
        {ResourceChannelUtil::getItemChannel(1, 12), "hair_12.png"},
        {ResourceChannelUtil::getItemChannel(0, 0), "skincolor_0.png"},
        {ResourceChannelUtil::getItemChannel(4, 300), "mouse_300.png"},
        {ResourceChannelUtil::getItemAttachedSkinChannel(6, 5), "coat_5_skin.png"},
        {ResourceChannelUtil::getItemThumnailChannel(11, 3), "thm_accessory_3.png"},
        {ResourceChannelUtil::getItemThumnailChannel(17, 5), "thm_accessory_corsaly_5.png"},
        {ResourceChannelUtil::getTapListIconChannel(8),
         "texture/ui/edit/taplist/taplist_wholebodyclothes.png"},
        {ResourceChannelUtil::getBgChannel(44), "texture/bg/bg_44.png"},
        {ResourceChannelUtil::getViewItemChannel(1, 7), "texture/bg/bg_7.png"},
        {ResourceChannelUtil::getViewItemChannel(2, 7), "objsticker_7.png"},
        {ResourceChannelUtil::getViewItemChannel(6, 0), "brimlark_0.png"},
        {ResourceChannelUtil::getViewTapListIconChannel(0),
         "texture/ui/view/taplist/taplist_charsticker.png"},
        {ResourceChannelUtil::getViewTapListIconChannel(5),
         "texture/ui/view/taplist/taplist_christmassticker.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace

// UTF-8 <-> UTF-16 conversion of the texts passed across JNI.
#ifdef LUNADEX_HAS_JNI

#include "jni/JavaText.h"

#include "gtest/gtest.h"

namespace {

// Tests both directions of the conversion: valid texts must survive the round trip, and malformed
// ones must turn into U+FFFD.
TEST(JavaText, ValidTextRoundTripsThroughUtf16) {
    for (const std::string text :
         {"", "Rate Us ?", "별점을 주시겠습니까 ?", "評価をいただけますか？", "\xF0\x9F\x98\x80 x"}) {
        EXPECT_EQ(host::utf16ToUtf8(host::utf8ToUtf16(text)), text);
    }
    // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200, hence D83D and DE00.
    EXPECT_EQ(host::utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
}

// In these rows every offending byte yields its own U+FFFD, so the cut-off E3 81 gives two.
TEST(JavaText, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"stray continuation byte", "a\x80z", u"a\xFFFDz"},
        {"truncated sequence at the end", "a\xE3\x81", u"a\xFFFD\xFFFD"},
        {"overlong encoding of '/'", "\xC0\xAF", u"\xFFFD\xFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::utf8ToUtf16(c.utf8), c.utf16) << c.name;

    // A lone surrogate becomes EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(host::utf16ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace

#endif

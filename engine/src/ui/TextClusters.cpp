// Cluster boundaries from a short table of the code points that extend a character.
#include "TextClusters.h"

#include "Utf8.h"

namespace engine::text {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

struct Range {
    char32_t first, last;
};

// Sorted; the blocks of combining and joining code points the application's texts can hold.
constexpr Range kExtending[] = {
    {0x0300, 0x036F},    // combining diacritical marks
    {0x0483, 0x0489},    // Cyrillic combining marks
    {0x0591, 0x05BD},    // Hebrew points
    {0x05BF, 0x05C7},    //
    {0x0610, 0x061A},    // Arabic marks
    {0x064B, 0x065F},    //
    {0x0670, 0x0670},    //
    {0x06D6, 0x06ED},    //
    {0x0E31, 0x0E31},    // Thai vowel signs and tone marks
    {0x0E34, 0x0E3A},    //
    {0x0E47, 0x0E4E},    //
    {0x1160, 0x11FF},    // Hangul jamo vowels and finals
    {0x1AB0, 0x1AFF},    // combining diacritical marks extended
    {0x1DC0, 0x1DFF},    // combining diacritical marks supplement
    {0x200C, 0x200D},    // zero-width non-joiner and joiner
    {0x20D0, 0x20FF},    // combining marks for symbols (keycaps)
    {0x302A, 0x302F},    // ideographic and Hangul tone marks
    {0x3099, 0x309A},    // combining kana voiced and semi-voiced sound marks
    {0xD7B0, 0xD7FF},    // Hangul jamo extended B
    {0xFE00, 0xFE0F},    // variation selectors (text or emoji look)
    {0xFE20, 0xFE2F},    // combining half marks
    {0x1F3FB, 0x1F3FF},  // emoji skin-tone modifiers
    {0xE0020, 0xE007F},  // tags (subdivision flags)
    {0xE0100, 0xE01EF},  // variation selectors supplement
};

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

}  // namespace

bool extendsCluster(char32_t c) {
    if (c < kExtending[0].first) return false;
    for (const Range& range : kExtending) {
        if (c < range.first) return false;
        if (c <= range.last) return true;
    }
    return false;
}

size_t clusterEnd(const std::string& text, size_t offset) {
    if (offset >= text.size()) return text.size();
    char32_t previous = utf8::next(text, offset);
    bool pairedFlag = false;
    while (offset < text.size()) {
        size_t after = offset;
        const char32_t c = utf8::next(text, after);
        const bool flagHalf = isRegionalIndicator(previous) && isRegionalIndicator(c) && !pairedFlag;
        if (!extendsCluster(c) && previous != kZeroWidthJoiner && !flagHalf) break;
        pairedFlag = flagHalf;
        previous = c;
        offset = after;
    }
    return offset;
}

}  // namespace engine::text

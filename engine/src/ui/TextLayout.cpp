// Greedy line filling over break opportunities, with East Asian text breakable between characters.
#include "TextLayout.h"

#include "Utf8.h"
#include "engine/platform/Font.h"

namespace engine {
namespace {

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Scripts written without spaces between words (kana, Han ideographs, full-width forms),
// which may break between any two characters. Korean puts spaces between words and
// breaks there, like Latin text; a Korean run too wide for a line is cut between
// syllables like any other word that does not fit.
bool breaksBetweenCharacters(char32_t c) {
    return (c >= 0x2E80 &&
            c <= 0x303F) ||  // CJK radicals, ideographic description, CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x312F) ||  // hiragana, katakana, bopomofo
           (c >= 0x3190 && c <= 0x33FF) ||  // kanbun, katakana extensions, enclosed and compatibility CJK
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFF9F) ||  // full-width forms and half-width katakana
           (c >= 0x20000 && c <= 0x3FFFF);  // CJK extensions B and later
}

bool isOneOf(char32_t c, const char32_t* set) {
    for (; *set; ++set) {
        if (*set == c) return true;
    }
    return false;
}

// Closing punctuation, small kana and prolonged sound marks stay with the character before them.
bool mayNotStartLine(char32_t c) {
    static constexpr char32_t kSet[] =
        U"、。，．・：；？！゛゜ヽヾゝゞ々ー〜）」』】〕〉》〙〗〟’”｝］｠｡｣､･ｰ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U")]}.,!?;:%";
    return isOneOf(c, kSet);
}

// Opening brackets stay with the character after them.
bool mayNotEndLine(char32_t c) {
    static constexpr char32_t kSet[] = U"（「『【〔〈《〘〖〝‘“｛［｟｢([{";
    return isOneOf(c, kSet);
}

std::string trimTrailingSpaces(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(0, end);
}

// Byte offsets at which a new line may start, in order, ending with the text's end.
std::vector<size_t> breakOpportunities(const std::string& text) {
    std::vector<size_t> offsets;
    size_t offset = 0;
    char32_t previous = 0;
    bool first = true;
    while (offset < text.size()) {
        const size_t start = offset;
        const char32_t c = utf8::next(text, offset);
        if (!first && !isSpace(c)) {
            const bool afterSpace = isSpace(previous);
            const bool betweenCharacters =
                (breaksBetweenCharacters(previous) || breaksBetweenCharacters(c)) && !mayNotStartLine(c) &&
                !mayNotEndLine(previous);
            if (afterSpace || betweenCharacters) offsets.push_back(start);
        }
        previous = c;
        first = false;
    }
    offsets.push_back(text.size());
    return offsets;
}

// The end of the longest run of whole characters from `start` that fits `maxWidth`, at least one character.
size_t fitCharacters(const std::string& text, size_t start, size_t limit, const Font& font, int maxWidth) {
    size_t offset = start;
    utf8::next(text, offset);
    size_t fitting = offset;
    while (offset < limit) {
        utf8::next(text, offset);
        if (font.measure(text.substr(start, offset - start)) > maxWidth) break;
        fitting = offset;
    }
    return fitting;
}

void wrapParagraph(const std::string& paragraph, const Font& font, int maxWidth,
                   std::vector<TextLine>& lines) {
    if (paragraph.empty()) {
        lines.push_back({});
        return;
    }
    const std::vector<size_t> opportunities = breakOpportunities(paragraph);
    size_t next = 0;  // first opportunity after the start of the line
    size_t start = 0;
    while (start < paragraph.size()) {
        while (opportunities[next] <= start) ++next;
        size_t end = 0;
        std::string line;
        int width = 0;
        for (size_t i = next; i < opportunities.size(); ++i) {
            std::string candidate = trimTrailingSpaces(paragraph.substr(start, opportunities[i] - start));
            const int candidateWidth = font.measure(candidate);
            if (candidateWidth > maxWidth && end != 0) break;
            if (candidateWidth > maxWidth) {
                // Even the first piece is too wide: cut it between characters.
                end = fitCharacters(paragraph, start, opportunities[i], font, maxWidth);
                line = paragraph.substr(start, end - start);
                width = font.measure(line);
                break;
            }
            end = opportunities[i];
            line = std::move(candidate);
            width = candidateWidth;
        }
        lines.push_back({std::move(line), width});
        start = end;
    }
}

}  // namespace

std::vector<TextLine> layoutLines(const std::string& utf8, const Font& font, int maxWidth) {
    std::vector<TextLine> lines;
    if (utf8.empty()) return lines;
    std::string paragraph;
    auto finish = [&] {
        if (maxWidth > 0) {
            wrapParagraph(paragraph, font, maxWidth, lines);
        } else {
            lines.push_back({paragraph, font.measure(paragraph)});
        }
        paragraph.clear();
    };
    size_t offset = 0;
    while (offset < utf8.size()) {
        const size_t start = offset;
        const char32_t c = utf8::next(utf8, offset);
        if (c == '\r' && offset < utf8.size() && utf8[offset] == '\n') continue;  // the '\n' ends the line
        if (c == '\n' || c == 0x2028 || c == 0x2029) {
            finish();
            continue;
        }
        paragraph.append(utf8, start, offset - start);
    }
    finish();
    return lines;
}

}  // namespace engine

// Greedy line filling over break opportunities, with East Asian text breakable between characters;
// linear in the text, whatever its runs without a break.
#include "TextLayout.h"

#include <algorithm>
#include <unordered_map>

#include "TextClusters.h"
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

// The end of the text before the spaces that end [0, end).
size_t withoutTrailingSpaces(const std::string& text, size_t end) {
    while (end > 0 && isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return end;
}

// Byte offsets at which a new line may start, in order, ending with the text's end.
// Never before a character that extends the one before it (an accent, a joined
// emoji), so a cluster is never split between lines.
std::vector<size_t> breakOpportunities(const std::string& text) {
    std::vector<size_t> offsets;
    size_t offset = 0;
    char32_t previous = 0;
    bool first = true;
    bool afterJoiner = false;
    while (offset < text.size()) {
        const size_t start = offset;
        const char32_t c = utf8::next(text, offset);
        const bool extending = text::extendsCluster(c) || afterJoiner;
        afterJoiner = c == 0x200D;
        if (extending) continue;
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

// Finds how many whole clusters from a line's start fit a width. Each probe measures
// at most about twice the line, found by galloping from the previous line's length
// and then bisecting, so a paragraph costs a few measures of each of its lines
// however long its unbreakable runs are.
class LineFitter {
public:
    LineFitter(const std::string& text, const Font& font, int maxWidth)
        : text_(text), font_(font), maxWidth_(maxWidth) {}

    // The end of the longest run of whole clusters from `start` that fits, at least one cluster.
    size_t fit(size_t start) {
        start_ = start;
        ends_.clear();
        size_t fitting = 1;
        size_t tooWide = 0;  // 0: none known yet
        const size_t guess = std::min(guess_, available(guess_));
        if (fits(guess)) {
            fitting = guess;
            for (size_t step = 1; tooWide == 0; step *= 2) {
                const size_t probe = available(fitting + step);
                if (probe <= fitting) break;  // the rest of the text fits
                if (fits(probe)) {
                    fitting = probe;
                } else {
                    tooWide = probe;
                }
            }
        } else {
            tooWide = guess;
            for (size_t step = 1; tooWide > 1; step *= 2) {
                const size_t probe = tooWide > step ? tooWide - step : 1;
                if (probe <= 1) break;
                if (fits(probe)) {
                    fitting = probe;
                    break;
                }
                tooWide = probe;
            }
        }
        while (tooWide > fitting + 1) {
            const size_t middle = fitting + (tooWide - fitting) / 2;
            if (fits(middle)) {
                fitting = middle;
            } else {
                tooWide = middle;
            }
        }
        guess_ = fitting;
        return ends_[fitting - 1];
    }

private:
    // The clusters from the start known so far, up to `count` of them; fewer at the text's end.
    size_t available(size_t count) {
        while (ends_.size() < count) {
            const size_t from = ends_.empty() ? start_ : ends_.back();
            if (from >= text_.size()) break;
            ends_.push_back(text::clusterEnd(text_, from));
        }
        return std::min(count, ends_.size());
    }

    bool fits(size_t count) {
        return font_.measure(text_.substr(start_, ends_[count - 1] - start_)) <= maxWidth_;
    }

    const std::string& text_;
    const Font& font_;
    const int maxWidth_;
    size_t start_ = 0;
    std::vector<size_t> ends_;
    size_t guess_ = 16;
};

// Width of a line of any length: a long one is measured in pieces of whole clusters,
// so shaping it never holds more than a piece's glyphs at once.
int measureLine(const std::string& line, const Font& font) {
    constexpr size_t kPieceBytes = 4096;
    if (line.size() <= kPieceBytes) return font.measure(line);
    int width = 0;
    for (size_t start = 0; start < line.size();) {
        size_t end = start;
        while (end < line.size() && end - start < kPieceBytes) end = text::clusterEnd(line, end);
        width += font.measure(line.substr(start, end - start));
        start = end;
    }
    return width;
}

// Advances of the code points met so far: a paragraph asks for few distinct ones many times.
class AdvanceCache {
public:
    explicit AdvanceCache(const Font& font) : font_(font) {}

    int of(const std::string& text, size_t start, size_t end) {
        int width = 0;
        for (size_t offset = start; offset < end;) {
            const char32_t c = utf8::next(text, offset);
            auto found = advances_.find(c);
            if (found == advances_.end()) found = advances_.emplace(c, font_.advance(c)).first;
            width += found->second;
        }
        return width;
    }

private:
    const Font& font_;
    std::unordered_map<char32_t, int> advances_;
};

// Lines of one paragraph, found by walking its clusters once and summing their
// advances, so that the cost is linear in the paragraph; each line is then measured
// once (its width as drawn). The rare line the sum misjudges (kerning, joined
// glyphs) is fitted again by measuring its prefixes.
class ParagraphWrapper {
public:
    ParagraphWrapper(const std::string& paragraph, const Font& font, int maxWidth,
                     std::vector<TextLine>& lines)
        : text_(paragraph),
          font_(font),
          maxWidth_(maxWidth),
          lines_(lines),
          opportunities_(breakOpportunities(paragraph)),
          advances_(font),
          fitter_(paragraph, font, maxWidth) {}

    void wrap() {
        size_t start = 0;
        while (start < text_.size()) start = wrapLine(start);
    }

private:
    // Adds the line that starts at `start`; returns where the next one starts.
    size_t wrapLine(size_t start) {
        while (opportunities_[next_] <= start) ++next_;
        size_t opportunity = next_;
        bool canBreak = false;
        size_t breakAt = 0;
        size_t shownEnd = 0;
        int widthAtBreak = 0;
        int width = 0;
        int widthWithoutSpaces = 0;
        size_t offset = start;
        while (offset < text_.size()) {
            const size_t end = text::clusterEnd(text_, offset);
            if (offset == opportunities_[opportunity]) {
                // The line may end before this cluster, without the spaces before it.
                canBreak = true;
                breakAt = offset;
                shownEnd = withoutTrailingSpaces(text_, offset);
                widthAtBreak = widthWithoutSpaces;
                ++opportunity;
            }
            const int clusterWidth = advances_.of(text_, offset, end);
            const bool space = isSpace(static_cast<unsigned char>(text_[offset]));
            if (!space && estimate(width + clusterWidth) > maxWidth_ && offset > start) {
                if (canBreak && shownEnd >= start) return emit(start, shownEnd, breakAt, widthAtBreak);
                return emit(start, offset, offset, width);
            }
            width += clusterWidth;
            if (!space) widthWithoutSpaces = width;
            offset = end;
        }
        return emit(start, withoutTrailingSpaces(text_, text_.size()), text_.size(), widthWithoutSpaces);
    }

    // Summed advances corrected by how the lines measured so far compared with their sums.
    double estimate(int advances) const {
        return estimatedSum_ > 0 ? advances * (measuredSum_ / estimatedSum_) : advances;
    }

    // Adds the line [start, shownEnd), whose advances sum to `advances` and that
    // the next line follows at `next`, after checking its measured width; returns
    // `next`, or where the line fitted again by measuring ends.
    size_t emit(size_t start, size_t shownEnd, size_t next, int advances) {
        std::string line = text_.substr(start, shownEnd - start);
        const int width = measureLine(line, font_);
        measuredSum_ += width;
        estimatedSum_ += advances;
        const bool oneCluster = text::clusterEnd(text_, start) >= shownEnd;
        if (width > maxWidth_ && !oneCluster) return emitFitted(start);
        lines_.push_back({std::move(line), width});
        return next;
    }

    size_t emitFitted(size_t start) {
        const size_t fitEnd = fitter_.fit(start);
        size_t end = fitEnd;
        size_t shown = fitEnd;
        size_t last = next_;
        if (withoutTrailingSpaces(text_, opportunities_[last]) <= fitEnd) {
            while (last + 1 < opportunities_.size() &&
                   withoutTrailingSpaces(text_, opportunities_[last + 1]) <= fitEnd) {
                ++last;
            }
            end = opportunities_[last];
            shown = withoutTrailingSpaces(text_, end);
        }
        std::string line = text_.substr(start, shown - start);
        const int width = font_.measure(line);
        lines_.push_back({std::move(line), width});
        return end;
    }

    const std::string& text_;
    const Font& font_;
    const int maxWidth_;
    std::vector<TextLine>& lines_;
    const std::vector<size_t> opportunities_;
    AdvanceCache advances_;
    LineFitter fitter_;
    size_t next_ = 0;  // first opportunity after the start of the line
    double measuredSum_ = 0;
    double estimatedSum_ = 0;
};

void wrapParagraph(const std::string& paragraph, const Font& font, int maxWidth,
                   std::vector<TextLine>& lines) {
    if (paragraph.empty()) {
        lines.push_back({});
        return;
    }
    ParagraphWrapper(paragraph, font, maxWidth, lines).wrap();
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
            const int width = measureLine(paragraph, font);
            lines.push_back({std::move(paragraph), width});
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

size_t coveringPrefix(const std::string& line, const Font& font, int width) {
    if (line.empty()) return 0;
    if (width <= 0) return 0;
    LineFitter fitter(line, font, width);
    // The clusters that fit, and the one that runs past the edge and shows in part.
    return text::clusterEnd(line, fitter.fit(0));
}

}  // namespace engine

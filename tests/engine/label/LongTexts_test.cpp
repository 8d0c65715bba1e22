// Texts no person would type but a server or a damaged store can send: very long runs without a break,
// combining marks and joined emoji, a whole MiB on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/TestFonts.h"
#include "engine/platform/Texture.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

using testing_support::cjkFont;
using testing_support::kLatinFont;

// Only whole copies of `unit` are added, so the result never ends inside a character and can be
// shorter than `bytes`: the 24-byte Korean unit fits 61440 bytes exactly, 2560 times. `unit` must
// not be empty, or the loop would never end.
std::string repeated(const std::string& unit, size_t bytes) {
    std::string text;
    while (text.size() + unit.size() <= bytes) text += unit;
    return text;
}

// Lines are joined with nothing between them, so a space left out at a line break makes the result
// shorter than the label's text.
std::string joinedLines(const Label& label) {
    std::string joined;
    for (const TextLine& line : label.getLines()) joined += line.text;
    return joined;
}

TEST(LongTexts, runsWithoutABreakWrapIntoFullLinesNoWiderThanTheWidthAndLoseNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::string font;
    };
    const Case cases[] = {
        {"200 KB of one letter", repeated("x", 200 << 10), kLatinFont},
        {"one long word repeated without spaces", repeated("Supercalifragilistic", 100 << 10), kLatinFont},
        {"Korean without spaces", repeated("개인정보처리방침", 60 << 10), cjkFont()},
        {"a word after a short one", "a " + repeated("w", 50 << 10), kLatinFont},
    };
    constexpr float kWidth = 853;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = Label::createWithTTF(c.text, c.font, 25);
        ASSERT_TRUE(label->getFont());
        label->setMaxLineWidth(kWidth);
        const std::vector<TextLine>& lines = label->getLines();
        ASSERT_GT(lines.size(), 10u);
        const std::string joined = joinedLines(*label);
        // Only the last case has a space as its second byte. The line breaks at that space and
        // neither line keeps it, so one byte is added back; the other cases must match exactly.
        EXPECT_EQ(joined.size() + (c.text[1] == ' ' ? 1 : 0), c.text.size()) << "wrapping loses or adds text";
        // Every line but the last is full: one more character would not have fitted.
        const int widest = static_cast<int>(label->getFont()->measure("W"));
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].width, kWidth) << "line " << i;
            // The first line is exempt as well as the last: in the case with a short first word,
            // it holds just that word.
            if (i > 0 && i + 1 < lines.size()) {
                // If W measured 24 units, each middle line would have to be wider than 853 - 48 =
                // 805.
                EXPECT_GT(lines[i].width, kWidth - 2 * widest) << "line " << i;
            }
        }
    }
}

TEST(LongTexts, accentsJoinedEmojiAndFlagsAreNeverSplitBetweenLines) {
    struct Case {
        const char* name;
        std::string unit;
        std::string font;
    };
    const Case cases[] = {
        {"a letter with two accents", "e\u0301\u0323", kLatinFont},
        {"kana with a combining voicing mark", "か\u3099", cjkFont()},
        {"an ideograph with a variation selector", "葛\U000E0100", cjkFont()},
        {"conjoining Hangul jamo", "\u1100\u1161\u11A8", cjkFont()},
        {"a family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", kLatinFont},
        {"a skin-toned thumb", "\U0001F44D\U0001F3FD", kLatinFont},
        {"a flag", "\U0001F1F0\U0001F1F7", kLatinFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The byte limit is a multiple of the unit's size, so the text is exactly 40 units.
        const std::string text = repeated(c.unit, 40 * c.unit.size());
        RefPtr<Label> label = Label::createWithTTF(text, c.font, 30);
        ASSERT_TRUE(label->getFont());
        // One label goes through 30 widths, 20 to 397, so each wrap must start from the whole text
        // and not from the lines of the last width.
        for (float width = 20; width <= 400; width += 13) {
            label->setMaxLineWidth(width);
            // No unit contains a space, so no break may drop anything and the joined lines equal
            // the text.
            ASSERT_EQ(joinedLines(*label), text) << "width " << width;
            for (const TextLine& line : label->getLines()) {
                // Every line holds whole units: the repeated sequence is the only cluster.
                EXPECT_EQ(line.text.size() % c.unit.size(), 0u) << "width " << width << ": " << line.text;
                // The length check alone would accept a line that starts and ends in the middle of
                // a unit. It would also accept an empty line, which fails here.
                EXPECT_EQ(line.text.compare(0, c.unit.size(), c.unit), 0) << "width " << width;
            }
        }
    }
}

TEST(LongTexts, aMebibyteOnOneLineDrawsOnlyThePictureThatShows) {
    // The sentence is 39 bytes with its closing space, so 26886 copies make 1048554 bytes, 22
    // short of a MiB.
    const std::string text = repeated("You can agree or disagree at any time. ", 1 << 20);
    RefPtr<Label> label = Label::createWithTTF(text, kLatinFont, 25);
    ASSERT_EQ(label->getLineCount(), 1);
    // The content size covers the whole line, while the texture checked below stops at the size
    // limit.
    EXPECT_GT(label->getContentSize().width, 1e6f);
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelsWide(), Label::getTextureSizeLimit());
    EXPECT_LE(texture->pixelsHigh(), 2 * label->getFont()->lineHeight());
}

}  // namespace
}  // namespace engine

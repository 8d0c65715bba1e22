// Labels: a size that follows the text, wrapping, East Asian glyphs, font files and faces, lazy redraws,
// colours, alignment.
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/label/Ink.h"
#include "engine/label/TestFonts.h"
#include "engine/platform/FontCache.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using testing_support::anyInk;
using testing_support::cjkFont;
using testing_support::findInk;
using testing_support::InkBox;
using testing_support::kCjkCollection;
using testing_support::kLatinFont;

// Checks labels at two levels. Some tests ask a label for its lines, sizes and font without
// drawing it; others put labels in a Stage, step a frame and measure the ink in a screenshot with
// findInk or inkMask. A change shows at once in getLines and getContentSize, while the picture
// waits for a frame that draws the label, which getRenderCount makes visible. Expected heights
// come from the font's own metrics and shapes are compared within one screenshot, so no stored
// pictures are needed.
std::vector<std::string> lineTexts(const Label& label) {
    std::vector<std::string> texts;
    for (const TextLine& line : label.getLines()) texts.push_back(line.text);
    return texts;
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    // The separator goes before every part but the first, so an empty part still leaves its
    // separators in the result.
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? separator : "") + parts[i];
    return joined;
}

float linesHeight(const Label& label, int lines) {
    // Three lines take two line skips plus one full line height. The outline adds its size above
    // and below, so a size of 3 adds 6.
    const Font& font = *label.getFont();
    return static_cast<float>((lines - 1) * font.lineSkip() + font.lineHeight() + 2 * label.getOutlineSize());
}

// A running scene to draw labels in, on black.
struct Stage {
    // Declared first, so it is built before the scene and destroyed after it.
    Harness harness;
    RefPtr<Scene> scene = Scene::create();
    Stage() { harness.director().runWithScene(scene); }
    RefPtr<Label> add(const std::string& text, const std::string& font, float size, Vec2 at) {
        RefPtr<Label> label = Label::createWithTTF(text, font, size);
        label->setPosition(at);
        scene->addChild(label);
        return label;
    }
};

// No harness is made: measuring text needs neither a running scene nor a frame.
TEST(LabelSize, followsTheTextAndTheFontSizeAsSoonAsTheyChange) {
    RefPtr<Label> label = Label::createWithTTF("", kLatinFont, 40);
    ASSERT_TRUE(label->getFont());
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    float previous = 0;
    // Each text begins with the one before it, so the width has to grow every time, starting from
    // 0, while the height stays that of one line.
    for (const char* text : {"i", "iW", "iWWW", "iWWW WWWW"}) {
        label->setString(text);
        EXPECT_GT(label->getContentSize().width, previous) << text;
        EXPECT_EQ(label->getContentSize().height, linesHeight(*label, 1)) << text;
        previous = label->getContentSize().width;
    }
    const Size at40 = label->getContentSize();
    label->setFontSize(80);
    // A ratio with some slack, since widths and heights at 80 need not be exactly twice those at
    // 40.
    EXPECT_NEAR(label->getContentSize().width / at40.width, 2.0f, 0.15f);
    EXPECT_NEAR(label->getContentSize().height / at40.height, 2.0f, 0.15f);
    label->enableOutline({0, 0, 0, 255}, 3);
    const Size outlined = label->getContentSize();
    label->disableOutline();
    // An outline of 3 on both sides makes 6 in each direction.
    EXPECT_EQ(outlined.width, label->getContentSize().width + 6);
    EXPECT_EQ(outlined.height, label->getContentSize().height + 6);
    // A fixed box replaces the measured size, whatever the text needs.
    label->setDimensions(500, 120);
    EXPECT_EQ(label->getContentSize(), Size(500, 120));
    EXPECT_EQ(label->getRenderCount(), 0u) << "nothing is drawn before the label is";
}

TEST(LabelWrapping, aMaximumWidthWrapsIntoLinesNoWiderThanIt) {
    struct Case {
        const char* name;
        std::string text;
        std::string font;
        float size;
        float maxWidth;
        // What wrapping drops where it breaks: the space between words, or nothing when it breaks
        // between two characters. Joining the lines with it must give back the whole text.
        std::string removedBetweenLines;
    };
    const Case cases[] = {
        {"English words",
         "You can agree or disagree on our privacy policy. You can change the status anytime.", kLatinFont,
         35, 420, " "},
        {"Korean without spaces", "최대백개까지저장가능합니다그리고다시한번확인해주세요", cjkFont(), 60, 500,
         ""},
        {"Korean with spaces", "최대 100개까지 저장가능합니다 다시 한번 확인해 주세요", cjkFont(), 60, 500,
         " "},
        {"Japanese without spaces", "最大百個まで保存可能ですもう一度確認してください", cjkFont(), 60, 500,
         ""},
        {"a word longer than the width", "Supercalifragilisticexpialidocious", kLatinFont, 50, 300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = Label::createWithTTF(c.text, c.font, c.size);
        ASSERT_TRUE(label->getFont());
        // One line, wider than the limit, is the starting point; otherwise wrapping would have
        // nothing to do and the checks would pass for no reason.
        ASSERT_EQ(label->getLineCount(), 1);
        ASSERT_GT(label->getContentSize().width, c.maxWidth);

        label->setMaxLineWidth(c.maxWidth);
        const int lines = label->getLineCount();
        EXPECT_GT(lines, 1);
        for (const TextLine& line : label->getLines()) EXPECT_LE(line.width, c.maxWidth) << line.text;
        EXPECT_LE(label->getContentSize().width, c.maxWidth);
        EXPECT_EQ(label->getContentSize().height, linesHeight(*label, lines));
        EXPECT_EQ(join(lineTexts(*label), c.removedBetweenLines), c.text) << "wrapping loses or adds text";

        label->setMaxLineWidth(c.maxWidth / 2);
        EXPECT_GT(label->getLineCount(), lines) << "a narrower width takes more lines";
        // Once the maximum width is set to 0 on the next line, the box width is all that is left
        // to wrap by.
        label->setDimensions(c.maxWidth, 0);
        label->setMaxLineWidth(0);
        EXPECT_EQ(label->getLineCount(), lines) << "a fixed box width wraps like the maximum width";
    }
}

TEST(LabelWrapping, lineSeparatorsAndNewlinesBreakLines) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A carriage return with a newline counts as one break, two newlines leave an empty line
    // between, and a newline at the end leaves an empty last line.
    const Case cases[] = {
        {"first\u2028second", {"first", "second"}},
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"end\n", {"end", ""}},
    };
    for (const Case& c : cases) {
        // These texts are much narrower than 800, so the same breaks are expected with and without
        // wrapping.
        for (float maxWidth : {0.0f, 800.0f}) {
            RefPtr<Label> label = Label::createWithTTF(c.text, kLatinFont, 32);
            label->setMaxLineWidth(maxWidth);
            EXPECT_EQ(lineTexts(*label), c.lines) << c.text << " at width " << maxWidth;
        }
    }
    // Two sentences joined by a line separator, wrapped: the second starts its own line.
    const std::string first = "In accordance with GDPR, this notice will tell you about our privacy policy.";
    const std::string second =
        "In order to receive better rewards and personalized contents, please read below.";
    RefPtr<Label> intro = Label::createWithTTF(first + "\u2028" + second, kLatinFont, 32);
    intro->setMaxLineWidth(820);
    const std::vector<std::string> lines = lineTexts(*intro);
    ASSERT_GE(lines.size(), 3u);
    int startsOfSecond = 0;
    // rfind with position 0 looks only at the start of the line, and the comparison adds 1 or 0.
    // The sum is the number of lines that begin the second sentence.
    for (const std::string& line : lines) startsOfSecond += line.rfind("In order", 0) == 0;
    EXPECT_EQ(startsOfSecond, 1);
    EXPECT_EQ(lines.front().rfind("In accordance", 0), 0u);
}

TEST(LabelWrapping, closingPunctuationNeverStartsALineNorDoesAnOpeningBracketEndOne) {
    const std::string text = "これは「テスト」です、本当に。次の文も、ちゃんと折り返されますか？はい。";
    RefPtr<Label> label = Label::createWithTTF(text, cjkFont(), 40);
    // Sweeps 26 widths, so the breaks fall at many different places in the text and the rule is
    // tried around many characters.
    for (float width = 100; width <= 600; width += 20) {
        label->setMaxLineWidth(width);
        const std::vector<std::string> lines = lineTexts(*label);
        EXPECT_EQ(join(lines, ""), text);
        // Starts at 1: the first line begins where the text does, not at a break.
        for (size_t i = 1; i < lines.size(); ++i) {
            // The last one is a small kana, which may not begin a line any more than the
            // punctuation may.
            for (const char* closing : {"、", "。", "」", "？", "ゃ"}) {
                EXPECT_NE(lines[i].rfind(closing, 0), 0u)
                    << "width " << width << ": line " << i << " " << lines[i];
            }
            // The bracket is three bytes in UTF-8, so the last three bytes of the line are
            // compared. The size is checked first, or the subtraction would wrap round on a
            // shorter line.
            EXPECT_FALSE(lines[i - 1].size() >= 3 &&
                         lines[i - 1].compare(lines[i - 1].size() - 3, 3, "「") == 0)
                << "width " << width << ": line " << i - 1 << " " << lines[i - 1];
        }
    }
}

// Ink of one label as a mask of its own content rectangle, for comparing glyph shapes.
std::vector<bool> inkMask(const Image& shot, const Label& label, Size window) {
    // Samples row by row from the lower left corner of the label's box, over a window the caller
    // chooses. Giving the same window for two labels makes masks of equal length, whatever the
    // sizes of the labels themselves.
    const Rect box = label.getWorldBoundingBox();
    std::vector<bool> mask;
    for (float y = 0; y < window.height; ++y) {
        for (float x = 0; x < window.width; ++x) {
            const Vec2 p(box.minX() + x, box.minY() + y);
            mask.push_back(anyInk(Harness::pixelAt(shot, p)));
        }
    }
    return mask;
}

// Both masks must have the same length: the loop runs over the first and reads the second at the
// same places.
int differences(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

int inked(const std::vector<bool>& mask) {
    int n = 0;
    for (bool b : mask) n += b;
    return n;
}

TEST(LabelGlyphs, hangulAndKanaDrawTheirOwnGlyphsNotMissingGlyphBoxes) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    const std::string font = cjkFont();
    // U+0378 is unassigned: every font draws its missing-glyph box for it.
    RefPtr<Label> tofu = stage.add("\u0378\u0378\u0378", font, 90, {200, 2000});
    ASSERT_TRUE(tofu->getFont());
    // Makes sure that the font really lacks the character, so that what gets drawn for it is the
    // box and not a glyph.
    ASSERT_FALSE(tofu->getFont()->hasGlyph(0x378));
    const std::vector<std::string> texts = {"한국어", "안녕하", "ひらが", "カタカ", "漢字か"};
    std::vector<RefPtr<Label>> labels;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The labels stand 200 apart, from 1800 down to 1000, which keeps text of size 90 from
        // running into its neighbour's window.
        labels.push_back(stage.add(texts[i], font, 90, {200, 1800 - 200.0f * static_cast<float>(i)}));
    }
    stage.harness.step();
    const Image shot = stage.harness.screenshot();
    // The size of the box label is used for every mask, so they can be compared place by place.
    const Size window(tofu->getContentSize().width, tofu->getContentSize().height);
    const std::vector<bool> boxes = inkMask(shot, *tofu, window);
    ASSERT_GT(inked(boxes), 500) << "the missing-glyph boxes are drawn";
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::vector<bool> glyphs = inkMask(shot, *labels[i], window);
        EXPECT_GT(inked(glyphs), 1000) << texts[i] << " has ink";
        // More than a tenth of the window must differ. Ink alone would not be enough, as the boxes
        // have ink too.
        EXPECT_GT(differences(glyphs, boxes), static_cast<int>(glyphs.size() / 10))
            << texts[i] << " is not tofu";
    }
}

TEST(LabelFonts, aCollectionFaceIsChosenByItsIndexAndAMissingFaceOrFileFallsBackToNoto) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    testing_support::LogCapture log;
    // The Japanese and the Simplified Chinese cuts draw this ideograph differently.
    const std::string collection = kCjkCollection;
    RefPtr<Label> japanese = stage.add("直骨", collection + "#0", 120, {300, 1800});
    // The number after # picks the face within the collection; 10 below is one it does not have.
    RefPtr<Label> chinese = stage.add("直骨", collection + "#2", 120, {300, 1500});
    RefPtr<Label> missingFace = stage.add("直骨", collection + "#10", 120, {300, 1200});
    RefPtr<Label> missingFile = stage.add("text", "fonts/no-such-font.ttf", 40, {300, 900});
    // The same missing file at another size: a second request, but not a second line in the log.
    RefPtr<Label> sameMissingFile = stage.add("more", "fonts/no-such-font.ttf", 60, {300, 800});
    stage.harness.step();
    ASSERT_TRUE(japanese->getFont() && chinese->getFont());
    EXPECT_EQ(japanese->getFont()->faceIndex(), 0);
    EXPECT_EQ(chinese->getFont()->faceIndex(), 2);
    const Image shot = stage.harness.screenshot();
    // One window for both faces, so their masks have equal length.
    const Size window = japanese->getContentSize();
    const std::vector<bool> jp = inkMask(shot, *japanese, window), sc = inkMask(shot, *chinese, window);
    EXPECT_GT(inked(jp), 1000);
    // Far below the ink count, because the two cuts share most of each shape and differ only in
    // details.
    EXPECT_GT(differences(jp, sc), 100);

    const std::string fallback = FontCache::instance().getFallbackFont();
    ASSERT_FALSE(fallback.empty()) << "the Noto fonts are installed";
    // A label whose font is missing must still have a font, the fallback's, and must really show
    // text with it.
    for (Label* standIn : {missingFace.get(), missingFile.get(), sameMissingFile.get()}) {
        ASSERT_NE(standIn->getFont(), nullptr);
        EXPECT_EQ(standIn->getFont()->path(), fallback);
        EXPECT_GT(findInk(shot, standIn->getWorldBoundingBox(), anyInk).count, 100);
    }
    EXPECT_EQ(log.count("no-such-font.ttf"), 1u) << "one line per missing file";
    EXPECT_EQ(log.count("#10"), 1u);
    // The same object, not just an equal one: another text with the same file, face and size gets
    // the font already made.
    EXPECT_EQ(japanese->getFont(), Label::createWithTTF("other", collection + "#0", 120)->getFont())
        << "fonts are shared by file, face and size";
}

TEST(LabelFonts, aFontFileCutShortIsNamedInOneLineAndTheTextShowsInNoto) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    testing_support::TemporaryDirectory dir;
    const std::string cut = dir.file("cut.ttf");
    {
        // Copies only the first 40 KB of a real font, so the file starts like a good one but lacks
        // data further on. The block closes the source before the labels are made.
        std::ifstream whole(kLatinFont, std::ios::binary);
        std::string bytes(40 * 1024, '\0');
        whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(cut, std::ios::binary) << bytes;
    }
    testing_support::LogCapture log;
    RefPtr<Label> title = stage.add("Privacy policy", cut, 60, {621, 1104});
    // Another size of the same damaged file, which must not bring a second log line.
    RefPtr<Label> again = stage.add("Agree", cut, 40, {621, 900});
    stage.harness.step();
    ASSERT_NE(title->getFont(), nullptr);
    EXPECT_EQ(title->getFont()->path(), FontCache::instance().getFallbackFont());
    EXPECT_GT(findInk(stage.harness.screenshot(), title->getWorldBoundingBox(), anyInk).count, 300);
    // The text looked for stops just before the table's name, since which table is hit depends on
    // the font file.
    EXPECT_EQ(log.count("FONT: cannot use '" + cut + "' (damaged: table '"), 1u);
    // The whole log is counted, so neither the second label nor the fallback may add a line of its
    // own.
    EXPECT_EQ(log.lines().size(), 1u);

    // Without a fallback the text is left out rather than drawn blank.
    const std::string fallback = FontCache::instance().getFallbackFont();
    // Changes the cache that all labels share, so it has to be put back before the test ends.
    FontCache::instance().setFallbackFont("");
    EXPECT_EQ(Label::createWithTTF("text", cut, 30)->getFont(), nullptr);
    EXPECT_EQ(Label::createWithTTF("text", "fonts/no-such-font.ttf", 30)->getFont(), nullptr);
    FontCache::instance().setFallbackFont(fallback);
}

TEST(LabelFonts, anOpenTypeFontDrawsLikeTheCollection) {
    const std::string generated = LUNADEX_RESOURCE_DIR "/fonts/BMJUA_otf.otf";
    // The file is made by a separate step; where that has not run, the test is skipped and does
    // not fail.
    if (!std::filesystem::exists(generated)) GTEST_SKIP() << "resources were not generated";
    RefPtr<Label> label = Label::createWithTTF("한글 かな", generated, 60);
    ASSERT_TRUE(label->getFont());
    EXPECT_TRUE(label->getFont()->hasGlyph(U'한'));
    EXPECT_TRUE(label->getFont()->hasGlyph(U'か'));
    EXPECT_GT(label->getContentSize().width, 100);
}

TEST(LabelRendering, thePictureIsRedrawnOnlyAfterAChangeThatAltersIt) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    RefPtr<Label> label = stage.add("처음", cjkFont(), 60, {600, 1000});
    EXPECT_EQ(label->getRenderCount(), 0u);
    // Three frames but one drawing: the picture is kept from frame to frame.
    stage.harness.step(3);
    EXPECT_EQ(label->getRenderCount(), 1u);

    label->setString("처음");
    label->setColor({255, 0, 0});
    label->setTextColor({0, 255, 0});
    label->setOpacity(100);
    // The label has no fixed box, so there is no spare height for the text to move in.
    label->setVerticalAlignment(TextVAlignment::Bottom);
    stage.harness.step();
    EXPECT_EQ(label->getRenderCount(), 1u) << "same text, colours, opacity: no redraw";

    label->setString("두 번째 글");
    label->setFontSize(50);
    label->setMaxLineWidth(100);
    // Two frames, to show that the changes are used up by the first and cause nothing in the
    // second.
    stage.harness.step(2);
    EXPECT_EQ(label->getRenderCount(), 2u) << "several changes between frames: one redraw";

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // Applied in turn to the same label, so each one must differ from what the changes before it
    // left. The width goes from 100 to 0 and the size from 50 to 70; setting a value it already
    // has would cause no redraw.
    const Change changes[] = {
        {"text", [&] { label->setString("세 번째"); }},
        {"font", [&] { label->setFontFile(std::string(kCjkCollection) + "#1"); }},
        {"size", [&] { label->setFontSize(70); }},
        {"outline size",
         [&] {
             label->enableOutline({255, 255, 255, 255}, 2);
         }},
        {"wrapping width", [&] { label->setMaxLineWidth(0); }},
        {"box", [&] { label->setDimensions(300, 0); }},
        {"horizontal alignment", [&] { label->setHorizontalAlignment(TextHAlignment::Right); }},
    };
    for (const Change& change : changes) {
        // Taken anew for each change, so that a failure in one does not spill over into the next.
        const uint64_t before = label->getRenderCount();
        change.apply();
        stage.harness.step();
        EXPECT_EQ(label->getRenderCount(), before + 1) << change.name;
    }
    label->enableOutline({0, 0, 255, 255}, 2);
    stage.harness.step();
    // Two drawings before the table and one for each of its seven changes make 9.
    EXPECT_EQ(label->getRenderCount(), 9u) << "a new outline colour with the same size: no redraw";

    label->setVisible(false);
    // The change made while hidden is not lost: it is drawn in the first frame in which the label
    // shows again, which gives the 10 below.
    label->setString("숨김");
    stage.harness.step(2);
    EXPECT_EQ(label->getRenderCount(), 9u) << "a hidden label is not drawn";
    label->setVisible(true);
    stage.harness.step();
    EXPECT_EQ(label->getRenderCount(), 10u);
}

// The limits leave a wide gap between the colours, so blended pixels at an edge count for neither
// fill nor outline.
bool isRed(Color4B c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool isBlue(Color4B c) { return c.b > 200 && c.r < 60 && c.g < 60; }
bool isGreen(Color4B c) { return c.g > 200 && c.r < 60 && c.b < 60; }

TEST(LabelColours, theNodeColourTintsTheFillAndTheOutlineKeepsItsColourBehindIt) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    // A solid square at a large size gives thousands of pixels of pure colour and straight edges
    // to measure.
    RefPtr<Label> label = stage.add("■", cjkFont(), 200, {400, 400});
    ASSERT_TRUE(label->getFont()->hasGlyph(U'■'));
    const Rect area(100, 100, 600, 600);
    label->setColor({255, 0, 0});
    stage.harness.step();
    // Measured before there is an outline, as the base that the later fills are compared with.
    const InkBox plain = findInk(stage.harness.screenshot(), area, isRed);
    ASSERT_GT(plain.count, 5000);

    label->enableOutline({0, 0, 255, 255}, 8);
    stage.harness.step();
    const Image outlined = stage.harness.screenshot();
    const InkBox fill = findInk(outlined, area, isRed);
    const InkBox outline = findInk(outlined, area, isBlue);
    // Within a twentieth of the plain count: an outline over the fill, or a fill that grew or
    // shrank, would go past that.
    EXPECT_NEAR(fill.count, plain.count, plain.count / 20.0)
        << "the fill is drawn over the outline, in place";
    EXPECT_NEAR(fill.midX(), plain.midX(), 1.5f);
    EXPECT_NEAR(fill.midY(), plain.midY(), 1.5f);
    EXPECT_GT(outline.count, 1000);
    // 8 on the left and 8 on the right make the outlined shape 16 wider than the plain one.
    EXPECT_NEAR(outline.maxX - outline.minX, plain.maxX - plain.minX + 16, 3)
        << "8 units of outline each side";

    // White tints nothing, so the fill now shows the text colour alone.
    label->setColor(Color3B::white());
    label->setTextColor({0, 255, 0});
    stage.harness.step();
    const Image recoloured = stage.harness.screenshot();
    EXPECT_NEAR(findInk(recoloured, area, isGreen).count, plain.count, plain.count / 20.0);
    EXPECT_GT(findInk(recoloured, area, isBlue).count, 1000);
    // One drawing for the first frame and one for the outline; the two colour changes needed none.
    EXPECT_EQ(label->getRenderCount(), 2u);
}

TEST(LabelAlignment, linesAlignAgainstEachOtherAndTheTextInsideAFixedBox) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    // A very wide line over a very narrow one, so the alignment of the second against the first is
    // easy to see.
    RefPtr<Label> lines = stage.add("WWWWWWWW\nI", kLatinFont, 60, {621, 1500});
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float boxX, boxY;  // where the ink's centre lies in the fixed box, 0..1 from the bottom left
    };
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, 0.1f, 0.9f},
        {TextHAlignment::Center, TextVAlignment::Center, 0.5f, 0.5f},
        {TextHAlignment::Right, TextVAlignment::Bottom, 0.9f, 0.1f},
    };
    RefPtr<Label> boxed = stage.add("X", kLatinFont, 60, {621, 600});
    boxed->setDimensions(600, 600);
    // Read once before the loop: the box is fixed, so alignment moves the ink inside it and not
    // the box.
    const Rect box = boxed->getWorldBoundingBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        lines->setHorizontalAlignment(c.h);
        boxed->setAlignment(c.h, c.v);
        stage.harness.step();
        const Image shot = stage.harness.screenshot();
        const Rect linesBox = lines->getWorldBoundingBox();
        // Two lines of the same height meet at the middle of the box. y points up, so the wide
        // first line is the upper half and the narrow one the lower.
        const float middle = linesBox.midY();
        const InkBox wide =
            findInk(shot, {linesBox.minX(), middle, linesBox.size.width, linesBox.size.height / 2}, anyInk);
        const InkBox narrow = findInk(
            shot, {linesBox.minX(), linesBox.minY(), linesBox.size.width, linesBox.size.height / 2}, anyInk);
        ASSERT_FALSE(wide.empty() || narrow.empty());
        switch (c.h) {
            case TextHAlignment::Left:
                EXPECT_NEAR(narrow.minX, wide.minX, 8);
                break;
            case TextHAlignment::Center:
                // Centred lines share a middle and not an edge, so the midpoints are compared.
                EXPECT_NEAR(narrow.midX(), wide.midX(), 4);
                break;
            case TextHAlignment::Right:
                EXPECT_NEAR(narrow.maxX, wide.maxX, 8);
                break;
        }
        const InkBox x = findInk(shot, box, anyInk);
        ASSERT_FALSE(x.empty());
        // The ink's centre as a share of the box. In a box of 600, an expected 0.1 with a slack of
        // 0.1 allows a centre from 0 to 120 units from the left edge.
        EXPECT_NEAR((x.midX() - box.minX()) / box.size.width, c.boxX, 0.1f);
        EXPECT_NEAR((x.midY() - box.minY()) / box.size.height, c.boxY, 0.1f);
    }
}

TEST(LabelAlignment, aFixedBoxCutsTheTextThatDoesNotFit) {
    Stage stage;
    ASSERT_TRUE(stage.harness.isReady());
    RefPtr<Label> label = stage.add("first line\nsecond line\nthird line", kLatinFont, 60, {621, 1104});
    label->setDimensions(500, 100);
    // All three lines are still laid out; the box cuts what is drawn, not the list of lines.
    EXPECT_EQ(label->getLineCount(), 3);
    stage.harness.step();
    const Image shot = stage.harness.screenshot();
    const Rect box = label->getWorldBoundingBox();
    EXPECT_GT(findInk(shot, box, anyInk).count, 500);
    // The strips below and above the box, across the full width of the screen, must stay black:
    // text that does not fit may not spill out on either side.
    EXPECT_EQ(findInk(shot, {0, 0, 1242, box.minY()}, anyInk).count, 0);
    EXPECT_EQ(findInk(shot, {0, box.maxY(), 1242, 2208 - box.maxY()}, anyInk).count, 0);
}

TEST(LabelDescription, theTreeDumpCarriesTheText) {
    // The text has quotes and Hangul, to show how each is written in the dump.
    RefPtr<Label> label = Label::createWithTTF("안녕 \"quoted\"", kLatinFont, 30);
    const std::string dump = dumpNodeTree(*label);
    EXPECT_NE(dump.find("\"class\":\"engine::Label\""), std::string::npos) << dump;
    // The quotes come out with a backslash before each, as JSON needs, and the Hangul unchanged as
    // UTF-8.
    EXPECT_NE(dump.find("\"text\":\"안녕 \\\"quoted\\\"\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace engine

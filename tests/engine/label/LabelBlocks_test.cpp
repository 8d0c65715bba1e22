// Labels taller than the largest picture: drawn in blocks of lines made near the screen and released far
// from it.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Director.h"
#include "engine/label/Ink.h"
#include "engine/label/TestFonts.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

using testing_support::anyInk;
using testing_support::findInk;
using testing_support::kLatinFont;

// Numbered lines of text, `bytes` long in all.
std::string policyLikeText(size_t bytes) {
    std::string text;
    // Adds whole lines until the size is reached or passed; the numbers make the lines differ.
    for (int n = 1; text.size() < bytes; ++n) {
        text += "Article " + std::to_string(n) + ". We keep what you tell us for as long as the law asks.\n";
    }
    // Cuts to the exact size, often in the middle of a line. The text is plain ASCII, so no
    // character is split.
    text.resize(bytes);
    return text;
}

class LabelBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.isReady());
        // The limit belongs to all labels, not to one, so it is set before a test makes its first
        // label. The 4096 in the checks below is this number.
        Label::setTextureSizeLimit(4096);
        harness.director().runWithScene(scene);
    }
    void TearDown() override { Label::setTextureSizeLimit(4096); }

    // Shows the label with the text's `fraction` (0 top, 1 bottom) at the middle of the screen.
    void scrollTo(Label& label, float fraction) {
        const float height = label.getContentSize().height;
        // The position is the label's middle. With a height of 5000, fraction 0 puts it at 1104 -
        // 2500 = -1396, so the text's top edge lies at 1104, half way up the screen; fraction 1
        // puts the bottom edge there.
        label.setPosition({621, 1104 + height * (fraction - 0.5f)});
        harness.step();
    }

    Harness harness;
    RefPtr<Scene> scene = Scene::create();
};

TEST_F(LabelBlocks, aLongTextShowsWhereverItIsScrolledWithFewPicturesAlive) {
    struct Case {
        const char* name;
        size_t bytes;
        float wrapWidth;
    };
    // A wrap width of 0 means no wrapping: only the newlines break the second text.
    const Case cases[] = {{"24 KB, wrapped", 24 * 1024, 1000}, {"2 MB", 2 * 1024 * 1024, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Label> label = Label::createWithTTF(policyLikeText(c.bytes), kLatinFont, 36);
        label->setMaxLineWidth(c.wrapWidth);
        scene->addChild(label);
        const Font& font = *label->getFont();
        EXPECT_EQ(label->getContentSize().height,
                  static_cast<float>((label->getLineCount() - 1) * font.lineSkip() + font.lineHeight()));
        // Without a text taller than one picture the checks below would prove nothing.
        ASSERT_GT(label->getContentSize().height, 4096);
        EXPECT_GT(label->getBlockCount(), 1);
        // The middle comes twice: by the second visit the label has been at both ends, so blocks
        // released on the way have to be drawn again.
        for (float fraction : {0.0f, 0.37f, 0.5f, 0.81f, 1.0f, 0.5f}) {
            SCOPED_TRACE(fraction);
            scrollTo(*label, fraction);
            const Image shot = harness.screenshot();
            // Text fills the screen from top to bottom, except past the text's ends.
            for (float y : {300.0f, 1000.0f, 1900.0f}) {
                // At fraction 0 the text ends at 1104 going up, so only the band at 1900 is
                // skipped. At fraction 1 it begins there, so the bands at 300 and 1000 are.
                const bool pastTheText = (fraction == 0.0f && y > 1000) || (fraction == 1.0f && y < 1104);
                if (pastTheText) continue;
                EXPECT_GT(findInk(shot, {0, y, 1242, 100}, anyInk).count, 200) << "at y " << y;
            }
            // The same bound holds for both texts: the pictures alive depend on the screen, not on
            // the length.
            EXPECT_LE(label->getLiveBlockCount(), 4);
        }
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_LE(label->getTexture()->pixelsHigh(), 4096);
        // Taken out so the next case's screenshots show its own text only.
        label->removeFromParent();
    }
}

TEST_F(LabelBlocks, anOutlinedTextKeepsEachPictureWithinTheLimitAndItsFillOverItsOutline) {
    RefPtr<Label> label = Label::createWithTTF(policyLikeText(24 * 1024), kLatinFont, 36);
    label->setMaxLineWidth(1000);
    label->enableOutline({0, 0, 255, 255}, 3);
    label->setTextColor({255, 0, 0});
    scene->addChild(label);
    scrollTo(*label, 0.5f);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_LE(label->getTexture()->pixelsHigh(), 4096);
    const Image shot = harness.screenshot();
    const Rect screen(0, 0, 1242, 2208);
    // Red is the fill and blue the outline. Much of both must show: an outline drawn over the fill
    // would leave too little red.
    EXPECT_GT(findInk(shot, screen, [](Color4B p) { return p.r > 200 && p.b < 60; }).count, 5000);
    EXPECT_GT(findInk(shot, screen, [](Color4B p) { return p.b > 200 && p.r < 60; }).count, 5000);
}

TEST_F(LabelBlocks, aTextThatFitsOnePictureIsOneBlockAsBefore) {
    RefPtr<Label> label = Label::createWithTTF("one\ntwo\nthree", kLatinFont, 36);
    scene->addChild(label);
    label->setPosition({621, 1104});
    harness.step();
    EXPECT_EQ(label->getBlockCount(), 1);
    EXPECT_EQ(label->getRenderCount(), 1u);
    // Off the screen it keeps its picture, as a render-to-texture may still show it.
    label->setPosition({621, -50000});
    harness.step();
    // Unlike the long texts, a single block is not released when far away.
    EXPECT_EQ(label->getLiveBlockCount(), 1);
}

}  // namespace
}  // namespace engine

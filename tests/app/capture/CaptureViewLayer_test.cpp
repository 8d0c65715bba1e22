// The capture screen: its layout, the frame shape kept across restarts, the rate question's rules, the
// hashtag pages, the touch block and closing.
#include "capture/CaptureViewLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CaptureFixture.h"
#include "app/Depths.h"
#include "app/GameData.h"
#include "app/LayoutBands.h"
#include "data/UserData.h"
#include "engine/base/Random.h"
#include "engine/input/TouchListener.h"
#include "engine/math/Rect.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Texture.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

namespace {

using engine::Vec2;
using ::testing::EndsWith;

using CaptureViewLayerTest = CaptureTest;

// The full path of the picture a button shows.
std::string imageOf(const engine::MenuItemImage* button, bool pressed) {
    const engine::Sprite* sprite = pressed ? button->getSelectedImage() : button->getNormalImage();
    return sprite && sprite->getTexture() ? sprite->getTexture()->path() : "";
}

// The uncovered band runs from y 704 to 1946, which is 1242 high and so equals the full width of
// 1242: that is what makes the frame a square. Moving either mask edge alone breaks this.
TEST_F(CaptureViewLayerTest, theMasksFrameTheSquareAndTheLabelAndButtonsSitWhereTheLayoutPutsThem) {
    openCaptureLayer();
    const engine::Rect upper = layer->getUpperMask()->getWorldBoundingBox();
    const engine::Rect lower = layer->getLowerMask()->getWorldBoundingBox();
    // The square stands on the tab strip (704 to 1946): the scene is captured where the user composed it.
    EXPECT_FLOAT_EQ(upper.minY(), 1946);
    EXPECT_FLOAT_EQ(upper.maxY(), 2208);
    EXPECT_FLOAT_EQ(lower.minY(), 0);
    EXPECT_FLOAT_EQ(lower.maxY(), 704);
    for (const engine::Rect& mask : {upper, lower}) {
        EXPECT_FLOAT_EQ(mask.minX(), 0);
        EXPECT_FLOAT_EQ(mask.maxX(), 1242);
    }
    EXPECT_EQ(layer->getUpperMask()->getColor(), engine::Color3B(175, 175, 175));
    // The colour property alone does not prove that the mask is drawn, so one pixel of the
    // rendered screen is read too. The point (300, 2100) lies inside the upper mask, between y
    // 1946 and 2208.
    const std::optional<engine::Image> screen = harness->screenshot();
    EXPECT_EQ(engine::Harness::pixelAt(*screen, {300, 2100}), engine::Color4B(175, 175, 175, 255));

    engine::Label* label = layer->getHashTagLabel();
    EXPECT_EQ(label->getString(), "#TIRAVINE");
    EXPECT_EQ(label->getPosition(), Vec2(982, 65));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(1.0f, 0.5f));
    EXPECT_EQ(label->getColor(), engine::Color3B(93, 93, 93));
    // The anchor's x of 1.0 puts the label's right edge at x 982 and lets a longer tag grow to the
    // left. The limit here is 1049 - 50 = 999, so 17 units stay free.
    EXPECT_LT(label->getWorldBoundingBox().maxX(), 1049 - 50) << "ends left of the Twitter button";
    EXPECT_EQ(layer->getFrameBtn()->getPosition(), Vec2(621, 340));
}

TEST_F(CaptureViewLayerTest, everyButtonClicksAndNothingUnderTheLayerTakesATouch) {
    int canvasTouches = 0;
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->onTouchBegan = [&canvasTouches](const engine::Touch&) {
        ++canvasTouches;
        return true;
    };
    canvas->addTouchListener(listener);
    harness->tap({600, 1100});
    // This first tap proves that the listener on the canvas does receive touches. Without it, the
    // unchanged count at the end of the test would also pass if the listener had never worked.
    ASSERT_EQ(canvasTouches, 1);

    openCaptureLayer();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The close button has to stay last, because the layer is gone once it is tapped and the other
    // buttons with it.
    for (Vec2 button : {kFrameBtn, kScreenshotBtn, kShareBtn, kInstaBtn, kTwitterBtn, kCloseBtn}) {
        const uint64_t before = audio.effectsStarted();
        tapAndSettle(button);
        // The check asks for at least one new sound, not exactly one, since a capture starts its
        // flash sound on top of the click. The wait below lets that late sound start before the
        // next button's count is read.
        EXPECT_GE(audio.effectsStarted(), before + 1) << button.x << "," << button.y;
        harness->wait(0.3f);  // the flash sound of a capture comes a frame later
    }
    EXPECT_EQ(canvasTouches, 1) << "the touch blocker keeps every touch from the canvas";
}

TEST_F(CaptureViewLayerTest, theFrameShapeIsStoredAtEachToggleAndSurvivesARestart) {
    openCaptureLayer();
    EXPECT_EQ(layer->getCaptureType(), 0) << "a fresh installation starts with the square";
    EXPECT_TRUE(layer->getUpperMask()->isVisible());
    EXPECT_THAT(imageOf(layer->getFrameBtn(), false), EndsWith("texture/ui/view/capture/btn_frame_1.png"));

    tapAndSettle(kFrameBtn);
    // The fallback of -1 is neither of the two shapes, so a key that was never written cannot pass
    // for a stored 0 or 1.
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("selectedcapturetype", -1), 1);
    EXPECT_FALSE(layer->getUpperMask()->isVisible());
    EXPECT_FALSE(layer->getLowerMask()->isVisible());
    EXPECT_THAT(imageOf(layer->getFrameBtn(), false), EndsWith("texture/ui/view/capture/btn_frame_2.png"));
    EXPECT_THAT(imageOf(layer->getFrameBtn(), true), EndsWith("texture/ui/view/capture/btn_frame_2_prs.png"));

    restart();
    openCaptureLayer();
    EXPECT_EQ(layer->getCaptureType(), 1);
    EXPECT_FALSE(layer->getUpperMask()->isVisible());
    EXPECT_THAT(imageOf(layer->getFrameBtn(), false), EndsWith("texture/ui/view/capture/btn_frame_2.png"));
    // With the masks hidden the saved picture has the whole screen height of 2208, so the restored
    // shape governs the capture and not only what the screen shows. The file is read back from
    // disk, hence finishSaves before the load.
    harness->tap(kScreenshotBtn);
    finishSaves();
    EXPECT_EQ(engine::Image::load(capturePath())->height(), 2208);

    // The button has just two states, so a second toggle leads from 1 back to 0, and the pressed
    // picture must change along with the normal one.
    tapAndSettle(kFrameBtn);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("selectedcapturetype", -1), 0);
    EXPECT_THAT(imageOf(layer->getFrameBtn(), true), EndsWith("texture/ui/view/capture/btn_frame_1_prs.png"));
}

// The draw of 2 or 3 that the next screenshot makes, found by seeding the shared generator.
uint64_t seedDrawing(int wanted) {
    // Seeds are tried from 1 upwards until the first draw matches. The trial itself uses up that
    // draw, so the same seed is set again before returning; otherwise the screenshot would get the
    // second number of the sequence. The loop ends only for a wanted value of 2 or 3.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::seed(seed);
        if (engine::Random::integer(2, 3) == wanted) {
            engine::Random::seed(seed);
            return seed;
        }
    }
}

// The question appears when the count after the screenshot has reached the draw. At count 2 a draw
// of 2 asks and a draw of 3 does not; at count 1 neither draw asks, and from count 3 on both do.
TEST_F(CaptureViewLayerTest, theRateQuestionComesAtTheSecondOrThirdScreenshotOfAScene) {
    struct Case {
        int countBefore;
        int draw;
        bool asks;
    };
    const Case cases[] = {{0, 2, false}, {0, 3, false}, {1, 2, true}, {1, 3, false},
                          {2, 2, true},  {2, 3, true},  {7, 3, true}};
    addSticker();
    openCaptureLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.countBefore + 1) + ", draw " + std::to_string(c.draw));
        // Setting the count directly makes each row independent of the rows before it. The
        // screenshot must then raise both this value and the stored one by exactly one.
        UserData::getInstance()->captureCnt = c.countBefore;
        seedDrawing(c.draw);
        takeScreenshot();
        EXPECT_EQ(UserData::getInstance()->captureCnt, c.countBefore + 1);
        EXPECT_EQ(engine::SettingsStore::shared().getInteger("capturecnt"), c.countBefore + 1);
        YesNoConfirmPopUpUi* popup = ratePopup();
        ASSERT_EQ(popup != nullptr, c.asks);
        if (!popup) continue;
        EXPECT_EQ(popup->getLocalZOrder(), depth::kPopup);
        EXPECT_EQ(popup->getNameLabel()->getString(), "Rate Us ?");
        popup->removeFromParent();  // unanswered: the next screenshot asks again
        harness->step();
    }
    // The popups were removed without an answer, so the flag that ends the question must still be
    // unset after the whole table.
    EXPECT_FALSE(UserData::getInstance()->isCheckRateUs);
}

TEST_F(CaptureViewLayerTest, eitherAnswerEndsTheQuestionForGoodAndOnlyYesOpensTheStorePage) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        addSticker();
        openCaptureLayer();
        // The next screenshot makes the count 6, which is above both possible draws, so the
        // question is certain and no seed is needed.
        UserData::getInstance()->captureCnt = 5;
        takeScreenshot();
        YesNoConfirmPopUpUi* popup = ratePopup();
        ASSERT_NE(popup, nullptr);
        // The position is taken after the popup is up, so calls made by the capture itself are not
        // counted as results of the answer.
        const size_t before = bridgeCalls.size();
        if (yes) {
            popup->onYesBtn();
        } else {
            popup->onNoBtn();
        }
        EXPECT_TRUE(engine::SettingsStore::shared().getBool("ischeckrateus"));
        const std::vector<std::string> calls = callsSince(before);
        EXPECT_EQ(std::count(calls.begin(), calls.end(),
                             "goUrlLink https://play.google.com/store/apps/details?id=com.quorvel.lunadex"),
                  yes ? 1 : 0);
        harness->step();
        takeScreenshot();
        EXPECT_EQ(ratePopup(), nullptr);

        restart();
        addSticker();
        openCaptureLayer();
        // The count goes from 5 to 6 and 7 before the restart and to 8, 9 and 10 after it.
        // Reaching 10 shows that answering stops the question but not the counting, and that the
        // count is read back from the store.
        for (int i = 0; i < 3; ++i) takeScreenshot();
        EXPECT_EQ(ratePopup(), nullptr) << "also after a restart";
        EXPECT_EQ(engine::SettingsStore::shared().getInteger("capturecnt"), 10);

        // Both keys are cleared and the app restarted so that the second pass, with the other
        // answer, starts with the question still open.
        engine::SettingsStore::shared().setBool("ischeckrateus", false);
        engine::SettingsStore::shared().setInteger("capturecnt", 0);
        restart();
    }
}

TEST_F(CaptureViewLayerTest, anEmptyCanvasCountsButNeverAsksAndSharingNeitherCountsNorAsks) {
    openCaptureLayer();
    // Four screenshots take the count past the highest draw of 3, so only the empty canvas can
    // explain why no question comes.
    for (int i = 0; i < 4; ++i) takeScreenshot();
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("capturecnt"), 4);
    EXPECT_EQ(ratePopup(), nullptr);

    addSticker();
    // Now there is a sticker and the count is already 4, so sharing would bring up the question if
    // it went through the same rule as a screenshot.
    for (int i = 0; i < 3; ++i) tapAndSettle(kShareBtn);
    EXPECT_EQ(UserData::getInstance()->captureCnt, 4);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger("capturecnt"), 4);
    EXPECT_EQ(ratePopup(), nullptr);
}

TEST_F(CaptureViewLayerTest, theHashtagButtonsOpenTheTagPagesPercentEncodedWithTheirEvents) {
    openCaptureLayer();
    const size_t before = bridgeCalls.size();
    tapAndSettle(kInstaBtn);
    tapAndSettle(kTwitterBtn);
    // The whole list is compared, so each event must come before its own link and nothing else may
    // be called. Instagram takes the bare tag as part of the path, while the Twitter search needs
    // the hash sign, written as %23 because a raw one would start the URL fragment.
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{"callAnalyticsEvent Google Analytics|Complete|show instagram hashtag",
                                        "goUrlLink https://www.instagram.com/explore/tags/TIRAVINE",
                                        "callAnalyticsEvent Google Analytics|Complete|show twitter hashtag",
                                        "goUrlLink https://twitter.com/search?q=%23TIRAVINE"}));
}

TEST_F(CaptureViewLayerTest, theCameraOpensItOverTheSceneLeftInPlaceAndClosingReturnsToTheNormalView) {
    const size_t before = bridgeCalls.size();
    openCaptureLayer();
    EXPECT_EQ(callsSince(before), (std::vector<std::string>{"checkAllPermission"}));
    EXPECT_EQ(layer->getLocalZOrder(), kCaptureLayerZOrder);
    EXPECT_TRUE(GameData::getInstance()->isCaptureView);
    EXPECT_FLOAT_EQ(canvas->getPosition().y, 0);
    ASSERT_TRUE(layer->getCleanCallFunc()) << "the view screen gives it the way back";

    tapAndSettle(kCloseBtn);
    EXPECT_EQ(findCaptureLayer(), nullptr);
    EXPECT_FALSE(GameData::getInstance()->isCaptureView);
    EXPECT_FLOAT_EQ(canvas->getPosition().y, 0);

    // The camera opens it again; a clean callback set in its place runs once when it closes.
    openCaptureLayer();
    int cleaned = 0;
    // This replaces the callback that the view screen installed. The layer must still disappear on
    // closing, so its removal does not rest on what the callback does.
    layer->setCleanCallFunc([&cleaned] { ++cleaned; });
    tapAndSettle(kCloseBtn);
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(findCaptureLayer(), nullptr);
    // The layer has just been closed, so the fixture's pointer to it is dropped and not left for
    // later use.
    layer = nullptr;
}

}  // namespace

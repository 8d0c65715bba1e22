// The splash at launch: the count, the picture, the consent flow on the splash, the start-up calls after
// consent and the hand-over to the title.
#include <string>
#include <vector>

#include "SplashFixture.h"
#include "UserPrivacy/UPAgreementPopup.h"
#include "app/GameData.h"
#include "app/GameScene.h"
#include "data/UserData.h"
#include "engine/math/Rect.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/store/SettingsStore.h"

namespace {

// Follows a launch from the splash to the finished title, in frames of virtual time at 60 per
// second. The splash runs for 0.5 s, then the consent flow starts and sends its policy request,
// which fails against a closed port. deliverAnswer brings that failure to the main thread. Once
// consent is settled the bridge and the launch event run at once, and the sign-in and the
// hand-over follow 1.0 s later. Each test has to keep this order: launch, pass the splash time,
// deliver the answer, then step until the play button exists.
constexpr int kFramesPerSecond = 60;

// The consent flow has started, with the splash as the place of its popups.
bool consentStartedOn(const SplashLayer* splash) { return UserPrivacy::getInstance()->getTarget() == splash; }

TEST_F(SplashTest, withNoConsentToAskTheTitleIsBuiltAboutOneAndAHalfSecondsAfterLaunch) {
    launchWithSplash("US");
    EXPECT_FALSE(GameData::getInstance()->isShowSplash) << "a later title would not show the splash again";
    ASSERT_EQ(title->getChildrenCount(), 1u) << "nothing but the splash before the hand-over";
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    const engine::Node* picture = splash->getChildren()[0].get();
    EXPECT_EQ(property(picture, "image"), "texture/splash.png");
    EXPECT_EQ(property(picture, "missing"), "");
    EXPECT_EQ(picture->getPosition(), engine::Vec2(621, 1104));
    EXPECT_EQ(picture->getWorldBoundingBox(), engine::Rect(0, 0, 1242, 2208))
        << "the half-size picture fills the screen";

    // Where the play button will be: nothing reacts during the splash.
    harness->tap({351, 240});
    // Half a second is 30 frames, so 29 are stepped here and the 30th below must be the one that
    // starts the flow. This pins the delay to a single frame.
    harness->step(kFramesPerSecond / 2 - 1);
    EXPECT_FALSE(consentStartedOn(splash));
    EXPECT_EQ(runningTitle(), title);
    harness->step();
    EXPECT_TRUE(consentStartedOn(splash)) << "the consent flow starts 0.5 s after launch";
    EXPECT_EQ(count("initCommunicator"), 0);

    // The flag is raised first so that finding it false after the answer shows that the start-up
    // calls cleared it.
    UserPrivacy::setDebugState(true);
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(count("initCommunicator"), 1);
    EXPECT_EQ(count(kAppLaunch), 1);
    // Both calls were counted once above, so neither search ends at end() and comparing the two
    // positions compares their order.
    const auto initAt = std::find(bridgeCalls.begin(), bridgeCalls.end(), "initCommunicator");
    const auto eventAt = std::find(bridgeCalls.begin(), bridgeCalls.end(), kAppLaunch);
    EXPECT_LT(initAt, eventAt) << "the bridge starts before the launch event";
    EXPECT_FALSE(UserPrivacy::getInstance()->getDebugState());
    EXPECT_EQ(count("reconnect"), 0) << "the sign-in waits 1.0 s";

    // The hand-over runs in the frame of the sign-in, after it.
    bool signedInBeforeHandOver = false;
    // The original callback is copied before it is replaced, because the wrapper has to call it:
    // without that the title would never get its screen. The wrapper looks at the call log just
    // before the title is built, so it sees whether the sign-in came first in that frame.
    SplashLayer::CleanCallBack buildTitle = splash->getCleanCallBack();
    ASSERT_TRUE(buildTitle);
    splash->setCleanCallBack([&, buildTitle] {
        signedInBeforeHandOver = count("reconnect") == 1;
        buildTitle();
    });
    EXPECT_NEAR(framesUntilTheScreen(2 * kFramesPerSecond), kFramesPerSecond, 1);
    EXPECT_TRUE(signedInBeforeHandOver);
    EXPECT_EQ(splashOf(*title), nullptr) << "the splash goes with the hand-over";
    EXPECT_NE(title->getPlayBtn(), nullptr);
    // Two more seconds would show a timer that repeats: the sign-in and the launch event must
    // still stand at one call.
    harness->wait(2.0f);
    EXPECT_EQ(count("reconnect"), 1);
    EXPECT_EQ(count(kAppLaunch), 1);
}

// Whatever the country, the title's pictures are loaded under the splash: building the screen at the
// hand-over loads no picture of its own.
class SplashCountryTest : public SplashTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SplashCountryTest, theHandOverLoadsNoPictureThatTheSplashDidNotAlreadyLoad) {
    launchWithSplash(GetParam());
    // The sheets in before the first frame, as a machine faster than the splash has them.
    engine::SpriteFrameCache::instance().finishPreload();
    harness->wait(0.5f);
    ASSERT_TRUE(deliverAnswer());
    size_t cachedBeforeTheScreen = 0;
    SplashLayer::CleanCallBack buildTitle = splash->getCleanCallBack();
    splash->setCleanCallBack([&, buildTitle] {
        // The count is taken inside the hand-over, right before the screen is built, so textures
        // loaded earlier under the splash are already in it.
        cachedBeforeTheScreen = engine::TextureCache::instance().count();
        buildTitle();
    });
    // A result of -1 means the screen never came, in which case the recorded count would be
    // meaningless.
    ASSERT_GE(framesUntilTheScreen(2 * kFramesPerSecond), 0);
    EXPECT_EQ(engine::TextureCache::instance().count(), cachedBeforeTheScreen);
    const std::vector<std::string> pictures = TitleScene::screenPictures();
    EXPECT_GE(pictures.size(), 14u);
    // An unchanged count alone does not say which pictures are cached, so each one is looked up by
    // its full path, the key of the texture cache.
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(
            engine::TextureCache::instance().textureForKey(engine::FileUtils::fullPathForFilename(picture)))
            << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Countries, SplashCountryTest, ::testing::Values("KR", "JP", "US"));

TEST_F(SplashTest, theLaunchIsCountedAtOnceAndAppLaunchWaitsForTheConsentAnswer) {
    // A stored 4 has to become 5 during the launch, which also shows that the old value is
    // continued and not started afresh.
    engine::SettingsStore::shared().setInteger(UserData::kPlayCntKey, 4);
    launchWithSplash("DE");
    EXPECT_EQ(engine::SettingsStore::shared().getInteger(UserData::kPlayCntKey, 0), 5)
        << "stored at creation, so that a launch closed during the consent popups still counts";
    EXPECT_FALSE(consentStartedOn(splash));

    harness->wait(0.5f);
    ASSERT_TRUE(deliverAnswer());
    // Three seconds is well past the 1.0 s hand-over delay, so a missing play button below means
    // the splash is waiting for the answer and not merely for a timer.
    harness->wait(3.0f);
    UPAgreementPopup* agreement = nullptr;
    for (const auto& child : splash->getChildren()) {
        if (auto* found = dynamic_cast<UPAgreementPopup*>(child.get())) agreement = found;
    }
    ASSERT_NE(agreement, nullptr) << "the consent popups show on the splash";
    EXPECT_EQ(count(kAppLaunch), 0);
    EXPECT_EQ(count("initCommunicator"), 0);
    EXPECT_EQ(title->getPlayBtn(), nullptr) << "the splash waits for the user";

    engine::MenuItemImage* agree = agreement->getRightButton();
    const engine::Size size = agree->getContentSize();
    // The tap takes screen coordinates, so the middle of the button is converted from its own
    // space.
    harness->tap(agree->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_EQ(count(kAppLaunch), 1);
    EXPECT_EQ(count("initCommunicator"), 1);
    EXPECT_NEAR(framesUntilTheScreen(2 * kFramesPerSecond), kFramesPerSecond, 1);
    EXPECT_EQ(count(kAppLaunch), 1);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger(UserData::kPlayCntKey, 0), 5);
}

TEST_F(SplashTest, cleaningBeforeTheSplashTimeIsUpDoesNothing) {
    launchWithSplash("US");
    // Called at 0 and again after 15 frames, the clean must neither start the consent flow nor
    // shift the splash time, which still ends at frame 30.
    splash->splashLayerClean();
    harness->step(kFramesPerSecond / 4);
    splash->splashLayerClean();
    EXPECT_FALSE(consentStartedOn(splash));
    EXPECT_FALSE(splash->getSplashTimeEnd());
    harness->step(kFramesPerSecond / 4);
    EXPECT_TRUE(splash->getSplashTimeEnd());
    EXPECT_TRUE(consentStartedOn(splash));
    ASSERT_TRUE(deliverAnswer());
    harness->wait(1.5f);
    // One call each shows that the two early cleans did not queue a second run of the start-up
    // calls.
    EXPECT_EQ(count(kAppLaunch), 1);
    EXPECT_EQ(count("initCommunicator"), 1);
    EXPECT_NE(title->getPlayBtn(), nullptr);
}

TEST_F(SplashTest, theBackgroundPausesBothCountsAndNothingIsSkipped) {
    launchWithSplash("US");
    // 60 * 3 / 10 is 18 frames, or 0.3 s. Of the 30 frames of splash time 12 remain, and they are
    // stepped below as 11 and then 1.
    harness->step(kFramesPerSecond * 3 / 10);
    harness->background();
    harness->wait(2.0f);
    EXPECT_FALSE(consentStartedOn(splash));
    harness->foreground();
    harness->step(kFramesPerSecond / 5 - 1);
    EXPECT_FALSE(consentStartedOn(splash)) << "0.2 s of the splash time were left";
    harness->step();
    EXPECT_TRUE(consentStartedOn(splash));

    ASSERT_TRUE(deliverAnswer());
    // Half of the 60 frames before the hand-over pass here. The 3.0 s in the background must not
    // count, so about 30 frames are left after the return.
    harness->step(kFramesPerSecond / 2);
    harness->background();
    harness->wait(3.0f);
    EXPECT_EQ(title->getPlayBtn(), nullptr);
    EXPECT_EQ(count("reconnect"), 0);
    harness->foreground();
    EXPECT_NEAR(framesUntilTheScreen(kFramesPerSecond), kFramesPerSecond / 2, 1);
    EXPECT_EQ(count("reconnect"), 1);
}

TEST_F(SplashTest, playIsThereOnlyAfterTheHandOverAndOpensTheGameScene) {
    launchWithSplash("KR");
    harness->wait(0.5f);
    ASSERT_TRUE(deliverAnswer());
    harness->wait(1.0f);
    ASSERT_NE(title->getPlayBtn(), nullptr);
    EXPECT_EQ(property(title->getPlayBtn(), "normal"), "texture/title/btn_start.png");
    // The first test taps this same point during the splash without effect; now the play button is
    // there to take it.
    harness->tap({351, 240});
    harness->step(3);  // the game scene's pictures come in the first frame, the scene in the third
    // runningTitle gives null as soon as the running scene holds something other than a title, so
    // this shows the scene was replaced.
    ASSERT_EQ(runningTitle(), nullptr);
    engine::Scene* running = director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<GameScene*>(running->getChildren()[0].get()), nullptr);
}

}  // namespace

// The title screen: its pictures by country, the tag button unfolding, the other-apps row and every
// button's effect.
#include <string>
#include <vector>

#include "TitleFixture.h"
#include "app/GameData.h"
#include "app/GameScene.h"
#include "app/GameScenePictures.h"
#include "app/ScreenSeams.h"
#include "bridge/PageAddressUtil.h"
#include "engine/math/Rect.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "lunadex/BuildSettings.h"
#include "ui/TouchEffectLayer.h"

namespace {

using engine::MenuItemImage;
using engine::Rect;
using engine::Vec2;

// The title built at once, without the splash, as a title scene made after launch's would be.
class TitleScreenTest : public TitleTest {
protected:
    // The replacement has to be in place before launchIn, because the launch makes its first scene
    // through it. The flag is cleared inside the function, right before the scene is created, so
    // it holds for each launch a test makes.
    void SetUp() override {
        TitleTest::SetUp();
        ScreenSeams::shared().createTitleScene = [] {
            GameData::getInstance()->isShowSplash = false;
            return TitleScene::createScene();
        };
    }

    void launchTitle(const std::string& countryCode) {
        launchIn(countryCode);
        title = runningTitle();
        ASSERT_NE(title, nullptr);
        harness->step();
    }

    // Every button of the screen that shows, with its name for messages.
    std::vector<std::pair<std::string, MenuItemImage*>> shownButtons() const {
        // These three are listed without a check, while the social buttons depend on whether the
        // tag button has been tapped.
        std::vector<std::pair<std::string, MenuItemImage*>> buttons = {
            {"play", title->getPlayBtn()},
            {"shop", title->getQuorvelMallBtn()},
            {"web comic", title->getWebtoonBtn()},
        };
        for (auto* social : {title->getHashTagBtn(), title->getInstaBtn(), title->getTwitterBtn()}) {
            // Before the tag button is tapped this adds the tag button alone; afterwards it adds
            // Instagram and Twitter instead. The list is therefore a snapshot and has to be taken
            // again after a tap that changes the screen.
            if (social->isVisible()) buttons.emplace_back(property(social, "normal"), social);
        }
        for (MenuItemImage* app : title->getOtherAppBtns())
            buttons.emplace_back(property(app, "normal"), app);
        return buttons;
    }

    // Taps are given in screen coordinates, so the centre comes from the world box and not from
    // the node's position, which is relative to its parent.
    static Vec2 centreOf(const engine::Node* node) {
        const Rect box = node->getWorldBoundingBox();
        return {box.midX(), box.midY()};
    }

    // The running scene owns the layer. launchTitle sets this pointer anew, and it must not be
    // used once the harness is reset or another scene has replaced the title.
    TitleScene* title = nullptr;
};

// What one country should show. The picture fields are bare file names that the test puts after
// "texture/title/", while webComicPage is the whole address the tap must open. The cases below
// fill the fields by position, so a new field needs a value at the same place in each of them.
struct CountryCase {
    std::string code;
    std::string play, playPressed, logo, shop, shopPressed, webtoon, webtoonPressed, webComicPage;
};

// Joins the fixture that skips the splash with a country parameter, so the whole test runs once
// per case on a fresh launch.
class TitleCountryTest : public TitleScreenTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(TitleCountryTest, thePicturesAndTheWebComicFollowTheCountry) {
    const CountryCase& c = GetParam();
    launchTitle(c.code);
    const std::string t = "texture/title/";
    EXPECT_EQ(property(title->getPlayBtn(), "normal"), t + c.play);
    EXPECT_EQ(property(title->getPlayBtn(), "selected"), t + c.playPressed);
    EXPECT_EQ(property(title->getLogo(), "image"), t + c.logo);
    EXPECT_EQ(property(title->getQuorvelMallBtn(), "normal"), t + c.shop);
    EXPECT_EQ(property(title->getQuorvelMallBtn(), "selected"), t + c.shopPressed);
    EXPECT_EQ(property(title->getWebtoonBtn(), "normal"), t + c.webtoon);
    EXPECT_EQ(property(title->getWebtoonBtn(), "selected"), t + c.webtoonPressed);
    for (const auto& [name, button] : shownButtons()) {
        // A picture that cannot be found would be named by this property, so an empty value
        // together with a width above zero shows that the button has a real picture.
        EXPECT_EQ(property(button, "missing"), "") << name << ": every picture exists";
        EXPECT_GT(button->getContentSize().width, 0) << name;
    }

    // The log already holds the calls of the launch, so only what comes after this index belongs
    // to the tap. Comparing the whole list also proves that no event was sent.
    const size_t before = bridgeCalls.size();
    harness->tap(centreOf(title->getWebtoonBtn()));
    EXPECT_EQ(callsSince(before), std::vector<std::string>{"goUrlLink " + c.webComicPage})
        << "the web comic sends no event";
}

// Korea has its own set of pictures and its own web comic. Japan has its own play button and logo
// but shares the shop and web comic pictures with the US. Vietnam and an empty country code stand
// for the fallback: both expect exactly what the US gets.
INSTANTIATE_TEST_SUITE_P(
    Countries, TitleCountryTest,
    ::testing::Values(
        CountryCase{"KR", "btn_start.png", "btn_start_prs.png", "img_title_logo.png", "btn_quorvelmall.png",
                    "btn_quorvelmall_prs.png", "btn_webtoon_kr.png", "btn_webtoon_kr_prs.png",
                    BuildSettings::kWebComicPageKorean},
        CountryCase{"JP", "btn_start_jp.png", "btn_start_prs_jp.png", "img_title_logo_jp.png",
                    "btn_quorvelmall_us.png", "btn_quorvelmall_prs_us.png", "btn_webtoon_eng.png",
                    "btn_webtoon_eng_prs.png", BuildSettings::kWebComicPageEnglish},
        CountryCase{"US", "btn_start_us.png", "btn_start_prs_us.png", "img_title_logo_us.png",
                    "btn_quorvelmall_us.png", "btn_quorvelmall_prs_us.png", "btn_webtoon_eng.png",
                    "btn_webtoon_eng_prs.png", BuildSettings::kWebComicPageEnglish},
        CountryCase{"VN", "btn_start_us.png", "btn_start_prs_us.png", "img_title_logo_us.png",
                    "btn_quorvelmall_us.png", "btn_quorvelmall_prs_us.png", "btn_webtoon_eng.png",
                    "btn_webtoon_eng_prs.png", BuildSettings::kWebComicPageEnglish},
        CountryCase{"", "btn_start_us.png", "btn_start_prs_us.png", "img_title_logo_us.png",
                    "btn_quorvelmall_us.png", "btn_quorvelmall_prs_us.png", "btn_webtoon_eng.png",
                    "btn_webtoon_eng_prs.png", BuildSettings::kWebComicPageEnglish}),
    [](const ::testing::TestParamInfo<CountryCase>& info) {
        // GoogleTest does not accept an empty test name, so the case without a country code needs
        // a word of its own.
        return info.param.code.empty() ? std::string("NoCountry") : info.param.code;
    });

TEST_F(TitleScreenTest, theTagButtonGivesWayToInstagramOnTheRightAndTwitterOnTheLeft) {
    launchTitle("US");
    MenuItemImage* tag = title->getHashTagBtn();
    MenuItemImage* insta = title->getInstaBtn();
    MenuItemImage* twitter = title->getTwitterBtn();
    // Hidden alone would not be enough: a button that is invisible but still enabled could take
    // the tap meant for the tag button.
    for (MenuItemImage* social : {insta, twitter}) {
        EXPECT_FALSE(social->isVisible());
        EXPECT_FALSE(social->isEnabled());
    }
    // The tag button's position is the reference for the whole test: the two social buttons must
    // meet at its x and be centred on its y.
    const Vec2 point = tag->getPosition();
    const engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The sound total and the call log are both noted before the first tap, so the later checks
    // cover all three taps together.
    const uint64_t effects = audio.effectsStarted();
    const size_t before = bridgeCalls.size();

    // The tap is 120 to the left and not in the middle, so that the same point can be used again
    // once Twitter is there.
    harness->tap(point + Vec2(-120, 0));  // on the tag button, where Twitter will be
    EXPECT_FALSE(tag->isVisible());
    EXPECT_FALSE(tag->isEnabled());
    EXPECT_EQ(audio.effectsStarted(), effects + 1);
    EXPECT_EQ(audio.lastEffect(), "sound/click.wav");
    EXPECT_TRUE(callsSince(before).empty()) << "the tag button itself opens nothing";
    for (MenuItemImage* social : {insta, twitter}) {
        EXPECT_TRUE(social->isVisible());
        EXPECT_TRUE(social->isEnabled());
    }
    // Instagram begins at the x where Twitter ends, so the pair shares one edge at the old
    // button's position.
    EXPECT_FLOAT_EQ(insta->getWorldBoundingBox().minX(), point.x);
    EXPECT_FLOAT_EQ(twitter->getWorldBoundingBox().maxX(), point.x);
    EXPECT_FLOAT_EQ(insta->getWorldBoundingBox().midY(), point.y);
    EXPECT_FLOAT_EQ(twitter->getWorldBoundingBox().midY(), point.y);

    // The same taps again now reach the social buttons; the tag button stays gone.
    harness->tap(point + Vec2(-120, 0));
    harness->tap(point + Vec2(120, 0));
    // Twitter comes first because the left side was tapped first, and each button sends its event
    // before it opens its page. The list is counted from before the tag button's own tap, so that
    // tap must have added nothing to it.
    EXPECT_EQ(callsSince(before),
              (std::vector<std::string>{
                  "callAnalyticsEvent Google Analytics|Complete|show twitter hashtag",
                  "goUrlLink " + PageAddressUtil::twitterSearchPage(BuildSettings::kProductTag),
                  "callAnalyticsEvent Google Analytics|Complete|show instagram hashtag",
                  "goUrlLink " + PageAddressUtil::instagramTagPage(BuildSettings::kProductTag),
              }));
    EXPECT_EQ(audio.effectsStarted(), effects + 1) << "the social buttons play no sound";
    EXPECT_FALSE(tag->isVisible());
}

TEST_F(TitleScreenTest, theShopSendsItsEventAndOpensTheShopInEveryCountry) {
    // These two countries show different shop pictures, yet both have to send the same event and
    // open the same page.
    for (const std::string code : {"KR", "JP"}) {
        SCOPED_TRACE(code);
        launchTitle(code);
        // The index is taken anew in each round, so calls logged before this tap do not matter.
        const size_t before = bridgeCalls.size();
        harness->tap(centreOf(title->getQuorvelMallBtn()));
        EXPECT_EQ(callsSince(before), (std::vector<std::string>{
                                          "callAnalyticsEvent Google Analytics|Complete|link quorvelmall",
                                          "goUrlLink " + PageAddressUtil::shopPage(),
                                      }));
        // The running application is taken down here so that the next country begins with a launch
        // of its own.
        harness.reset();
    }
}

TEST_F(TitleScreenTest, eachOtherAppButtonOpensItsStorePage) {
    launchTitle("US");
    const std::vector<PageAddressUtil::OtherApp> apps = PageAddressUtil::otherApps();
    const std::vector<MenuItemImage*>& buttons = title->getOtherAppBtns();
    // The loop pairs buttons and apps by index, so unequal lengths must end the test before it
    // reads past the shorter list.
    ASSERT_EQ(buttons.size(), apps.size());
    for (size_t i = 0; i < apps.size(); ++i) {
        SCOPED_TRACE(apps[i].name);
        EXPECT_EQ(property(buttons[i], "normal"), apps[i].icon);
        // The pressed picture is derived from the icon's name, so the list of apps holds one
        // picture name per app.
        EXPECT_EQ(property(buttons[i], "selected"), TitleScene::pressedPictureOf(apps[i].icon));
        const size_t before = bridgeCalls.size();
        // The list compared below has a single entry, which means that opening a store page sends
        // no analytics event.
        harness->tap(centreOf(buttons[i]));
        EXPECT_EQ(callsSince(before), std::vector<std::string>{"goUrlLink " + apps[i].storeAddress});
    }
}

TEST_F(TitleScreenTest, theOtherAppsRowIsLevelOnScreenAndNoButtonsOverlap) {
    launchTitle("KR");
    // Unfolding the tag button puts both social buttons on screen, so the overlap check below
    // covers the fuller layout.
    harness->tap(title->getHashTagBtn()->getPosition());
    const Rect screen(0, 0, 1242, 2208);
    const std::vector<MenuItemImage*>& apps = title->getOtherAppBtns();
    ASSERT_FALSE(apps.empty());
    for (size_t i = 0; i < apps.size(); ++i) {
        const Rect box = apps[i]->getWorldBoundingBox();
        // Two opposite corners are enough: if both lie on the screen, so does the upright box
        // between them.
        EXPECT_TRUE(screen.containsPoint({box.minX(), box.minY()}) &&
                    screen.containsPoint({box.maxX(), box.maxY()}))
            << "app " << i;
        // The middles are compared and not the lower edges, so icons of different heights still
        // count as level.
        EXPECT_FLOAT_EQ(box.midY(), apps[0]->getWorldBoundingBox().midY()) << "app " << i;
        if (i > 0) {
            // The comparison is strict, so neighbours in the row need a gap and may not even
            // touch.
            EXPECT_GT(box.minX(), apps[i - 1]->getWorldBoundingBox().maxX()) << "app " << i;
        }
    }
    const Rect first = apps.front()->getWorldBoundingBox();
    const Rect last = apps.back()->getWorldBoundingBox();
    // The left margin is first.minX and the right margin is 1242 - last.maxX, and the two are
    // equal exactly when this sum is 1242. With margins of 100, for example, the row ends at 1142
    // and 100 + 1142 = 1242.
    EXPECT_FLOAT_EQ(first.minX() + last.maxX(), 1242) << "the row is centred";

    const auto buttons = shownButtons();
    for (size_t a = 0; a < buttons.size(); ++a) {
        // Starting at a + 1 compares each pair once and keeps a button from being compared with
        // itself.
        for (size_t b = a + 1; b < buttons.size(); ++b) {
            // Instagram and Twitter touch on their shared edge by design; touching is not overlapping.
            const Rect one = buttons[a].second->getWorldBoundingBox();
            const Rect two = buttons[b].second->getWorldBoundingBox();
            // Two boxes overlap when their ranges cross on both axes. The strict signs leave out a
            // shared edge: boxes from 0 to 100 and from 100 to 200 give 100 < 100, which is false.
            const bool overlap = one.minX() < two.maxX() && two.minX() < one.maxX() &&
                                 one.minY() < two.maxY() && two.minY() < one.maxY();
            EXPECT_FALSE(overlap) << buttons[a].first << " and " << buttons[b].first;
        }
    }
}

TEST_F(TitleScreenTest, theIconsOfTheOtherAppsExistWithTheirPressedPictures) {
    // This test launches no title, so it sets the search path itself before it looks for files.
    engine::FileUtils::setSearchPaths({LUNADEX_RESOURCE_DIR});
    for (const BuildSettings::OtherApp& app : BuildSettings::kOtherApps) {
        EXPECT_TRUE(engine::FileUtils::isFileExist(app.icon)) << app.icon;
        EXPECT_TRUE(engine::FileUtils::isFileExist(TitleScene::pressedPictureOf(app.icon))) << app.icon;
    }
}

TEST_F(TitleScreenTest, playClicksAndOpensTheGameSceneInPlaceOfTheTitleOnceItsPicturesAreDecoded) {
    launchTitle("US");
    const uint64_t effects = engine::AudioEngine::shared().effectsStarted();
    harness->tap(centreOf(title->getPlayBtn()));
    EXPECT_EQ(engine::AudioEngine::shared().effectsStarted(), effects + 1);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/click.wav");
    // The change of scene takes three frames after the tap. This first one uploads the pictures
    // while the title still runs, which leaves a moment for a second tap.
    harness->step();
    EXPECT_NE(runningTitle(), nullptr) << "the pictures are uploaded in the frame after the tap";
    // The title is still on screen, so this tap does reach the play button's place. An unchanged
    // sound count shows that the first tap has already taken effect and the button no longer
    // reacts.
    harness->tap(centreOf(title->getPlayBtn()));
    EXPECT_EQ(engine::AudioEngine::shared().effectsStarted(), effects + 1) << "a second tap does nothing";
    // Checked while the title still runs, so the textures are proved to be ready before the game
    // scene exists. The cache is keyed by full path, hence the lookup of each name.
    for (const std::string& picture : GameScenePictures::atOpen()) {
        EXPECT_NE(
            engine::TextureCache::instance().textureForKey(engine::FileUtils::fullPathForFilename(picture)),
            nullptr)
            << picture;
    }
    harness->step(2);  // the scene is made in the second frame's tick, and shows in the third
    EXPECT_EQ(runningTitle(), nullptr);
    engine::Scene* running = director().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<GameScene*>(running->getChildren()[0].get()), nullptr);
    // GameData holds the game layer, which is the child of the running scene, and not the engine
    // scene around it.
    EXPECT_EQ(GameData::getInstance()->gameScene, running->getChildren()[0].get());
}

TEST_F(TitleScreenTest, aTapSparklesOverEverythingAndStillReachesTheButtonBelow) {
    launchTitle("US");
    TouchEffectLayer* effects = title->getTouchEffectLayer();
    ASSERT_NE(effects, nullptr);
    // The last child is drawn over the others, so the effect layer has to stay at the end of the
    // list for the sparkle to cover the buttons.
    EXPECT_EQ(title->getChildren().back().get(), effects);
    EXPECT_EQ(effects->getLocalZOrder(), TitleScene::kTouchEffectZOrder);
    const size_t before = bridgeCalls.size();
    harness->tap(centreOf(title->getQuorvelMallBtn()));
    EXPECT_EQ(effects->getChildrenCount(), 1u);
    // The two calls are the shop's event and its link, so the layer on top shows its effect
    // without swallowing the touch.
    EXPECT_EQ(callsSince(before).size(), 2u) << "the shop button still gets the tap";
    harness->wait(0.3f);
    // The effect has removed itself after 0.3 s, so repeated taps do not pile up nodes on the
    // layer.
    EXPECT_EQ(effects->getChildrenCount(), 0u);
}

// The suffix goes between the stem and ".png", so "a.png" becomes "a_prs.png". The result is empty
// when there is no stem, as in ".png", when the extension is another one, as in "icon.jpg", and
// when there is no dot, as in "png". A caller has to take an empty result as no pressed picture.
TEST(TitlePressedPicture, isTheNameWithPrsBeforeItsExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"texture/title/btn_app_0.png", "texture/title/btn_app_0_prs.png"},
        {"a.png", "a_prs.png"},
        {".png", ""},
        {"icon.jpg", ""},
        {"", ""},
        {"png", ""},
    };
    for (const auto& [picture, pressed] : cases)
        EXPECT_EQ(TitleScene::pressedPictureOf(picture), pressed) << picture;
}

}  // namespace

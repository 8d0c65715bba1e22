// Building the title screen, its buttons by country, and what each button does.
#include "app/TitleScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/GameData.h"
#include "app/GameScene.h"
#include "app/GameScenePictures.h"
#include "app/SplashLayer.h"
#include "bridge/AnalyticsCommunicator.h"
#include "bridge/DeviceCommunicator.h"
#include "bridge/PageAddressUtil.h"
#include "catalogue/LoadImage.h"
#include "data/UserData.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/app/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureLoader.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryImage.h"
#include "locale/CountryStatics.h"
#include "lunadex/BuildSettings.h"
#include "ui/SoundManager.h"
#include "ui/TouchEffectLayer.h"

namespace {

constexpr const char* kClickSound = "sound/click.wav";
constexpr const char* kAnalyticsCategory = "Google Analytics";
constexpr const char* kAnalyticsAction = "Complete";

// The other-apps row: its centre height, and the margin it keeps from the screen's sides.
constexpr float kOtherAppRowY = 680;
constexpr float kOtherAppSideMargin = 60;

// The position is where the button's anchor point goes, not always its centre. The menus that take
// these buttons sit at (0, 0), so positions read as the title's own coordinates.
engine::RefPtr<engine::MenuItemImage> imageButton(const std::string& normal, const std::string& pressed,
                                                  engine::Vec2 anchor, engine::Vec2 position,
                                                  engine::MenuItem::Callback callback) {
    engine::RefPtr<engine::MenuItemImage> button =
        engine::MenuItemImage::create(normal, pressed, std::move(callback));
    button->setAnchorPoint(anchor);
    button->setPosition(position);
    return button;
}

void sendEvent(const char* label) {
    AnalyticsCommunicator::callAnalyticsEvent(kAnalyticsCategory, kAnalyticsAction, label);
}

// The text is lent to the bridge for as long as the caller's string lives.
void openPage(const std::string& address) { DeviceCommunicator::goUrlLink(address.c_str()); }

constexpr const char* kBackgroundPicture = "texture/title/img_title_newnew.png";
// The schedule is stopped by this key from two places, its own last tick and generateTitle, so
// they must use the same one.
constexpr const char* kScreenPicturesKey = "screen pictures";

struct ButtonPictures {
    std::string normal;
    std::string pressed;
};

// The buttons of the title's menu, by the country of the user data.
struct MenuPictures {
    ButtonPictures play, tag, insta, twitter, shop, webtoon;
};

// Both the preloading under the splash and generateMenu take their names from here, so that what
// is loaded early is what the buttons draw. The country is read anew at each call.
MenuPictures menuPictures() {
    const bool korea = UserData::getInstance()->country == CountryStatics::kKorea;
    const CountryImage* pictures = CountryImage::getInstance();
    const std::string title = "texture/title/";
    MenuPictures menu;
    menu.play = {pictures->getImageChannel(0), pictures->getImageChannel(1)};
    menu.tag = {title + "btn_tiravine.png", title + "btn_tiravine_prs.png"};
    menu.insta = {title + "btn_title_insta.png", title + "btn_title_insta_prs.png"};
    menu.twitter = {title + "btn_title_twitter.png", title + "btn_title_twitter_prs.png"};
    // The pressed names are written out because the suffix order differs: the shop has "_prs_us",
    // the web comic "_eng_prs". pressedPictureOf would turn "btn_quorvelmall_us.png" into
    // "btn_quorvelmall_us_prs.png", another name.
    menu.shop = {title + (korea ? "btn_quorvelmall.png" : "btn_quorvelmall_us.png"),
                 title + (korea ? "btn_quorvelmall_prs.png" : "btn_quorvelmall_prs_us.png")};
    menu.webtoon = {title + (korea ? "btn_webtoon_kr.png" : "btn_webtoon_eng.png"),
                    title + (korea ? "btn_webtoon_kr_prs.png" : "btn_webtoon_eng_prs.png")};
    return menu;
}

}  // namespace

engine::RefPtr<engine::Scene> TitleScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::RefPtr<TitleScene> TitleScene::create() {
    engine::RefPtr<TitleScene> layer = engine::makeRef<TitleScene>();
    layer->init();
    return layer;
}

TitleScene::TitleScene() = default;

void TitleScene::init() {
    // Read before the branch, since the generate methods place everything by it on either path.
    visibleSize = engine::Director::instance().getVisibleSize();
    // The flag has to be tested before the splash is made, because SplashLayer::create clears it.
    if (GameData::getInstance()->isShowSplash) {
        initSplash();
    } else {
        generateTitle();
    }
}

void TitleScene::initSplash() {
    // The splash's picture is decoded first, before the workers below take the cores.
    engine::RefPtr<SplashLayer> splash = SplashLayer::create();
    // Decoded on worker threads while the splash shows; the hand-over waits for them.
    LoadImage::preloadImages();
    loadScreenPicturesUnderTheSplash();
    splash->setCleanCallBack([this] { generateTitle(); });
    addChild(splash, 0);
    // A plain pointer, because the action runs on the splash itself: a counted reference inside it
    // would make the splash keep itself alive while the action lasts.
    SplashLayer* self = splash.get();
    splash->runAction(engine::Sequence::create(engine::DelayTime::create(splash->getSplashTime()),
                                               engine::CallFunc::create([self] {
                                                   // The order matters: splashLayerClean returns at
                                                   // once while the splash time has not ended, and as
                                                   // this sequence runs once, the consent flow would
                                                   // then not start and the title would stay on its
                                                   // splash.
                                                   self->setSplashTimeEnd(true);
                                                   self->splashLayerClean();
                                               })));
}

void TitleScene::loadScreenPicturesUnderTheSplash() {
    // One picture a frame once the sheets are in: the splash's frames are idle, and the hand-over's frame
    // then builds the screen from the texture cache instead of decoding some twenty files.
    auto pictures = std::make_shared<std::vector<std::string>>(screenPictures());
    // The list sits behind a shared pointer so that every copy of the callback takes pictures from
    // the same list. With 14 pictures and the sheets ready, ticks 1 to 14 load one each and the
    // 15th stops the schedule.
    schedule(
        [this, pictures](float) {
            if (!LoadImage::isPreloadDone()) return;
            // Tested before back() and pop_back(), which must not be called on an empty vector.
            if (pictures->empty()) {
                unschedule(kScreenPicturesKey);
                return;
            }
            // Taken from the end, so the background and the logo, first in the list, are loaded
            // last.
            engine::TextureCache::instance().addImage(pictures->back());
            pictures->pop_back();
        },
        0, kScreenPicturesKey);
}

// Reached from init directly or from the splash's hand-over. A second run on the same title would
// add a second set of nodes and append to otherAppBtns again.
void TitleScene::generateTitle() {
    // The hand-over may come before the list is empty; the pictures still left are then loaded as
    // the sprites and buttons below ask for them.
    unschedule(kScreenPicturesKey);
    LoadImage::loadImages();
    generateBackground();
    generateLogo();
    generateMenu();
    generateOtherApps();
    generateTouchEffectLayer();
}

void TitleScene::generateBackground() {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(kBackgroundPicture);
    sprite->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    // The picture is half the design size, like the splash's.
    sprite->setScale(2.0f);
    background = addChild(sprite);
}

void TitleScene::generateLogo() {
    engine::RefPtr<engine::Sprite> sprite =
        engine::Sprite::create(CountryImage::getInstance()->getImageChannel(2));
    // Measured from the top, so the logo keeps its distance from the upper edge on taller screens:
    // with a height of 1920 its y is 1600.
    sprite->setPosition(visibleSize.width * 0.5f, visibleSize.height - 320);
    logo = addChild(sprite);
}

// The columns are offsets from the middle of the screen: with a width of 1080 the play button is
// centred at x 270 and the tag button at x 810.
void TitleScene::generateMenu() {
    const float centreX = visibleSize.width * 0.5f;
    const engine::Vec2 centre(0.5f, 0.5f);
    const engine::Vec2 bottomRow(centreX + 270, 240);
    const MenuPictures pictures = menuPictures();

    engine::RefPtr<engine::MenuItemImage> play =
        imageButton(pictures.play.normal, pictures.play.pressed, centre, {centreX - 270, 240},
                    [this](engine::MenuItem*) { onPlayBtn(); });
    play->setName(kPlayButtonName);
    engine::RefPtr<engine::MenuItemImage> tag =
        imageButton(pictures.tag.normal, pictures.tag.pressed, centre, bottomRow,
                    [this](engine::MenuItem*) { onHashTagBtn(); });
    // Anchored at their left and right edges on the tag button's centre: side by side in its place.
    engine::RefPtr<engine::MenuItemImage> insta =
        imageButton(pictures.insta.normal, pictures.insta.pressed, {0, 0.5f}, bottomRow,
                    [this](engine::MenuItem*) { onInstaBtn(); });
    engine::RefPtr<engine::MenuItemImage> twitter =
        imageButton(pictures.twitter.normal, pictures.twitter.pressed, {1, 0.5f}, bottomRow,
                    [this](engine::MenuItem*) { onTwitterBtn(); });
    // Visibility and enabled state change together, here and in onHashTagBtn, so that either the
    // tag button or these two can be used in that place.
    for (engine::MenuItemImage* social : {insta.get(), twitter.get()}) {
        social->setVisible(false);
        social->setEnabled(false);
    }
    engine::RefPtr<engine::MenuItemImage> shop =
        imageButton(pictures.shop.normal, pictures.shop.pressed, centre, {centreX - 240, 460},
                    [this](engine::MenuItem*) { onQuorvelMallBtn(); });
    engine::RefPtr<engine::MenuItemImage> webtoon =
        imageButton(pictures.webtoon.normal, pictures.webtoon.pressed, centre, {centreX - 280, 1450},
                    [this](engine::MenuItem*) { onWebtoonBtn(); });

    // The members are plain pointers: the local references keep the buttons alive until the menu
    // below holds them.
    playBtn = play.get();
    hashTagBtn = tag.get();
    instaBtn = insta.get();
    twitterBtn = twitter.get();
    quorvelMallBtn = shop.get();
    webtoonBtn = webtoon.get();
    engine::RefPtr<engine::Menu> menu = engine::Menu::create({play, tag, insta, twitter, shop, webtoon});
    menu->setPosition(0, 0);
    addChild(menu);
}

// Works in two passes, because the scale depends on the width of the whole row: the first makes
// the buttons and adds up their widths, the second shrinks and places them from left to right.
void TitleScene::generateOtherApps() {
    const std::vector<PageAddressUtil::OtherApp> apps = PageAddressUtil::otherApps();
    std::vector<engine::RefPtr<engine::MenuItem>> buttons;
    float rowWidth = 0;
    for (size_t i = 0; i < apps.size(); ++i) {
        // The callback keeps the index, not the list entry, since the list here is local and gone
        // by the time of a tap.
        engine::RefPtr<engine::MenuItemImage> button = engine::MenuItemImage::create(
            apps[i].icon, pressedPictureOf(apps[i].icon), [this, i](engine::MenuItem*) { onOtherAppBtn(i); });
        // A gap is counted from the second button on, so three buttons 200 wide make 200 + 248 +
        // 248 = 696.
        rowWidth += button->getContentSize().width + (i > 0 ? kOtherAppGap : 0);
        // The plain pointer has to be taken before the move on the next line empties the
        // reference.
        otherAppBtns.push_back(button.get());
        buttons.emplace_back(std::move(button));
    }
    // A long list shrinks as one so that the row stays inside the screen.
    const float room = visibleSize.width - 2 * kOtherAppSideMargin;
    // With a width of 1080 the room is 960; a row of 1200 gets the scale 0.8 and starts at 540 -
    // 480 = 60, just the side margin. An empty list has width 0 and keeps 1, so there is no
    // division by zero.
    const float scale = rowWidth > room ? room / rowWidth : 1.0f;
    float left = visibleSize.width * 0.5f - rowWidth * scale * 0.5f;
    for (engine::MenuItemImage* button : otherAppBtns) {
        const float width = button->getContentSize().width * scale;
        button->setScale(scale);
        button->setPosition(left + width * 0.5f, kOtherAppRowY);
        // The gap shrinks with the buttons, otherwise the row would end further right than the
        // width it was centred by.
        left += width + kOtherAppGap * scale;
    }
    engine::RefPtr<engine::Menu> menu = engine::Menu::create(buttons);
    menu->setName("otherApps");
    menu->setPosition(0, 0);
    addChild(menu);
}

void TitleScene::generateTouchEffectLayer() {
    engine::RefPtr<TouchEffectLayer> layer = TouchEffectLayer::create();
    touchEffectLayer = addChild(layer, kTouchEffectZOrder);
}

// Only the first tap gets past the flag, which nothing here clears, so the loading and the scene
// change are requested once per title.
void TitleScene::onPlayBtn() {
    if (isOpeningGame) return;
    isOpeningGame = true;
    SoundManager::effectSound(kClickSound, false);
    // Decoded on the main thread, the game scene's pictures would make the frame that opens it several
    // frames long; the title stays the while instead. They are uploaded as a frame begins; the scene is
    // made in the next frame's tick and shows in the one after, so that no frame does two of these.
    engine::TextureLoader::shared().loadAll(GameScenePictures::atOpen(), [] {
        // Neither callback captures the title, so they do not depend on it still being there when
        // they run.
        engine::Director::instance().mainThreadQueue().post(
            [] { engine::Director::instance().replaceScene(GameScene::createScene()); });
    });
}

void TitleScene::onHashTagBtn() {
    SoundManager::effectSound(kClickSound, false);
    hashTagBtn->setVisible(false);
    hashTagBtn->setEnabled(false);
    for (engine::MenuItemImage* social : {instaBtn, twitterBtn}) {
        social->setVisible(true);
        social->setEnabled(true);
    }
}

void TitleScene::onInstaBtn() {
    sendEvent("show instagram hashtag");
    openPage(PageAddressUtil::instagramTagPage(BuildSettings::kProductTag));
}

void TitleScene::onTwitterBtn() {
    sendEvent("show twitter hashtag");
    openPage(PageAddressUtil::twitterSearchPage(BuildSettings::kProductTag));
}

void TitleScene::onQuorvelMallBtn() {
    sendEvent("link quorvelmall");
    openPage(PageAddressUtil::shopPage());
}

// The country is read at the tap, so the page follows the user data as it is then.
void TitleScene::onWebtoonBtn() { openPage(PageAddressUtil::webComicPage(UserData::getInstance()->country)); }

// The list is fetched again and the index checked against it; an index past its end opens nothing.
void TitleScene::onOtherAppBtn(size_t index) {
    const std::vector<PageAddressUtil::OtherApp> apps = PageAddressUtil::otherApps();
    if (index < apps.size()) openPage(apps[index].storeAddress);
}

// Has to be kept in step with the generate methods: a picture they draw but this list lacks is not
// loaded under the splash. It starts as 14 names plus two per other app, so 20 with three apps,
// before empty names are dropped.
std::vector<std::string> TitleScene::screenPictures() {
    std::vector<std::string> pictures = {kBackgroundPicture, CountryImage::getInstance()->getImageChannel(2)};
    const MenuPictures menu = menuPictures();
    for (const ButtonPictures* button :
         {&menu.play, &menu.tag, &menu.insta, &menu.twitter, &menu.shop, &menu.webtoon}) {
        pictures.push_back(button->normal);
        pictures.push_back(button->pressed);
    }
    for (const PageAddressUtil::OtherApp& app : PageAddressUtil::otherApps()) {
        pictures.push_back(app.icon);
        pictures.push_back(pressedPictureOf(app.icon));
    }
    // A country without a picture of its own, or an icon without a pressed look, has no file to load.
    pictures.erase(std::remove(pictures.begin(), pictures.end(), std::string()), pictures.end());
    return pictures;
}

std::string TitleScene::pressedPictureOf(const std::string& picture) {
    const std::string extension = ".png";
    // The length is tested first, because the unsigned subtraction after it would wrap round for a
    // name shorter than the extension. A bare ".png" gives "" too, and the match is
    // case-sensitive, so "a.PNG" has no pressed picture.
    if (picture.size() <= extension.size() ||
        picture.compare(picture.size() - extension.size(), extension.size(), extension) != 0) {
        return "";
    }
    return picture.substr(0, picture.size() - extension.size()) + "_prs" + extension;
}

// The splash's creation, the consent flow on it, and the start-up calls that wait for consent.
#include "app/SplashLayer.h"

#include <utility>

#include "UserPrivacy/UserPrivacy.h"
#include "app/GameData.h"
#include "bridge/AnalyticsCommunicator.h"
#include "bridge/DeviceCommunicator.h"
#include "bridge/GSCommunicator.h"
#include "data/UserData.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "lunadex/BuildSettings.h"

// Shows the splash picture, then leads from the end of the splash time through consent to the
// title's hand-over. The owner drives the start: it creates the layer, sets the callback, marks
// the time as ended and calls splashLayerClean(). The consent flow answers through
// userPrivacyCallBack(), which makes the start-up calls and schedules the hand-over on this layer.
engine::RefPtr<SplashLayer> SplashLayer::create() {
    engine::RefPtr<SplashLayer> layer = engine::makeRef<SplashLayer>();
    layer->init();
    return layer;
}

SplashLayer::SplashLayer() = default;

void SplashLayer::init() {
    visibleSize = engine::Director::instance().getVisibleSize();
    dataInit();
    gameDataInit();
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create("texture/splash.png");
    sprite->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    // Made at half the design size, as the title's background is: a quarter of the pixels to decode and
    // upload before the first frame, and the picture is soft enough to lose nothing.
    sprite->setScale(kSplashPictureScale);
    splashSprite = addChild(sprite);
}

void SplashLayer::dataInit() {
    splashTime = kSplashTime;
    // create() passes through here, so a callback must be set after creation or it is lost.
    cleanCallBack = nullptr;
    // Stored at once, so that a launch closed during the consent popups still counts.
    UserData::getInstance()->upPlayCnt(true);
}

void SplashLayer::gameDataInit() { GameData::getInstance()->isShowSplash = false; }

float SplashLayer::getSplashTime() const { return splashTime; }

void SplashLayer::setSplashTime(float seconds) { splashTime = seconds; }

bool SplashLayer::getSplashTimeEnd() const { return splashTimeEnd; }

void SplashLayer::setSplashTimeEnd(bool ended) { splashTimeEnd = ended; }

const SplashLayer::CleanCallBack& SplashLayer::getCleanCallBack() const { return cleanCallBack; }

void SplashLayer::setCleanCallBack(CleanCallBack callBack) { cleanCallBack = std::move(callBack); }

void SplashLayer::splashLayerClean() {
    // setSplashTimeEnd(true) has to come first; otherwise this call returns and no consent flow or
    // hand-over follows from it.
    if (!splashTimeEnd) return;
    // The continuation holds the splash, so that it never runs on a freed one.
    engine::RefPtr<SplashLayer> self(this);
    UserPrivacy::initUserPrivacy(
        BuildSettings::kGameId, this, [self](UPResultType) { self->userPrivacyCallBack(); },
        engine::Vec2(0, 0));
}

void SplashLayer::userPrivacyCallBack() {
    // The result passed by the consent flow is ignored, so the start-up calls and the hand-over
    // follow whatever the user chose.
    thirdDataInit();
    scheduleOnce(
        [this] {
            if (cleanCallBack) cleanCallBack();
            // Comes after the callback because removal gives up the parent's reference, and the
            // layer may not outlive it.
            removeFromParent();
        },
        kHandOverSeconds, "change next scene");
}

void SplashLayer::thirdDataInit() {
    DeviceCommunicator::initCommunicator();
    scheduleOnce([] { GSCommunicator::reconnect(); }, kHandOverSeconds, "reconnect");
    UserPrivacy::setDebugState(false);
    AnalyticsCommunicator::callAnalyticsEvent("Google Analytics", "Complete", "App Launch");
}

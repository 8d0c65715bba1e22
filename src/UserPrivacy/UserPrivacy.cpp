// The consent flow: start, the two ways the server exchange ends, the popups' answers and the stored result.
#include "UserPrivacy/UserPrivacy.h"

#include <cassert>
#include <optional>
#include <utility>

#include "UserPrivacy/UPAgreementPopup.h"
#include "UserPrivacy/UPDeviceCommunicator.h"
#include "UserPrivacy/UPHttpConnection.h"
#include "UserPrivacy/UPNoticePopup.h"
#include "UserPrivacy/UPPolicyAnswer.h"
#include "UserPrivacy/UPSettingPopup.h"
#include "engine/action/Fade.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/store/SettingsStore.h"
#include "lunadex/BuildSettings.h"

namespace {

constexpr const char* kCheckKey = "user_privacy_check";
constexpr const char* kVersionKey = "user_privacy_version";
constexpr const char* kCachedTextFile = "Quorvel_UserPrivacy.txt";
constexpr const char* kShippedTextFile = "UserPrivacy/UserPrivacyText.txt";
constexpr const char* kTimeOutKey = "running time out";
// How long the flow waits for the server before it goes on with the device's country and the local
// text.
constexpr float kTimeOutSeconds = 5.0f;
constexpr int kPopupZOrder = 1000000001;
constexpr float kFadeSeconds = 0.5f;
constexpr uint8_t kBackgroundOpacity = 178;
// Equal to the time a popup takes to shrink away, so the next one starts to grow as the previous
// one disappears. The notice and the setting guide use it too, not just the way back.
constexpr float kPopupDelayAfterBack = 0.5f;

std::string cachedTextPath() { return engine::FileUtils::cachePath() + kCachedTextFile; }

}  // namespace

UserPrivacy::UserPrivacy() : debugState(BuildSettings::kPolicyServerDebug) {}

// Puts all state back to that of a new object, except the policy URL, which is carried across the
// assignment. The debug state returns to the build setting. The clock node has to leave its root
// state before the assignment drops it.
void UserPrivacy::resetForTesting() {
    if (clockNode) clockNode->exitAsRoot();
    std::string runPolicyUrl = std::move(policyUrl);
    *this = UserPrivacy();
    policyUrl = std::move(runPolicyUrl);
}

// ---- entry operations ----

void UserPrivacy::setDebugState(bool debug) { getInstance()->debugState = debug; }

void UserPrivacy::setPolicyUrl(const std::string& url) { getInstance()->policyUrl = url; }

// The stored version is read first because the request sends it; it is 0 when nothing was stored.
// The local text is loaded before the request, so that a popup has something to show when the
// server brings no newer policy.
void UserPrivacy::initUserPrivacy(const std::string& gameId, engine::Node* target, EndedCallback callback,
                                  engine::Vec2 offset) {
    UserPrivacy* self = getInstance();
    self->version = engine::SettingsStore::shared().getInteger(kVersionKey, 0);
    self->target = target;
    self->offset = offset;
    self->endedCallback = std::move(callback);
    self->loadLocalUserPrivacyText();
    UPHttpConnection::upGetPrivacyPolicyData(gameId, UPDeviceCommunicator::getCountry(), self->version);
    self->runningTimeOut();
}

void UserPrivacy::setTarget(engine::Node* target) { getInstance()->target = target; }

void UserPrivacy::setPopupEndedCallback(EndedCallback callback) {
    getInstance()->endedCallback = std::move(callback);
}

// Shows the agreement popup whenever the country state is true, without looking at the stored
// check or at `decided`. Otherwise the flow ends at once, with the callback run and nothing shown.
void UserPrivacy::createPrivacyGuidePopup() {
    UserPrivacy* self = getInstance();
    if (!self->countryState) {
        self->onPopupEnded(UP_NOT_REQUIRED);
        return;
    }
    self->createBackground();
    self->createAgreementPopup(0);
}

bool UserPrivacy::isCountryState() { return getInstance()->countryState; }

// ---- steps ----

void UserPrivacy::loadLocalUserPrivacyText() {
    // A missing cache file and an empty one are treated alike: both lead to the shipped text. A
    // cached text of exactly 1048576 bytes is still used, while one byte more drops it.
    std::string cached = engine::FileUtils::readFile(cachedTextPath()).value_or(std::string());
    if (cached.size() > UPPolicyAnswer::kMaxPolicyTextBytes) {
        // Only an older version could have cached it; it would not show anyway.
        engine::logf(engine::LogLevel::Warning, "PRIVACY",
                     "cached policy text '%s' is %zu bytes, over the %zu allowed; using the shipped one",
                     cachedTextPath().c_str(), cached.size(), UPPolicyAnswer::kMaxPolicyTextBytes);
        cached.clear();
    }
    if (!cached.empty()) {
        policyText = std::move(cached);
        return;
    }
    std::optional<std::string> shipped = engine::FileUtils::readFile(kShippedTextFile);
    if (!shipped)
        engine::logf(engine::LogLevel::Warning, "PRIVACY", "no policy text ('%s' is missing)",
                     kShippedTextFile);
    policyText = shipped.value_or(std::string());
}

// A failed write is ignored, since this run shows the text from memory anyway.
void UserPrivacy::saveUserPrivacyText() { (void)engine::FileUtils::writeFile(cachedTextPath(), policyText); }

void UserPrivacy::runningTimeOut() {
    clock().scheduleOnce([this] { callbackServerTimeOut(); }, kTimeOutSeconds, kTimeOutKey);
}

void UserPrivacy::stopTimeOut() {
    // Uses the node directly instead of clock(), so that stopping a timer that was never started
    // does not create a node.
    if (clockNode) clockNode->unschedule(kTimeOutKey);
}

// The order of the cases sets their priority. A newer policy is asked about even if the user
// answered an older one; the stored check counts only when there is no newer policy.
void UserPrivacy::callbackServerLoadEnded() {
    // The server's answer and the time-out can both arrive. The first one to get here decides, and
    // the other returns, so the user never gets two popups from one exchange.
    if (decided) return;
    decided = true;
    if (!countryState) {
        onPopupEnded(UP_NOT_REQUIRED);
    } else if (newPolicy) {
        // Needs the new text in `policyText` already. Once cached, it is what
        // loadLocalUserPrivacyText() prefers over the shipped text in later runs.
        saveUserPrivacyText();
        createPrivacyGuidePopup();
    } else if (engine::SettingsStore::shared().getBool(kCheckKey, false)) {
        onPopupEnded(UP_CHECKED_BEFORE);
    } else {
        createPrivacyGuidePopup();
    }
}

void UserPrivacy::callbackServerTimeOut() {
    countryState = UPDeviceCommunicator::isCountry(UPDeviceCommunicator::getCountry());
    newPolicy = false;
    if (decided) return;
    decided = true;
    if (!countryState) {
        onPopupEnded(UP_NOT_REQUIRED);
    } else if (engine::SettingsStore::shared().getBool(kCheckKey, false)) {
        onPopupEnded(UP_CHECKED_BEFORE);
    } else {
        // Reads the cached or shipped text again, so that the popup shows that and not whatever
        // `policyText` held before.
        loadLocalUserPrivacyText();
        createPrivacyGuidePopup();
    }
}

void UserPrivacy::createBackground() {
    // Without this, opening the guide twice would stack two dark layers, and only the newer one
    // would be faded out at the end.
    if (background) background->removeFromParent();
    engine::RefPtr<engine::ColorLayer> layer = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 0});
    engine::RefPtr<engine::TouchListener> swallowAll = engine::TouchListener::create();
    swallowAll->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing keeps it from listeners further down. This
    // works from the start, while the layer is still transparent.
    swallowAll->onTouchBegan = [](const engine::Touch&) { return true; };
    layer->addTouchListener(swallowAll);
    background = layer;
    addToTarget(layer.get());
    // Ends at about 70% black (178 of 255).
    layer->runAction(engine::FadeTo::create(kFadeSeconds, kBackgroundOpacity));
}

void UserPrivacy::createAgreementPopup(float delay) {
    addToTarget(UPAgreementPopup::create(
                    policyText, [this] { onDisagree(); }, [this] { onAgree(); }, delay)
                    .get());
}

void UserPrivacy::createNoticePopup() {
    addToTarget(
        UPNoticePopup::create([this] { onGotit(); }, [this] { onBack(); }, kPopupDelayAfterBack).get());
}

// OK ends the flow with the result the guide passes; back leads to the agreement popup, whichever
// answer opened the guide.
void UserPrivacy::createSettingGuide(bool agree) {
    addToTarget(UPSettingPopup::create([this](UPResultType result) { onPopupEnded(result); },
                                       [this] { onBack(); }, agree, kPopupDelayAfterBack)
                    .get());
}

// An answer ends the flow only when the device agrees with it. With isADID() already true there is
// nothing to switch, otherwise the guide waits until it is.
void UserPrivacy::onAgree() {
    if (UPDeviceCommunicator::isADID()) {
        onPopupEnded(UP_AGREED);
    } else {
        createSettingGuide(true);
    }
}

void UserPrivacy::onDisagree() { createNoticePopup(); }

// The mirror image of onAgree(): here isADID() must be false before the flow may end with
// UP_DISAGREED.
void UserPrivacy::onGotit() {
    if (UPDeviceCommunicator::isADID()) {
        createSettingGuide(false);
    } else {
        onPopupEnded(UP_DISAGREED);
    }
}

void UserPrivacy::onBack() { createAgreementPopup(kPopupDelayAfterBack); }

// Each way through the flow ends here, including those that showed nothing. The background goes
// first, then the callback runs, then the result is stored.
void UserPrivacy::onPopupEnded(UPResultType result) {
    if (background) {
        background->runAction(
            engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, 0), engine::RemoveSelf::create()));
        // The fading layer removes itself from the target. Letting go of it here means that a
        // guide opened from inside the callback creates its own layer and leaves this one alone.
        background.reset();
    }
    // Taken out before the call, so that a callback set from inside it is kept for the next end.
    if (EndedCallback callback = std::exchange(endedCallback, nullptr)) callback(result);
    engine::SettingsStore& store = engine::SettingsStore::shared();
    {
        // Check and version belong together: the version is what the next run reports to the
        // server. The inner braces end the transaction before flush() is called.
        engine::SettingsStore::Transaction together(store);
        store.setBool(kCheckKey, true);
        store.setInteger(kVersionKey, version);
    }
    store.flush();
}

// Shifts the node by the flow's offset, so pass each node only once: a popup centred at (500,
// 1000) with offset (0, 50) lands at (500, 1050). With asserts compiled out, a missing target is
// logged and the node is not shown.
void UserPrivacy::addToTarget(engine::Node* node) {
    assert(target && "UserPrivacy has no target: call initUserPrivacy or setTarget first");
    if (!target) {
        engine::logf(engine::LogLevel::Error, "PRIVACY", "no target node for the consent popups");
        return;
    }
    node->setPosition(node->getPosition() + offset);
    target->addChild(node, kPopupZOrder);
}

// Created on first use and run as a root of its own on the director's scheduler, so the time-out
// does not depend on the target node or its scene.
engine::Node& UserPrivacy::clock() {
    if (!clockNode) {
        clockNode = engine::Node::create();
        clockNode->enterAsRoot({&engine::Director::instance().getScheduler(), nullptr});
    }
    return *clockNode;
}

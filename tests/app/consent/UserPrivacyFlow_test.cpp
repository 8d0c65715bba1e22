// The consent flow against a policy server on 127.0.0.1: what is shown, what is stored, and which
// answers count, in virtual time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ConsentFixture.h"
#include "UserPrivacy/UPPolicyAnswer.h"
#include "UserPrivacy/UserPrivacy.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Label.h"

namespace {

using policyserver::Mode;

// Runs the consent flow from the request to the final result, with the policy server answering,
// failing, staying silent or answering late. A test prepares the device, the store, the cached
// file and the server first, then starts the flow, delivers the answer and looks at the popup, the
// results, the stored values and the cached file. UserPrivacy is a single shared instance, so a
// test that runs the flow repeatedly has to reset it. The shipped text reads "(missing)" when its
// file cannot be read, which keeps a lost file from matching the empty string that means no popup
// is open.
std::string shippedText() {
    return engine::FileUtils::readFile("UserPrivacy/UserPrivacyText.txt").value_or("(missing)");
}

// Stays without a value when the file cannot be read, so a test can tell that nothing was cached
// from an empty cached file.
std::optional<std::string> cachedText() {
    return engine::FileUtils::readFile(engine::FileUtils::writablePath() + "Quorvel_UserPrivacy.txt");
}

// Adds readers for what the flow shows and stores, plus the one user action these tests need:
// agreeing.
class UserPrivacyFlow : public ConsentTest {
protected:
    // The text the open agreement popup shows, or "" when there is none.
    std::string shownText() {
        UPAgreementPopup* agreement = openPopup<UPAgreementPopup>();
        if (!agreement) return "";
        // The text is expected as the container's first child. An empty container or a first child
        // that is not a label gives "", the same as no popup.
        const auto& texts = agreement->getScrollView()->getContainer()->getChildren();
        auto* label = texts.empty() ? nullptr : dynamic_cast<engine::Label*>(texts.front().get());
        return label ? label->getString() : "";
    }

    // Lets the popup pop in, then agrees with ads allowed: the flow ends with UP_AGREED.
    void agree() {
        // Set before the tap, so that the permission is already in place when the flow goes on
        // from the agreement.
        device.adsAllowed = true;
        harness->wait(0.6f);
        UPAgreementPopup* agreement = openPopup<UPAgreementPopup>();
        // A failed assertion here leaves this helper but not the calling test, whose own checks
        // then fail as well.
        ASSERT_NE(agreement, nullptr);
        tap(agreement->getRightButton());
    }

    // The default of -1 means that no version was ever stored, which differs from the 0 stored
    // when the flow ends without a server version.
    int storedVersion() { return store().getInteger("user_privacy_version", -1); }
    bool storedCheck() { return store().getBool("user_privacy_check", false); }
};

TEST_F(UserPrivacyFlow, WithoutAServerAListedCountryIsAskedWithTheShippedTextAsSoonAsTheRequestFails) {
    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_TRUE(UserPrivacy::isCountryState());
    EXPECT_EQ(shownText(), shippedText());
    EXPECT_TRUE(results.empty());

    agree();
    EXPECT_EQ(results, std::vector<UPResultType>{UP_AGREED});
    EXPECT_TRUE(storedCheck());
    // 0 and not -1: the flow did store a version at its end, but no server had supplied one.
    EXPECT_EQ(storedVersion(), 0);
    EXPECT_FALSE(cachedText().has_value());
}

TEST_F(UserPrivacyFlow, AServerThatDoesNotAnswerIsGivenUpAfterFiveSeconds) {
    startServer().setMode(Mode::Silent);
    start();
    // The two waits add up to 5.0 s and put the checks on both sides of the limit: at 4.9 s there
    // is neither popup nor background.
    harness->wait(4.9f);
    EXPECT_EQ(popupCount<UPAgreementPopup>(), 0);
    EXPECT_EQ(UserPrivacy::getInstance()->getBackground(), nullptr);
    harness->wait(0.1f);
    EXPECT_EQ(popupCount<UPAgreementPopup>(), 1);
    EXPECT_EQ(shownText(), shippedText());
}

TEST_F(UserPrivacyFlow, ANewerPolicyIsCachedShownAndItsVersionStoredAtTheEnd) {
    startServer().setPolicy(3, "Policy of version three.");
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(shownText(), "Policy of version three.");
    // The text is cached as soon as the answer is handled, whereas the version waits for the
    // user's agreement.
    EXPECT_EQ(cachedText(), "Policy of version three.");
    EXPECT_EQ(storedVersion(), -1) << "nothing is stored before the flow ends";

    agree();
    EXPECT_EQ(results, std::vector<UPResultType>{UP_AGREED});
    EXPECT_EQ(storedVersion(), 3);
}

TEST_F(UserPrivacyFlow, TheCachedTextIsShownWhenTheServerCannotBeReached) {
    // Written before start(), so the file is already there when the request fails and the flow
    // looks for a text.
    ASSERT_TRUE(engine::FileUtils::writeFile(engine::FileUtils::writablePath() + "Quorvel_UserPrivacy.txt",
                                             "Cached policy."));
    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(shownText(), "Cached policy.");
}

TEST_F(UserPrivacyFlow, AnEmptyCachedTextFallsBackToTheShippedOne) {
    // The file exists and can be read, so this covers an empty content as distinct from an absent
    // file.
    ASSERT_TRUE(
        engine::FileUtils::writeFile(engine::FileUtils::writablePath() + "Quorvel_UserPrivacy.txt", ""));
    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(shownText(), shippedText());
}

TEST_F(UserPrivacyFlow, ACachedTextOverTheCapFallsBackToTheShippedOne) {
    // One byte over the limit, the smallest size that has to be refused.
    ASSERT_TRUE(engine::FileUtils::writeFile(engine::FileUtils::writablePath() + "Quorvel_UserPrivacy.txt",
                                             std::string(UPPolicyAnswer::kMaxPolicyTextBytes + 1, 'p')));
    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(shownText(), shippedText());
}

TEST_F(UserPrivacyFlow, TheSameVersionAgainEndsAtOnceWithoutShowingAnything) {
    store().setBool("user_privacy_check", true);
    // Equal to the version the server offers, so the policy does not count as newer: 3 against 3
    // ends the flow, while 3 against 4 in the next test asks again.
    store().setInteger("user_privacy_version", 3);
    startServer().setPolicy(3, "Policy of version three.");
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(results, std::vector<UPResultType>{UP_CHECKED_BEFORE});
    EXPECT_EQ(target->getChildrenCount(), 0u);
    // The offered text is not written to the cache either when its version is already known.
    EXPECT_FALSE(cachedText().has_value());
}

TEST_F(UserPrivacyFlow, ANewerVersionAsksAgainOnADeviceThatAnsweredBefore) {
    store().setBool("user_privacy_check", true);
    store().setInteger("user_privacy_version", 3);
    // One above the stored version is enough to ask again, although the check flag is already set.
    startServer().setPolicy(4, "Policy of version four.");
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(shownText(), "Policy of version four.");
    agree();
    EXPECT_EQ(storedVersion(), 4);
}

TEST_F(UserPrivacyFlow, ACountryTheServerDoesNotAcceptIsNotAskedAndStillMarkedChecked) {
    device.country = "GB";
    startServer().setPolicy(3, "Policy of version three.");
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(results, std::vector<UPResultType>{UP_NOT_REQUIRED});
    EXPECT_FALSE(UserPrivacy::isCountryState());
    EXPECT_EQ(target->getChildrenCount(), 0u);
    EXPECT_TRUE(storedCheck());
    // The server offered version 3, but nobody was asked about it, so 0 is stored.
    EXPECT_EQ(storedVersion(), 0);
}

TEST_F(UserPrivacyFlow, AnUnusableAnswerTakesTheTimeOutPath) {
    // The device is in the fixed list and the server has a newer version: only the fallback shows the
    // shipped text and keeps version 0.
    const Mode modes[] = {Mode::Status500, Mode::Garbage, Mode::NotObject, Mode::SuccessFalse,
                          Mode::EmptyPolicy};
    policyserver::PolicyServer& policy = startServer();
    policy.setPolicy(3, "Policy of version three.");
    for (Mode mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The instance, the target's children and the results all outlast a pass. Without clearing
        // them, a popup from the previous mode could satisfy the checks for this one. The store
        // needs no clearing, because no pass gets as far as the end of the flow.
        UserPrivacy::getInstance()->resetForTesting();
        target->removeAllChildren();
        results.clear();
        policy.setMode(mode);
        start();
        ASSERT_TRUE(deliverAnswer());
        EXPECT_TRUE(UserPrivacy::isCountryState());
        EXPECT_EQ(shownText(), shippedText());
        EXPECT_EQ(UserPrivacy::getInstance()->getVersion(), 0);
        EXPECT_FALSE(cachedText().has_value());
    }
}

TEST_F(UserPrivacyFlow, AnUnusableAnswerOutsideTheListedCountriesEndsAsNotRequired) {
    // With no usable answer the fixed country list decides, and this country is not on it.
    device.country = "US";
    startServer().setMode(Mode::Garbage);
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(results, std::vector<UPResultType>{UP_NOT_REQUIRED});
    EXPECT_EQ(target->getChildrenCount(), 0u);
}

TEST_F(UserPrivacyFlow, AnAnswerWithoutAcceptedLeavesConsentNotRequired) {
    // The device's default country is on the fixed list, so the fallback would have opened a
    // popup. Ending as not required shows that the answer was used and that the absent field
    // counted as a no.
    startServer().setMode(Mode::NoAccepted);
    start();
    ASSERT_TRUE(deliverAnswer());
    EXPECT_EQ(results, std::vector<UPResultType>{UP_NOT_REQUIRED});
}

// Covers an answer that arrives after the time-out has already decided the flow and opened the
// popup with the shipped text.
class UserPrivacyLateAnswer : public UserPrivacyFlow {
protected:
    // The server holds its answer while the 5.0 s of virtual time pass, then lets it go.
    void timeOutFirst() {
        // The server must already be started, and the hold must come before start(), or the answer
        // could arrive ahead of the time-out.
        server->holdAnswers(true);
        start();
        ASSERT_FALSE(answerWaiting());
        // A single step of 5.0 s reaches the limit in one frame. The checks for a waiting answer
        // before and after it make sure that the time-out, not the server, decided.
        harness->director().step(5.0f);
        ASSERT_FALSE(answerWaiting()) << "the answer came before the time-out could be simulated";
        ASSERT_TRUE(UserPrivacy::getInstance()->getDecided());
        ASSERT_EQ(shownText(), shippedText());
        // From here the answer can come through, and the test takes it in with deliverAnswer().
        server->holdAnswers(false);
    }
};

TEST_F(UserPrivacyLateAnswer, ANewerPolicyOnlyChangesTheTextAndVersionInMemory) {
    startServer().setPolicy(3, "Policy of version three.");
    timeOutFirst();
    ASSERT_TRUE(deliverAnswer());

    EXPECT_EQ(shownText(), shippedText()) << "the popup keeps its text";
    // The late text replaces the one held by the instance, while the open popup and the cached
    // file are left as they were.
    EXPECT_EQ(UserPrivacy::getInstance()->getPolicyText(), "Policy of version three.");
    EXPECT_FALSE(cachedText().has_value());
    EXPECT_EQ(popupCount<UPAgreementPopup>(), 1);
    EXPECT_TRUE(results.empty());

    agree();
    EXPECT_EQ(results, std::vector<UPResultType>{UP_AGREED});
    // The version comes from memory when the flow ends, so it is the late answer's 3 and not the
    // fallback's 0.
    EXPECT_EQ(storedVersion(), 3);
}

TEST_F(UserPrivacyLateAnswer, AcceptedFalseEndsTheFlowWhilePopupsAreShown) {
    policyserver::Options options;
    // With no country on the server's list, the device's country is turned down.
    options.consentCountries = {};
    startServer(options);
    timeOutFirst();
    ASSERT_TRUE(deliverAnswer());

    EXPECT_EQ(results, std::vector<UPResultType>{UP_NOT_REQUIRED});
    EXPECT_FALSE(UserPrivacy::isCountryState());
    EXPECT_TRUE(storedCheck());
    // The instance lets go of the background at once, but the layer itself is still fading, so its
    // removal is checked after a wait.
    EXPECT_EQ(UserPrivacy::getInstance()->getBackground(), nullptr);
    harness->wait(0.6f);
    EXPECT_EQ(popupCount<engine::ColorLayer>(), 0) << "the background faded out and went";

    // The popup stays; answering it ends nothing a second time.
    agree();
    EXPECT_EQ(results, std::vector<UPResultType>{UP_NOT_REQUIRED});
}

TEST_F(UserPrivacyFlow, TheCallbackRunsOnceAndALaterEndCallsTheCallbackSetSince) {
    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    agree();
    // Long enough to cover the whole time-out period, so a second call from that side would show
    // up in the results.
    harness->wait(5.0f);
    EXPECT_EQ(results, std::vector<UPResultType>{UP_AGREED});

    // The settings panel opens the popups again with a callback of its own.
    std::vector<UPResultType> panelResults;
    engine::RefPtr<engine::Node> panel = engine::Node::create();
    scene->addChild(panel);
    UserPrivacy::setTarget(panel.get());
    UserPrivacy::setPopupEndedCallback(
        [&panelResults](UPResultType result) { panelResults.push_back(result); });
    UserPrivacy::createPrivacyGuidePopup();
    // The fixture's target follows setTarget(), so that both name the node under which the popups
    // now open.
    target = panel;
    agree();
    // Still a single entry: the second ending went to the panel's callback and not to the first
    // one.
    EXPECT_EQ(results, std::vector<UPResultType>{UP_AGREED});
    EXPECT_EQ(panelResults, std::vector<UPResultType>{UP_AGREED});
}

TEST_F(UserPrivacyFlow, TheGuideEndsAtOnceWhereConsentDoesNotApply) {
    device.country = "US";
    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    ASSERT_EQ(results, std::vector<UPResultType>{UP_NOT_REQUIRED});

    std::vector<UPResultType> panelResults;
    UserPrivacy::setPopupEndedCallback(
        [&panelResults](UPResultType result) { panelResults.push_back(result); });
    UserPrivacy::createPrivacyGuidePopup();
    // No frame runs after the guide is requested, so the callback has to be called from within
    // that request.
    EXPECT_EQ(panelResults, std::vector<UPResultType>{UP_NOT_REQUIRED});
    EXPECT_EQ(target->getChildrenCount(), 0u);
}

TEST_F(UserPrivacyFlow, TheBackgroundDimsAndTakesTheTouchesUnderThePopups) {
    // Counts the touches that get past the background to a node placed beneath it.
    int touchesBelow = 0;
    engine::RefPtr<engine::Node> below = engine::Node::create();
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->onTouchBegan = [&touchesBelow](const engine::Touch&) {
        ++touchesBelow;
        return true;
    };
    below->addTouchListener(listener);
    scene->addChild(below, -1);

    useClosedPort();
    start();
    ASSERT_TRUE(deliverAnswer());
    engine::Node* background = UserPrivacy::getInstance()->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 1000000001);
    EXPECT_EQ(background->getParent(), target.get());
    // The background fades in, so its opacity is read after the fade has had time to finish.
    harness->wait(0.5f);
    EXPECT_EQ(background->getOpacity(), 178);
    harness->tap({50, 50});
    EXPECT_EQ(touchesBelow, 0);

    agree();
    harness->wait(0.5f);
    EXPECT_EQ(popupCount<engine::ColorLayer>(), 0);
    // The same tap now gets through. This also proves that the listener works, so the earlier
    // count of 0 was due to the background.
    harness->tap({50, 50});
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(UserPrivacyFlow, TheOffsetMovesTheBackgroundAndThePopups) {
    useClosedPort();
    // Calls the flow's entry point directly to pass an offset, and gives no callback, since no
    // result is checked here.
    UserPrivacy::initUserPrivacy(kGameId, target.get(), nullptr, {40, -30});
    ASSERT_TRUE(deliverAnswer());
    const engine::Size visible = harness->director().getVisibleSize();
    EXPECT_EQ(UserPrivacy::getInstance()->getBackground()->getPosition(), engine::Vec2(40, -30));
    EXPECT_EQ(popupCount<UPAgreementPopup>(), 1);
    // The background is offset from the origin and the popup from the centre: a visible size of
    // 720 by 1280 would put the popup at (400, 610).
    EXPECT_EQ(openPopup<UPAgreementPopup>()->getPosition(),
              engine::Vec2(visible.width / 2 + 40, visible.height / 2 - 30));
}

}  // namespace

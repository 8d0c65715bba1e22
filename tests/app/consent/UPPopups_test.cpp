// The consent popups: the answers' paths between them, the setting guide's polling, presses, texts and
// layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsentFixture.h"
#include "engine/platform/KeyEvent.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Drives the popups by named steps, so a test can write a path through them as a list of words.
// press() turns a word into a tap, a key or a change of the device, and openKind() turns the popup
// left open back into a word. The answers collect in the fixture's results.
class UPPopups : public ConsentTest {
protected:
    // The settings panel's way in: no server, consent known to apply.
    void openGuide() {
        // The target and the callback are set before the popup is created, because the flow puts
        // its popups on that target and reports its end through that callback.
        UserPrivacy* flow = UserPrivacy::getInstance();
        flow->setCountryState(true);
        UserPrivacy::setTarget(target.get());
        UserPrivacy::setPopupEndedCallback([this](UPResultType result) { results.push_back(result); });
        UserPrivacy::createPrivacyGuidePopup();
    }

    // Waits until the popups have popped in (0.5 s delay and 0.5 s growth at most), then presses.
    void press(const std::string& what) {
        // Every step starts with this wait in virtual time, including those that press nothing, so
        // "ads on" takes a second as well. A failed assertion below leaves only press() and not
        // the test that called it, so later steps still run.
        harness->wait(1.0f);
        if (what == "agree" || what == "disagree") {
            UPAgreementPopup* agreement = openPopup<UPAgreementPopup>();
            ASSERT_NE(agreement, nullptr) << what;
            tap(what == "agree" ? agreement->getRightButton() : agreement->getLeftButton());
        } else if (what == "got it" || what == "notice back") {
            UPNoticePopup* notice = openPopup<UPNoticePopup>();
            ASSERT_NE(notice, nullptr) << what;
            // The sides are the other way round from what the guide uses: on the notice "got it"
            // is the left button and back is the right one, while the guide has back on the left
            // and OK on the right.
            tap(what == "got it" ? notice->getLeftButton() : notice->getRightButton());
        } else if (what == "ok" || what == "guide back") {
            UPSettingPopup* guide = openPopup<UPSettingPopup>();
            ASSERT_NE(guide, nullptr) << what;
            // The guide checks the device every second: give the OK button a check to follow the setting.
            harness->wait(1.0f);
            tap(what == "ok" ? guide->getOkButton() : guide->getBackButton());
        } else if (what == "escape") {
            // The back key, on whatever popup is in front.
            harness->key(engine::KeyEvent{engine::Key::Escape});
        } else if (what == "ads on" || what == "ads off") {
            // Only the fake device changes here and no popup is told. An open guide notices at its
            // next check.
            device.adsAllowed = what == "ads on";
        } else {
            // A mistyped step must fail loudly, or a table row would pass without having done what
            // it says.
            FAIL() << "unknown step " << what;
        }
    }

    // "agreement", "notice", "guide on", "guide off", or "" when no popup is open.
    std::string openKind() {
        // This comes first because the lines below stop at the first kind they find and would hide
        // a second open popup. A popup that is shrinking away does not count as open.
        if (openPopupCount() > 1) return "several";
        if (openPopup<UPAgreementPopup>()) return "agreement";
        if (openPopup<UPNoticePopup>()) return "notice";
        if (UPSettingPopup* guide = openPopup<UPSettingPopup>())
            return guide->getAgree() ? "guide on" : "guide off";
        return "";
    }
};

// Agreeing needs ads allowed on the device, and disagreeing needs them opted out. A match ends the
// flow with a result at once, while a mismatch opens the guide and gives no result yet. For
// example, with ads allowed, "disagree" opens the notice, "got it" opens the guide for turning
// off, and "ads off" followed by "ok" ends with UP_DISAGREED.
TEST_F(UPPopups, AnswersLeadFromPopupToPopupAndEndWhenTheDeviceSettingMatches) {
    struct Case {
        bool adsAllowed;
        std::vector<std::string> steps;
        // What openKind() must return after the last step. The empty text stands for no open
        // popup.
        std::string openAfter;
        // All answers in the order they came. An empty list means that the flow has not ended.
        std::vector<UPResultType> results;
    };
    const Case cases[] = {
        {true, {"agree"}, "", {UP_AGREED}},
        {false, {"agree"}, "guide on", {}},
        {false, {"agree", "ads on", "ok"}, "", {UP_AGREED}},
        {false, {"agree", "guide back"}, "agreement", {}},
        {false, {"disagree"}, "notice", {}},
        {false, {"disagree", "got it"}, "", {UP_DISAGREED}},
        {true, {"disagree", "got it"}, "guide off", {}},
        {true, {"disagree", "got it", "ads off", "ok"}, "", {UP_DISAGREED}},
        {true, {"disagree", "got it", "guide back"}, "agreement", {}},
        {true, {"disagree", "notice back"}, "agreement", {}},
        {true, {"disagree", "notice back", "agree"}, "", {UP_AGREED}},
        // Escape presses the back buttons; the agreement has none and stays.
        {true, {"disagree", "escape"}, "agreement", {}},
        {false, {"agree", "escape"}, "agreement", {}},
        {true, {"escape"}, "agreement", {}},
        {true, {"escape", "agree"}, "", {UP_AGREED}},
    };
    for (const Case& c : cases) {
        std::string path;
        for (const std::string& step : c.steps) path += step + ", ";
        SCOPED_TRACE(path + (c.adsAllowed ? "ads allowed" : "ads opted out"));
        // SetUp runs once for the whole table, so the flow, the popups on the target and the
        // collected results are cleared by hand. A popup left over from the previous case would
        // otherwise be counted as open.
        UserPrivacy::getInstance()->resetForTesting();
        target->removeAllChildren();
        results.clear();
        device.adsAllowed = c.adsAllowed;
        openGuide();
        for (const std::string& step : c.steps) press(step);
        // Gives the last press time to take effect: the old popup shrinks away and the next one
        // grows in before the state is read.
        harness->wait(1.0f);
        EXPECT_EQ(openKind(), c.openAfter);
        EXPECT_EQ(results, c.results);
    }
}

// Time counts from the press on back. At 0.25 s the agreement still has scale 0, at 0.5 s the
// notice is gone, at 0.75 s the agreement is more than half grown, and at 1 s it has its full
// size.
TEST_F(UPPopups, BackBringsTheAgreementBackAfterHalfASecondWhileTheOtherPopupShrinks) {
    openGuide();
    press("disagree");
    press("notice back");
    // The agreement is found although it is still invisibly small, because openPopup() goes by
    // enabled buttons and not by size.
    UPAgreementPopup* agreement = openPopup<UPAgreementPopup>();
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(agreement->getScale(), 0);
    // The pressed notice is still a child of the target while it shrinks, so it shows up in this
    // count but not among the open popups.
    ASSERT_EQ(popupCount<UPNoticePopup>(), 1);
    harness->wait(0.25f);
    EXPECT_EQ(agreement->getScale(), 0) << "still waiting";
    harness->wait(0.25f);
    EXPECT_EQ(popupCount<UPNoticePopup>(), 0) << "the notice shrank away and went";
    harness->wait(0.25f);
    EXPECT_GT(agreement->getScale(), 0.5f);
    harness->wait(0.25f);
    EXPECT_FLOAT_EQ(agreement->getScale(), 1);
}

// Time counts from the press on agree, and the checks fall on whole seconds. The one at 1 s finds
// a mismatch and the device changes at 1.3 s. At 1.9 s OK is still off, and the check at 2 s
// switches it on. The delay comes from the polling, as nothing tells the guide about the change.
TEST_F(UPPopups, TheGuidesOkWorksFromTheFirstCheckAfterTheDeviceSettingChanges) {
    openGuide();
    press("agree");
    UPSettingPopup* guide = openPopup<UPSettingPopup>();
    ASSERT_NE(guide, nullptr);
    engine::MenuItemImage* ok = guide->getOkButton();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(ok->getOpacity(), 76);
    EXPECT_TRUE(guide->getLoading()->isVisible());

    harness->wait(1.0f);
    // The first second also opens the device's settings. That happens a single time, which the
    // last expectation of this test confirms after two more checks.
    EXPECT_EQ(device.openSettingViewCalls, 1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(device.getAdidCalls, 1) << "a mismatch asks the device to fetch the setting again";

    harness->wait(0.3f);
    device.adsAllowed = true;
    harness->wait(0.6f);
    EXPECT_FALSE(ok->isEnabled());
    harness->wait(0.1f);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(ok->getOpacity(), 255);
    EXPECT_FALSE(guide->getLoading()->isVisible());
    // The check that found a match did not ask for another fetch, so the count stays at 1.
    EXPECT_EQ(device.getAdidCalls, 1);

    // The guide goes on checking after a match, so OK cannot be pressed on the strength of a
    // setting that has since been switched back.
    device.adsAllowed = false;
    harness->wait(1.0f);
    EXPECT_FALSE(ok->isEnabled()) << "a setting switched back takes OK away again";
    EXPECT_EQ(device.openSettingViewCalls, 1) << "the settings open once";
}

TEST_F(UPPopups, BackWithinTheFirstSecondOfTheGuideCancelsOpeningTheSettings) {
    openGuide();
    press("agree");
    harness->wait(0.8f);  // the guide pops in after 0.5 s and is nearly full size at 0.8 s
    UPSettingPopup* guide = openPopup<UPSettingPopup>();
    ASSERT_NE(guide, nullptr);
    // The press comes at 0.8 s, before the settings would open at 1 s. Closing the guide has to
    // cancel that pending step, or the player would be sent to the settings from a popup already
    // left.
    tap(guide->getBackButton());
    // Long enough to pass the moment of opening and several checks, so a timer that survived the
    // popup would show in the counts.
    harness->wait(3.0f);
    EXPECT_EQ(device.openSettingViewCalls, 0);
    EXPECT_EQ(popupCount<UPSettingPopup>(), 0);
}

// The device already matches, so the first press ends the flow. The second press comes in the same
// frame and the third, on the other button, one frame later. Neither may add a result or open the
// notice.
TEST_F(UPPopups, ADoublePressGivesOneAnswer) {
    device.adsAllowed = true;
    openGuide();
    harness->wait(1.0f);
    UPAgreementPopup* agreement = openPopup<UPAgreementPopup>();
    ASSERT_NE(agreement, nullptr);
    // Both buttons are fetched before the first tap, because openPopup() no longer finds a popup
    // once it has been pressed.
    engine::MenuItemImage* agreeButton = agreement->getRightButton();
    engine::MenuItemImage* disagreeButton = agreement->getLeftButton();
    tap(agreeButton);
    tap(agreeButton);
    harness->step();
    tap(disagreeButton);
    // Leaves time for a popup opened by one of the extra presses to appear and be counted.
    harness->wait(1.5f);
    EXPECT_EQ(results, std::vector<UPResultType>{UP_AGREED});
    EXPECT_EQ(openPopupCount(), 0);
    EXPECT_EQ(popupCount<UPNoticePopup>(), 0);
}

TEST_F(UPPopups, TextsFontsAndColours) {
    const engine::Color3B yellow{238, 202, 68};
    const engine::Color3B grey{98, 98, 98};
    const engine::Color3B lightGrey{112, 112, 112};
    const std::string bold = "UserPrivacy/NotoSans-Bold.ttf";
    const std::string regular = "UserPrivacy/NotoSans-Regular.ttf";
    const std::string intro =
        "In accordance with GDPR, this notice will tell you about our privacy policy.\xE2\x80\xA8"
        "In order to receive better rewards and personalized contents, please read below.";
    const std::string body =
        "You can agree or disagree on our privacy policy. You can change the status anytime if you need to "
        "change it.";
    struct Expected {
        // Not owned: the pointer is good only while the popup it came from is alive.
        engine::Label* label;
        std::string text;
        std::string font;
        float size;
        engine::Color3B color;
        float maxLineWidth;
        engine::TextHAlignment alignment;
    };
    // Also checks what all these labels share: an anchor at the top centre and an x of 0. Their y
    // is therefore their top edge, which the layout test below relies on. A failed assertion
    // leaves only the lambda, so the remaining labels are still checked.
    auto check = [](const Expected& e) {
        ASSERT_NE(e.label, nullptr) << e.text;
        EXPECT_EQ(e.label->getString(), e.text);
        EXPECT_EQ(e.label->getFontFile(), e.font) << e.text;
        EXPECT_EQ(e.label->getFontSize(), e.size) << e.text;
        EXPECT_EQ(e.label->getTextColor(), e.color) << e.text;
        EXPECT_EQ(e.label->getMaxLineWidth(), e.maxLineWidth) << e.text;
        EXPECT_EQ(e.label->getHorizontalAlignment(), e.alignment) << e.text;
        EXPECT_EQ(e.label->getAnchorPoint(), engine::Vec2(0.5f, 1.0f)) << e.text;
        EXPECT_EQ(e.label->getPositionX(), 0) << e.text;
        EXPECT_NE(e.label->getFont(), nullptr) << e.font;
    };
    const auto left = engine::TextHAlignment::Left;

    // The popup is examined without being put on the target, so its texts and fonts have to be
    // complete as soon as create() returns. No button is pressed, so the callbacks can be null.
    auto agreement = UPAgreementPopup::create("Policy.", nullptr, nullptr, 0);
    check({agreement->getTitleLabel(), "Yes, it's GDPR.", bold, 72, yellow, 0, left});
    check({agreement->getIntroLabel(), intro, bold, 32, grey, 820, left});
    // The policy text is reached as the first child of the scroll view's container. It is compared
    // by hand because it is anchored at its bottom left corner, which check() would reject.
    auto* text =
        dynamic_cast<engine::Label*>(agreement->getScrollView()->getContainer()->getChildren()[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Policy.");
    EXPECT_EQ(text->getFontFile(), regular);
    EXPECT_EQ(text->getFontSize(), 25);
    EXPECT_EQ(text->getTextColor(), lightGrey);
    EXPECT_EQ(text->getMaxLineWidth(), 853);

    auto notice = UPNoticePopup::create(nullptr, nullptr, 0);
    check({notice->getTitleLabel(), "BUT WAIT!", bold, 72, yellow, 0, left});
    check({notice->getIntroLabel(), intro, bold, 32, grey, 820, left});

    // The guide's direction changes both its title and its instruction: agreeing means disabling
    // the opt-out, and disagreeing means enabling it. The body text is the same for both.
    for (bool agree : {true, false}) {
        auto guide = UPSettingPopup::create(nullptr, nullptr, agree, 0);
        const std::string line = agree ? "Google Setting - Ads - Disable opt out of interest-based ads"
                                       : "Google Setting - Ads - Enable opt out of interest-based ads";
        EXPECT_EQ(guide->getSettingText(), line);
        check({guide->getTitleLabel(), agree ? "TURN ON" : "TURN OFF", bold, 72, yellow, 0, left});
        check({guide->getBodyLabel(), body, bold, 35, grey, 820, left});
        check({guide->getSettingLabel(), line, regular, 35, lightGrey, 820, engine::TextHAlignment::Center});
    }
}

// World-space edges of a popup's box (its three pieces at z -1) and of its content.
struct Frame {
    // Ordered from top to bottom. World y grows upwards, so boxTop is the largest value. The two
    // middle edges are where the caps meet the middle piece.
    float boxTop, boxMiddleTop, boxMiddleBottom, boxBottom;
};

// Relies on the pieces being added in the order top cap, middle, bottom cap, since they are told
// apart by their index alone.
Frame boxOf(engine::Node& popup) {
    std::vector<engine::Rect> pieces;
    for (const auto& child : popup.getChildren()) {
        if (child->getLocalZOrder() == -1) pieces.push_back(child->getWorldBoundingBox());
    }
    // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
    // recorded here and a frame of zeros is returned in place of reading past the end.
    EXPECT_EQ(pieces.size(), 3u);
    if (pieces.size() != 3) return {};
    return {pieces[0].maxY(), pieces[0].minY(), pieces[1].minY(), pieces[2].minY()};
}

TEST_F(UPPopups, TheBoxReachesThirtyAboveTheTitleAndOneHundredFiveBelowTheButtonsAroundTheScreenCentre) {
    const engine::Size visible = harness->director().getVisibleSize();
    struct Popup {
        const char* name;
        // Keeps the popup alive while it is off the target, and with it the title and the buttons
        // that the plain pointers beside it refer to.
        engine::RefPtr<engine::Node> node;
        engine::Label* title;
        engine::MenuItemImage* left;
        engine::MenuItemImage* right;
    };
    auto agreement = UPAgreementPopup::create("Policy.", nullptr, nullptr, 0);
    auto notice = UPNoticePopup::create(nullptr, nullptr, 0);
    auto guide = UPSettingPopup::create(nullptr, nullptr, true, 0);
    const Popup popups[] = {
        {"agreement", agreement, agreement->getTitleLabel(), agreement->getLeftButton(),
         agreement->getRightButton()},
        {"notice", notice, notice->getTitleLabel(), notice->getLeftButton(), notice->getRightButton()},
        {"guide", guide, guide->getTitleLabel(), guide->getBackButton(), guide->getOkButton()},
    };
    for (const Popup& p : popups) {
        SCOPED_TRACE(p.name);
        // Added to the target so that the world boxes include the transforms of the nodes above.
        target->addChild(p.node);
        // A new popup starts at scale 0 and grows in after a delay. Stopping its actions and
        // setting full size allows measuring without waiting, and nothing changes the scale
        // afterwards.
        p.node->stopAllActions();
        p.node->setScale(1);
        const Frame box = boxOf(*p.node);
        const float titleTop = p.title->getWorldBoundingBox().maxY();
        // The centre is the lower left corner plus half the unscaled content size, which is right
        // only because the popup stands at scale 1.
        const engine::Vec2 leftCentre =
            p.left->getWorldBoundingBox().origin +
            engine::Vec2(p.left->getContentSize().width / 2, p.left->getContentSize().height / 2);
        const engine::Vec2 rightCentre =
            p.right->getWorldBoundingBox().origin +
            engine::Vec2(p.right->getContentSize().width / 2, p.right->getContentSize().height / 2);
        EXPECT_NEAR(box.boxMiddleTop, titleTop + 30, 0.01);
        EXPECT_NEAR(box.boxMiddleBottom, leftCentre.y - 105, 0.01);
        EXPECT_NEAR(box.boxBottom, box.boxMiddleBottom - (box.boxTop - box.boxMiddleTop), 0.01)
            << "the bottom cap mirrors the top one";
        // The box is centred by its middle piece. With equal caps the whole box is centred too,
        // whatever the height of the texts inside.
        EXPECT_NEAR((box.boxMiddleTop + box.boxMiddleBottom) / 2, visible.height / 2, 0.01);
        EXPECT_NEAR(leftCentre.x, visible.width / 2 - 180, 0.01);
        EXPECT_NEAR(rightCentre.x, visible.width / 2 + 180, 0.01);
        EXPECT_EQ(leftCentre.y, rightCentre.y);
        // Empties the target, so the next popup is measured with no other beside it.
        p.node->removeFromParent();
    }
}

TEST_F(UPPopups, PartsOfEachPopupSitWhereTheLayoutPutsThem) {
    auto agreement = UPAgreementPopup::create("Policy.", nullptr, nullptr, 0);
    // The label hangs from its top edge, so its bottom is its y minus its height. The positions
    // further down are worked out in the same way, each from the part above it.
    const float introBottom =
        agreement->getIntroLabel()->getPositionY() - agreement->getIntroLabel()->getContentSize().height;
    // The title's top is at y 0, so its bottom is at minus its height, and the intro follows 30
    // units below.
    EXPECT_EQ(agreement->getIntroLabel()->getPositionY(),
              -(agreement->getTitleLabel()->getContentSize().height + 30));
    engine::ScrollView* view = agreement->getScrollView();
    const float frameTop = introBottom - 42;
    EXPECT_EQ(view->getViewSize(), engine::Size(900, 630));
    // The view is placed by its lower edge. With a height of 630 and a lower edge 620 below
    // frameTop, its upper edge reaches 10 units above frameTop.
    EXPECT_EQ(view->getPosition(), engine::Vec2(-471.5f, frameTop - 620));
    EXPECT_FALSE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::Vertical);
    engine::Node* text = view->getContainer()->getChildren()[0].get();
    EXPECT_EQ(text->getPosition(), engine::Vec2(25, 70));
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0, 0));
    // The text stands 70 units above the bottom of the scrolled area and ends at its top, so the
    // 70 units are a margin below the last line only.
    EXPECT_EQ(view->getInnerSize(), engine::Size(900, 70 + text->getContentSize().height));
    // The frame's caps are 15 units tall, so the frame ends where the view does.
    EXPECT_EQ(agreement->getScrollBar()->getPosition(),
              engine::Vec2(445, frameTop - (630 - 30 + 5) - 15 + 5));
    // Worked through: 630 - 30 + 5 is 605, and the cap's 15 makes 620, the distance already used
    // for the view's position. The scroll bar sits 5 units above that edge.
    EXPECT_EQ(frameTop - (630 - 30 + 5) - 15, view->getPositionY());
    EXPECT_EQ(agreement->getLeftButton()->getPositionY(), view->getPositionY() - 120);

    auto notice = UPNoticePopup::create(nullptr, nullptr, 0);
    engine::Sprite* image = notice->getImage();
    const float noticeIntroBottom =
        notice->getIntroLabel()->getPositionY() - notice->getIntroLabel()->getContentSize().height;
    EXPECT_EQ(image->getPositionY(), noticeIntroBottom - 20);
    EXPECT_EQ(image->getScale(), 2);
    // The content size does not include the scale of 2, so the height is doubled here. The buttons
    // follow 145 units below the visible lower edge of the picture.
    EXPECT_EQ(notice->getLeftButton()->getPositionY(),
              image->getPositionY() - image->getContentSize().height * 2 - 145);

    auto guide = UPSettingPopup::create(nullptr, nullptr, false, 0);
    engine::Label* body = guide->getBodyLabel();
    engine::Label* line = guide->getSettingLabel();
    // A longer body text pushes the setting line down, and the line in turn pushes the buttons, so
    // these gaps of 60 and 145 hold for any text height.
    EXPECT_EQ(line->getPositionY(), body->getPositionY() - body->getContentSize().height - 60);
    EXPECT_EQ(guide->getOkButton()->getPositionY(),
              line->getPositionY() - line->getContentSize().height - 145);
    EXPECT_EQ(guide->getLoading()->getPosition(), guide->getOkButton()->getPosition());
    // The turning is an action and advances only on a node in the running scene, so this popup has
    // to be added before time passes.
    target->addChild(guide);
    harness->wait(0.25f);
    // A quarter of a second at 360 degrees a second is 90 degrees, negative because rotation
    // counts clockwise. The tolerance of 1.5 degrees is about 4 ms of turning.
    EXPECT_NEAR(guide->getLoading()->getRotation(), -90, 1.5) << "a turn a second, anticlockwise";
}

}  // namespace

// The agreement popup: title, intro, the framed policy text with its scroll bar, disagree and agree.
#include "UserPrivacy/UPAgreementPopup.h"

#include <utility>

#include "UserPrivacy/UPScrollBar.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

namespace {

// Builds the agreement popup from the top down, each part placed from the one above it, with x = 0
// as the middle line. init creates the content node, then the texts, the frame that hangs below
// the intro, and the buttons whose height the frame returns; the box comes after them because it
// needs that height too. A press runs the answer's callback and then afterPress, which turns the
// buttons off and starts the popup's removal.
constexpr const char* kTitle = "Yes, it's GDPR.";
constexpr const char* kFrameRound = "UserPrivacy/pop_scrollbox_round.png";
constexpr const char* kFrameMid = "UserPrivacy/pop_scrollbox_mid.png";
constexpr const char* kLeftPicture = "UserPrivacy/pop_btn_agree.png";
constexpr const char* kRightPicture = "UserPrivacy/pop_btn_disagree.png";
constexpr float kBoxWidth = 943;
constexpr float kBoxHeight = 630;
constexpr float kGapBelowIntro = 42;
// The 43 units left over make room for the bar: the view starts at -471.5 and spans 900, so it
// ends at 428.5, while kBarX comes to 445.
constexpr float kViewWidth = kBoxWidth - 43;
constexpr float kViewBelowFrameTop = 620;
constexpr float kTextX = 25;
constexpr float kTextY = 70;
constexpr float kTextFontSize = 25;
constexpr float kTextLineWidth = 853;
constexpr float kBarX = kBoxWidth * 0.5f - 21.5f - 5;
constexpr float kBarAboveFrameBottom = 5;
constexpr float kButtonsBelowView = 120;

}  // namespace

engine::RefPtr<UPAgreementPopup> UPAgreementPopup::create(const std::string& policyText,
                                                          Callback disagreeCallback, Callback agreeCallback,
                                                          float delaySeconds) {
    // Construction only stores the text; init builds the children once a RefPtr holds the popup,
    // since it passes the popup itself to the helpers.
    engine::RefPtr<UPAgreementPopup> popup = engine::makeRef<UPAgreementPopup>(policyText);
    popup->init(std::move(disagreeCallback), std::move(agreeCallback), delaySeconds);
    return popup;
}

UPAgreementPopup::UPAgreementPopup(std::string text) : policyText(std::move(text)) {}

UPAgreementPopup::~UPAgreementPopup() = default;

void UPAgreementPopup::init(Callback disagreeCallback, Callback agreeCallback, float delaySeconds) {
    content = engine::Node::create();
    addChild(content);
    generateTexts();
    const float buttonY = generateScrollBox();
    generateButtons(buttonY, std::move(disagreeCallback), std::move(agreeCallback));
    // Only an answer closes it.
    UPPopupLook::addKeyBlock(*this, nullptr);
    UPPopupLook::addBox(*this, *content, buttonY);
    UPPopupLook::placeAtCentre(*this);
    onPopup(delaySeconds);
}

void UPAgreementPopup::generateTexts() {
    titleLabel = UPPopupLook::createTitle(kTitle);
    content->addChild(titleLabel);
    introLabel = UPPopupLook::createIntro(*titleLabel);
    content->addChild(introLabel);
}

float UPAgreementPopup::generateScrollBox() {
    const float frameTop = UPPopupLook::bottomOf(*introLabel) - kGapBelowIntro;

    engine::RefPtr<engine::Sprite> top = engine::Sprite::create(kFrameRound);
    const float cap = top->getContentSize().height;
    // The distance between the two caps. With caps 20 high it is 630 - 40 + 5 = 595, and the whole
    // frame measures 595 + 2 * 20 = 635.
    const float stretch = kBoxHeight - 2 * cap + 5;
    top->setAnchorPoint({0.5f, 0.0f});
    top->setPosition(0, frameTop);
    content->addChild(top);

    engine::RefPtr<engine::Sprite> middle = engine::Sprite::create(kFrameMid);
    middle->setAnchorPoint({0.5f, 1.0f});
    middle->setPosition(0, frameTop);
    // The same number serves as a scale here and as a distance for the bottom cap, so the pieces
    // meet only with a middle picture one unit high.
    middle->setScaleY(stretch);
    content->addChild(middle);

    engine::RefPtr<engine::Sprite> bottom = engine::Sprite::create(kFrameRound);
    bottom->setAnchorPoint({0.5f, 0.0f});
    // The top cap's picture again, mirrored about its anchored edge so that it extends downwards
    // from there.
    bottom->setScaleY(-1);
    bottom->setPosition(0, frameTop - stretch);
    content->addChild(bottom);

    engine::RefPtr<engine::Label> text = UPPopupLook::createLabel(
        policyText, UPPopupLook::kRegularFont, kTextFontSize, UPPopupLook::kLightTextColor, kTextLineWidth);
    text->setAnchorPoint({0, 0});
    text->setPosition(kTextX, kTextY);

    scrollView = engine::ScrollView::create({kViewWidth, kBoxHeight});
    scrollView->setDirection(engine::ScrollView::Direction::Vertical);
    scrollView->setBounceable(false);
    scrollView->setClippingToBounds(true);
    scrollView->setPosition(-kBoxWidth * 0.5f, frameTop - kViewBelowFrameTop);
    // The label's height depends on how the policy text wraps, so it must exist before the inner
    // size can be set. A text 2000 high gives 2070, and the offset below becomes 630 - 2070 =
    // -1440.
    const float innerHeight = kTextY + text->getContentSize().height;
    scrollView->setInnerSize({kViewWidth, innerHeight});
    scrollView->getContainer()->addChild(text);
    // Scrolled to the top of the text.
    scrollView->setContentOffset({0, kBoxHeight - innerHeight});
    content->addChild(scrollView);

    // Created once the view has its inner size and starting offset; the popup's own reference
    // keeps the view alive beside the raw pointer passed here.
    scrollBar = UPScrollBar::create(scrollView.get());
    scrollBar->setPosition(kBarX, frameTop - stretch - cap + kBarAboveFrameBottom);
    content->addChild(scrollBar);

    return scrollView->getPositionY() - kButtonsBelowView;
}

void UPAgreementPopup::generateButtons(float buttonY, Callback disagreeCallback, Callback agreeCallback) {
    // The lambda holds a plain pointer because the popup owns these buttons; a counted reference
    // would form a cycle and keep both alive.
    buttons = UPPopupLook::createButtons(*this, buttonY, kLeftPicture, std::move(disagreeCallback),
                                         kRightPicture, std::move(agreeCallback), [this] { afterPress(); });
    content->addChild(buttons.menu);
}

void UPAgreementPopup::afterPress() {
    // Disabled before the shrinking starts, so that a second press during it cannot give another
    // answer.
    UPPopupLook::disable(buttons);
    offPopup();
}

void UPAgreementPopup::onPopup(float delaySeconds) { UPPopupLook::popIn(*this, delaySeconds); }

void UPAgreementPopup::offPopup() { UPPopupLook::shrinkAway(*this); }

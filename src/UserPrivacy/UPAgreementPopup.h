// The consent popup that shows the policy text in a scrolling frame and asks to agree or disagree.
#pragma once

#include <functional>
#include <string>

#include "UserPrivacy/UPPopupLook.h"
#include "UserPrivacy/UPScrollBar.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

// Placed at the centre of the visible area; the caller adds it. The left
// button (picture "pop_btn_agree") gives the disagree answer and the right one
// ("pop_btn_disagree") the agree answer: a press calls the answer's callback,
// disables both buttons and shrinks the popup away, which then removes itself.
class UPAgreementPopup : public engine::Node {
    friend struct engine::RefFactory;

public:
    using Callback = std::function<void()>;

    // Pops in after `delaySeconds`.
    static engine::RefPtr<UPAgreementPopup> create(const std::string& policyText, Callback disagreeCallback,
                                                   Callback agreeCallback, float delaySeconds);

    // Pops in again after `delaySeconds`.
    void onPopup(float delaySeconds);
    // Shrinks away and removes itself, calling nothing.
    void offPopup();

    engine::Node* getContent() const { return content.get(); }
    engine::Label* getTitleLabel() const { return titleLabel.get(); }
    engine::Label* getIntroLabel() const { return introLabel.get(); }
    engine::ScrollView* getScrollView() const { return scrollView.get(); }
    UPScrollBar* getScrollBar() const { return scrollBar.get(); }
    engine::MenuItemImage* getLeftButton() const { return buttons.left.get(); }
    engine::MenuItemImage* getRightButton() const { return buttons.right.get(); }

protected:
    explicit UPAgreementPopup(std::string text);
    ~UPAgreementPopup() override;

private:
    void init(Callback disagreeCallback, Callback agreeCallback, float delaySeconds);
    void generateTexts();
    // The framed, scrolling policy text with its bar; returns the buttons' y.
    float generateScrollBox();
    // The buttons keep the callbacks; they go with the popup.
    void generateButtons(float buttonY, Callback disagreeCallback, Callback agreeCallback);
    void afterPress();

    std::string policyText;
    engine::RefPtr<engine::Node> content;
    engine::RefPtr<engine::Label> titleLabel;
    engine::RefPtr<engine::Label> introLabel;
    engine::RefPtr<engine::ScrollView> scrollView;
    engine::RefPtr<UPScrollBar> scrollBar;
    UPPopupLook::Buttons buttons;
};

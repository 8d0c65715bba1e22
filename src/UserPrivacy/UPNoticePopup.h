// The consent popup shown after a disagree: a reminder picture, "got it" and back.
#pragma once

#include <functional>

#include "UserPrivacy/UPPopupLook.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Placed at the centre of the visible area; the caller adds it. The left
// button calls the got-it callback, the right one ("pop_btn_okay") the back
// callback; a press then disables both and shrinks the popup away.
class UPNoticePopup : public engine::Node {
    friend struct engine::RefFactory;

public:
    using Callback = std::function<void()>;

    static engine::RefPtr<UPNoticePopup> create(Callback gotitCallback, Callback backCallback,
                                                float delaySeconds);

    void onPopup(float delaySeconds);
    void offPopup();

    engine::Node* getContent() const { return content.get(); }
    engine::Label* getTitleLabel() const { return titleLabel.get(); }
    engine::Label* getIntroLabel() const { return introLabel.get(); }
    engine::Sprite* getImage() const { return image.get(); }
    engine::MenuItemImage* getLeftButton() const { return buttons.left.get(); }
    engine::MenuItemImage* getRightButton() const { return buttons.right.get(); }

protected:
    UPNoticePopup() = default;
    ~UPNoticePopup() override;

private:
    void init(Callback gotitCallback, Callback backCallback, float delaySeconds);
    void generateTexts();
    // Returns the buttons' y.
    float generateImage();
    void afterPress();

    engine::RefPtr<engine::Node> content;
    engine::RefPtr<engine::Label> titleLabel;
    engine::RefPtr<engine::Label> introLabel;
    engine::RefPtr<engine::Sprite> image;
    UPPopupLook::Buttons buttons;
};

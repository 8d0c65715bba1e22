// The setting guide: asks the user to switch the device's ad setting to match the answer, and waits for it.
#pragma once

#include <functional>
#include <string>

#include "UserPrivacy/UPPopupLook.h"
#include "UserPrivacy/UPResultType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// Placed at the centre of the visible area; the caller adds it. One second
// after creation it opens the device's advertising settings ("go setting
// view"), and every second from then on it checks the device: the OK button
// works only while isADID() equals the agree flag (otherwise it is dimmed, a
// loading sprite turns on it, and the device is asked to fetch the setting
// again). A press of either button cancels both timers. OK calls the ended callback with UP_AGREED (agree
// flag true) or UP_DISAGREED (false); back calls the back callback. A press then disables both buttons and
// shrinks the popup away. Its timers die with it.
class UPSettingPopup : public engine::Node {
    friend struct engine::RefFactory;

public:
    using EndedCallback = std::function<void(UPResultType)>;
    using Callback = std::function<void()>;

    static engine::RefPtr<UPSettingPopup> create(EndedCallback endedCallback, Callback backCallback,
                                                 bool agree, float delaySeconds);

    void onPopup(float delaySeconds);
    void offPopup();

    // The line naming the setting to switch, for the popup's agree flag.
    std::string getSettingText() const;
    bool getAgree() const { return agree; }

    engine::Node* getContent() const { return content.get(); }
    engine::Label* getTitleLabel() const { return titleLabel.get(); }
    engine::Label* getBodyLabel() const { return bodyLabel.get(); }
    engine::Label* getSettingLabel() const { return settingLabel.get(); }
    engine::MenuItemImage* getBackButton() const { return buttons.left.get(); }
    engine::MenuItemImage* getOkButton() const { return buttons.right.get(); }
    engine::Sprite* getLoading() const { return loading.get(); }

protected:
    explicit UPSettingPopup(bool agreed) : agree(agreed) {}
    ~UPSettingPopup() override;

private:
    void init(EndedCallback endedCallback, Callback backCallback, float delaySeconds);
    // Returns the buttons' y.
    float generateTexts();
    void generateButtons(float buttonY, EndedCallback endedCallback, Callback backCallback);
    void generateLoading();
    void checkDeviceSetting();
    void afterPress();

    bool agree;
    engine::RefPtr<engine::Node> content;
    engine::RefPtr<engine::Label> titleLabel;
    engine::RefPtr<engine::Label> bodyLabel;
    engine::RefPtr<engine::Label> settingLabel;
    engine::RefPtr<engine::Sprite> loading;
    UPPopupLook::Buttons buttons;
};

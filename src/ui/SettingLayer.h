// The settings panel: music and effects mute switches, leaving the application, and the consent popups.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

// A full-screen node: a touch block and a dimmed screen keep everything under
// it from reacting while it is open. The mute flags it changes are UserData's
// and are stored at every change. The muted state of a sound button shows the
// button's pressed-looking picture. The privacy button exists only where a
// consent applies (UserPrivacy::isCountryState()); elsewhere it is neither
// shown nor tappable. Escape and the back key close it as its close button does.
class SettingLayer : public engine::Node {
public:
    static engine::RefPtr<SettingLayer> create();

    // Close: removes the panel.
    void onXBtn();
    // Flip and store the mute flag, then show it; the music stops or starts.
    void onBgmBtn();
    // The click of the effects button itself is heard only when effects have just been switched on.
    void onSfxBtn();
    // Asks "quit ?"; yes ends the application (DeviceCommunicator::killApp) once the store is on disk.
    void onExitBnt();
    // The same question ("quit ?") on `parent` at z 123123, without the click.
    static void askExitQuestion(engine::Node& parent);
    // Shows the consent popups on this panel.
    void onPrivacyPolicyBtn();
    // The pictures of the two sound buttons from the mute flags; starts or stops the music to match.
    void renewSoundBtns();

    engine::MenuItemImage* getBgmBtn() const { return bgmBtn; }
    engine::MenuItemImage* getSfxBtn() const { return sfxBtn; }
    engine::MenuItemImage* getExitBtn() const { return exitBtn; }
    engine::MenuItemImage* getXBtn() const { return xBtn; }
    // Hidden and disabled where consent does not apply.
    engine::MenuItemImage* getPrivacyBtn() const { return privacyBtn; }

protected:
    friend struct engine::RefFactory;
    SettingLayer();

private:
    void init();
    void generateButtons();

    float visibleWidth = 0;
    float visibleHeight = 0;
    engine::Sprite* blackBg = nullptr;
    engine::Sprite* baseBg = nullptr;
    engine::MenuItemImage* xBtn = nullptr;
    engine::MenuItemImage* bgmBtn = nullptr;
    engine::MenuItemImage* sfxBtn = nullptr;
    engine::MenuItemImage* exitBtn = nullptr;
    engine::MenuItemImage* privacyBtn = nullptr;
};

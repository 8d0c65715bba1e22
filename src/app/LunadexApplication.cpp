// Launch in its fixed order, and the background / foreground pair.
#include "app/LunadexApplication.h"

#include "UserPrivacy/UserPrivacy.h"
#include "app/GameData.h"
#include "app/ScreenSeams.h"
#include "data/CharacterSaveDataManager.h"
#include "data/UserData.h"
#include "engine/app/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "locale/CountryImage.h"
#include "locale/CountryText.h"
#include "ui/SoundManager.h"

engine::ApplicationInfo LunadexApplication::info() {
    engine::ApplicationInfo info;
    info.organisation = "Lunadex";
    info.name = "Lunadex";
    info.title = "Lunadex";
    info.icon = "icon/lunadex.png";
    info.logVariable = kLogVariable;
    info.designSize = kDesignSize;
    info.frameSeconds = kFrameSeconds;
    return info;
}

engine::SurfaceAttributes LunadexApplication::initSurfaceAttributes() {
    engine::SurfaceAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.samples = 0;
    return attributes;
}

bool LunadexApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setDisplayStats(false);
    director.setKeepScreenOn(true);
    // Set before a scene runs, so that a consent flow started later already asks this address. An
    // empty one leaves the choice to the build settings.
    UserPrivacy::setPolicyUrl(settings_.policyUrl);

    CharacterSaveDataManager::getInstance()->init();
    ScreenSeams::shared().initViewDataManager();
    // Must be set before the title scene is created below. GameData is not stored, so each launch
    // has to set it again.
    GameData::getInstance()->isShowSplash = true;
    UserData::getInstance()->init();
    // The text and picture tables are filled before the title scene is made, so that it can use
    // them from the start.
    CountryText::getInstance()->init();
    CountryImage::getInstance()->init();
    SoundManager::effectSound(SoundManager::kResetName, false);

    // The slot is read only here, so a factory put in its place before launch takes effect.
    // Creating the scene comes last, when the stores and tables above are ready.
    director.runWithScene(ScreenSeams::shared().createTitleScene());
    return true;
}

// Music and effects are paused by separate calls, one through SoundManager and one on the audio
// engine; both must be matched on return. Nothing is saved here, so a change has to be stored
// before this point to outlast the process.
void LunadexApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    SoundManager::pauseBgm();
    engine::AudioEngine::shared().pauseAllEffects();
}

void LunadexApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    SoundManager::resume();
    engine::AudioEngine::shared().resumeAllEffects();
}

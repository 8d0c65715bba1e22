// The splash: the first picture over the title while the launch is counted, consent is settled and the
// device bridge starts.
#pragma once

#include <functional>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The title adds the splash, sets its hand-over and runs on it a delay of
// getSplashTime() followed by setSplashTimeEnd(true) and splashLayerClean().
// From there: the consent flow, with the splash as the place of its popups;
// when it ends, the start-up calls that wait for consent (thirdDataInit), and
// 1.0 s later the hand-over runs and the splash removes itself.
class SplashLayer : public engine::Layer {
public:
    using CleanCallBack = std::function<void()>;

    // How long the picture shows before the consent flow starts, in seconds.
    static constexpr float kSplashTime = 0.5f;
    // From the end of the consent flow to the hand-over (and to the game-services sign-in), in seconds.
    static constexpr float kHandOverSeconds = 1.0f;

    // The picture is half the design size, drawn at this scale to fill the screen.
    static constexpr float kSplashPictureScale = 2.0f;

    // A splash already initialised: the launch counted and stored, GameData's
    // isShowSplash cleared, the picture "texture/splash.png" centred at kSplashPictureScale.
    static engine::RefPtr<SplashLayer> create();

    virtual float getSplashTime() const;
    virtual void setSplashTime(float seconds);
    virtual bool getSplashTimeEnd() const;
    virtual void setSplashTimeEnd(bool ended);
    virtual const CleanCallBack& getCleanCallBack() const;
    // What the hand-over runs (the title builds its screen); empty: nothing.
    virtual void setCleanCallBack(CleanCallBack callBack);

    // Starts the consent flow once the splash time has ended; before that it does nothing.
    void splashLayerClean();
    // The consent flow's continuation: the start-up calls, then the hand-over after kHandOverSeconds.
    void userPrivacyCallBack();
    // In order: the device bridge start, the game-services sign-in scheduled
    // after kHandOverSeconds, the consent module's debug state off, the launch event.
    void thirdDataInit();
    // Splash time and hand-over reset, the launch counted and stored.
    void dataInit();
    // GameData's isShowSplash cleared, so that a later title does not show the splash again.
    void gameDataInit();

    SplashLayer();

private:
    void init();

    engine::Size visibleSize;
    float splashTime = kSplashTime;
    bool splashTimeEnd = false;
    CleanCallBack cleanCallBack;
    engine::Sprite* splashSprite = nullptr;
};

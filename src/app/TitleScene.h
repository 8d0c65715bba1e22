// The first scene: the splash at launch, then the background, the localised logo and the title's buttons.
#pragma once

#include <string>
#include <vector>

#include "app/Depths.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class TouchEffectLayer;

// An engine layer living inside a scene of its own. Created while GameData's
// isShowSplash is true, it holds nothing but the splash until the splash hands
// over; then it builds its screen (generateTitle). Otherwise it builds the
// screen at once. The button pointers do not own: the menus hold the buttons.
class TitleScene : public engine::Layer {
public:
    // Depth of the touch effect layer over the title.
    static constexpr int kTouchEffectZOrder = depth::kTouchEffect;
    // Space between two buttons of the other-apps row, in design units.
    static constexpr float kOtherAppGap = 48;
    // The node name of the play button, the first thing a user can act on after launch.
    static constexpr const char* kPlayButtonName = "playButton";

    // A new engine scene whose only child is a new title layer.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<TitleScene> create();

    // Adds the splash (z 0) and runs on it the delay of its splash time, then
    // the call that ends its time and starts the consent flow. The splash's
    // hand-over builds the screen.
    void initSplash();
    // Builds the screen, in this order: the item sheets into the frame cache,
    // background, logo, the button menu, the other-apps row, the touch effect layer.
    void generateTitle();

    // Click sound; the game scene's opening pictures are decoded in the background, then the game scene
    // replaces this one (no transition), three frames after the tap at the soonest. Taps meanwhile do
    // nothing more.
    void onPlayBtn();
    // Click sound; the tag button goes (hidden, disabled) and the Instagram and
    // Twitter buttons come in its place, for the rest of the scene.
    void onHashTagBtn();
    // Analytics event, then the product tag's Instagram page.
    void onInstaBtn();
    // Analytics event, then the Twitter search for the product tag.
    void onTwitterBtn();
    // Analytics event, then the maker's shop.
    void onQuorvelMallBtn();
    // The web comic in the country's language; no event, no sound.
    void onWebtoonBtn();
    // The store page of the other app at `index` (order of the build settings).
    void onOtherAppBtn(size_t index);

    // Null until the screen is built.
    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getLogo() const { return logo; }
    engine::MenuItemImage* getPlayBtn() const { return playBtn; }
    engine::MenuItemImage* getHashTagBtn() const { return hashTagBtn; }
    engine::MenuItemImage* getInstaBtn() const { return instaBtn; }
    engine::MenuItemImage* getTwitterBtn() const { return twitterBtn; }
    engine::MenuItemImage* getQuorvelMallBtn() const { return quorvelMallBtn; }
    engine::MenuItemImage* getWebtoonBtn() const { return webtoonBtn; }
    // One button per other app, in the order of the build settings.
    const std::vector<engine::MenuItemImage*>& getOtherAppBtns() const { return otherAppBtns; }
    TouchEffectLayer* getTouchEffectLayer() const { return touchEffectLayer; }

    // Every picture generateTitle draws from (background, logo, each button's normal and pressed
    // pictures, the other apps' icons) for the country of the user data, as resource names. Under the
    // splash they are loaded into the texture cache, one a frame once the item sheets are in.
    static std::vector<std::string> screenPictures();

    // The pressed picture that goes with a button picture: "_prs" before its
    // ".png" ("a/b.png" gives "a/b_prs.png"); "" for a name without ".png".
    static std::string pressedPictureOf(const std::string& picture);

    TitleScene();

private:
    void init();
    void loadScreenPicturesUnderTheSplash();
    void generateBackground();
    void generateLogo();
    void generateMenu();
    void generateOtherApps();
    void generateTouchEffectLayer();

    engine::Size visibleSize;
    engine::Sprite* background = nullptr;
    engine::Sprite* logo = nullptr;
    engine::MenuItemImage* playBtn = nullptr;
    engine::MenuItemImage* hashTagBtn = nullptr;
    engine::MenuItemImage* instaBtn = nullptr;
    engine::MenuItemImage* twitterBtn = nullptr;
    engine::MenuItemImage* quorvelMallBtn = nullptr;
    engine::MenuItemImage* webtoonBtn = nullptr;
    std::vector<engine::MenuItemImage*> otherAppBtns;
    TouchEffectLayer* touchEffectLayer = nullptr;
    bool isOpeningGame = false;
};

// Touch effects: five frames and gone, one per touch, never in the way of the touch, above popups in the game
// scene.
#include "ui/TouchEffectLayer.h"

#include <string>

#include "LaunchedGameScene.h"
#include "UiScene.h"
#include "app/Depths.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/YesNoConfirmPopUpUi.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

// Treats each child sprite of the effect layer as one running effect, so the child count tells how
// many are playing. A touch adds a sprite where it began, the sprite's texture moves through
// numbered images, and the sprite leaves the layer when its time is up. Most tests put the layer
// in a bare scene and step frames to reach known moments of the animation. The last one launches
// the game to check the layer's place among a popup and the view screen.
engine::Sprite* effect(const TouchEffectLayer& layer, size_t index) {
    return static_cast<engine::Sprite*>(layer.getChildren().at(index).get());
}

// Works by identity: the cache hands back the same texture for the same file, so equal pointers
// mean the same image. The null check keeps a sprite without a texture from matching an image that
// failed to load.
bool shows(const engine::Sprite* sprite, int number) {
    const std::string file = "texture/effect/touch/touch_effect_" + std::to_string(number) + ".png";
    return sprite->getTexture() != nullptr &&
           sprite->getTexture() == engine::TextureCache::instance().addImage(file).get();
}

class TouchEffectLayerTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        layer = TouchEffectLayer::create();
        scene->addChild(layer, depth::kTouchEffect);
    }

    RefPtr<TouchEffectLayer> layer;
};

TEST_F(TouchEffectLayerTest, aTouchPlaysFiveFramesWhereItBeganAndTheSparkleGoesAfterAQuarterSecond) {
    EXPECT_TRUE(layer->getIsOn());
    harness->touchDown({300, 500});
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    engine::Sprite* sparkle = effect(*layer, 0);
    // The layer drops the sprite when the effect ends; this reference keeps it alive so its parent
    // can still be checked afterwards.
    const RefPtr<engine::Sprite> keep(sparkle);
    EXPECT_EQ(sparkle->getPosition(), Vec2(300, 500));
    EXPECT_TRUE(shows(sparkle, 0));

    // Frame n (1 to 5) shows from (n - 1) x 0.05 s; sampled in the middle of each.
    harness->step(2);
    for (int number = 1; number <= 5; ++number) {
        if (number > 1) harness->step(3);
        EXPECT_TRUE(shows(sparkle, number)) << "frame " << number;
    }
    EXPECT_EQ(sparkle->getParent(), layer.get()) << "still there before 0.25 s";
    harness->step(3);
    EXPECT_EQ(sparkle->getParent(), nullptr);
    harness->touchUp({300, 500});
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the end of the touch plays nothing";
}

TEST_F(TouchEffectLayerTest, twoQuickTouchesShowTwoIndependentEffects) {
    harness->tap({100, 100});
    harness->step(6);
    harness->tap({900, 1800});
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    engine::Sprite* first = effect(*layer, 0);
    engine::Sprite* second = effect(*layer, 1);
    EXPECT_EQ(second->getPosition(), Vec2(900, 1800));
    // Six steps are 0.1 s, exactly where image 2 gives way to image 3, so either is accepted.
    EXPECT_TRUE(shows(first, 2) || shows(first, 3));
    EXPECT_TRUE(shows(second, 0));
    // The first effect is now about 0.26 s old and gone, while the second is at 0.16 s. The next
    // wait takes the second past 0.25 s as well.
    harness->wait(0.16f);
    ASSERT_EQ(layer->getChildrenCount(), 1u) << "the first went on its own time";
    EXPECT_EQ(effect(*layer, 0), second);
    harness->wait(0.1f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(TouchEffectLayerTest, switchedOffItShowsNothingAndStillLetsTouchesThrough) {
    int under = 0;
    scene->addChild(touchCounter(under));
    layer->setIsOn(false);
    harness->tap({500, 500});
    // Calling showEffect directly shows that the switch also holds without a touch.
    layer->showEffect({10, 10});
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(under, 1);
}

TEST_F(TouchEffectLayerTest, theButtonUnderTheFingerStillFires) {
    engine::TextureCache::instance().addTexture(
        "effect/button.png", engine::Texture::createFromImage(engine::Image(100, 100, {86, 137, 196, 255})));
    int taps = 0;
    RefPtr<engine::MenuItemImage> button = engine::MenuItemImage::create(
        "effect/button.png", "effect/button.png", [&taps](engine::MenuItem*) { ++taps; });
    button->setPosition(400, 400);
    scene->addChild(engine::Menu::create({button}));
    harness->tap({400, 400});
    // The button covers 350 to 450 on both axes, so this point still hits it. The first sparkle is
    // still on screen over the button and must not take the tap.
    harness->tap({420, 380});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(layer->getChildrenCount(), 2u);
}

using GameSceneTouchEffectTest = LaunchedGameSceneTest;

TEST_F(GameSceneTouchEffectTest, theGameScenesEffectsShowAbovePopupsWithoutTakingTheirTouches) {
    auto* effects = dynamic_cast<TouchEffectLayer*>(GameData::getInstance()->touchEffectLayer);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->getParent(), scene);
    EXPECT_EQ(effects->getLocalZOrder(), depth::kTouchEffect);

    RefPtr<YesNoConfirmPopUpUi> popup = YesNoConfirmPopUpUi::create();
    scene->addChild(popup, depth::kPopup);
    const auto& top = scene->getChildren();
    // Children are kept in drawing order, so the last one is on top, whatever order they were
    // added in.
    EXPECT_EQ(top.back().get(), effects) << "the effects draw over the popup added after them";
    bool yes = false;
    popup->setYesFunc([&yes] { yes = true; });

    // This point misses the popup's buttons: the popup stays open and keeps the touch, yet the
    // effect still plays.
    harness->tap({1000, 300});
    EXPECT_EQ(effects->getChildrenCount(), 1u) << "a touch the popup blocks still sparkles";
    EXPECT_EQ(popup->getParent(), scene);
    // The yes button is found by its offset from the screen centre, which gives (361, 769).
    harness->tap({621 - 260, 1104 - 335});
    EXPECT_TRUE(yes);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(effects->getChildrenCount(), 2u);
    EXPECT_EQ(viewTouches, 0) << "the popup kept both touches from the view screen";
}

}  // namespace

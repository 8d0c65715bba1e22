// Touch effects: a non-swallowing listener and one self-removing frame animation per touch.
#include "ui/TouchEffectLayer.h"

#include <string>
#include <vector>

#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteAnimation.h"

namespace {

// Turns each touch the layer hears into a short-lived sprite. The listener set up in the
// constructor converts the touch point to layer space and passes it to showEffect(), which can
// also be called directly. Effects share no sprite, so quick touches overlap freely.
const std::string kFramePrefix = "texture/effect/touch/touch_effect_";

std::string frameFile(int number) { return kFramePrefix + std::to_string(number) + ".png"; }

}  // namespace

engine::RefPtr<TouchEffectLayer> TouchEffectLayer::create() { return engine::makeRef<TouchEffectLayer>(); }

TouchEffectLayer::TouchEffectLayer() {
    engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    // The layer owns the listener, so the handler never outlives it.
    listener->onTouchBegan = [this](const engine::Touch& touch) {
        showEffect(convertToNodeSpace(touch.getLocation()));
        return true;
    };
    addTouchListener(listener);
}

void TouchEffectLayer::showEffect(engine::Vec2 position) {
    // Checked only at the start: switching off lets sparkles already running finish.
    if (!isOn) return;
    // Picture 0 is shown first; the animation then runs pictures 1 to 5 at 0.05 s each, about 0.25
    // s before the sprite removes itself.
    engine::RefPtr<engine::Sprite> sparkle = engine::Sprite::create(frameFile(0));
    sparkle->setPosition(position);
    addChild(sparkle);

    std::vector<std::string> files;
    for (int number = 1; number <= kFrameCount; ++number) files.push_back(frameFile(number));
    sparkle->runAction(engine::Sequence::create(engine::createSpriteAnimationWithFiles(files, kFrameSeconds),
                                                engine::RemoveSelf::create()));
}

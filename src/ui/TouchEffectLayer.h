// A layer over a whole scene that plays a short sparkle wherever a touch begins, and takes no touch away.
#pragma once

#include "engine/scene/Layer.h"

// Its listener (scene-graph priority) claims every touch without swallowing
// it, so the layers below get the same touch. Each effect is a sprite of its
// own that plays touch_effect_1 to _5 at kFrameSeconds a frame and then goes.
class TouchEffectLayer : public engine::Layer {
    friend struct engine::RefFactory;

public:
    static constexpr float kFrameSeconds = 0.05f;
    static constexpr int kFrameCount = 5;

    static engine::RefPtr<TouchEffectLayer> create();

    // On after creation; while off, no effect is shown.
    virtual bool getIsOn() const { return isOn; }
    virtual void setIsOn(bool on) { isOn = on; }

    // One effect centred on `position`, in the layer's space.
    void showEffect(engine::Vec2 position);

protected:
    TouchEffectLayer();

private:
    bool isOn = true;
};

// Sprite frame animations over the generic Animate action.
#include "engine/scene/SpriteAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// Builds Animate actions that show a row of sprite frames by index. The builders that take names
// or files collect the frames they can get and pass them on to createSpriteAnimation(), which
// moves them into the action's callback, so they stay alive as long as it does. With no frames the
// result is null, which callers have to expect.
RefPtr<Animate> createSpriteAnimation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame) {
    if (frames.empty()) return nullptr;
    // Counted before the capture below moves the vector away.
    const int count = static_cast<int>(frames.size());
    return Animate::create(count, delayPerFrame, [frames = std::move(frames)](Node* target, int index) {
        if (auto* sprite = dynamic_cast<Sprite*>(target))
            sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
    });
}

RefPtr<Animate> createSpriteAnimationWithFrameNames(const std::vector<std::string>& names,
                                                    float delayPerFrame) {
    std::vector<RefPtr<SpriteFrame>> frames;
    for (const std::string& name : names) {
        if (RefPtr<SpriteFrame> frame = SpriteFrameCache::instance().getSpriteFrameByName(name)) {
            // An unknown name leaves no gap: of four names with one missing, three frames play, at
            // indices 0 to 2, each with the same delay.
            frames.push_back(frame);
        } else {
            logf(LogLevel::Error, "SPRITE", "animation frame '%s' is not in the frame cache", name.c_str());
        }
    }
    return createSpriteAnimation(std::move(frames), delayPerFrame);
}

RefPtr<Animate> createSpriteAnimationWithFiles(const std::vector<std::string>& files, float delayPerFrame) {
    std::vector<RefPtr<SpriteFrame>> frames;
    for (const std::string& file : files) {
        // Textures are requested here, while the animation is built, not when a frame is first
        // shown.
        if (RefPtr<Texture> texture = TextureCache::instance().addImage(file)) {
            frames.push_back(SpriteFrame::createWithTexture(texture));
        }
    }
    return createSpriteAnimation(std::move(frames), delayPerFrame);
}

}  // namespace engine

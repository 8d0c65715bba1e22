// Frame animations of sprites: the Animate action fed with sprite frames or image files.
#pragma once

#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Each step sets the frame on the target sprite (a target that is not a sprite is
// left alone). Null when no frame is left, or for a delay <= 0.
RefPtr<Animate> createSpriteAnimation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame);
// Frames by name from the sprite-frame cache; unknown names are skipped (logged).
RefPtr<Animate> createSpriteAnimationWithFrameNames(const std::vector<std::string>& names,
                                                    float delayPerFrame);
// Whole image files (full paths or resource names); unloadable files are skipped (logged).
RefPtr<Animate> createSpriteAnimationWithFiles(const std::vector<std::string>& files, float delayPerFrame);

}  // namespace engine

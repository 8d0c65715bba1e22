// The sprite frames of item pictures and skin layers by part type and item number.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

// Each frame is found by its name once and kept in a table by type and number, so a character switching
// many parts at once (a random outfit, an undo) indexes a table instead of building and hashing names.
// The table starts over whenever the frame cache changes, so it never gives a frame the cache dropped.
class ItemFrames {
public:
    // Null, logged once per change of the cache, when the cache has no such frame.
    static engine::RefPtr<engine::SpriteFrame> part(int type, int num);
    static engine::RefPtr<engine::SpriteFrame> skinLayer(int type, int num);
};
